/*
 * Fills the shop with a pooled row for each of the level's upgrades and passes every purchase on
 * through the popup's own signal. `views()` fills `_views` in order of price, and the search for
 * the cheapest row relies on that order. The HUD button listens to the same signal and shows or
 * hides itself by whether an unbought row is left.
 */
#include "game/upgrades/level_upgrade_popup.hpp"

#include "engine/ui/mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/level/game_level.hpp"
#include "game/upgrades/level_upgrade.hpp"

namespace game {

void LevelUpgradePopup::Describe(Class<LevelUpgradePopup>& type) {
    type.Base<DefaultPopup>();
    type.Field("_viewPool", &LevelUpgradePopup::_viewPool).Required();
    type.Field("_scrollRect", &LevelUpgradePopup::_scrollRect).Required();
    type.Bind(&LevelUpgradePopup::level);
}

const std::vector<Ref<LevelUpgradeView>>& LevelUpgradePopup::views() {
    if (!_views.empty()) return _views;

    auto upgrades = level->upgrades();
    // Upgrades of equal price keep the order in which the level gives them.
    std::ranges::stable_sort(upgrades, {}, &LevelUpgrade::price);
    for (const auto& upgrade : upgrades) {
        LevelUpgradeView& view = *_views.emplace_back(_viewPool.Get());
        view.Initialize(*upgrade);
        // Once is enough, as a bought row refuses further purchases.
        view.onUpgrade.Once(this, [this](LevelUpgradeView& bought) { onUpgrade.Dispatch(bought); });
    }
    return _views;
}

Ref<LevelUpgradeView> LevelUpgradePopup::GetChipest() const {
    // The rows are sorted, so the first unbought one is the cheapest: with prices 50, 120 and 300
    // and the first bought, this finds 120.
    const auto cheapest = std::ranges::find(_views, false, &LevelUpgradeView::isBought);
    return cheapest != _views.end() ? *cheapest : nullptr;
}

float LevelUpgradePopup::GetLowestPrice() const {
    const auto cheapest = GetChipest();
    return cheapest ? cheapest->price() : std::numeric_limits<float>::max();
}

void LevelUpgradePopup::LaunchAsTutorial() {
    SetScrolling(false);
    const auto cheapest = GetChipest();
    for (const auto& view : _views) view->sceneObject().SetActive(view == cheapest);

    hideCompleted.Once(this, [this] {
        // The row bought in the tutorial has to stay hidden, so the rows are not simply all
        // switched on.
        for (const auto& view : _views) view->sceneObject().SetActive(!view->isBought());
        SetScrolling(true);
    });
}

void LevelUpgradePopup::SetScrolling(bool scrolling) {
    _scrollRect->SetEnabled(scrolling);
    if (const auto mask = _scrollRect->viewport().FindOwn<Mask>()) mask->SetEnabled(scrolling);
}

void UpgradesButton::Describe(Class<UpgradesButton>& type) {
    type.Bind(&UpgradesButton::upgradePopup);
}

RectTransform& UpgradesButton::rectTransform() {
    return Own(_rectTransform);
}

void UpgradesButton::Enabled() {
    WhileEnabled(upgradePopup->onUpgrade.On(this, &UpgradesButton::Actualize));
    Actualize();
}

void UpgradesButton::Actualize() {
    sceneObject().SetActive(upgradePopup->CanUpgrade());
}

}  // namespace game
