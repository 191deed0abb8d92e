/*
 * Keeps a string set in its rectangle and draws it. The layout is made on demand and reused until
 * the text, the box or the format changes, while the style fields only matter when drawing.
 */
#include "engine/ui/text.hpp"

#include "engine/assets/class.hpp"
#include "engine/runtime/service.hpp"
#include "engine/ui/canvas_painter.hpp"
#include "engine/ui/font.hpp"

namespace engine {

static EnumNames<Alignment> NamesOf(Alignment) {
    using enum Alignment;
    return {{"TopLeft", TopLeft},        {"Top", Top},     {"TopRight", TopRight},     {"Left", Left},
            {"Center", Center},          {"Right", Right}, {"BottomLeft", BottomLeft}, {"Bottom", Bottom},
            {"BottomRight", BottomRight}};
}

void Text::Describe(Class<Text>& type) {
    type.Base<Graphic>();
    type.Field("text", &Text::_text);
    type.Field("size", &Text::size).Range(1);
    type.Field("alignment", &Text::alignment);
    type.Field("wrap", &Text::wrap);
    type.Field("shrinkToFit", &Text::shrinkToFit);
    type.Field("fitWidth", &Text::_fitWidth);
    type.Field("lineSpacing", &Text::lineSpacing).Range(0);
    type.Field("weight", &Text::weight);
    type.Field("outline", &Text::outline).Range(0);
    type.Field("outlineColor", &Text::outlineColor);
    type.Field("shadow", &Text::shadow).Range(0);
    type.Field("shadowColor", &Text::shadowColor);
}

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    // `layout()` compares just the box and the format, so a new text has to drop the old setting
    // itself.
    _setting.reset();
    FitWidth();
}

const TextLayout& Text::layout() {
    const Vec2 box = rectTransform().size();
    // The format fields are public and change without notice, so they are compared on each call.
    if (!_setting || _setting->box != box || _setting->format != *this)
        _setting = {*this, box, LayOutText(Service<Font>(), _text, *this, box)};
    return _setting->layout;
}

void Text::Draw(CanvasPainter& painter) {
    // Letters are measured from the box's bottom left, which in the pivot's space is
    // `rect().min()`.
    painter.DrawText(Service<Font>(), layout(), rectTransform().rect().min(), color, *this);
}

void Text::Created() {
    Graphic::Created();
    FitWidth();
}

void Text::FitWidth() {
    if (!_fitWidth) return;
    const TextFormat natural{.size = size, .shrinkToFit = false};
    // The empty box sets no limit, which gives the width without wrapping or shrinking.
    const float width = LayOutText(Service<Font>(), _text, natural, {}).extent.x;
    RectTransform& rect = rectTransform();
    // Joins the horizontal anchors at the point the pivot already hangs from, so the size delta
    // becomes the whole width and the label stays put. Anchors 0 and 1 with pivot 0.5 both become
    // 0.5.
    const float anchor = Lerp(rect.anchorMin().x, rect.anchorMax().x, rect.pivot().x);
    rect.SetAnchors({anchor, rect.anchorMin().y}, {anchor, rect.anchorMax().y});
    rect.SetSizeDelta({width, rect.sizeDelta().y});
}

}  // namespace engine
