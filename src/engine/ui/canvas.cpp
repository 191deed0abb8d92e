/*
 * Keeps enabled canvases listed in the canvas system, fits an outermost screen canvas to the
 * window, and gives the matrix to clip space that nested canvases take from their root.
 */
#include "engine/ui/canvas.hpp"

#include "engine/assets/class.hpp"
#include "engine/render/camera.hpp"
#include "engine/runtime/application.hpp"
#include "engine/ui/canvas_system.hpp"

namespace engine {

static EnumNames<CanvasSpace> NamesOf(CanvasSpace) {
    return {{"Screen", CanvasSpace::Screen}, {"World", CanvasSpace::World}};
}

void Canvas::Describe(Class<Canvas>& type) {
    type.Field("space", &Canvas::_space);
    type.Field("order", &Canvas::order);
    type.Field("hasOwnOrder", &Canvas::hasOwnOrder);
    type.Field("worldCamera", &Canvas::worldCamera);
}

Canvas& Canvas::root() {
    const SceneObject* parent = sceneObject().parent();
    // Inactive parents count too, so switching off an outer canvas does not change the root.
    const auto outer = parent ? parent->FindAbove<Canvas>(Inactive::Include) : nullptr;
    return outer ? outer->root() : *this;
}

Mat4 Canvas::WorldToClipSpace() {
    const Canvas& outermost = root();
    if (outermost._space == CanvasSpace::Screen)
        return glm::ortho(0.0f, screen().size.x, 0.0f, screen().size.y);
    const Ref<Camera> camera = outermost.worldCamera ? outermost.worldCamera : Camera::main();
    return camera ? camera->viewProjection() : Mat4(0);
}

void Canvas::Affect(CanvasContext& context) {
    if (hasOwnOrder) context.order = order;
}

void Canvas::Enabled() {
    canvasSystem().canvases.push_back(this);
    FitScreen();
}

void Canvas::Disabled() {
    std::erase(canvasSystem().canvases, this);
}

void Canvas::FitScreen() {
    const Vec2 referenceSize(1080, 1920);
    // At least a pixel, since a size of 0 would make the scale below a divisor of 0.
    const Vec2 pixels = glm::max(screen().size, 1.0f);
    if (_space != CanvasSpace::Screen || &root() != this) return;

    // The smaller ratio makes the whole reference area fit: 540 x 1200 pixels give min(0.5, 0.625)
    // = 0.5, and so 1080 x 2400 units.
    const float scale = std::min(pixels.x / referenceSize.x, pixels.y / referenceSize.y);
    const auto parent = transform().parent();
    rectTransform().SetSizeDelta(pixels / scale);
    // Dividing by the parent's scale cancels it, so that a unit covers `scale` pixels.
    transform().SetLocalScale(scale / (parent ? parent->worldScale() : Vec3(1)));
    transform().SetRotation({});
    transform().SetPosition({pixels * rectTransform().pivot(), 0});
}

}  // namespace engine
