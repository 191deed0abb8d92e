/*
 * Carries out what reaching a milestone brings: showing objects, multiplying an item's income or
 * setting a renovation level. ProducerMilestone calls Reach on the effects of its own object, both
 * when the level is gained and when it is restored at the start. The effects keep no record of
 * having run and rely on the milestone to reach them once.
 */
#include "game/producers/milestone_effects.hpp"

#include "core/extensions/scene_object_extensions.hpp"
#include "core/modifiers/numeric_action.hpp"
#include "core/modifiers/value_modifier.hpp"
#include "game/buy_objects/box_thrower.hpp"
#include "game/income/income_manager.hpp"
#include "game/items/item_config.hpp"
#include "game/producers/milestones.hpp"
#include "game/producers/producers_upgrade_point.hpp"
#include "game/renovate/renovate_managers.hpp"

namespace game {

void MilestoneEffect::Describe(Class<MilestoneEffect>& type) {
    type.Bind(&MilestoneEffect::upgradePoint);
}

ProducerMilestone& MilestoneEffect::milestone() {
    return Own(_milestone);
}

void ActivateMilestone::Describe(Class<ActivateMilestone>& type) {
    type.Base<MilestoneEffect>();
    type.Field("_rewards", &ActivateMilestone::_rewards);
    type.Field("_objects", &ActivateMilestone::_objects);
    type.Bind(&ActivateMilestone::boxThrower);
}

void ActivateMilestone::Reach(bool init) {
    // Rewards go to the box thrower, each at its own position, and `init` is passed on so that it
    // can tell a restore from a fresh reach.
    for (const auto& reward : _rewards)
        boxThrower->ShowBox(reward->transform().position(), *reward, {}, init);
    SceneObjectExtensions::SetActive(_objects, true);
}

void ActivateMilestone::Initialize() {
    // This has to come before Reach: run afterwards, it would hide again what a restored milestone
    // had just shown.
    SceneObjectExtensions::SetActive(_rewards, false);
    SceneObjectExtensions::SetActive(_objects, false);
}

void ProfitMilestone::Describe(Class<ProfitMilestone>& type) {
    type.Base<MilestoneEffect>();
    type.Field("_multiplier", &ProfitMilestone::_multiplier).Required();
    type.Bind(&ProfitMilestone::incomeManager);
}

void ProfitMilestone::Reach(bool) {
    // The modifier is added under this effect as its key, on a restore just as on a fresh reach.
    incomeManager->GetModel(upgradePoint->itemConfig().id)
        .income.AddModifier(this, FloatModifier(_multiplier, NumericAction::Multiply));
}

void RenovateMilestoneEffect::Describe(Class<RenovateMilestoneEffect>& type) {
    type.Base<MilestoneEffect>();
    type.Field("_targetLevel", &RenovateMilestoneEffect::_targetLevel).Required();
    type.Bind(&RenovateMilestoneEffect::renovateManager);
}

void RenovateMilestoneEffect::Reach(bool) {
    // The level is absolute, not a step up, so a restore asks for the same level as the first
    // reach did.
    renovateManager->SetLevel(_targetLevel);
}

}  // namespace game
