/*
 * Carries one use of a spot from reservation through a started interaction to completion. A
 * subclass picks the model in GetModel, GetModules puts it in the container, and the methods here
 * then reach it through the bound `interactionModel`. StartInteract hooks Complete to the
 * interaction it starts, so the end arrives by signal, and subclasses join in through the On...
 * hooks.
 */
#include "game/interactions/interaction_places.hpp"

#include "game/characters/character.hpp"
#include "game/interactions/interaction.hpp"
#include "game/interactions/interaction_models.hpp"

namespace game {

void BaseInteractionPlace::Describe(Class<BaseInteractionPlace>& type) {
    type.Field("_completeDelay", &BaseInteractionPlace::_completeDelay);
    type.Field("_rotate", &BaseInteractionPlace::_rotate);
    type.Field("_interactPoint", &BaseInteractionPlace::_interactPoint).Required();
    type.Field("_completeEffectsDuration", &BaseInteractionPlace::_completeEffectsDuration);
    type.Bind(&BaseInteractionPlace::interactionModel);
}

void BaseInteractionPlace::Reserve(Character& character) {
    _character = character;
    _reserved = true;
    onReserveChanged.Dispatch(true);
}

void BaseInteractionPlace::UnReserve(Character&) {
    _character = nullptr;
    _reserved = false;
    onReserveChanged.Dispatch(false);
}

// A running interaction refuses everyone, the holder of the reservation included. While the place
// is reserved only the holder passes, and FinalCanInteract is not asked.
bool BaseInteractionPlace::CanInteract(const Character& character) const {
    if (interactionModel->started()) return false;
    return _reserved ? _character.get() == &character : FinalCanInteract(character);
}

std::shared_ptr<Interaction> BaseInteractionPlace::StartInteract(Character& character) {
    if (!CanInteract(character)) return interactionModel->currentInteraction();

    _character = character;
    // Cleared at each start, so that a place can be used and completed again.
    _completed = false;
    if (_rotate) tween::Rotate(character.transform(), _interactPoint->rotation(), 0.35f).SetLink(this);

    auto interaction = interactionModel->Start(character);
    // Hooked before OnStartInteract, so an override that ends the interaction at once still
    // reaches Complete.
    interaction->onComplete.Once(this, &BaseInteractionPlace::Complete);
    OnStartInteract(*interaction);
    return interaction;
}

void BaseInteractionPlace::Complete() {
    // Set before the hook and the signal, so that listeners who ask completed() already get true.
    _completed = true;
    OnComplete();
    onComplete.Dispatch();
}

std::vector<ModuleInfo<ILocalModule>> BaseInteractionPlace::GetModules() {
    const auto model = GetModel();
    // A delay of 0.05 is passed over and leaves the model's own setting alone; 0.5 is handed on.
    if (_completeDelay > shortestDelay) model->SetDelay(_completeDelay);
    return {{typeid(IInteractionModel), model}, model};
}

std::shared_ptr<InteractionModelBase> ManualCompletePlace::GetModel() {
    return std::make_shared<ManualInteractionModel>();
}

void TimeInteractionPlace::Describe(Class<TimeInteractionPlace>& type) {
    type.Base<BaseInteractionPlace>();
    type.Field("_startDuration", &TimeInteractionPlace::_startDuration).Range(0);
}

std::shared_ptr<InteractionModelBase> TimeInteractionPlace::GetModel() {
    // The model gets a function and not a number, so GetDuration, with any override of it, is
    // asked when the model needs the time. The function holds `this`, so the place must still
    // exist then.
    auto model = std::make_shared<TimeInteractionModel>([this] { return GetDuration(); });
    // Set as a side effect, so this reference is empty until GetModules has run.
    timeInteractionModel = model.get();
    return model;
}

}  // namespace game
