#pragma once

#include "game/interactions/interaction_effects.hpp"
#include "game/interactions/interaction_places.hpp"
#include "game/prelude.hpp"

namespace game {

class Interaction;
class ItemConfig;
class ItemsPool;
class ProducersUpgradePoint;
class World;

/// Where a worker waits while an item is made, for as long as upgrades and boosts now say.
class ProducerInteractionPlace : public TimeInteractionPlace {
public:
    static void Describe(Class<ProducerInteractionPlace>& type);

    float GetDuration() const override;

    Ref<World> world;
    Ref<ProducersUpgradePoint> producerPoint;
};

/// A producer: puts an item into the hands of the worker who has waited at its place. Workers are sent to
/// it exactly while it is enabled.
class WorkersProduceInteraction : public InteractionEffect, public ISceneInitializer {
public:
    static void Describe(Class<WorkersProduceInteraction>& type);

    const ItemConfig& config() const { return *_produceConfig; }
    TimeInteractionPlace& place() const { return Own(_place); }
    bool Makes(const ItemConfig& item) const;

    InitializeOrder order() const override { return InitializeOrder::Init; }
    void Initialize() override;

    Ref<ItemsPool> itemsPool;
    Ref<World> world;

private:
    void Enabled() override;
    void Disabled() override;
    void OnComplete(Interaction& interaction) override;

    Ref<ItemConfig> _produceConfig;
    /// Seconds from the end of production until the worker holds the item.
    float _addDelay = 1;
    mutable Ref<TimeInteractionPlace> _place;
};

}  // namespace game
