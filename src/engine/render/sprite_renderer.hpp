#pragma once

#include <optional>

#include "engine/render/drawable.hpp"
#include "engine/render/texture.hpp"

namespace engine {

/// An unlit image in its object's x-y plane, upright when seen along z. Without a sprite it is a plain
/// rectangle.
class SpriteRenderer : public Drawable {
public:
    static void Describe(Class<SpriteRenderer>& type);

    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }

    void Draw(DrawList& list) const override;

    Ref<Texture> sprite;
    /// Over the sprite, stretched as it is: the sprite shows only where this is opaque.
    Ref<Texture> mask;
    /// In local units. Without one it is 1 wide, and as high as the sprite's shape asks.
    std::optional<Vec2> size;
    Vec2 pivot{0.5f};
    int drawOrder = 0;

private:
    Color _color = Colors::white;
};

}  // namespace engine
