#include "game/boosters/speed_booster.hpp"

#include <fmt/format.h>

#include "core/extensions/text_formatter.hpp"
#include "core/models/delay_model.hpp"
#include "core/modifiers/numeric_action.hpp"
#include "core/modifiers/value_modifier.hpp"
#include "core/saves/save_paths.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "game/containers/world.hpp"
#include "game/income/income_manager.hpp"
#include "game/level/game_level.hpp"
#include "game/level/level_starter.hpp"
#include "idle/entities/entities_movement.hpp"
#include "kit/currencies/currency_model.hpp"
#include "kit/views/view_presenter.hpp"

namespace game {
namespace {

constexpr float priceGrowth = 1.06f;
constexpr float durationFactor = 0.35f;
constexpr float walkingFactor = 1.75f;

/// The most boosts bought that play can reach. Each costs `window` seconds of income, growing by
/// `priceGrowth` with each one bought, so that the time it takes to earn them does not depend on the income:
/// past this count the boosts before it would have taken a century of earning. The window is more than 0, as
/// it is read.
int MostBoosts(float window) {
    constexpr double century = 100 * 365.25 * 24 * 3600;
    int count = 0;
    for (double earning = 0, price = window; earning < century; price *= priceGrowth, ++count)
        earning += price;
    return count;
}

}  // namespace

void SpeedBooster::Describe(Class<SpeedBooster>& type) {
    type.Base<PriceButton>();
    type.Field("_view", &SpeedBooster::_view).Required();
    type.Field("_priceLabel", &SpeedBooster::_priceLabel).Required();
    type.Field("_boostDuration", &SpeedBooster::_boostDuration).Range(0);
    type.Reader("_nextBoosterTargetDelay", &SpeedBooster::ReadWindow);
    type.State(&SpeedBooster::_nextBoosterTargetDelay);
    type.Bind(&SpeedBooster::world);
    type.Bind(&SpeedBooster::level);
    type.Bind(&SpeedBooster::levelStarter);
    type.Bind(&SpeedBooster::incomeManager);
    type.Bind(&SpeedBooster::entitiesMovement);
}

void SpeedBooster::ReadWindow(const Data& data) {
    const float window = data.As<float>();
    // A boost is priced at so many seconds of income, and the count of those bought is bounded by that price.
    if (!(window > 0))
        data.Fail(
            fmt::format("must be more than 0: a window of {} seconds would make every boost free, and "
                        "the boosts bought without end",
                        window));
    _nextBoosterTargetDelay = window;
}

void SpeedBooster::Show() {
    _price = incomeManager->GetTimeIncome(_nextBoosterTargetDelay) *
             std::pow(priceGrowth, static_cast<float>(useCount().value()));
    _priceLabel->SetText(TextFormatter::ResourceCountIdleFormat(_price));
    button().onClick.On({this, &SpeedBooster::OnClick}, /*single=*/true);
    _view->Show(this);
    Actualize();
}

SavedCount& SpeedBooster::useCount() {
    if (!_useCount)
        _useCount.emplace("SpeedBoostersUseCount", SavePaths::GetLevelDefaultFile(level->id()),
                          MostBoosts(_nextBoosterTargetDelay));
    return *_useCount;
}

CanvasGroup& SpeedBooster::canvasGroup() {
    return Own(_canvasGroup);
}

void SpeedBooster::Starting() {
    if (levelStarter->started()) {
        Show();
        return;
    }
    Hide();
    levelStarter->onStart.Once(this, &SpeedBooster::Show);
}

void SpeedBooster::Hide() {
    _view->Hide(this);
    // Clicked while shown: the booster stays enabled while it counts down.
    button().onClick.Off(this, &SpeedBooster::OnClick);
}

void SpeedBooster::OnClick() {
    if (!currencyModel->TryUse(_price)) return;
    ApplyBoost();
    Hide();
}

void SpeedBooster::ApplyBoost() {
    if (std::exchange(_isBoosted, true)) return;
    useCount().Increment();
    world->producersContainer.speed.AddModifier(this, FloatModifier(durationFactor, NumericAction::Multiply));
    entitiesMovement->speed.AddModifier(this, FloatModifier(walkingFactor, NumericAction::Multiply));
    onBoostStart.Dispatch(
        *DelayModel::Start(_boostDuration, {this, &SpeedBooster::CompleteBooster})->SetLink(this));
}

void SpeedBooster::CompleteBooster() {
    if (!std::exchange(_isBoosted, false)) return;
    world->producersContainer.speed.RemoveModifier(this);
    entitiesMovement->speed.RemoveModifier(this);
    Show();
}

void SpeedBoosterView::Describe(Class<SpeedBoosterView>& type) {
    type.Field("_view", &SpeedBoosterView::_view).Required();
    type.Field("_timerText", &SpeedBoosterView::_timerText).Required();
    type.Bind(&SpeedBoosterView::booster);
}

void SpeedBoosterView::Created() {
    _view->Hide(this);
}

void SpeedBoosterView::Enabled() {
    WhileEnabled(booster->onBoostStart.On(this, &SpeedBoosterView::OnBoostStart));
}

void SpeedBoosterView::OnBoostStart(DelayModel& boost) {
    _view->Show(this);
    boost.onTimeProgress.On(this, &SpeedBoosterView::ShowTimeLeft);
    boost.onComplete.Once(this, [this] { _view->Hide(this); });
}

void SpeedBoosterView::ShowTimeLeft(TimeProgressData time) {
    _timerText->SetText(TextFormatter::GetTimerFormat(Truncate(time.leftTime())));
}

}  // namespace game
