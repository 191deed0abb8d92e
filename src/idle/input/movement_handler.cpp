/*
 * Looks up the main camera on first use if none was set, and keeps it in `_camera`.
 */
#include "idle/input/movement_handler.hpp"

#include "engine/render/camera.hpp"

namespace idle {

void MovementHandler::Describe(Class<MovementHandler>& type) {
    type.Field("_camera", &MovementHandler::_camera);
}

Camera& MovementHandler::cam() const {
    if (!_camera) _camera = Camera::main();
    return *_camera;
}

}  // namespace idle
