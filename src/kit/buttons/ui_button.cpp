/*
 * Adapts a canvas button to IButton. The interactable state is read from and written to the canvas
 * button itself, so there is no second copy to keep in step. The linker repeats the clicks of a
 * UiButton and forwards its state.
 */
#include "kit/buttons/ui_button.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"

namespace kit {

bool UiButton::interactable() const {
    return button().interactable;
}

void UiButton::SetInteractable(bool interactable) {
    button().interactable = interactable;
}

Button& UiButton::button() const {
    return Own(_button);
}

RectTransform& UiButton::rectTransform() const {
    return Own(_rectTransform);
}

void UiButton::Enabled() {
    button().onClick.Add(this, &UiButton::OnClick);
}

void UiButton::Disabled() {
    button().onClick.Remove(this, &UiButton::OnClick);
}

void UiButtonLinker::Describe(Class<UiButtonLinker>& type) {
    // Required because the linker dereferences it without a null check.
    type.Field("_button", &UiButtonLinker::_button).Required();
}

void UiButtonLinker::Enabled() {
    WhileEnabled(_button->onClick.On(this, &UiButtonLinker::OnClick));
}

}  // namespace kit
