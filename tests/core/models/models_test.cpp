/*
 * Exercises blockers, one-time and delayed completion, widget refreshes and shared coroutines
 * through the traces they leave. Callbacks write words into the Journal, and Take hands them over
 * and empties it, so each check covers what happened since the one before. The order of the words
 * is part of what is checked. Several tests run time past the moment a callback would have fired,
 * to prove that it stays silent.
 */
#include <fmt/format.h>

#include "core/core_test.hpp"
#include "core/models/actualizer.hpp"
#include "core/models/blocker.hpp"
#include "core/models/coroutines.hpp"
#include "core/models/delay_model.hpp"
#include "core/models/mono_progress_listener.hpp"
#include "core/modifiers/buff_module.hpp"

namespace core {
namespace {

using testing::ElementsAre, testing::IsEmpty;

// The action keeps the bare pointer, so the text must outlive it; string literals do.
Action Note(const char* entry) {
    return [entry] { Journal::Write(entry); };
}

class Blockers : public CoreTest {
protected:
    Blockers() {
        blocker.onBlock.On(Note("blocked"));
        blocker.onUnblock.On(Note("free"));
    }

    // These constructor callbacks fire ahead of the signals, so "blocking" comes before "blocked"
    // and "freeing" before "free".
    Blocker blocker{Note("blocking"), Note("freeing")};
    // Used by address alone, as the identities of two holders.
    Object popup, tutorial;
};

TEST_F(Blockers, AnnounceOnlyTheFirstHolderAndTheLast) {
    // Removing someone who holds nothing has no effect and announces nothing.
    blocker.Remove(&popup);
    blocker.Add(&popup);
    // A holder counts once however often it is added, so the single Remove further down is enough
    // to free the blocker.
    blocker.Add(&popup);
    blocker.Add(&tutorial);
    blocker.Remove(&tutorial);
    // Repeating this removal must not use up the popup's hold.
    blocker.Remove(&tutorial);
    EXPECT_THAT(Journal::Take(), ElementsAre("blocking", "blocked"));
    blocker.Remove(&popup);
    EXPECT_THAT(Journal::Take(), ElementsAre("freeing", "free"));
}

TEST_F(Blockers, ClearingAnnouncesButDisposingDoesNot) {
    blocker.Add(&popup);
    blocker.ClearAll();
    // Already free, so a second clearing is silent.
    blocker.ClearAll();
    blocker.Add(&popup);
    // Disposing frees the blocker without a word and also cuts the callbacks off, so the Add that
    // follows leaves no entry.
    blocker.Dispose();
    EXPECT_FALSE(blocker.isBlocked());
    blocker.Add(&popup);
    EXPECT_THAT(Journal::Take(),
                ElementsAre("blocking", "blocked", "freeing", "free", "blocking", "blocked"));
}

TEST_F(Blockers, ABuffHoldsOneForItsDuration) {
    // The tutorial is the sender of the buff, but the popup is the object that holds the blocker
    // while it lasts.
    blocker.buffModule().ApplyBuff(&tutorial, 1, &popup);
    Run(0.9f);
    EXPECT_THAT(blocker.blockObjects(), ElementsAre(Sender(&popup)));
    Run(0.2f);
    EXPECT_FALSE(blocker.isBlocked());
}

// Plays two parts: a listener that logs progress and time left, and a widget that logs its
// object's name when refreshed.
struct Gauge : MonoProgressListener, IActualize {
    Ref<ITimeProgressChanger> progressChanger() const override { return source; }
    void OnTimeProgress(TimeProgressData data) override {
        Journal::Write(fmt::format("{} {}", data.progress(), data.leftTime()));
    }
    void Actualize() override { Journal::Write(sceneObject().name()); }

