#pragma once

#include "core/models/blocker.hpp"
#include "idle/prelude.hpp"

namespace idle {

struct EntityMovementConfig {
    /// Units per second, before modifiers.
    float speed = 0;
    /// The share of the remaining turn that is made per second.
    float angularSpeed = 0;
    float reachDistance = 0;
};

/// Someone whom `EntitiesMovement` can walk about.
class IMoveEntity {
public:
    virtual Transform& moveTarget() const = 0;
    /// While it is held, the entity stands still.
    virtual Blocker& blocker() = 0;
    virtual EntityMovementConfig movementConfig() const = 0;

protected:
    virtual ~IMoveEntity() = default;
};

}  // namespace idle
