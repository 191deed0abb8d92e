#pragma once

#include "game/prelude.hpp"
#include "kit/buttons/button_listener.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace kit {
class SoftCurrencyModel;
}  // namespace kit

namespace idle {
class EntitiesMovement;
}  // namespace idle

namespace game {

class IncomeManager;
class TargetImage;
class World;

class CheatButton : public ButtonListener {
public:
    static void Describe(Class<CheatButton>& type);

    Ref<SoftCurrencyModel> currencyModel;

protected:
    /// Each time it is enabled.
    virtual void OnActivate() {}

private:
    void Enabled() override;
};

/// Finishes the level as if it were painted.
class CompleteLevelButton : public CheatButton {
public:
    static void Describe(Class<CompleteLevelButton>& type);

    Ref<TargetImage> targetImage;

private:
    void OnClick() override;
};

/// Gives a set amount, or a multiple of what the level earns in a while.
class SoftCurrencyCheatButton : public CheatButton {
public:
    static void Describe(Class<SoftCurrencyCheatButton>& type);

    Ref<IncomeManager> incomeManager;

private:
    float amount() const;
    void OnActivate() override;
    void OnClick() override;

    Ref<Text> _text;
    bool _manualAmount = false;
    float _amount = 0;
    float _targetTime = 0;
    float _multiplier = 0;
};

/// Switches faster production and walking on and off.
class TimeScaleButton : public CheatButton {
public:
    static void Describe(Class<TimeScaleButton>& type);

    Ref<World> world;
    Ref<EntitiesMovement> entitiesMovement;

private:
    void OnClick() override;

    float _timeScale = 2.5f;
    bool _speedUp = false;
};

}  // namespace game
