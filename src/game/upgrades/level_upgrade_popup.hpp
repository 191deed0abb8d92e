#pragma once

#include "core/pool/pool.hpp"
#include "game/prelude.hpp"
#include "game/upgrades/level_upgrade_view.hpp"
#include "kit/popups/base_popup.hpp"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace game {

class GameLevel;

/// The level's shop: a scrolling list of upgrades, cheapest first.
class LevelUpgradePopup : public DefaultPopup, public ISceneModule {
public:
    static void Describe(Class<LevelUpgradePopup>& type);

    /// Makes the rows at first use, which restores the upgrades bought earlier.
    const std::vector<Ref<LevelUpgradeView>>& views();

    bool CanUpgrade() const { return static_cast<bool>(GetChipest()); }
    /// The cheapest row still for sale; null when there is none.
    Ref<LevelUpgradeView> GetChipest() const;
    /// More than any wallet holds when nothing is for sale.
    float GetLowestPrice() const;
    /// Shows only the cheapest row, and does not scroll, until the popup has closed.
    void LaunchAsTutorial();

    Ref<GameLevel> level;
    TheSignal<LevelUpgradeView&> onUpgrade;

private:
    void OnInit() override { views(); }
    void SetScrolling(bool scrolling);

    MonoPool<LevelUpgradeView> _viewPool;
    Ref<ScrollView> _scrollRect;
    std::vector<Ref<LevelUpgradeView>> _views;
};

/// The HUD's way into the shop, there for as long as anything is for sale.
class UpgradesButton : public Component, public ISceneModule {
public:
    static void Describe(Class<UpgradesButton>& type);

    RectTransform& rectTransform();

    Ref<LevelUpgradePopup> upgradePopup;

private:
    void Enabled() override;
    void Actualize();

    Ref<RectTransform> _rectTransform;
};

}  // namespace game
