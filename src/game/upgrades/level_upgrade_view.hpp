#pragma once

#include <optional>

#include "core/saves/save_property.hpp"
#include "game/prelude.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace kit {
class UiButton;
class ViewPresenter;
}  // namespace kit

namespace game {

class LevelUpgrade;

/// One row of the shop. It also keeps whether its upgrade is bought, and applies it.
class LevelUpgradeView : public Component {
public:
    static void Describe(Class<LevelUpgradeView>& type);

    /// An upgrade bought earlier takes effect here, and its row is switched off.
    void Initialize(const LevelUpgrade& offer);

    bool initialized() const { return _bought.has_value(); }
    bool isBought() const { return _bought && _bought->value(); }
    const LevelUpgrade& upgrade() const { return *_upgrade; }
    int price() const;
    UiButton& button() const { return *_upgradeButton; }

    TheSignal<LevelUpgradeView&> onUpgrade;

private:
    void Enabled() override;
    void TryUpgrade();
    void Upgrade();
    void LeaveList();

    Ref<ViewPresenter> _view;
    Ref<Image> _icon;
    Ref<Text> _nameLabel;
    Ref<Text> _descriptionLabel;
    Ref<Text> _costLabel;
    Ref<UiButton> _upgradeButton;

    Ref<const LevelUpgrade> _upgrade;
    std::optional<TheSaveProperty<bool>> _bought;
};

}  // namespace game
