#pragma once

#include <optional>

#include "engine/scene/component.hpp"

namespace engine {

class Data;

/// Gives an object a rectangle, placed by anchors in the rectangle of its parent. Lengths are canvas units.
///
/// The object's `Transform` sits at the pivot, and the two always agree: move either and the other follows.
/// On screen canvases, world positions are screen pixels, so they carry from one canvas to another.
class RectTransform final : public Component {
public:
    static void Describe(Class<RectTransform>& type);

    /// Fractions of the parent's rectangle, from its bottom left.
    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    /// Keeps the anchored position, so the rectangle moves with its anchors.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return _pivot.value_or(_presetPivot); }

    /// Of the pivot, from the anchors.
    Vec2 anchoredPosition();
    void SetAnchoredPosition(Vec2 position);

    /// Added to the span between the anchors; simply the size where they coincide.
    Vec2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 size);

    /// In its own space, whose origin is the pivot.
    Rect rect();
    Vec2 size() { return rect().size; }

    /// The screen pixels that enclose it, on a world canvas too. Empty outside a canvas or behind the camera.
    Rect screenRect();
    /// The point of its own space that lies under a screen pixel.
    Vec2 ScreenToLocal(Vec2 screenPoint);

private:
    friend class CanvasSystem;

    void Created() override;
    void Enabled() override;
    void Disabled() override;

    void ReadAnchor(const Data& data);
    void ReadMargin(const Data& data);
    bool hasNewParent() const { return _placedUnder.get() != sceneObject().parent(); }
    /// Whether someone has moved the transform since `Place` wrote to it.
    bool wasMoved() const { return Vec2(transform().localPosition()) != _written; }
    void Place();
    Mat4 ToClipSpace();

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _presetPivot{0.5f};
    std::optional<Vec2> _pivot;
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta;
    Vec4 _margin;  ///< left, bottom, right, top: taken off the parent's rectangle first

    bool _placed = false;
    Ref<SceneObject> _placedUnder;
    Ref<RectTransform> _parent;
    Vec2 _anchorPoint;  ///< in the parent's space
    Vec2 _written;
    Vec2 _size;
};

}  // namespace engine
