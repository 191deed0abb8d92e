#pragma once

#include "kit/hud/panel.hpp"

namespace engine {
class Text;
}

namespace kit {

class MonoSlider;

/// Covers a scene change, with a bar and a percentage. It belongs below the `SceneLoadManager`, to outlive
/// scenes.
class LoadingScreen : public Panel {
public:
    static void Describe(Class<LoadingScreen>& type);

    void Show();
    void Hide(bool animate);

protected:
    virtual void OnShow() {}
    /// As the fade starts; not for a hide without one.
    virtual void OnHide() {}

    void Starting() override { Listen(); }

private:
    void Listen();
    void OnProgress(float progress);

    Ref<MonoSlider> _slider;
    Ref<Text> _sliderText;
};

}  // namespace kit
