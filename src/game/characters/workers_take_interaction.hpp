#pragma once

#include "game/interactions/interaction_effects.hpp"
#include "game/prelude.hpp"

namespace kit {
class CoinBastParticle;
class CoinSound;
class UiMessagePresenter;
}  // namespace kit

namespace game {

class IncomeManager;
class Interaction;
class ItemView;

/// The sale: at the hand-over place, the worker's item turns into money.
class WorkersTakeInteraction : public InteractionEffect {
public:
    static void Describe(Class<WorkersTakeInteraction>& type);

    Ref<IncomeManager> incomeManager;
    Ref<UiMessagePresenter> messages;
    Ref<CoinBastParticle> particle;
    Ref<CoinSound> sound;
    /// The item is sold, and in nobody's hands.
    TheSignal<ItemView&> onGetOut;

private:
    void OnComplete(Interaction& interaction) override;
    void Sell(ItemView& item);
};

}  // namespace game
