#pragma once

#include "kit/buttons/button_listener.hpp"

namespace kit {

class IHapticService;
class PopSound;

/// Answers a click with a punch, a haptic tick and a pop; not while the last punch still plays.
class ButtonClickZoom : public ButtonListener {
public:
    static void Describe(Class<ButtonClickZoom>& type);

    Ref<IHapticService> hapticService;
    Ref<PopSound> sound;

private:
    void OnClick() override;

    float _punchMultiplayer = 1;
    bool _haptic = true;
};

}  // namespace kit
