#pragma once

#include "idle/prelude.hpp"

namespace idle {

/// Marks an object for a level designer's tools. It does nothing in the game.
class GizmoPainter : public Component {
protected:
    GizmoPainter() = default;
};

class BoxColliderGizmoPainter : public GizmoPainter {};

}  // namespace idle
