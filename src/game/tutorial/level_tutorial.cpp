#include "game/tutorial/level_tutorial.hpp"

#include "game/boosters/speed_booster.hpp"
#include "game/level/camera_swipe_controller.hpp"
#include "game/level/game_level.hpp"
#include "game/level/level_starter.hpp"
#include "game/tutorial/tutorial_step.hpp"
#include "game/upgrades/level_upgrade_popup.hpp"

namespace game {

void LevelTutorial::Describe(Class<LevelTutorial>& type) {
    type.Field("_startDelay", &LevelTutorial::_startDelay).Range(0);
    type.Bind(&LevelTutorial::upgradesButton);
    type.Bind(&LevelTutorial::levelStarter);
    type.Bind(&LevelTutorial::swipeController);
    type.Bind(&LevelTutorial::speedBooster);
}

void LevelTutorial::Starting() {
    _steps = FindAllBelow<TutorialStep>();
    const auto step = FirstPending();
    if (!step || step->level->completed()) return;
    // The shop runs on under the mask. If it finishes the picture, the mask must not cover the way on.
    step->level->onComplete.Once(this, [step] { step->tutorialMask->sceneObject().SetActive(false); });

    swipeController->blocker.Add(this);
    levelStarter->startBlocker.Add(this);
    upgradesButton->sceneObject().SetActive(false);
    speedBooster->sceneObject().SetActive(false);
    tween::Delay(_startDelay, {this, &LevelTutorial::RunNext}).SetLink(this);
}

Ref<TutorialStep> LevelTutorial::FirstPending() const {
    const auto step = std::ranges::find_if(_steps, &TutorialStep::isPending);
    return step != _steps.end() ? *step : nullptr;
}

void LevelTutorial::RunNext() {
    if (const auto step = FirstPending()) {
        step->onComplete.Once(this, &LevelTutorial::RunNext);
        step->Launch();
        return;
    }

    levelStarter->startBlocker.Remove(this);
    swipeController->blocker.Remove(this);
    speedBooster->sceneObject().SetActive(true);
    // Its own step shows it, but that step may have been done in an earlier run than the last one.
    upgradesButton->sceneObject().SetActive(true);
}

}  // namespace game
