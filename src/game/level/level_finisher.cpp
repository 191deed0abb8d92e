/*
 * Ends the level once the target image is complete, and reports its start and end to analytics.
 * Finish sets off two strands that do not wait for each other: the reveal of the image, which is
 * given HideCharacters to call, and a timer that brings up the completion popup. Swiping stays
 * blocked from Finish until that popup is shown.
 */
#include "game/level/level_finisher.hpp"

#include "game/characters/customers_manager.hpp"
#include "game/characters/worker.hpp"
#include "game/containers/world.hpp"
#include "game/level/camera_swipe_controller.hpp"
#include "game/level/game_level.hpp"
#include "game/level/level_image_view.hpp"
#include "game/painting/target_image.hpp"
#include "kit/analytics/analytics.hpp"
#include "kit/effects/effect_player.hpp"
#include "kit/hud/hud.hpp"
#include "kit/popups/popup_storage.hpp"

namespace game {

void LevelFinisher::Describe(Class<LevelFinisher>& type) {
    type.Field("_player", &LevelFinisher::_player).Required();
    type.Field("_camera", &LevelFinisher::_camera).Required();
    type.Bind(&LevelFinisher::analytics);
    type.Bind(&LevelFinisher::world);
    type.Bind(&LevelFinisher::customersManager);
    type.Bind(&LevelFinisher::level);
    type.Bind(&LevelFinisher::targetImage);
    type.Bind(&LevelFinisher::popupStorage);
    type.Bind(&LevelFinisher::swipeController);
    type.Bind(&LevelFinisher::hud);
}

void LevelFinisher::Finish() {
    // Sets the flag and reads its old value in one step. Finish can be reached from the signal and
    // from each Enabled, and only the first call goes on.
    if (std::exchange(_finished, true)) return;

    _player->Play();
    hud->Hide(this);
    popupStorage->HideAllWorldPopups();
    level->Complete();
    analytics->SendCheckpoint(level->id() + "_Completed");
    // Blocking also sends the camera home, as CameraSwipeController::Block does.
    swipeController->blocker.Add(this);
    // The 1.5 seconds run from here, however long the reveal takes.
    tween::Delay(1.5f, {this, &LevelFinisher::ShowPopup}).SetLink(this);
    targetImage->imageView().Show({this, &LevelFinisher::HideCharacters});
}

void LevelFinisher::Created() {
    // Sent whenever the object is created, so loading the scene again reports another start.
    analytics->SendCheckpoint(level->id() + "_Started");
}

void LevelFinisher::Enabled() {
    WhileEnabled(targetImage->onComplete.On(this, &LevelFinisher::Finish));
    // An image completed before this hook was made has already sent its signal, so the state is
    // checked as well.
    if (targetImage->completed()) Finish();
}

void LevelFinisher::ShowPopup() {
    _camera->SetActive(true);
    // The card stands alone, also when a stand was tapped during the reveal.
    popupStorage->HideAllWorldPopups();
    const auto popup = popupStorage->Get<LevelCompletePopup>();
    // It is the only way on, so a tutorial step that has reserved the screen must not keep it away.
    if (!popupStorage->CanShow(*popup)) popupStorage->WaitFor(*popup);
    popup->Show();
    // Must name the same blocking object as Finish did, or the block would remain.
    swipeController->blocker.Remove(this);
}

void LevelFinisher::HideCharacters() {
    for (const auto& worker : world->workers()) worker->Vanish();
    customersManager->HideAllCustomers();
}

}  // namespace game
