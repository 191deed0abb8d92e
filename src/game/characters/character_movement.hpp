#pragma once

#include "core/models/blocker.hpp"
#include "core/modifiers/modified_value.hpp"
#include "game/prelude.hpp"
#include "idle/entities/move_entity.hpp"

namespace kit {
class EffectPlayer;
}  // namespace kit

namespace idle {
class MoveModel;
}  // namespace idle

namespace game {

/// Walks a character in straight lines, through the scene's `EntitiesMovement`.
class CharacterMovement : public Component, public ILocalModule, public IMoveEntity {
public:
    static void Describe(Class<CharacterMovement>& type);

    /// Replaces a walk under way, whose `onReach` is then never called.
    std::shared_ptr<MoveModel> Move(Vec3 destination, Action onReach = {});

    ModifiedValue<float>& speed() { return _speed; }
    Blocker& blocker() override { return _blocker; }
    Transform& moveTarget() const override { return *_moveTarget; }
    EntityMovementConfig movementConfig() const override {
        return {_speed.Value(), _angularSpeed, _stopDistance};
    }

    TheSignal<> onStartMove;
    TheSignal<MoveModel&> onMove;
    TheSignal<> onStopMove;

private:
    Ref<Transform> _moveTarget;
    ModifiedValue<float> _speed;
    float _angularSpeed = 0;
    float _stopDistance = 0;
    Blocker _blocker;
};

/// Plays one effect while its character stands and another while it walks.
class CharacterMovementEffect : public Component {
public:
    static void Describe(Class<CharacterMovementEffect>& type);

    Ref<CharacterMovement> movement;

private:
    void Enabled() override;
    void OnStartMove();
    void OnStopMove();

    Ref<EffectPlayer> _idleEffect;
    Ref<EffectPlayer> _moveEffect;
};

}  // namespace game
