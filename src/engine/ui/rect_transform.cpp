/*
 * Works out an element's rectangle from its parent's rectangle, the margin, the anchors and the
 * size delta, and keeps the result in step with the object's transform. The setters store a value
 * and call `Place`; the readers call it first when the stored result may be stale. `Place` asks
 * the parent for `rect()`, which may place the parent first, and a changed size goes on down to
 * the rectangles below.
 */
#include "engine/ui/rect_transform.hpp"

#include <utility>

#include "engine/assets/class.hpp"
#include "engine/runtime/application.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_system.hpp"
#include "engine/ui/rects.hpp"

namespace engine {

void RectTransform::Describe(Class<RectTransform>& type) {
    type.Reader("anchor", &RectTransform::ReadAnchor);
    type.Field("anchorMin", &RectTransform::_anchorMin);
    type.Field("anchorMax", &RectTransform::_anchorMax);
    type.Field("pivot", &RectTransform::_pivot);
    type.Field("position", &RectTransform::_anchoredPosition);
    type.Field("size", &RectTransform::_sizeDelta);
    type.Reader("margin", &RectTransform::ReadMargin);
    type.State(&RectTransform::_presetPivot);
    type.State(&RectTransform::_margin);
    type.State(&RectTransform::_written);
}

// A preset holds min x, min y, max x, max y. Its pivot is the middle of the anchors, so
// "StretchTop" (0, 1, 1, 1) gives (0.5, 1); a pivot set on its own still wins in `pivot()`.
void RectTransform::ReadAnchor(const Data& data) {
    constexpr float mid = 0.5f;
    static const std::pair<std::string_view, Vec4> presets[] = {
        {"TopLeft", {0, 1, 0, 1}},     {"Top", {mid, 1, mid, 1}},        {"TopRight", {1, 1, 1, 1}},
        {"Left", {0, mid, 0, mid}},    {"Center", {mid, mid, mid, mid}}, {"Right", {1, mid, 1, mid}},
        {"BottomLeft", {0, 0, 0, 0}},  {"Bottom", {mid, 0, mid, 0}},     {"BottomRight", {1, 0, 1, 0}},
        {"Stretch", {0, 0, 1, 1}},     {"StretchX", {0, mid, 1, mid}},   {"StretchY", {mid, 0, mid, 1}},
        {"StretchTop", {0, 1, 1, 1}},  {"StretchBottom", {0, 0, 1, 0}},  {"StretchLeft", {0, 0, 0, 1}},
        {"StretchRight", {1, 0, 1, 1}}};
    const auto names = presets | std::views::keys;
    const Vec4 anchors = presets[detail::ReadChoice(data, {names.begin(), names.end()})].second;
    _anchorMin = {anchors.x, anchors.y};
    _anchorMax = {anchors.z, anchors.w};
    _presetPivot = (_anchorMin + _anchorMax) / 2.0f;
}

// A pair is used twice: [10, 20] takes 10 off left and right and 20 off bottom and top.
void RectTransform::ReadMargin(const Data& data) {
    const bool isPair = data.isList() && data.items().size() == 2;
    _margin = isPair ? Vec4(data.As<Vec2>(), data.As<Vec2>()) : data.As<Vec4>();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    Place();
}

Vec2 RectTransform::anchoredPosition() {
    if (!_placed || hasNewParent() || wasMoved()) Place();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    // Makes `wasMoved()` false. Otherwise `Place` would take an earlier move of the transform as
    // the truth and overwrite the position just set.
    _written = transform().localPosition();
    Place();
}

void RectTransform::SetSizeDelta(Vec2 size) {
    if (size == _sizeDelta) return;
    _sizeDelta = size;
    Place();
}

Rect RectTransform::rect() {
    // A moved transform needs no `Place` here, since this rectangle is relative to the pivot and
    // moving does not resize it.
    if (!_placed || hasNewParent()) Place();
    return {-pivot() * _size, _size};
}

Rect RectTransform::screenRect() {
    const Rect local = rect();
    return ScreenBounds(local, ToClipSpace(), screen().size);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) {
    // Gives (0, 0) when the pixel meets no point of the plane, or when there is no canvas.
    return Unproject(screenPoint, ToClipSpace(), screen().size).value_or(Vec2());
}

void RectTransform::Created() {
    // The parent may have been given its rectangle since anyone last asked.
    _placedUnder = nullptr;
    // With the old parent forgotten, an object that has a parent looks up `_parent` again here.
    Place();
}

void RectTransform::Enabled() {
    canvasSystem().rects.push_back(this);
    if (hasNewParent()) Place();
}

void RectTransform::Disabled() {
    std::erase(canvasSystem().rects, this);
}

void RectTransform::Place() {
    const bool isNewPlace = !std::exchange(_placed, true) || hasNewParent();
    if (isNewPlace) {
        _placedUnder = sceneObject().parent();
        _parent = _placedUnder ? _placedUnder->FindAbove<RectTransform>(Inactive::Include) : nullptr;
    }
    const Rect outer = _parent ? _parent->rect() : Rect{};
    const Rect room =
        Between(outer.min() + Vec2(_margin.x, _margin.y), outer.max() - Vec2(_margin.z, _margin.w));
    // With a room at (-200, -100) of size (400, 200), anchors (0, 1) to (1, 1) and pivot (0.5, 1),
    // this is (0, 100).
    const Vec2 anchorPoint = room.position + room.size * glm::mix(_anchorMin, _anchorMax, pivot());

    const Vec3 local = transform().localPosition();
    // A move under the same parent was made against the old anchor point, so it is measured from
    // there: from (0, 100), a transform moved to (30, 80) gives (30, -20). Under a new parent only
    // the new point has meaning.
    if (wasMoved()) _anchoredPosition = Vec2(local) - (isNewPlace ? anchorPoint : _anchorPoint);
    _anchorPoint = anchorPoint;
    _written = anchorPoint + _anchoredPosition;
    transform().SetLocalPosition({_written, local.z});

    const Vec2 size = room.size * (_anchorMax - _anchorMin) + _sizeDelta;
    // `_size` must be up to date before the children are placed, because they read it through
    // `rect()`. An unchanged size ends the walk, as the children depend on the size and not on the
    // position.
    if (std::exchange(_size, size) == size) return;
    canvasSystem().NoteResize();
    // Looks through objects without a rectangle and stops at the first one on each branch, whose
    // own `Place` carries on if its size changes.
    const auto placeBelow = [](const auto& self, const SceneObject& object) -> void {
        for (const SceneObject& child : object.children()) {
            const auto childRect = child.FindOwn<RectTransform>();
            childRect ? childRect->Place() : self(self, child);
        }
    };
    placeBelow(placeBelow, sceneObject());
}

Mat4 RectTransform::ToClipSpace() {
    const auto canvas = FindAbove<Canvas>(Inactive::Include);
    // The zero matrix makes every clip w zero, so `ScreenBounds` returns an empty rectangle and
    // `Unproject` finds no point.
    return canvas ? canvas->WorldToClipSpace() * transform().localToWorld() : Mat4(0);
}

}  // namespace engine
