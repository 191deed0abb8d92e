#pragma once

#include "core/models/button.hpp"
#include "kit/prelude.hpp"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace kit {

/// The `IButton` of the canvas `Button` on its object.
class UiButton : public IButton {
public:
    bool interactable() const override;
    void SetInteractable(bool interactable) override;

    Button& button() const;
    RectTransform& rectTransform() const;

private:
    void Enabled() override;
    void Disabled() override;
    void OnClick() { onClick.Dispatch(); }

    mutable Ref<Button> _button;
    mutable Ref<RectTransform> _rectTransform;
};

/// Stands in for a `UiButton` on another object.
class UiButtonLinker : public IButton {
public:
    static void Describe(Class<UiButtonLinker>& type);

    bool interactable() const override { return _button->interactable(); }
    void SetInteractable(bool interactable) override { _button->SetInteractable(interactable); }

private:
    void Enabled() override;
    void OnClick() { onClick.Dispatch(); }

    Ref<UiButton> _button;
};

}  // namespace kit
