/*
 * Builds a new flat list of upgrades on each call, keeping the order of the sources and any
 * upgrade that occurs twice.
 */
#include "idle/upgrades/upgrades_collection.hpp"

namespace idle {

void UpgradesCollection::Describe(Class<UpgradesCollection>& type) {
    type.Field("_upgrades", &UpgradesCollection::_upgrades);
    type.Field("_subCollections", &UpgradesCollection::_subCollections);
}

std::vector<Ref<Upgrade>> UpgradesCollection::upgrades() const {
    // A copy, so that appending leaves the collection's own list as it is.
    std::vector<Ref<Upgrade>> all = _upgrades;
    for (const auto& subCollection : _subCollections)
        std::ranges::copy(subCollection->GetUpgrades(), std::back_inserter(all));
    return all;
}

}  // namespace idle
