#pragma once

#include <optional>

#include "core/models/completable.hpp"
#include "game/prelude.hpp"

namespace kit {
class EffectPlayer;
class IAnalytics;
}  // namespace kit

namespace game {

class ProducersUpgradePoint;

/// Fires the effects on its object when its station reaches a level. Nothing of it is saved: at every start
/// the station's saved level reaches it again, in silence.
class ProducerMilestone : public Component, public ICompletable {
public:
    static void Describe(Class<ProducerMilestone>& type);

    int level() const { return _milestoneLevel; }
    bool completed() const override { return _completed; }

    void OnLevelUp(int newLevel, bool init = false);

    Ref<ProducersUpgradePoint> upgradePoint;
    Ref<IAnalytics> analytics;

private:
    void Enabled() override;
    void Starting() override;

    int _milestoneLevel = 0;
    bool _completed = false;
};

/// Counts the milestones below it for the station's popup. Those of one level count as one.
class MilestoneCollection : public Component, public IGroupModule {
public:
    static void Describe(Class<MilestoneCollection>& type);

    /// Lowest level first.
    const std::vector<Ref<ProducerMilestone>>& milestones();
    int GetMilestoneCount();
    int GetReachedMilestonesCount();
    /// From the last one reached to the next; 1 when all are.
    float GetProgress();

    Ref<ProducersUpgradePoint> upgradePoint;

private:
    std::vector<Ref<ProducerMilestone>> OnePerLevel();

    std::optional<std::vector<Ref<ProducerMilestone>>> _milestones;
};

/// Plays an effect at each of its station's milestones.
class ReachMilestoneEffectPlayer : public Component {
public:
    static void Describe(Class<ReachMilestoneEffectPlayer>& type);

    Ref<ProducersUpgradePoint> point;

private:
    void Enabled() override;

    Ref<EffectPlayer> _player;
};

}  // namespace game
