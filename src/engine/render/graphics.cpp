/*
 * Builds a frame from the registered cameras, lights and drawables, one view per camera that
 * draws. Each view takes its lighting from the last light in the list, is narrowed to the
 * drawables on the camera's layers, and is then filled by the camera's own builder.
 */
#include "engine/render/graphics.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/light.hpp"
#include "engine/render/view_builder.hpp"
#include "engine/runtime/application.hpp"

namespace engine {

const Frame& Graphics::BuildFrame() {
    _frame.size = glm::max(Vec2Int(screen().size), 1);
    _frame.views.clear();
    for (Camera* camera : _cameras)
        if (camera->drawsInto) AddView(*camera);
    if (const auto camera = Camera::main()) AddView(*camera);
    return _frame;
}

void Graphics::AddView(Camera& camera) {
    const Quat rotation = camera.shot().rotation;
    View& view =
        _frame.views.emplace_back(camera.viewProjection(), rotation * Axis::forward, camera.drawsInto.get());
    if (!_lights.empty()) view.lighting = *_lights.back();
    // The view holds a copy of the lighting, so the light itself keeps its setting.
    view.lighting.shadows &= shadows;
    view.lighting.background =
        camera.background.value_or(view.target ? Colors::clear : view.lighting.background);

    _seen.clear();
    for (const Drawable* drawable : _drawables)
        if (camera.layers.Has(drawable->sceneObject().layer())) _seen.push_back(drawable);
    // Made on first use and kept from frame to frame until the camera is disabled.
    if (!camera._builder) camera._builder = std::make_unique<ViewBuilder>();
    camera._builder->Build(view, rotation, _seen);
}

}  // namespace engine
