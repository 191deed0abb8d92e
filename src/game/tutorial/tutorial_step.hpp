#pragma once

#include <optional>

#include "core/models/completable.hpp"
#include "core/saves/save_property.hpp"
#include "game/level/level_save_key.hpp"
#include "game/prelude.hpp"
#include "kit/tutorial_mask/tutorial_mask.hpp"

namespace kit {
class BasePopup;
class IAnalytics;
class PopupStorage;
class SoftCurrencyModel;
}  // namespace kit

namespace game {

class GameLevel;

/// Points the player at one thing until it is done, and remembers that it was.
class TutorialStep : public Component, public ICompletable, public IKeepsLevelSave {
public:
    static void Describe(Class<TutorialStep>& type);

    /// Its save key.
    const std::string& id() const { return _id; }
    TheSaveProperty<bool>& completedProperty() const;
    LevelSaveKey levelSaveKey() const override;
    bool completed() const override { return completedProperty().value(); }
    /// Whether the game is already as this step would leave it.
    virtual bool IsCompleted() const = 0;
    /// Never once the level is completed: the screen then belongs to its ending.
    bool isPending() const;

    void Launch();
    void Complete();

    Ref<IAnalytics> analytics;
    Ref<GameLevel> level;
    Ref<PopupStorage> popupStorage;
    Ref<TutorialMask> tutorialMask;
    TheSignal<> onStart;

protected:
    virtual void OnStart() {}
    virtual void OnComplete() {}

    /// Points at the spot in the world that opens `popup`, unless it is open. Once it opens, keeps it
    /// open and calls `onOpen`.
    void LeadTo(BasePopup& popup, Vec3 opener, MaskData mask, Action onOpen);

private:
    std::string _id;
    mutable std::optional<TheSaveProperty<bool>> _completed;
};

/// A step that first waits until what it points at can be afforded.
class CurrencyStep : public TutorialStep {
public:
    static void Describe(Class<CurrencyStep>& type);

    Ref<SoftCurrencyModel> currencyModel;

protected:
    void OnStart() override;
    /// Tests again whether the step can go on.
    void Check();

    virtual float GetPrice() const = 0;
    virtual bool CanUseStep() const { return true; }
    virtual void OnNotEnoughMoney() {}
    virtual void OnEnoughMoney() = 0;

private:
    bool hasEnough() const;
};

}  // namespace game
