#pragma once

#include "core/models/actualizer.hpp"
#include "core/models/button.hpp"
#include "game/prelude.hpp"
#include "game/producers/production_ui_component.hpp"

namespace kit {
class SoftCurrencyModel;
}  // namespace kit

namespace game {

/// Buys a station's next level.
class UpgradeButton : public ProductionUiComponent, public IActualize {
public:
    static void Describe(Class<UpgradeButton>& type);

    void Actualize() override;

    Ref<SoftCurrencyModel> currencyModel;

private:
    void Enabled() override;
    void OnClick();

    /// Shown at the last level, in place of the other.
    Ref<SceneObject> _maxContainer;
    Ref<SceneObject> _interactiveContainer;
    Ref<IButton> _button;
};

}  // namespace game
