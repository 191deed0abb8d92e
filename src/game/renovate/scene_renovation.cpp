/*
 * Carries a renovation from its start to its delayed end. Renovate blocks camera swipes, hides the
 * HUD, plays the effect and counts the work in _cashedLevel; after _renovateDelay,
 * CompleteRenovation turns that count into a real level and releases both holds. The extra order
 * is granted at the start, not at the end.
 */
#include "game/renovate/scene_renovation.hpp"

#include <fmt/format.h>

#include "core/modifiers/numeric_action.hpp"
#include "core/modifiers/value_modifier.hpp"
#include "game/characters/customers_manager.hpp"
#include "game/level/camera_swipe_controller.hpp"
#include "game/renovate/renovate_managers.hpp"
#include "kit/analytics/analytics.hpp"
#include "kit/currencies/currency_model.hpp"
#include "kit/effects/effect_player.hpp"
#include "kit/hud/hud.hpp"

namespace game {

void SceneRenovation::Describe(Class<SceneRenovation>& type) {
    type.Field("_prices", &SceneRenovation::_prices);
    type.Field("_player", &SceneRenovation::_player).Required();
    type.Field("_renovateDelay", &SceneRenovation::_renovateDelay).Range(0);
    type.Bind(&SceneRenovation::analytics);
    type.Bind(&SceneRenovation::renovateManager);
    type.Bind(&SceneRenovation::swipeController);
    type.Bind(&SceneRenovation::currencyModel);
    type.Bind(&SceneRenovation::customersManager);
    type.Bind(&SceneRenovation::hud);
}

// With prices 100, 200 and 300, lastLevel() is 2: level 0 gives 100, level 1 gives 200, and level
// 2 is full and gives 300. The empty test comes first because back() needs an element.
float SceneRenovation::GetPrice() const {
    if (_prices.empty()) return 0;
    return IsFullyRenoved() ? _prices.back() : _prices[level()];
}

bool SceneRenovation::CanRenovate() const {
    return !IsFullyRenoved() && currencyModel->amount() >= GetPrice();
}

// Tests neither price nor level itself, so ask CanRenovate first.
void SceneRenovation::Renovate() {
    swipeController->blocker.Add(this);
    hud->Hide(this);
    _player->Play();

    ++_cashedLevel;
    RaiseOrderAmount(1);
    // The saved level rises only after the delay, hence the + 1: from level 0 this reports
    // SceneRenovation_1.
    analytics->SendCheckpoint(fmt::format("SceneRenovation_{0}", level() + 1));
    tween::Delay(_renovateDelay, {this, &SceneRenovation::CompleteRenovation}).SetLink(this);
    onRenovate.Dispatch();
}

void SceneRenovation::Initialize() {
    // Restores what earlier renovations gave: a saved level of 2 adds 2 in one modifier.
    RaiseOrderAmount(level());
}

int SceneRenovation::level() const {
    return renovateManager->level();
}

void SceneRenovation::RaiseOrderAmount(int items) {
    customersManager->maxOrdersAmount.AddModifier(this, IntModifier(items, NumericAction::Add), "Renovation",
                                                  false);
}

void SceneRenovation::CompleteRenovation() {
    // Lowered before the level rises, or anything asking IsFullyRenoved during LevelUp could count
    // this renovation twice.
    --_cashedLevel;
    renovateManager->LevelUp();
    hud->Show(this);
    swipeController->blocker.Remove(this);
}

}  // namespace game
