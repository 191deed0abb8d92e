/*
 * Holds a place's single running interaction and announces its start and end. A finished
 * interaction calls back into `Complete`, which leads to `CompleteInternal` at once or after the
 * delay.
 */
#include "game/interactions/interaction_models.hpp"

#include "game/characters/character.hpp"
#include "game/interactions/interaction.hpp"

namespace game {

std::shared_ptr<Interaction> InteractionModelBase::Start(Character& character) {
    if (!started()) {
        _currentInteraction = GetInteraction(character);
        onStart.Dispatch();
    }
    return _currentInteraction;
}

void InteractionModelBase::Complete() {
    // Ignores calls with nothing running, and repeated ones while a delay is pending.
    if (_completedInternal || !_currentInteraction) return;
    _completedInternal = true;
    // Tests whether a delay was set, not its size: a delay of 0 still goes through the tween.
    if (_delay)
        tween::Delay(*_delay, {this, &InteractionModelBase::CompleteInternal})
            .SetId(this)
            .SetLink(_currentInteraction->character());
    else
        CompleteInternal();
}

void InteractionModelBase::Dispose() {
    // Cancels a pending delayed completion, which carries this model as its id.
    tween::Kill(this);
}

void InteractionModelBase::CompleteInternal() {
    // Both signals go out before the interaction is cleared, so `started()` is still true for
    // their listeners.
    onCompleteInteraction.Dispatch(*_currentInteraction);
    onComplete.Dispatch();
    std::exchange(_currentInteraction, nullptr)->Dispose();
    _completedInternal = false;
}

std::shared_ptr<Interaction> TimeInteractionModel::GetInteraction(Character& character) {
    auto interaction =
        std::make_shared<Interaction>(character, Action(this, &TimeInteractionModel::Complete), duration());
    interaction->onTimeProgress.On(this,
                                   [this](TimeProgressData progress) { onTimeProgress.Dispatch(progress); });
    return interaction;
}

std::shared_ptr<Interaction> ManualInteractionModel::GetInteraction(Character& character) {
    return std::make_shared<Interaction>(character, Action(this, &ManualInteractionModel::Complete));
}

}  // namespace game
