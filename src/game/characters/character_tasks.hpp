#pragma once

#include <functional>

#include "game/prelude.hpp"

namespace game {

class BaseInteractionPlace;
class Character;

/// Something for a character to do. Make it with `std::make_shared`: while it runs, whatever it is waiting
/// for keeps it alive, so nobody else has to.
class ICharacterTask : public std::enable_shared_from_this<ICharacterTask> {
public:
    virtual ~ICharacterTask() = default;

    virtual void Execute() = 0;
    void Dispose() { onComplete.OffAll(); }

    const Ref<Character> interactor;
    TheSignal<> onComplete;

protected:
    /// `callback` runs just before `onComplete`.
    explicit ICharacterTask(Character& character, Action callback = {});

    void Complete();

    /// A handler that calls `step`, and keeps this task alive for as long as it is kept itself.
    template <class Task>
    Action Later(void (Task::*step)()) {
        return [self = std::static_pointer_cast<Task>(shared_from_this()), step] { (*self.*step)(); };
    }

private:
    Action _onComplete;
};

/// A task that has to do with a place.
class CharacterTask : public ICharacterTask {
public:
    const Ref<BaseInteractionPlace> place;

protected:
    CharacterTask(Character& character, Ref<BaseInteractionPlace> place, Action callback);
};

/// Walks to a place and stays until the interaction there is over.
class InteractTask : public CharacterTask {
public:
    InteractTask(Character& character, BaseInteractionPlace& place, Action callback = {});

    void Execute() override;

    TheSignal<> onReachDestination;

private:
    void Interact();
    void Linger();
};

/// Decides what to do only when its turn comes.
class GetterTask : public CharacterTask {
public:
    using Getter = std::function<std::shared_ptr<ICharacterTask>()>;

    GetterTask(Character& character, Getter getter, Action callback = {});

    void Execute() override;

private:
    Getter _getter;
};

/// Runs a piece of code between two tasks.
class CharacterCallback : public ICharacterTask {
public:
    CharacterCallback(Character& character, Action callback)
        : ICharacterTask(character, std::move(callback)) {}

    void Execute() override { Complete(); }
};

/// Runs tasks one after another.
class CharacterTaskSequence : public ICharacterTask {
public:
    explicit CharacterTaskSequence(Character& character, Action callback = {})
        : ICharacterTask(character, std::move(callback)) {}

    CharacterTaskSequence& Append(std::shared_ptr<ICharacterTask> task);
    CharacterTaskSequence& Append(GetterTask::Getter getter);

    void Execute() override { RunNextTask(); }
    void RunNextTask();

private:
    std::vector<std::shared_ptr<ICharacterTask>> _tasks;
    std::size_t _currentTaskIndex = 0;
    bool _completed = false;
};

}  // namespace game
