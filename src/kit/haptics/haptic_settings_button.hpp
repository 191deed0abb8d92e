/*
 * Declares a button component that owns the saved haptics choice and applies it to the bound
 * service.
 */
#pragma once

#include <optional>

#include "core/saves/save_property.hpp"
#include "kit/prelude.hpp"

namespace core {
class IButton;
}

namespace kit {

class IHapticService;

/// The player's saved switch for haptics. Needs an `IButton` on its object.
class HapticSettingsButton : public Component, public ISceneInitializer {
public:
    static void Describe(Class<HapticSettingsButton>& type);

    InitializeOrder order() const override { return InitializeOrder::Init; }
    // Applies the saved choice during scene initialization too, and repeating it in Enabled leaves
    // the same state.
    void Initialize() override { Actualize(); }

private:
    void Enabled() override;

    TheSaveProperty<bool>& setting();
    void Actualize();
    void OnClick();

    Ref<SceneObject> _activeView;
    Ref<SceneObject> _disabledView;
    Ref<IHapticService> _hapticService;

    // Empty until setting() is first called, so use that and not the member.
    std::optional<TheSaveProperty<bool>> _setting;
    Ref<IButton> _button;
};

}  // namespace kit
