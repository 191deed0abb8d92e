#pragma once

#include <map>
#include <string>

#include "idle/upgrades/upgrade_model.hpp"
#include "idle/upgrades/upgrades_collection.hpp"

namespace idle {

/// Hands out one model for each upgrade of its collection, and decides where their levels are saved.
class UpgradesController : public Component {
public:
    static void Describe(Class<UpgradesController>& type);

    std::vector<Ref<Upgrade>> upgrades() const { return _collection->upgrades(); }

    /// The model lives as long as the controller. Throws for an id that the collection lacks.
    UpgradeModel& GetModel(const std::string& id);
    UpgradeModel& GetModel(const Upgrade& upgrade) { return GetModel(upgrade.id); }
    float GetValue(const std::string& id) { return GetModel(id).value(); }
    float GetValue(const Upgrade& upgrade) { return GetModel(upgrade).value(); }

protected:
    virtual std::string GetFilePath() const { return SavePaths::crossLevelDefaultFile; }

private:
    Ref<Upgrade> GetConfig(const std::string& id) const;

    Ref<UpgradesCollection> _collection;

    std::map<std::string, UpgradeModel> _models;
};

}  // namespace idle
