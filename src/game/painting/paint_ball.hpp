#pragma once

#include "engine/render/material.hpp"
#include "game/prelude.hpp"

namespace engine {
class Renderer;
class TrailRenderer;
}  // namespace engine

namespace game {

/// One pixel's worth of paint, in flight.
class PaintBall : public Component {
public:
    static void Describe(Class<PaintBall>& type);

    void SetColor(Color color);

private:
    Ref<Renderer> _renderer;
    Ref<TrailRenderer> _trailRenderer;
    PropertyBlock _propertyBlock;
};

}  // namespace game
