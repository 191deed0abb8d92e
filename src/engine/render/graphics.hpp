#pragma once

#include <vector>

#include "engine/render/frame.hpp"
#include "engine/runtime/service.hpp"

namespace engine {

class Camera;
class Drawable;
class Light;

/// Knows what is enabled of cameras, lights and drawables, and makes a frame of them when asked.
/// A run that never asks pays nothing for drawing.
class Graphics {
public:
    /// The share of the screen's width and height at which the 3D scene is drawn. Canvases stay sharp.
    float renderScale() const { return _frame.renderScale; }
    /// Kept between 0.1 and 1.
    void SetRenderScale(float scale) { _frame.renderScale = std::clamp(scale, 0.1f, 1.0f); }

    /// Valid until the next call, or until anything in it is destroyed.
    const Frame& BuildFrame();

    /// False turns them off whatever the light says.
    bool shadows = true;

private:
    friend class Camera;
    friend class Drawable;
    friend class Light;

    void AddView(Camera& camera);

    std::vector<Camera*> _cameras;
    std::vector<Light*> _lights;
    std::vector<Drawable*> _drawables;
    std::vector<const Drawable*> _seen;
    Frame _frame;
};

inline Graphics& graphics() {
    return Service<Graphics>();
}

}  // namespace engine
