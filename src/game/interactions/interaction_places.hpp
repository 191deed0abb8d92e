#pragma once

#include "core/models/completable.hpp"
#include "core/modules/installer.hpp"
#include "game/prelude.hpp"

namespace game {

class Character;
class IInteractionModel;
class Interaction;
class InteractionModelBase;
class TimeInteractionModel;

/// A spot that characters are sent to. It installs its model in the local container on its object, so that
/// the effects and views below it all bind to that one.
class BaseInteractionPlace : public Component, public IModulesInstaller<ILocalModule>, public ICompletable {
public:
    /// Delays up to this long count as none.
    static constexpr float shortestDelay = 0.1f;

    static void Describe(Class<BaseInteractionPlace>& type);

    /// Where a character stands, and which way it faces.
    Transform& interactPoint() const { return *_interactPoint; }
    /// How long a character lingers after its interaction.
    float completeDelay() const { return _completeEffectsDuration; }
    bool reserved() const { return _reserved; }
    bool completed() const override { return _completed; }

    /// Replaces any earlier reservation.
    void Reserve(Character& character);
    void UnReserve(Character& character);
    bool CanInteract(const Character& character) const;
    /// A character that is refused gets the running interaction, if there is one.
    std::shared_ptr<Interaction> StartInteract(Character& character);
    virtual void Complete();

    std::vector<ModuleInfo<ILocalModule>> GetModules() override;

    Ref<IInteractionModel> interactionModel;
    TheSignal<bool> onReserveChanged;

protected:
    virtual bool FinalCanInteract(const Character&) const { return true; }
    virtual void OnStartInteract(Interaction&) {}
    virtual void OnComplete() {}
    virtual std::shared_ptr<InteractionModelBase> GetModel() = 0;

private:
    float _completeDelay = 0;
    bool _rotate = true;
    Ref<Transform> _interactPoint;
    float _completeEffectsDuration = 0;

    Ref<Character> _character;
    bool _reserved = false;
    bool _completed = false;
};

class ManualCompletePlace : public BaseInteractionPlace {
    std::shared_ptr<InteractionModelBase> GetModel() override;
};

class TimeInteractionPlace : public BaseInteractionPlace {
public:
    static void Describe(Class<TimeInteractionPlace>& type);

    float startDuration() const { return _startDuration; }
    virtual float GetDuration() const { return _startDuration; }

    Ref<TimeInteractionModel> timeInteractionModel;

private:
    std::shared_ptr<InteractionModelBase> GetModel() override;

    float _startDuration = 0;
};

}  // namespace game
