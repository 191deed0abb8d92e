#pragma once

#include <optional>

#include "core/modifiers/modified_value.hpp"
#include "idle/input/movement_handler.hpp"

namespace idle {

class TraskMovement;

/// Turns the player's model to where the input points. That is taken in the world's axes, so the model faces
/// where it walks as long as the camera looks along z.
class TraskRotateModel : public Component, public IHandlerUser {
public:
    static void Describe(Class<TraskRotateModel>& type);

    Transform& model() const { return *_rotateModel; }
    Quat destination() const { return _rotationDestination; }
    /// 1 while it has to turn right, -1 left, and 0 when the destination is nearly straight ahead or behind.
    float GetRotateRatio() const;

    void SetHandler(MovementHandler& movementHandler) override;

private:
    void Tick() override;
    void Destroying() override;

    ModifiedValue<float>& angularSpeed();
    void Rotate(Vec3 move);

    Ref<TraskMovement> _movement;
    Ref<Transform> _rotateModel;

    std::optional<ModifiedValue<float>> _angularSpeedModifier;
    Quat _rotationDestination;
    Ref<MovementHandler> _handler;
};

}  // namespace idle
