/*
 * While pinned, each late tick projects a world point to viewport coordinates and sets both
 * anchors to it. `Magnet` saves the current anchors and raises the flag that `LateTick` checks;
 * `DisableMagnet` lowers it and puts those anchors back.
 */
#include "kit/utilities/canvas_world_position_linker.hpp"

#include <utility>

#include "engine/render/camera.hpp"
#include "engine/ui/rect_transform.hpp"

namespace kit {

void CanvasWorldPositionLinker::Magnet(Vec3 position) {
    _startAnchorMin = rectTransform().anchorMin();
    _startAnchorMax = rectTransform().anchorMax();
    worldPosition = position;
    _target = nullptr;
    _magnet = true;
}

void CanvasWorldPositionLinker::Magnet(const Ref<Transform>& target, Vec3 delta) {
    // The other overload clears the target, so the new target and delta have to be stored after
    // it.
    Magnet(target->position());
    _target = target;
    _delta = delta;
}

void CanvasWorldPositionLinker::DisableMagnetTarget() {
    if (_target) worldPosition = _target->position();
    _target = nullptr;
}

void CanvasWorldPositionLinker::DisableMagnet() {
    // The exchange keeps a call with no pin active, such as one from `Disabled`, from touching the
    // anchors.
    if (std::exchange(_magnet, false)) rectTransform().SetAnchors(_startAnchorMin, _startAnchorMax);
}

RectTransform& CanvasWorldPositionLinker::rectTransform() const {
    return Own(_rectTransform);
}

Camera& CanvasWorldPositionLinker::cam() const {
    return *Camera::main();
}

void CanvasWorldPositionLinker::LateTick() {
    if (!_magnet) return;
    if (_target) worldPosition = _target->position() + _delta;
    const Vec2 anchor = cam().WorldToViewport(worldPosition);
    rectTransform().SetAnchors(anchor, anchor);
}

}  // namespace kit
