#pragma once

#include <optional>
#include <string>

#include "core/saves/save_paths.hpp"
#include "core/saves/save_property.hpp"
#include "idle/upgrades/upgrade.hpp"

namespace idle {

/// The saved level of one upgrade, from 0 to its highest.
class UpgradeModel {
public:
    explicit UpgradeModel(Ref<const Upgrade> upgrade, std::string filePath = SavePaths::crossLevelDefaultFile)
        : _upgrade(upgrade), _filePath(std::move(filePath)) {}

    Ref<const Upgrade> upgrade() const { return _upgrade; }
    int level() const { return levelProperty().value(); }
    int maxLevel() const { return _upgrade->maxLevel; }
    float value() const { return _upgrade->GetValue(level()); }

    bool CanLevelUp() const { return level() < maxLevel(); }
    /// Does nothing at the highest level.
    void LevelUp();
    /// Any level from 0 to the highest, and without `onUpgrade`.
    void SetLevel(int level) { levelProperty().SetValue(level); }

    TheSignal<> onUpgrade;

private:
    TheSaveProperty<int>& levelProperty() const;

    Ref<const Upgrade> _upgrade;
    std::string _filePath;
    mutable std::optional<TheSaveProperty<int>> _levelProperty;
};

}  // namespace idle
