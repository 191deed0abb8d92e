#pragma once

#include "idle/prelude.hpp"

namespace idle {

/// How fast the player walks and turns.
class MovementConfiguration : public Asset {
public:
    static void Describe(Class<MovementConfiguration>& type) {
        type.Field("movementSpeed", &MovementConfiguration::movementSpeed).Range(0);
        type.Field("maxMoveSpeed", &MovementConfiguration::maxMoveSpeed).Range(0);
        type.Field("angularSpeed", &MovementConfiguration::angularSpeed).Required().Range(0);
        type.Field("jumpHeight", &MovementConfiguration::jumpHeight);
        type.Field("jumpDuration", &MovementConfiguration::jumpDuration);
    }

    /// Units per second, before modifiers and after them at the most.
    float movementSpeed = 4;
    float maxMoveSpeed = 10;
    /// The share of the remaining turn that is made per second.
    float angularSpeed = 0;
    float jumpHeight = 1.5f;
    float jumpDuration = 0.2f;
};

}  // namespace idle
