/*
 * Raises a saved level one step at a time, and creates the save property behind it on first use.
 */
#include "idle/upgrades/upgrade_model.hpp"

namespace idle {

void UpgradeModel::LevelUp() {
    if (!CanLevelUp()) return;
    SetLevel(level() + 1);
    // Sent after the level is set, so listeners read the new one.
    onUpgrade.Dispatch();
}

TheSaveProperty<int>& UpgradeModel::levelProperty() const {
    if (!_levelProperty)
        _levelProperty.emplace(_upgrade->id, _filePath, 0, SaveRange{0, static_cast<double>(maxLevel())});
    return *_levelProperty;
}

}  // namespace idle
