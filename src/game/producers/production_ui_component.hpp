#pragma once

#include "game/prelude.hpp"

namespace game {

class IncomeManager;
class MilestoneCollection;
class ProducersUpgradePoint;

/// Base of the widgets that show a station's state. They stand in its group, and find it by that.
class ProductionUiComponent : public Component {
public:
    static void Describe(Class<ProductionUiComponent>& type);

    int level() const;
    const std::string& itemName() const;
    int income() const;
    float price() const;
    int milestonesCount() const;
    int reachedMilestones() const;
    float milestoneProgress() const;

    Ref<ProducersUpgradePoint> upgradePoint;
    Ref<IncomeManager> incomeManager;
    Ref<MilestoneCollection> milestones;
};

}  // namespace game
