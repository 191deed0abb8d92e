/*
 * Turns the item a worker brings into money when the interaction at the hand-over place completes.
 * The sale waits until the worker's container really holds an item, then shows the income, books
 * it and passes the item on.
 */
#include "game/characters/workers_take_interaction.hpp"

#include "core/extensions/text_formatter.hpp"
#include "game/characters/character.hpp"
#include "game/income/income_manager.hpp"
#include "game/interactions/interaction.hpp"
#include "game/items/character_container.hpp"
#include "game/items/item_view.hpp"
#include "kit/effects/effect_pools.hpp"
#include "kit/hud/message_presenter.hpp"
#include "kit/hud/message_view_model.hpp"

namespace game {

void WorkersTakeInteraction::Describe(Class<WorkersTakeInteraction>& type) {
    type.Base<InteractionEffect>();
    type.Bind(&WorkersTakeInteraction::incomeManager);
    type.Bind(&WorkersTakeInteraction::messages);
    type.Bind(&WorkersTakeInteraction::particle);
    type.Bind(&WorkersTakeInteraction::sound);
}

void WorkersTakeInteraction::OnComplete(Interaction& interaction) {
    const Ref<CharacterContainer> container = interaction.character().container;
    // The interaction can end before the item has arrived, so the item is taken out inside the
    // callback. The callback keeps its own reference to the container and does not depend on
    // `interaction`.
    container->WhenHolding(1, {this, [this, container] { Sell(*container->Get()); }});
}

void WorkersTakeInteraction::Sell(ItemView& item) {
    const Vec3 position = item.transform().position();
    // Read before the sale is booked, so the message shows the income as it stood beforehand.
    const int income = incomeManager->GetIncome(item.config());
    particle->Play(position);
    messages->GetMessageView(position)->SetMessage("+" + TextFormatter::ResourceCountIdleFormat(income));
    sound->Play();
    incomeManager->Sell(item.config());
    // Goes last because listeners take over the item from here and may dispose of it; its position
    // and config are no longer needed.
    onGetOut.Dispatch(item);
}

}  // namespace game
