#pragma once

#include "idle/prelude.hpp"

namespace idle {

/// Decides how a `Mover` moves, and tells models, cameras and sounds about it.
class Controller : public Component {
public:
    using VectorEvent = Event<Vec3>;

    virtual Vec3 GetVelocity() const = 0;
    /// The part of the velocity that is walking, without any fall.
    virtual Vec3 GetMovementVelocity() const = 0;
    virtual bool IsGrounded() const = 0;

    // Each with the velocity of that moment.
    VectorEvent OnJump;
    VectorEvent OnLand;
};

}  // namespace idle
