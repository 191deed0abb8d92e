#pragma once

#include "game/prelude.hpp"

namespace game {

class CameraSwipeController;
class LevelStarter;
class SpeedBooster;
class TutorialStep;
class UpgradesButton;

/// Leads the player through the steps on and below its object, holding the level's start back meanwhile.
class LevelTutorial : public Component {
public:
    static void Describe(Class<LevelTutorial>& type);

    Ref<UpgradesButton> upgradesButton;
    Ref<LevelStarter> levelStarter;
    Ref<CameraSwipeController> swipeController;
    Ref<SpeedBooster> speedBooster;

private:
    void Starting() override;
    Ref<TutorialStep> FirstPending() const;
    void RunNext();

    float _startDelay = 0;
    std::vector<Ref<TutorialStep>> _steps;
};

}  // namespace game
