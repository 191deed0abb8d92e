/*
 * Ties a shop row to its upgrade and carries a purchase from the tap to the save file.
 * `Initialize` has to come first: it opens the saved flag under the upgrade's id, and taps are
 * ignored until then. A purchase takes the currency, applies the effect, sets the flag, starts
 * hiding the row and last tells the listeners.
 */
#include "game/upgrades/level_upgrade_view.hpp"

#include "core/extensions/text_formatter.hpp"
#include "core/modules/modules.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"
#include "game/level/game_level.hpp"
#include "game/upgrades/executors.hpp"
#include "game/upgrades/level_upgrade.hpp"
#include "kit/buttons/ui_button.hpp"
#include "kit/currencies/currency_model.hpp"
#include "kit/views/view_presenter.hpp"

namespace game {

void LevelUpgradeView::Describe(Class<LevelUpgradeView>& type) {
    type.Field("_view", &LevelUpgradeView::_view).Required();
    type.Field("_icon", &LevelUpgradeView::_icon).Required();
    type.Field("_nameLabel", &LevelUpgradeView::_nameLabel).Required();
    type.Field("_descriptionLabel", &LevelUpgradeView::_descriptionLabel).Required();
    type.Field("_costLabel", &LevelUpgradeView::_costLabel).Required();
    type.Field("_upgradeButton", &LevelUpgradeView::_upgradeButton).Required();
}

void LevelUpgradeView::Initialize(const LevelUpgrade& offer) {
    _upgrade = offer;
    _bought.emplace(offer.id, Modules::Get<GameLevel>()->GetFile("upgrades.save"), false);
    if (isBought()) {
        // The executor gets true for an upgrade restored from the save and false for a fresh
        // purchase, so it can tell them apart.
        offer.executor->Execute(true);
        sceneObject().SetActive(false);
        return;
    }

    _icon->sprite = offer.icon;
    _nameLabel->SetText(offer.name);
    _descriptionLabel->SetText(offer.description);
    _costLabel->SetText(TextFormatter::ResourceCountIdleFormat(offer.price));
}

int LevelUpgradeView::price() const {
    return _upgrade->price;
}

void LevelUpgradeView::Enabled() {
    WhileEnabled(_upgradeButton->onClick.On(this, &LevelUpgradeView::TryUpgrade));
}

// `TryUse` stands last in the condition, so no currency is taken for a row that is unready or
// already bought.
void LevelUpgradeView::TryUpgrade() {
    // A bought row can still be tapped while it hides.
    if (initialized() && !isBought() && Modules::Get<SoftCurrencyModel>()->TryUse(price())) Upgrade();
}

void LevelUpgradeView::Upgrade() {
    _upgrade->executor->Execute(false);
    // This must precede the dispatch below, since listeners look for the first unbought row and
    // would still find this one.
    _bought->SetValue(true);
    _view->Hide(this, {this, &LevelUpgradeView::LeaveList});
    onUpgrade.Dispatch(*this);
}

void LevelUpgradeView::LeaveList() {
    // Switched off before the rebuild, so that the parent is laid out without this row.
    sceneObject().SetActive(false);
    RebuildLayout(*sceneObject().parent());
}

}  // namespace game
