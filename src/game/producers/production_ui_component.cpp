/*
 * Gives the widgets of a station one place to read its figures from. Each accessor asks the
 * upgrade point, the income manager or the milestones anew and nothing is cached, so a widget is
 * current as soon as it reads again after a change.
 */
#include "game/producers/production_ui_component.hpp"

#include "game/income/income_manager.hpp"
#include "game/items/item_config.hpp"
#include "game/producers/milestones.hpp"
#include "game/producers/producers_upgrade_point.hpp"

namespace game {

void ProductionUiComponent::Describe(Class<ProductionUiComponent>& type) {
    type.Bind(&ProductionUiComponent::upgradePoint);
    type.Bind(&ProductionUiComponent::incomeManager);
    type.Bind(&ProductionUiComponent::milestones);
}

int ProductionUiComponent::level() const {
    return upgradePoint->upgradeLevel().value();
}

const std::string& ProductionUiComponent::itemName() const {
    return upgradePoint->itemConfig().assetName();
}

int ProductionUiComponent::income() const {
    // Income belongs to the item, so it is looked up by item and not taken from the station's own
    // reward.
    return incomeManager->GetIncome(upgradePoint->itemConfig());
}

float ProductionUiComponent::price() const {
    return upgradePoint->GetPrice();
}

int ProductionUiComponent::milestonesCount() const {
    return milestones->GetMilestoneCount();
}

int ProductionUiComponent::reachedMilestones() const {
    return milestones->GetReachedMilestonesCount();
}

float ProductionUiComponent::milestoneProgress() const {
    return milestones->GetProgress();
}

}  // namespace game
