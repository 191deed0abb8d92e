/*
 * Decides whether a control takes input: its own flag and working state must allow it, and a
 * disabled group above it forbids nothing.
 */
#include "engine/ui/control.hpp"

#include "engine/assets/class.hpp"
#include "engine/ui/canvas_group.hpp"

namespace engine {

void Control::Describe(Class<Control>& type) {
    type.Field("interactable", &Control::interactable);
}

bool Control::AcceptsInput() const {
    const auto forbids = [](const Ref<CanvasGroup>& group) {
        return group->enabled() && !group->interactable;
    };
    return interactable && isWorking() && std::ranges::none_of(FindAllAbove<CanvasGroup>(), forbids);
}

}  // namespace engine
