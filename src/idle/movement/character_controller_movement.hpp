#pragma once

#include "core/models/blocker.hpp"
#include "core/modifiers/modified_value.hpp"
#include "engine/physics/character_controller.hpp"
#include "idle/movement/character_movement.hpp"

namespace idle {

/// Walks a character controller by a handler, turns its model along, and lets it be shoved.
class CharacterControllerMovement : public CharacterMovement {
public:
    static void Describe(Class<CharacterControllerMovement>& type);

    CharacterController& controller() const { return *_characterController; }
    Transform& rotateModel() const { return _rotationModel->transform(); }
    ModifiedValue<float>& speed() { return _speed; }
    ModifiedValue<float>& angularSpeed() { return _angularSpeed; }
    float actualSpeed() const override { return currentSpeed(); }
    bool isMoving() const override { return glm::length(controller().velocity()) > 0.15f; }
    bool initializedHandler() const { return static_cast<bool>(handler()); }

    /// A velocity that dies away at `_forceSpeed`.
    void AddForce(Vec3 force) { _force += force; }
    Vec3 GetMoveFrameDelta(Vec3 input) const;

    /// Holds both `blocker` and the handler.
    void DisableHandle(Sender sender);
    void EnableHandle(Sender sender);

    Blocker blocker;
    /// With the step that it has tried to make.
    TheSignal<Vec3> onMove;
    TheSignal<> onStopMove;

protected:
    void Tick() override;
    void Destroying() override;

    float currentSpeed() const override { return _speed.Value(); }
    void Move(Vec3 input) override;
    void OnStartMove() override { _isMoving = true; }
    void OnStopMove() override;

private:
    Vec3 GetDirection(Vec3 input) const;

    Ref<CharacterController> _characterController;
    Ref<SceneObject> _rotationModel;
    ModifiedValue<float> _speed;
    ModifiedValue<float> _angularSpeed;
    bool _stopRotateOnStopMove = false;
    bool _useCamera = true;
    float _forceSpeed = 0;

    Quat _rotationDestination;
    bool _isMoving = false;
    Vec3 _force;
};

}  // namespace idle
