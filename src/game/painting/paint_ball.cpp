/*
 * Gives a ball and its trail one colour: the trail keeps it along its length while fading from
 * opaque to clear, and the ball takes it through its own property block.
 */
#include "game/painting/paint_ball.hpp"

#include "core/extensions/materials_extensions.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/trail_renderer.hpp"

namespace game {

void PaintBall::Describe(Class<PaintBall>& type) {
    type.Field("_renderer", &PaintBall::_renderer).Required();
    type.Field("_trailRenderer", &PaintBall::_trailRenderer).Required();
}

void PaintBall::SetColor(Color color) {
    _trailRenderer->colorsAlong = {.colorKeys = {{color, 0}, {color, 1}}, .alphaKeys = {{1, 0}, {0, 1}}};
    MaterialsExtensions::SetAlbedoColor(_propertyBlock, color);
    _renderer->SetPropertyBlock(_propertyBlock);
}

}  // namespace game
