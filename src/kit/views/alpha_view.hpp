/*
 * A view with a single duration for both directions, whose forced hide returns no tween because it
 * acts at once.
 */
#pragma once

#include "kit/views/view.hpp"

namespace engine {
class CanvasGroup;
}

namespace kit {

/// Fades a canvas group.
class AlphaView : public IView {
public:
    static void Describe(Class<AlphaView>& type);

    Tween Show() override;
    Tween Hide() override;
    void ForceHide() override;

private:
    Ref<CanvasGroup> _canvasGroup;
    float _duration = 0.35f;
};

}  // namespace kit
