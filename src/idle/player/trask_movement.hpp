#pragma once

#include "core/models/blocker.hpp"
#include "idle/input/movement_handler.hpp"
#include "idle/player/movement_configuration.hpp"
#include "idle/walker/simple_walker_controller.hpp"

namespace idle {

class AnimationControl;
class TraskRotateModel;

/// The player's walking: it passes a handler's input on to the walker.
class TraskMovement : public Component, public IHandlerUser, public ILocalModule {
public:
    static void Describe(Class<TraskMovement>& type);

    const MovementConfiguration& configuration() const { return *_configuration; }
    Mover& mover() const { return *_mover; }
    SimpleWalkerController& controller() const { return *_controller; }
    TraskRotateModel& rotateModel() const { return *_rotateModel; }
    Ref<MovementHandler> handler() const { return _handler; }

    ModifiedValue<float>& speed() const { return controller().speed(); }
    /// How fast the body goes, whatever is in its way.
    float actualSpeed() const { return glm::length(mover().rig().velocity()); }
    /// The wanted velocity, on the level.
    Vec3 GetVelocity() const;
    /// Between the handler's start and stop.
    bool isMoving() const { return _isMoving; }

    /// An earlier handler keeps steering unless `ResetHandler` comes first.
    void SetHandler(MovementHandler& movementHandler) override;
    void ResetHandler();

    /// Holds both the handler and `blocker`.
    void DisableHandle(Sender sender);
    void EnableHandle(Sender sender);

    /// While it is held, the body is frozen.
    Blocker blocker;
    Blocker forceBlocker;

private:
    void Created() override;
    void Destroying() override;

    void OnStartMove() { _isMoving = true; }
    void OnMove(Vec3 input) { controller().EnterInput({input.x, input.z}); }
    void OnStopMove();
    void OnMoveBlock();
    void OnMoveUnBlock();

    Ref<MovementConfiguration> _configuration;
    Ref<Mover> _mover;
    Ref<SimpleWalkerController> _controller;
    Ref<AnimationControl> _animationControl;
    Ref<TraskRotateModel> _rotateModel;

    Ref<MovementHandler> _handler;
    bool _isMoving = false;
};

}  // namespace idle
