#pragma once

#include <string>

#include "core/models/blocker.hpp"
#include "core/modules/module_container.hpp"
#include "kit/prelude.hpp"

namespace engine {
class CanvasGroup;
}

namespace kit {

class PopupStorage;

/// A window that fades and punches in over the scene, and fades out again.
/// Its own object stays active; `_content` is what is switched on and off.
class BasePopup : public Component, public ISceneInitializer {
public:
    static void Describe(Class<BasePopup>& type);

    InitializeOrder order() const override { return InitializeOrder::CompleteInit; }
    void Initialize() override;

    virtual std::string id() const = 0;
    /// Changes when a show or hide starts, not when it ends.
    bool isHidden() const { return _isHidden; }

    /// Refused while shown, while `showBlocker` is held, and while the screen is reserved for another popup.
    virtual void Show();
    /// Refused while hidden, and while `hideBlocker` is held.
    virtual void Hide();

    // These set the look at once, and leave `isHidden` as it is.
    void ShowInternal();
    void ForceHide();

    Ref<IModuleContainer<ISceneModule>> modules;
    Ref<PopupStorage> popupStorage;
    /// Animates in unscaled time.
    bool isIndependentTweensUpdate = false;

    Blocker showBlocker;
    Blocker hideBlocker;

    /// Before the content is switched on.
    TheSignal<> showStarted;
    TheSignal<> showCompleted;
    TheSignal<> hideStarted;
    TheSignal<> hideCompleted;

protected:
    /// The content may not have woken yet.
    virtual void OnInit() {}
    virtual void OnShowStart() {}
    virtual void OnShowComplete() {}
    virtual void OnHideStart() {}
    virtual void OnHideComplete() {}

    void Destroying() override;

private:
    Tween RestartAnimation();
    void SetLook(bool shown);
    void ResetScale();
    void CompleteShow();
    void CompleteHide();
    void OnBlock();

    bool _bind = true;
    bool _world = false;
    Ref<SceneObject> _content;
    Ref<CanvasGroup> _overlay;
    Ref<CanvasGroup> _graphic;
    bool _punchZoom = true;
    bool _fadeContent = true;

    bool _isHidden = true;
};

/// A popup that goes by the name of its class.
class TypePopup : public BasePopup {
public:
    std::string id() const override { return TypeName(typeid(*this)); }
};

/// A popup that scene data names.
class DefaultPopup : public BasePopup {
public:
    static void Describe(Class<DefaultPopup>& type);

    std::string id() const override { return _id; }

private:
    std::string _id;
};

}  // namespace kit
