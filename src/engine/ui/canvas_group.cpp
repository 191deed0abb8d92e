/*
 * Folds a group's settings into the inherited context: alphas multiply, so 0.5 within 0.5 gives
 * 0.25, while the flags only ever switch one way, so that no inner group can undo an outer one.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/assets/class.hpp"

namespace engine {

void CanvasGroup::Describe(Class<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::_alpha).Range(0, 1);
    type.Field("interactable", &CanvasGroup::interactable);
    type.Field("catchesPointers", &CanvasGroup::catchesPointers);
    type.Field("backdrop", &CanvasGroup::backdrop);
}

void CanvasGroup::Affect(CanvasContext& context) {
    context.tint.alpha *= _alpha;
    context.interactable &= interactable;
    context.catchesPointers &= catchesPointers;
    context.backdrop |= backdrop;
}

}  // namespace engine
