#pragma once

#include "idle/prelude.hpp"

namespace engine {
class Camera;
}

namespace idle {

class MovementHandler;

class IMovementEvents {
public:
    Event<> OnStartMove;
    /// Every frame between start and stop, with the two axes of the input as x and z.
    Event<Vec3> OnMove;
    Event<> OnStopMove;

protected:
    virtual ~IMovementEvents() = default;
};

class IMovementHandler {
public:
    /// Switches the input off until every sender that did so has enabled it again.
    virtual void DisableHandle(Sender sender) = 0;
    virtual void EnableHandle(Sender sender) = 0;

protected:
    virtual ~IMovementHandler() = default;
};

class IHandlerUser {
public:
    virtual void SetHandler(MovementHandler& movementHandler) = 0;

protected:
    virtual ~IHandlerUser() = default;
};

/// A source of steering that any number of users can follow.
class MovementHandler : public Component, public IMovementHandler, public IMovementEvents {
public:
    static void Describe(Class<MovementHandler>& type);

    /// The main camera, unless another is given.
    Camera& cam() const;

    virtual bool IsEnabled() const = 0;
    virtual Vec3 GetInput() const = 0;

    /// At every `DisableHandle`. No stop event comes with it.
    TheSignal<> onBlockHandle;

private:
    mutable Ref<Camera> _camera;
};

}  // namespace idle
