/*
 * Starts walks through the scene's shared movement module and tells listeners when they begin and
 * end. The effect component listens to those signals and swaps a standing effect for a walking
 * one, without knowing who ordered the walk.
 */
#include "game/characters/character_movement.hpp"

#include "core/modules/modules.hpp"
#include "idle/entities/entities_movement.hpp"
#include "idle/entities/move_model.hpp"
#include "kit/effects/effect_player.hpp"

namespace game {

void CharacterMovement::Describe(Class<CharacterMovement>& type) {
    type.Field("_moveTarget", &CharacterMovement::_moveTarget).Required();
    type.Field("_speed", &CharacterMovement::_speed).Required();
    type.Field("_angularSpeed", &CharacterMovement::_angularSpeed);
    type.Field("_stopDistance", &CharacterMovement::_stopDistance).Range(0);
}

std::shared_ptr<MoveModel> CharacterMovement::Move(Vec3 destination, Action onReach) {
    // Sent before the walk exists; whoever needs the model itself listens to `onMove`, which
    // follows once there is one.
    onStartMove.Dispatch();
    auto model = Modules::Get<EntitiesMovement>()->Move(*this, destination, std::move(onReach));
    onMove.Dispatch(*model);
    // `Once` ties this handler to a single walk, since every call gets its own model and
    // subscribes anew.
    model->onEnd.Once(this, [this] { onStopMove.Dispatch(); });
    return model;
}

void CharacterMovementEffect::Describe(Class<CharacterMovementEffect>& type) {
    type.Field("_idleEffect", &CharacterMovementEffect::_idleEffect).Required();
    type.Field("_moveEffect", &CharacterMovementEffect::_moveEffect).Required();
    type.Bind(&CharacterMovementEffect::movement);
}

void CharacterMovementEffect::Enabled() {
    // Enabling assumes a standing character; the walking effect waits for the next `onStartMove`,
    // even if a walk is already under way.
    _idleEffect->Play();
    WhileEnabled(movement->onStartMove.On(this, &CharacterMovementEffect::OnStartMove));
    WhileEnabled(movement->onStopMove.On(this, &CharacterMovementEffect::OnStopMove));
}

void CharacterMovementEffect::OnStartMove() {
    _idleEffect->Stop();
    _moveEffect->Play();
}

void CharacterMovementEffect::OnStopMove() {
    _moveEffect->Stop();
    _idleEffect->Play();
}

}  // namespace game
