/*
 * Registers the fields of a sprite and draws it as one quad, whose corners are laid out around the
 * pivot in local space and then taken to the world.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/assets/class.hpp"

namespace engine {

void SpriteRenderer::Describe(Class<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::sprite);
    type.Field("mask", &SpriteRenderer::mask);
    type.Field("color", &SpriteRenderer::_color);
    type.Field("size", &SpriteRenderer::size);
    type.Field("pivot", &SpriteRenderer::pivot);
    type.Field("drawOrder", &SpriteRenderer::drawOrder);
}

void SpriteRenderer::Draw(DrawList& list) const {
    // The shape is divided by its width below, so a sprite without one is not drawn.
    if (sprite && sprite->width() == 0) return;
    const Vec2 shape = sprite ? Vec2(sprite->size()) : Vec2(1);
    // A sprite of 200 x 100 texels becomes 1 x 0.5 units.
    const Vec2 sides = size.value_or(shape / shape.x);
    const auto corner = [&](float x, float y) {
        return transform().PointToWorld({(Vec2(x, y) - pivot) * sides, 0});
    };
    list.AddQuad({{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)},
                  {_color, _color, _color, _color},
                  sprite.get(),
                  drawOrder,
                  mask.get()});
}

}  // namespace engine
