#pragma once

#include "kit/prelude.hpp"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace kit {

/// The `IButton` of the canvas `Button` on its object.
class UiButton : public Component, public IButton {
public:
    SceneObject& sceneObject() const override { return Component::sceneObject(); }
    Transform& transform() const override { return Component::transform(); }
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
class UiButtonLinker : public Component, public IButton {
public:
    static void Describe(Class<UiButtonLinker>& type);

    SceneObject& sceneObject() const override { return Component::sceneObject(); }
    Transform& transform() const override { return Component::transform(); }
    bool interactable() const override { return _button->interactable(); }
    void SetInteractable(bool interactable) override { _button->SetInteractable(interactable); }

private:
    void Enabled() override;
    void Disabled() override;
    void OnClick() { onClick.Dispatch(); }

    Ref<UiButton> _button;
};

}  // namespace kit
