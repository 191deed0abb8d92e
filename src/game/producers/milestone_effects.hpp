#pragma once

#include "game/prelude.hpp"

namespace game {

class BoxThrower;
class GroupRenovateManager;
class IncomeManager;
class ProducerMilestone;
class ProducersUpgradePoint;

/// What the milestone on the same object brings.
class MilestoneEffect : public Component {
public:
    static void Describe(Class<MilestoneEffect>& type);

    ProducerMilestone& milestone();
    /// `init` is set when it is only being restored at the start.
    virtual void Reach(bool init) = 0;

    Ref<ProducersUpgradePoint> upgradePoint;

private:
    Ref<ProducerMilestone> _milestone;
};

/// Shows what was hidden until now.
class ActivateMilestone : public MilestoneEffect, public ISceneInitializer {
public:
    static void Describe(Class<ActivateMilestone>& type);

    void Reach(bool init) override;

    InitializeOrder order() const override { return InitializeOrder::Init; }
    void Initialize() override;

    Ref<BoxThrower> boxThrower;

private:
    /// These come in boxes; `_objects` simply appear.
    std::vector<Ref<SceneObject>> _rewards;
    std::vector<Ref<SceneObject>> _objects;
};

/// Multiplies the income of the station's item.
class ProfitMilestone : public MilestoneEffect {
public:
    static void Describe(Class<ProfitMilestone>& type);

    void Reach(bool) override;

    Ref<IncomeManager> incomeManager;

private:
    float _multiplier = 0;
};

/// Raises the group's renovation to a level.
class RenovateMilestoneEffect : public MilestoneEffect {
public:
    static void Describe(Class<RenovateMilestoneEffect>& type);

    void Reach(bool) override;
    int targetLevel() const { return _targetLevel; }

    Ref<GroupRenovateManager> renovateManager;

private:
    int _targetLevel = 0;
};

}  // namespace game
