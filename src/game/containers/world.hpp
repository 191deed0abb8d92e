#pragma once

#include <map>

#include "core/modifiers/modified_value.hpp"
#include "game/containers/world_container.hpp"
#include "game/prelude.hpp"

namespace game {

class ItemConfig;
class OrderPoint;
class ProducersUpgradePoint;
class Worker;
class WorkersProduceInteraction;

/// The enabled producers. Its `speed` scales durations, so less is faster.
class ProducersContainer : public SpeedContainer<WorkersProduceInteraction> {
public:
    using SpeedContainer::Add;

    /// Changes how long one kind of item takes, in place of what `sender` did to it before.
    void Add(Sender sender, const FloatModifier& modifier, const ItemConfig& config);
    float GetDuration(const ItemConfig& config, float startDuration) const;

    TheSignal<const ItemConfig&> onDurationChange;

private:
    std::map<std::string, ModifiedValue<float>> _durations;
};

/// The workers who have started work.
class WorkersContainer : public SpeedContainer<Worker> {
public:
    using SpeedContainer::Add;

    /// Changes the walking speed of every worker, present and to come.
    void Add(Sender sender, const FloatModifier& modifier);
};

/// The game scene's registry of everything that does the work.
class World : public Object, public ISceneModule {
public:
    const auto& workers() const { return workersContainer.items(); }
    const auto& orderPlaces() const { return orderPoints.items(); }
    const auto& producers() const { return producersContainer.items(); }
    const auto& points() const { return producersPoints.items(); }

    WorkersContainer workersContainer;
    WorldContainer<OrderPoint> orderPoints;
    WorldContainer<ProducersUpgradePoint> producersPoints;
    ProducersContainer producersContainer;
};

}  // namespace game
