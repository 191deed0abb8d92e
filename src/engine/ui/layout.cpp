/*
 * Measures the switched-on children along one axis, optionally fits its own length to them, then
 * places them one after another. Enabled layouts sit in the canvas system's list, and joining it
 * notes a resize so that the next layout pass includes them.
 */
#include "engine/ui/layout.hpp"

#include "engine/assets/class.hpp"
#include "engine/ui/canvas_system.hpp"

namespace engine {

static EnumNames<Layout::Align> NamesOf(Layout::Align) {
    using enum Layout::Align;
    return {{"Start", Start}, {"Center", Center}, {"End", End}};
}

void Layout::Describe(Class<Layout>& type) {
    type.Field("spacing", &Layout::_spacing);
    type.Field("padding", &Layout::_padding);
    type.Field("align", &Layout::_align);
    type.Field("fit", &Layout::_fit);
}

void Layout::Rebuild() {
    const auto with = [this](Vec2 vector, float value) {
        vector[_axis] = value;
        return vector;
    };
    const bool downward = _axis == 1;
    // Items are anchored at the left edge, or at the top when going down, so positions count from
    // there.
    const float start = downward ? 1 : 0;

    std::vector<RectTransform*> items;
    float length = _padding[0] + _padding[1];
    for (const SceneObject& child : sceneObject().children()) {
        const auto item = child.isSwitchedOn() ? child.FindOwn<RectTransform>() : nullptr;
        if (!item) continue;
        item->SetAnchors(with(item->anchorMin(), start), with(item->anchorMax(), start));
        length += item->size()[_axis] + (items.empty() ? 0 : _spacing);
        items.push_back(item.get());
    }

    RectTransform& own = rectTransform();
    // The tolerance keeps rounding from causing one resize after another.
    if (const float missing = length - own.size()[_axis]; _fit && std::abs(missing) > 0.01f)
        own.SetSizeDelta(own.sizeDelta() + with({}, missing));

    // Start, centre and end take none, half and all of the spare length: 100 spare and centred
    // begins 50 in.
    float passed = _padding[0] + (own.size()[_axis] - length) * static_cast<float>(_align) / 2;
    for (RectTransform* item : items) {
        const Rect rect = item->rect();
        // Allows for the pivot: a rect from -50 to 50 with 10 passed goes to 60, or to -60
        // downward.
        const float place = downward ? -passed - rect.max().y : passed - rect.min().x;
        item->SetAnchoredPosition(with(item->anchoredPosition(), place));
        passed += rect.size[_axis] + _spacing;
    }
}

void Layout::Enabled() {
    canvasSystem().layouts.push_back(this);
    canvasSystem().NoteResize();
}

void Layout::Disabled() {
    std::erase(canvasSystem().layouts, this);
}

void RebuildLayout(SceneObject& object) {
    const auto layouts = object.FindAllBelow<Layout>();
    for (const auto& layout : layouts | std::views::reverse)
        if (layout->enabled()) layout->Rebuild();
}

}  // namespace engine
