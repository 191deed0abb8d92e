#include "idle/upgrades/upgrade_model.hpp"

namespace idle {

void UpgradeModel::LevelUp() {
    if (!CanLevelUp()) return;
    SetLevel(level() + 1);
    onUpgrade.Dispatch();
}

TheSaveProperty<int>& UpgradeModel::levelProperty() const {
    if (_levelProperty) return *_levelProperty;
    auto& property = _levelProperty.emplace(_upgrade->id, _filePath, 0);
    property.Require([this](int level) { return level >= 0 && level <= maxLevel(); });
    return property;
}

}  // namespace idle
