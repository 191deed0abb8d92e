/*
 * Runs a character's work as chained tasks, each of which reports its end through `Complete`. A
 * task waits by leaving a `Later` handler with a walk, an interaction, a delay or another task,
 * and that handler owns it meanwhile. Sequences and getter tasks subscribe to a child's
 * `onComplete` before executing it, because a child may finish inside its own `Execute`.
 */
#include "game/characters/character_tasks.hpp"

#include "game/characters/character.hpp"
#include "game/characters/character_movement.hpp"
#include "game/interactions/interaction_models.hpp"
#include "game/interactions/interaction_places.hpp"

namespace game {

ICharacterTask::ICharacterTask(Character& character, Action callback)
    : interactor(character), _onComplete(std::move(callback)) {}

void ICharacterTask::Complete() {
    // The task's own callback goes first, so its effects are in place before a surrounding
    // sequence moves on to the next task.
    _onComplete();
    onComplete.Dispatch();
}

CharacterTask::CharacterTask(Character& character, Ref<BaseInteractionPlace> place, Action callback)
    : ICharacterTask(character, std::move(callback)), place(place) {}

InteractTask::InteractTask(Character& character, BaseInteractionPlace& place, Action callback)
    : CharacterTask(character, place, std::move(callback)) {}

void InteractTask::Execute() {
    interactor->movement->Move(place->interactPoint().position(), Later(&InteractTask::Interact));
}

void InteractTask::Interact() {
    // If the place refuses, the task ends with the interaction of whoever holds it.
    place->StartInteract(*interactor);
    // Subscribed before `onReachDestination` goes out, so a listener that completes the
    // interaction at once still ends this task.
    place->interactionModel->onComplete.Once(Later(&InteractTask::Linger));
    onReachDestination.Dispatch();
}

void InteractTask::Linger() {
    // A delay no longer than `shortestDelay` is skipped altogether, and the task completes within
    // the same call.
    if (place->completeDelay() > BaseInteractionPlace::shortestDelay)
        tween::Delay(place->completeDelay(), Later(&InteractTask::Complete)).SetLink(place);
    else
        Complete();
}

// `place` stays null here, even after the getter has chosen a task that has one.
GetterTask::GetterTask(Character& character, Getter getter, Action callback)
    : CharacterTask(character, nullptr, std::move(callback)), _getter(std::move(getter)) {}

void GetterTask::Execute() {
    // The getter must return a task, never null. This local keeps it alive through `Execute`;
    // after that, whatever it waits for does.
    const auto task = _getter();
    task->onComplete.Once(Later(&GetterTask::Complete));
    task->Execute();
}

CharacterTaskSequence& CharacterTaskSequence::Append(std::shared_ptr<ICharacterTask> task) {
    _tasks.push_back(std::move(task));
    return *this;
}

CharacterTaskSequence& CharacterTaskSequence::Append(GetterTask::Getter getter) {
    return Append(std::make_shared<GetterTask>(*interactor, std::move(getter)));
}

void CharacterTaskSequence::RunNextTask() {
    // Once the end has been reached, further calls do nothing, so `Complete` runs once and tasks
    // appended later are not run.
    if (_completed) return;
    // The index is one past the last task started: with two tasks it goes 0, 1, 2, and the third
    // call completes the sequence. An empty sequence completes on its first call.
    if (_currentTaskIndex == _tasks.size()) {
        _completed = true;
        Complete();
        return;
    }

    // The running task holds the sequence, so the sequence lets go of it.
    const auto task = std::move(_tasks[_currentTaskIndex++]);
    task->onComplete.Once(Later(&CharacterTaskSequence::RunNextTask));
    task->Execute();
}

}  // namespace game
