/*
 * Implements the cheat panel's buttons, which complete the picture, add currency or speed the
 * level up. The shared base calls `OnActivate` on every enabling, which is where a button
 * refreshes what it shows, while `OnClick` does the actual work.
 */
#include "game/cheat_panel/cheat_buttons.hpp"

#include "core/extensions/text_formatter.hpp"
#include "core/modifiers/numeric_action.hpp"
#include "core/modifiers/value_modifier.hpp"
#include "engine/ui/text.hpp"
#include "game/containers/world.hpp"
#include "game/income/income_manager.hpp"
#include "game/painting/target_image.hpp"
#include "idle/entities/entities_movement.hpp"
#include "kit/currencies/currency_model.hpp"

namespace game {

void CheatButton::Describe(Class<CheatButton>& type) {
    type.Bind(&CheatButton::currencyModel);
}

void CheatButton::Enabled() {
    // The base class goes first, so its own enabling is done by the time a derived button
    // refreshes itself.
    ButtonListener::Enabled();
    OnActivate();
}

void CompleteLevelButton::Describe(Class<CompleteLevelButton>& type) {
    type.Base<CheatButton>();
    type.Bind(&CompleteLevelButton::targetImage);
}

void CompleteLevelButton::OnClick() {
    targetImage->Complete();
}

void SoftCurrencyCheatButton::Describe(Class<SoftCurrencyCheatButton>& type) {
    type.Base<CheatButton>();
    type.Field("_text", &SoftCurrencyCheatButton::_text).Required();
    type.Field("_manualAmount", &SoftCurrencyCheatButton::_manualAmount);
    type.Field("_amount", &SoftCurrencyCheatButton::_amount);
    type.Field("_targetTime", &SoftCurrencyCheatButton::_targetTime);
    type.Field("_multiplier", &SoftCurrencyCheatButton::_multiplier);
    type.Bind(&SoftCurrencyCheatButton::incomeManager);
}

float SoftCurrencyCheatButton::amount() const {
    // Either the fixed amount or income over a time span, scaled: if `GetTimeIncome` gives 500 and
    // the multiplier is 2, the result is 1000. `_targetTime` and `_multiplier` have no effect in
    // manual mode.
    return _manualAmount ? _amount : incomeManager->GetTimeIncome(_targetTime) * _multiplier;
}

void SoftCurrencyCheatButton::OnActivate() {
    _text->SetText(TextFormatter::ResourceCountIdleFormat(amount()));
}

void SoftCurrencyCheatButton::OnClick() {
    // Worked out again on the click, so the sum earned follows the current income and can differ
    // from a label set earlier.
    currencyModel->Earn(amount());
}

void TimeScaleButton::Describe(Class<TimeScaleButton>& type) {
    type.Base<CheatButton>();
    // The lower bound keeps `1 / _timeScale` finite.
    type.Field("_timeScale", &TimeScaleButton::_timeScale).Range(0.01);
    type.Bind(&TimeScaleButton::world);
    type.Bind(&TimeScaleButton::entitiesMovement);
}

void TimeScaleButton::OnClick() {
    _speedUp = !_speedUp;
    if (_speedUp) {
        // The two factors are inverse: a scale of 4 multiplies the producers' value by 0.25 and
        // the movement's by 4. Both modifiers are registered under `this`, the key by which the
        // next click removes them.
        world->producersContainer.speed.AddModifier(this,
                                                    FloatModifier(1 / _timeScale, NumericAction::Multiply));
        entitiesMovement->speed.AddModifier(this, FloatModifier(_timeScale, NumericAction::Multiply));
    } else {
        world->producersContainer.speed.RemoveModifier(this);
        entitiesMovement->speed.RemoveModifier(this);
    }
}

}  // namespace game
