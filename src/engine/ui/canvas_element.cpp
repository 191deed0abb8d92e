/*
 * Looks up an element's `RectTransform` on first use and keeps it for later calls, adding one if
 * there is none.
 */
#include "engine/ui/canvas_element.hpp"

#include "engine/assets/class.hpp"

namespace engine {

RectTransform& CanvasElement::rectTransform() {
    if (!_rectTransform) _rectTransform = FindOwn<RectTransform>();
    if (!_rectTransform) {
        _rectTransform = sceneObject().AddComponent<RectTransform>();
        _rectTransform->SetAnchors({0, 0}, {1, 1});
    }
    return *_rectTransform;
}

}  // namespace engine
