#pragma once

#include "engine/ui/rect_transform.hpp"
#include "engine/ui/styles.hpp"

namespace engine {

class CanvasPainter;

/// What an object on a canvas inherits from those above it.
struct CanvasContext {
    Mat4 worldToClipSpace{1};
    Rect clip;  ///< screen pixels
    Tint tint;
    int order = 0;
    bool interactable = true;
    bool catchesPointers = true;
    bool backdrop = false;
};

/// A component that takes part in a canvas. An object that has one but no `RectTransform` is given one
/// that fills its parent.
class CanvasElement : public Component {
public:
    RectTransform& rectTransform();

    /// Changes what this object and everything below it inherit.
    virtual void Affect(CanvasContext&) {}
    virtual void Draw(CanvasPainter&) {}
    /// Whether a pointer at this point of its own space stops here.
    virtual bool Catches(Vec2) { return false; }

protected:
    void Created() override { rectTransform(); }

private:
    Ref<RectTransform> _rectTransform;
};

}  // namespace engine
