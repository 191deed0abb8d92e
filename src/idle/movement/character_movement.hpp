#pragma once

#include "idle/input/movement_handler.hpp"

namespace idle {

class Movement : public Component {
public:
    virtual bool isMoving() const = 0;
    virtual float actualSpeed() const = 0;
    virtual Ref<MovementHandler> handler() const = 0;

protected:
    virtual float currentSpeed() const = 0;
};

/// A movement that follows a handler's events.
class CharacterMovement : public Movement, public IHandlerUser {
public:
    Ref<MovementHandler> handler() const override { return _movementHandler; }

    /// Lets go of an earlier handler first.
    void SetHandler(MovementHandler& newHandler) override;
    void ResetHandler();

    TheSignal<Ref<MovementHandler>> onSetHandler;
    TheSignal<Ref<MovementHandler>> onResetHandler;

protected:
    virtual void OnSetHandler([[maybe_unused]] MovementHandler& newHandler) {}
    virtual void OnResetHandler() {}
    virtual void Move(Vec3 input) = 0;
    virtual void OnStartMove() {}
    virtual void OnStopMove() {}

private:
    Ref<MovementHandler> _movementHandler;
};

/// A factor on a movement's speed, and who asked for it.
struct MovementSpeedMultiplayer {
    engine::Sender Sender;
    float Value = 0;
};

}  // namespace idle
