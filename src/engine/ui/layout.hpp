#pragma once

#include "engine/ui/canvas_element.hpp"

namespace engine {

/// Lines up its active children along one axis; across it, each keeps its own anchors and position.
/// It follows changes by itself before the frame is drawn.
class Layout : public CanvasElement {
public:
    enum class Align { Start, Center, End };

    static void Describe(Class<Layout>& type);

    void Rebuild();

protected:
    explicit Layout(int axis) : _axis(axis) {}

private:
    void Enabled() override;
    void Disabled() override;

    int _axis;
    float _spacing = 0;
    Vec2 _padding;  ///< before the first and after the last
    Align _align = Align::Center;
    /// Its own length becomes that of its children, as a scroll view's content needs.
    bool _fit = false;
};

/// From left to right.
class HorizontalLayout final : public Layout {
public:
    HorizontalLayout() : Layout(0) {}
};

/// From top to bottom.
class VerticalLayout final : public Layout {
public:
    VerticalLayout() : Layout(1) {}
};

/// Rebuilds every layout on and below an object at once, innermost first.
void RebuildLayout(SceneObject& object);

}  // namespace engine
