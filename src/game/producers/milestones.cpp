/*
 * Follows a station's level and turns it into reached milestones, their effects and the figures
 * shown for them. Each ProducerMilestone checks the level once at the start and then on every
 * onLevelUp while enabled, completing at most once. MilestoneCollection reads those completed
 * flags, so its reached count and progress are right only after the milestones have caught up with
 * the saved level.
 */
#include "game/producers/milestones.hpp"

#include <fmt/format.h>

#include "game/level/game_level.hpp"
#include "game/producers/milestone_effects.hpp"
#include "game/producers/producers_upgrade_point.hpp"
#include "kit/analytics/analytics.hpp"
#include "kit/effects/effect_player.hpp"

namespace game {

void ProducerMilestone::Describe(Class<ProducerMilestone>& type) {
    type.Field("_milestoneLevel", &ProducerMilestone::_milestoneLevel).Required().Range(0, 1'000'000);
    type.Bind(&ProducerMilestone::upgradePoint);
    type.Bind(&ProducerMilestone::analytics);
}

void ProducerMilestone::OnLevelUp(int newLevel, bool init) {
    // A level may jump past the milestone, so anything at or above it counts. The flag is set
    // before the effects run, so a level-up that they cause cannot reach it again.
    if (newLevel < _milestoneLevel || _completed) return;
    _completed = true;
    for (const auto& effect : FindAllOwn<MilestoneEffect>()) effect->Reach(init);

    if (!init) {
        onComplete.Dispatch();
        // Numbered as the popup numbers levels.
        analytics->SendCheckpoint(fmt::format("{0}_{1}_Milestone_{2}", upgradePoint->id(),
                                              upgradePoint->level->id(), _milestoneLevel + 1));
    }
    upgradePoint->onReachMilestone.Dispatch();
}

void ProducerMilestone::Enabled() {
    WhileEnabled(upgradePoint->onLevelUp.On(this, [this](int newLevel) { OnLevelUp(newLevel); }));
}

void ProducerMilestone::Starting() {
    // onLevelUp tells only of new levels, so the one the station already has is checked here, with
    // `init` set.
    OnLevelUp(upgradePoint->upgradeLevel().value(), true);
}

void MilestoneCollection::Describe(Class<MilestoneCollection>& type) {
    type.Bind(&MilestoneCollection::upgradePoint);
}

const std::vector<Ref<ProducerMilestone>>& MilestoneCollection::milestones() {
    // Searched for and sorted once; milestones added below later are not picked up. GetProgress
    // and OnePerLevel both depend on the order.
    if (!_milestones) {
        _milestones = FindAllBelow<ProducerMilestone>();
        std::ranges::stable_sort(*_milestones, {}, &ProducerMilestone::level);
    }
    return *_milestones;
}

int MilestoneCollection::GetMilestoneCount() {
    return static_cast<int>(OnePerLevel().size());
}

int MilestoneCollection::GetReachedMilestonesCount() {
    return static_cast<int>(std::ranges::count_if(OnePerLevel(), &ProducerMilestone::completed));
}

float MilestoneCollection::GetProgress() {
    int reached = 0;
    for (const auto& milestone : milestones()) {
        if (!milestone->completed()) {
            // With milestones at 10 and 25, the first reached and the station at 16, this gives
            // (16 - 10) / 15 = 0.4. A span of 0, as for an unreached milestone at level 0, gives 1
            // instead of dividing by zero.
            const float span = milestone->level() - reached;
            return span > 0 ? (upgradePoint->upgradeLevel().value() - reached) / span : 1;
        }
        reached = milestone->level();
    }
    return 1;
}

std::vector<Ref<ProducerMilestone>> MilestoneCollection::OnePerLevel() {
    std::vector<Ref<ProducerMilestone>> first;
    // Sorting puts equal levels side by side, so comparing with the last one kept is enough: 10,
    // 10, 25 gives two. The first of a level stands for the others in the reached count.
    for (const auto& milestone : milestones())
        if (first.empty() || first.back()->level() != milestone->level()) first.push_back(milestone);
    return first;
}

void ReachMilestoneEffectPlayer::Describe(Class<ReachMilestoneEffectPlayer>& type) {
    type.Field("_player", &ReachMilestoneEffectPlayer::_player).Required();
    type.Bind(&ReachMilestoneEffectPlayer::point);
}

void ReachMilestoneEffectPlayer::Enabled() {
    // With no station bound there is nothing to listen to, and the player stays idle.
    if (point) WhileEnabled(point->onReachMilestone.On(_player.get(), &EffectPlayer::Play));
}

}  // namespace game
