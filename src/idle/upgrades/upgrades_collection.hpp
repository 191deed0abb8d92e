#pragma once

#include <vector>

#include "idle/upgrades/upgrade.hpp"

namespace idle {

/// A further source of upgrades for a collection.
class UpgradesSubCollection : public Asset {
public:
    virtual std::vector<Ref<Upgrade>> GetUpgrades() const = 0;
};

class UpgradesCollection : public Asset {
public:
    static void Describe(Class<UpgradesCollection>& type);

    /// Its own, then those of each sub-collection.
    std::vector<Ref<Upgrade>> upgrades() const;

private:
    std::vector<Ref<Upgrade>> _upgrades;
    std::vector<Ref<UpgradesSubCollection>> _subCollections;
};

}  // namespace idle
