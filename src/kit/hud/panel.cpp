/*
 * Gives access to two components through `Own`, with mutable Refs so that the accessors can be
 * const.
 */
#include "kit/hud/panel.hpp"

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace kit {

CanvasGroup& Panel::canvasGroup() const {
    return Own(_canvasGroup);
}

RectTransform& Panel::rectTransform() const {
    return Own(_rectTransform);
}

}  // namespace kit
