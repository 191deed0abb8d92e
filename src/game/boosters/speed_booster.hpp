#pragma once

#include <optional>

#include "core/models/time_progress.hpp"
#include "game/buy_objects/price_blocker.hpp"
#include "game/level/saved_count.hpp"
#include "game/prelude.hpp"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace core {
class DelayModel;
}  // namespace core

namespace kit {
class ViewPresenter;
}  // namespace kit

namespace idle {
class EntitiesMovement;
}  // namespace idle

namespace game {

class GameLevel;
class IncomeManager;
class LevelStarter;
class World;

/// Sells a spell of faster production and walking, for what the level earns in a while; dearer each time.
class SpeedBooster : public PriceButton, public ISceneModule {
public:
    static void Describe(Class<SpeedBooster>& type);

    /// Offers a boost, at a price that then stands until it is bought.
    void Show();
    float GetPrice() const override { return _price; }
    bool isBoosted() const { return _isBoosted; }

    SavedCount& useCount();
    ViewPresenter& view() const { return *_view; }
    CanvasGroup& canvasGroup();

    Ref<World> world;
    Ref<GameLevel> level;
    Ref<LevelStarter> levelStarter;
    Ref<IncomeManager> incomeManager;
    Ref<EntitiesMovement> entitiesMovement;
    TheSignal<DelayModel&> onBoostStart;

private:
    void ReadWindow(const Data& data);
    void Starting() override;
    void Hide();
    void OnClick();
    void ApplyBoost();
    void CompleteBooster();

    Ref<ViewPresenter> _view;
    Ref<Text> _priceLabel;
    float _boostDuration = 30;
    /// The seconds of income that the first boost costs.
    float _nextBoosterTargetDelay = 60;

    std::optional<SavedCount> _useCount;
    Ref<CanvasGroup> _canvasGroup;
    float _price = 0;
    bool _isBoosted = false;
};

/// Counts a running boost down.
class SpeedBoosterView : public Component {
public:
    static void Describe(Class<SpeedBoosterView>& type);

    Ref<SpeedBooster> booster;

private:
    void Created() override;
    void Enabled() override;
    void OnBoostStart(DelayModel& boost);
    void ShowTimeLeft(TimeProgressData time);

    Ref<ViewPresenter> _view;
    Ref<Text> _timerText;
};

}  // namespace game
