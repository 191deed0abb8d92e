/*
 * Has workers make items and hands them over. A WorkersProduceInteraction puts itself in the
 * world's producers container while it is enabled, and that container also works out how long a
 * worker waits at the place. When the wait completes, the effect takes an item from the pool and
 * adds it to the worker's container after a delay.
 */
#include "game/producers/producer.hpp"

#include "game/characters/character.hpp"
#include "game/containers/world.hpp"
#include "game/interactions/interaction.hpp"
#include "game/items/character_container.hpp"
#include "game/items/item_config.hpp"
#include "game/items/items_pool.hpp"
#include "game/producers/producers_upgrade_point.hpp"

namespace game {

void ProducerInteractionPlace::Describe(Class<ProducerInteractionPlace>& type) {
    type.Base<TimeInteractionPlace>();
    type.Bind(&ProducerInteractionPlace::world);
    type.Bind(&ProducerInteractionPlace::producerPoint);
}

float ProducerInteractionPlace::GetDuration() const {
    // The place supplies just the base duration and the station's item. UpgradeProduceTimeLabel
    // asks the container in the same way, so the time shown matches the wait.
    return world->producersContainer.GetDuration(producerPoint->itemConfig(), startDuration());
}

void WorkersProduceInteraction::Describe(Class<WorkersProduceInteraction>& type) {
    type.Base<InteractionEffect>();
    type.Field("_produceConfig", &WorkersProduceInteraction::_produceConfig).Required();
    type.Field("_addDelay", &WorkersProduceInteraction::_addDelay).Range(0);
    type.Bind(&WorkersProduceInteraction::itemsPool);
    type.Bind(&WorkersProduceInteraction::world);
}

bool WorkersProduceInteraction::Makes(const ItemConfig& item) const {
    return _produceConfig->id == item.id;
}

void WorkersProduceInteraction::Initialize() {
    world->producersContainer.FutureAdd(*this);
}

void WorkersProduceInteraction::Enabled() {
    InteractionEffect::Enabled();
    world->producersContainer.Add(*this);
}

void WorkersProduceInteraction::Disabled() {
    world->producersContainer.Remove(*this);
}

void WorkersProduceInteraction::OnComplete(Interaction& interaction) {
    // The worker is taken out now because the delayed call captures it and not the interaction.
    // The delay is linked to this object, whose pool and config the call reads.
    const Ref<Character> worker = interaction.character();
    tween::Delay(_addDelay, [this, worker] {
        worker->container->Add(itemsPool->Get(*_produceConfig));
    }).SetLink(this);
}

}  // namespace game