    // Does not keep the delay alive, and reads as empty once the delay is gone.
    Ref<DelayModel> source;
};

class Models : public CoreTest {
protected:
    Models() { Register<Gauge>(); }
};

TEST_F(Models, ACompleteModelCompletesOnce) {
    // The callback calls Complete again from inside Complete. The model must therefore count as
    // completed before it runs the callback, or this would recurse without end.
    CompleteModel model([&] {
        Journal::Write("callback");
        model.Complete();
    });
    model.onComplete.On(Note("signal"));
    model.Complete();
    model.Complete();
    EXPECT_THAT(Journal::Take(), ElementsAre("callback", "signal"));
}

TEST_F(Models, ADelayNobodyKeepsReportsToEnabledListenersAndCompletes) {
    // Spawned disabled so that the source is in place before the listener is first switched on.
    const auto gauge = Spawn("components: {Gauge: {enabled: false}}").FindOwn<Gauge>();
    // The returned pointer is dropped at once, so the delay has to be kept running by something
    // other than its caller.
    gauge->source = DelayModel::Start(1, Note("done")).get();
    gauge->SetEnabled(true);
    Step(0.25f);
    gauge->SetEnabled(false);
    // Time goes on unheard here: progress reaches 0.5 with no entry, and the next one reads 0.75.
    Step(0.25f);
    gauge->SetEnabled(true);
    Run(1, 0.25f);
    EXPECT_THAT(Journal::Take(), ElementsAre("0.25 0.75", "0.75 0.25", "1 0", "done"));
    EXPECT_FALSE(gauge->source);
}

TEST_F(Models, ADelayEndsUncompletedWithItsLinkOrWithATweenKiller) {
    SceneObject& owner = Spawn("name: Owner");
    // Weak pointers watch the delays without prolonging them.
    const std::weak_ptr linked = DelayModel::Start(1, Note("linked"))->SetLink(owner);
    const std::weak_ptr loose = DelayModel::Start(3, Note("loose"));
    // Ends the linked delay early without its callback. The loose one needs 3 seconds and is still
    // running after 2.
    Destroy(owner);
    Run(2);
    EXPECT_TRUE(linked.expired());
    EXPECT_FALSE(loose.expired());

    // Destroying the killer ends the loose delay at 2 of its 3 seconds; the 2 seconds that follow
    // would otherwise complete it.
    Destroy(Spawn("components: {TweenKiller: }"));
    Run(2);
    EXPECT_TRUE(loose.expired());
    EXPECT_THAT(Journal::Take(), IsEmpty());
}

TEST_F(Models, AnActualizerKeepsToTheWidgetsThatItFirstFound) {
    const auto actualizer = Spawn(R"(
name: Popup
components: {Actualizer: }
children:
  - {name: Hidden, active: false, components: {Gauge: }}
  - {name: Doomed, components: {Gauge: }}
)")
                                .FindOwn<Actualizer>();
    // The first call settles the list, inactive children included. Later the destroyed widget is
    // passed over, and the Gauge added to Popup itself is not picked up, so "Popup" is never
    // written.
    actualizer->Actualize();
    Destroy(At("Popup/Doomed"));
    At("Popup").AddComponent<Gauge>();
    Step();
    actualizer->Actualize();
    EXPECT_THAT(Journal::Take(), ElementsAre("Hidden", "Doomed", "Hidden"));
}

// Takes its text by value so that the coroutine owns a copy. A reference to the caller's temporary
// would dangle by the time the wait is over.
Routine WriteLater(std::string entry) {
    co_await Seconds(1);
    Journal::Write(entry);
}

TEST_F(Models, SharedRoutinesOutlastTheScene) {
    Coroutines::StartRoutine(WriteLater("kept"));
    Coroutines::StopRoutine(Coroutines::StartRoutine(WriteLater("stopped")));
    LoadScene("children: []");
    Run(2);
    EXPECT_THAT(Journal::Take(), ElementsAre("kept"));
}

TEST_F(Models, ADestroyedSharedRunnerIsNotMadeAgainUntilTheGameRestarts) {
    const RoutineHandle lost = Coroutines::StartRoutine(WriteLater("lost"));
    Destroy(Coroutines::instance()->sceneObject());
    Step();
    EXPECT_FALSE(Coroutines::instance());
    EXPECT_THROW(Coroutines::StartRoutine(WriteLater("refused")), std::logic_error);
    // Stopping a routine whose runner is gone must do nothing rather than throw.
    Coroutines::StopRoutine(lost);
    Run(2);
    EXPECT_THAT(Journal::Take(), IsEmpty());

    Restart();
    EXPECT_TRUE(Coroutines::instance());
}

}  // namespace
}  // namespace core
