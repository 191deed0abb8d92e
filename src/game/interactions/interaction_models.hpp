#pragma once

#include <functional>
#include <optional>

#include "core/models/time_progress.hpp"
#include "game/prelude.hpp"

namespace game {

class Character;
class Interaction;

/// Runs a place's interactions, one at a time.
class IInteractionModel : public ILocalModule {
public:
    virtual bool started() const = 0;
    virtual const std::shared_ptr<Interaction>& currentInteraction() const = 0;

    /// Whoever comes while one runs is given the running one.
    virtual std::shared_ptr<Interaction> Start(Character& character) = 0;
    virtual void Complete() = 0;
    /// Seconds from `Complete` until the completion is announced.
    virtual void SetDelay(float delay) = 0;
    virtual void Dispose() = 0;

    TheSignal<> onStart;
    /// For the place's effects; `onComplete` follows, for whoever waits.
    TheSignal<Interaction&> onCompleteInteraction;
    TheSignal<> onComplete;
};

class InteractionModelBase : public Object, public IInteractionModel {
public:
    bool started() const override { return _currentInteraction != nullptr; }
    const std::shared_ptr<Interaction>& currentInteraction() const override { return _currentInteraction; }

    std::shared_ptr<Interaction> Start(Character& character) override;
    void Complete() override;
    void SetDelay(float delay) override { _delay = delay; }
    void Dispose() override;

protected:
    virtual std::shared_ptr<Interaction> GetInteraction(Character& character) = 0;

private:
    void CompleteInternal();

    bool _completedInternal = false;
    std::optional<float> _delay;
    std::shared_ptr<Interaction> _currentInteraction;
};

/// Its interactions end by themselves.
class TimeInteractionModel : public InteractionModelBase, public ITimeProgressChanger {
public:
    /// `getDuration` is asked at each start, so a change never affects a running interaction.
    explicit TimeInteractionModel(std::function<float()> getDuration)
        : _getDuration(std::move(getDuration)) {}

    float duration() const { return _getDuration(); }

private:
    std::shared_ptr<Interaction> GetInteraction(Character& character) override;

    std::function<float()> _getDuration;
};

/// Its interactions end when the game says so.
class ManualInteractionModel : public InteractionModelBase {
    std::shared_ptr<Interaction> GetInteraction(Character& character) override;
};

}  // namespace game
