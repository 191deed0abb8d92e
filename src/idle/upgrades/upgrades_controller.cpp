/*
 * Looks upgrades up by id and builds each model on first request, then returns that same model
 * from a map.
 */
#include "idle/upgrades/upgrades_controller.hpp"

namespace idle {

void UpgradesController::Describe(Class<UpgradesController>& type) {
    type.Field("_collection", &UpgradesController::_collection).Required();
}

UpgradeModel& UpgradesController::GetModel(const std::string& id) {
    if (const auto known = _models.find(id); known != _models.end()) return known->second;
    const auto upgrade = GetConfig(id);
    if (!upgrade) throw std::invalid_argument(_collection->label() + " has no upgrade \"" + id + "\"");
    // A `std::map` does not move its elements, so references handed out earlier stay valid as
    // models are added.
    return _models.try_emplace(id, upgrade, GetFilePath()).first->second;
}

Ref<Upgrade> UpgradesController::GetConfig(const std::string& id) const {
    // If two upgrades share an id, the first in the collection's order wins.
    for (const auto& upgrade : upgrades())
        if (upgrade->id == id) return upgrade;
    return nullptr;
}

}  // namespace idle
