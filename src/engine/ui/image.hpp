#pragma once

#include "engine/render/texture.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

/// A sprite, multiplied by its colour; without a sprite, a plain rectangle.
class Image final : public Fillable {
public:
    static void Describe(Class<Image>& type);

    void Draw(CanvasPainter& painter) override;

    Ref<Texture> sprite;

private:
    bool _keepsShape = true;
    /// Texels at the left, bottom, right and top that do not stretch.
    Vec4 _slice;
};

/// A rounded rectangle, pill, circle or ring that needs no sprite and is sharp at any size.
class ShapeImage final : public Fillable, public ShapeStyle {
public:
    static void Describe(Class<ShapeImage>& type);

    void Draw(CanvasPainter& painter) override;
};

/// Covers the whole screen but for the circle that fits its rectangle, and lets pointers through only there.
class CutOut final : public Graphic {
public:
    static void Describe(Class<CutOut>& type);

    CutOut() { color = {0.08f, 0.06f, 0.16f, 0.7f}; }

    void Draw(CanvasPainter& painter) override;
    bool Catches(Vec2 point) override;

private:
    float radius();

    float _softness = 12;
};

}  // namespace engine
