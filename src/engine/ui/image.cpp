/*
 * Draws sprites, styled shapes and the screen cover with a hole, by handing rectangles to the
 * painter. An image becomes a plain shape without a sprite and nine sprite patches with one. The
 * cover uses one radius for drawing and catching, so the visible hole and the one for pointers
 * agree.
 */
#include "engine/ui/image.hpp"

#include "engine/assets/class.hpp"
#include "engine/ui/canvas_painter.hpp"
#include "engine/ui/rects.hpp"

namespace engine {

void Image::Describe(Class<Image>& type) {
    type.Base<Fillable>();
    type.Field("sprite", &Image::sprite);
    type.Field("keepsShape", &Image::_keepsShape);
    type.Field("slice", &Image::_slice);
}

void Image::Draw(CanvasPainter& painter) {
    Rect rect = rectTransform().rect();
    if (color.a <= 0 || fillAmount() <= 0 || IsEmpty(rect)) return;
    if (!sprite) return painter.DrawShape(rect, color, {}, fill());

    const Vec2 texels = glm::max(sprite->size(), 1);
    if (_keepsShape && _slice == Vec4()) {
        // The smaller ratio fits the whole sprite in: 100 by 50 texels in a 200 by 200 rectangle
        // become 200 by 100, centred. Sliced sprites skip this and stretch.
        const Vec2 size = texels * std::min(rect.size.x / texels.x, rect.size.y / texels.y);
        rect = {rect.center() - size / 2.0f, size};
    }

    // Nine patches, of which an unsliced sprite has only the middle one.
    const Vec2 low(_slice.x, _slice.y);
    const Vec2 high(_slice.z, _slice.w);
    // Shrinks borders that do not fit: 20 and 20 in a width of 30 are scaled by 0.75 to 15 each,
    // so the middle never turns inside out. The tiny floor avoids dividing by zero without a
    // slice.
    const Vec2 squeeze = glm::min(rect.size / glm::max(low + high, 1e-6f), 1.0f);
    const Vec2 places[] = {rect.min(), rect.min() + low * squeeze, rect.max() - high * squeeze, rect.max()};
    const Vec2 coordinates[] = {Vec2(0), low / texels, 1.0f - high / texels, Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto patch = [&](const Vec2* lines) {
                return Between({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
            };
            // Each patch gets the full rectangle too, so that a partial fill runs across all nine
            // as one.
            painter.DrawSprite(*sprite, patch(places), patch(coordinates), color, rect, fill());
        }
    }
}

void ShapeImage::Describe(Class<ShapeImage>& type) {
    type.Base<Fillable>();
    type.Field("radius", &ShapeImage::radius).Range(0);
    type.Field("gradient", &ShapeImage::gradient);
    type.Field("border", &ShapeImage::border).Range(0);
    type.Field("borderColor", &ShapeImage::borderColor);
    type.Field("lip", &ShapeImage::lip).Range(0);
    type.Field("lipColor", &ShapeImage::lipColor);
    type.Field("ring", &ShapeImage::ring).Range(0);
    type.Field("shadow", &ShapeImage::shadow).Range(0);
    type.Field("shadowColor", &ShapeImage::shadowColor);
    type.Field("shadowOffset", &ShapeImage::shadowOffset);
}

void ShapeImage::Draw(CanvasPainter& painter) {
    if (color.a > 0 || gradient || border > 0)
        painter.DrawShape(rectTransform().rect(), color, *this, fill());
}

void CutOut::Describe(Class<CutOut>& type) {
    type.Base<Graphic>();
    type.Field("softness", &CutOut::_softness).Range(0);
}

void CutOut::Draw(CanvasPainter& painter) {
    painter.DrawCutOut(rectTransform().rect().center(), radius(), _softness, color);
}

bool CutOut::Catches(Vec2 point) {
    // The rectangle does not limit this: any point at or beyond the radius is caught, however far
    // out.
    return raycastTarget && glm::distance(point, rectTransform().rect().center()) >= radius();
}

float CutOut::radius() {
    const Vec2 size = glm::max(rectTransform().size(), 0.0f);
    return std::min(size.x, size.y) / 2;
}

}  // namespace engine
