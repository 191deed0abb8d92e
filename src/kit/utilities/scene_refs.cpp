/*
 * Hands out components through `Own`, with mutable `Ref` members so that the accessors can be
 * const, and binds a canvas to the main camera.
 */
#include "kit/utilities/scene_refs.hpp"

#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace kit {

Canvas& CanvasRef::canvas() const {
    return Own(_canvas);
}

RectTransform& CanvasRef::rectTransform() const {
    return Own(_rectTransform);
}

Camera& CameraRef::cam() const {
    return Own(_camera);
}

void CanvasCameraBinder::Created() {
    // The camera is read once, at creation; the binder does not follow a later change.
    if (const auto canvas = FindOwn<Canvas>()) canvas->worldCamera = Camera::main();
}

}  // namespace kit
