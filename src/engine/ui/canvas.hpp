#pragma once

#include "engine/ui/canvas_element.hpp"

namespace engine {

class Camera;

enum class CanvasSpace {
    /// Fills the screen, with room for at least 1080 x 1920 units whatever the window's shape.
    Screen,
    /// Stands where its transform is. Drawn over the 3D scene, and among screen canvases by its order: under
    /// those of the same order.
    World,
};

/// The root of a tree of UI. Higher orders are drawn later, world and screen canvases alike; within one
/// order, world canvases come first, the nearer later, and screen canvases after them. A canvas inside
/// another is simply part of it, until `hasOwnOrder` gives it its own order.
class Canvas final : public CanvasElement {
public:
    static void Describe(Class<Canvas>& type);

    /// The outermost canvas that this one lies in, or itself.
    Canvas& root();
    /// All zeros for a world canvas that no camera sees.
    Mat4 WorldToClipSpace();

    void Affect(CanvasContext& context) override;

    int order = 0;
    bool hasOwnOrder = false;
    /// Through which a world canvas is seen; the main camera if empty.
    Ref<Camera> worldCamera;

private:
    friend class CanvasSystem;

    void Enabled() override;
    void Disabled() override;
    void FitScreen();

    CanvasSpace _space = CanvasSpace::Screen;
};

}  // namespace engine
