/*
 * Runs the life of a tutorial step: Launch reports it and calls OnStart, and Complete saves it and
 * calls OnComplete, each followed by its signal. CurrencyStep puts a wait in between, going on at
 * once or listening to the wallet until hasEnough holds. LeadTo is the shared way to bring the
 * player to a popup and hold it open.
 */
#include "game/tutorial/tutorial_step.hpp"

#include "game/level/game_level.hpp"
#include "kit/analytics/analytics.hpp"
#include "kit/currencies/currency_model.hpp"
#include "kit/popups/base_popup.hpp"
#include "kit/popups/popup_storage.hpp"

namespace game {

void TutorialStep::Describe(Class<TutorialStep>& type) {
    type.Field("_id", &TutorialStep::_id).Required();
    type.Bind(&TutorialStep::analytics);
    type.Bind(&TutorialStep::level);
    type.Bind(&TutorialStep::popupStorage);
    type.Bind(&TutorialStep::tutorialMask);
}

TheSaveProperty<bool>& TutorialStep::completedProperty() const {
    return OpenLevelSave(_completed, *level, false);
}

// An id of "shop" is saved as "shop_completed", so ids must differ between steps.
LevelSaveKey TutorialStep::levelSaveKey() const {
    return {_id + "_completed", "Tutorial.save",
            "a tutorial step is saved as {0}, as a step of {1} is: finishing either would skip the other"};
}

bool TutorialStep::isPending() const {
    return !completed() && !IsCompleted() && !level->completed();
}

void TutorialStep::Launch() {
    // Registered under the mask, not the step, so that the end of the level clears the mask from
    // the screen.
    level->onComplete.Once(tutorialMask.get(), &TutorialMask::Hide);
    analytics->SendCheckpoint("Tutorial_" + _id + "_Start");
    OnStart();
    onStart.Dispatch();
}

void TutorialStep::Complete() {
    analytics->SendCheckpoint("Tutorial_" + _id + "_Complete");
    // Saved before onComplete is dispatched: LevelTutorial::RunNext then looks for the first
    // pending step, and would find this one again if it were not yet marked.
    completedProperty().SetValue(true);
    popupStorage->showBlocker.Remove(this);
    OnComplete();
    onComplete.Dispatch();
}

void TutorialStep::LeadTo(BasePopup& popup, Vec3 opener, MaskData mask, Action onOpen) {
    const auto hold = [this, &popup, onOpen] {
        // Complete lifts the show blocker added below, but not this one: a step that uses LeadTo
        // must remove it in its own OnComplete.
        popup.hideBlocker.Add(this);
        // Another popup would cover this one, and the mask would keep the player from closing it.
        popupStorage->showBlocker.Add(this);
        onOpen();
    };
    // A popup that is already open has no opening left to wait for, so it is held at once and the
    // mask skips the opener.
    if (!popup.isHidden()) {
        hold();
        return;
    }
    popupStorage->WaitFor(popup);
    tutorialMask->ShowWorld(opener, mask);
    popup.showStarted.Once(this, hold);
}

void CurrencyStep::Describe(Class<CurrencyStep>& type) {
    type.Base<TutorialStep>();
    type.Bind(&CurrencyStep::currencyModel);
}

void CurrencyStep::OnStart() {
    if (hasEnough()) {
        OnEnoughMoney();
        return;
    }
    currencyModel->onChange.On(this, &CurrencyStep::Check);
    // Also reached when the money is there but CanUseStep refuses, since hasEnough asks for both.
    OnNotEnoughMoney();
}

void CurrencyStep::Check() {
    if (!hasEnough() || level->completed()) return;
    // Only until there is enough: the step goes on from here, still enabled.
    currencyModel->onChange.Off(this, &CurrencyStep::Check);
    OnEnoughMoney();
}

bool CurrencyStep::hasEnough() const {
    return currencyModel->amount() >= GetPrice() && CanUseStep();
}

}  // namespace game
