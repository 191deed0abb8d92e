/*
 * Covers a single signal: who is called, in which order, for how long, and what happens when
 * handlers change or destroy things during a dispatch. The fixture's handlers each add a letter to
 * one string, so the string that Dispatch returns is the order of the calls. On and Once return a
 * subscription that can be tuned, ended and begun again. Several tests dispatch more than once
 * because a handler's removal shows in the next round.
 */
#include "core/signals/signal.hpp"

#include <gmock/gmock.h>

namespace core {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

struct Listener : engine::Object {
    void Add(int amount) { total += amount; }
    void Count() { ++calls; }

    int total = 0;
    int calls = 0;
};

class Signals : public testing::Test {
protected:
    // A handler kept in a variable can be passed again to Has, Off or On, which recognise it. Two
    // separate calls of Say give two handlers.
    engine::Action Say(char letter) {
        return [this, letter] { heard += letter; };
    }

    /// What the handlers say in one dispatch.
    std::string Dispatch() {
        heard.clear();
        signal.Dispatch();
        return heard;
    }

    TheSignal<> signal;
    std::string heard;
};

TEST_F(Signals, OffEndsEverySubscriptionOfThatMemberOnThatReceiver) {
    TheSignal<int> earned;
    Listener first, second;
    const ISignalCallback subscription = earned.On(&first, &Listener::Add);
    earned.On(&first, &Listener::Add);
    earned.On(&first, &Listener::Count);
    earned.On(&second, &Listener::Add);
    earned.Dispatch(5);

    // One call ends both subscriptions of Add on first and returns the earlier one. Count on first
    // and Add on second remain.
    EXPECT_EQ(earned.Off(&first, &Listener::Add), subscription);
    EXPECT_FALSE(earned.Off(&first, &Listener::Add));
    earned.Dispatch(1);

    // The first dispatch reached Add twice, 5 + 5. The second reached just the other receiver, 5 +
    // 1.
    EXPECT_EQ(first.total, 10);
    EXPECT_EQ(first.calls, 2);
    EXPECT_EQ(second.total, 6);
    EXPECT_EQ(earned.dispatchCount(), 2);
}

TEST_F(Signals, RunByPriorityThenInTheOrderOfSubscription) {
    // With 25 handlers of equal priority, a sort that loses their order would be likely to show.
    for (char letter = 'a'; letter <= 'x'; ++letter) signal.On(Say(letter));
    signal.On(Say('-')).Priority(-1);
    signal.On(Say('y'));
    signal.On(Say('+')).Priority(10);
    EXPECT_EQ(Dispatch(), "+abcdefghijklmnopqrstuvwxy-");
}

TEST_F(Signals, SingleLeavesASubscribedHandlerAsItIsAndAFlagSwitchesIt) {
    const auto handler = Say('a');
    // A flag before the handler says whether to subscribe or unsubscribe; a flag after it asks for
    // a single subscription. Once leaves the existing one unchanged, so the handler is still heard
    // in the second dispatch.
    const ISignalCallback subscription = signal.On(true, handler);
    EXPECT_EQ(signal.On(handler, true), subscription);
    EXPECT_EQ(signal.Once(true, handler, true), subscription);
    EXPECT_EQ(Dispatch(), "a");
    EXPECT_EQ(Dispatch(), "a");

    signal.On(false, handler);
    EXPECT_FALSE(signal.Has(handler));
}

TEST_F(Signals, SpentHandlersLeaveWhenTheDispatchEnds) {
    signal.Once(Say('a'));
    signal.On(Say('b')).Countdown(2);
    signal.On(Say('c')).Countdown(0);
    signal.On([&] { heard += std::to_string(signal.count()); });
    // The spent a and b's neighbour c, whose countdown of 0 keeps it from running, are still
    // counted during the dispatch. They leave at its end, so the next round counts 2.
    EXPECT_EQ(Dispatch(), "ab4");
    EXPECT_EQ(Dispatch(), "b2");
    EXPECT_EQ(Dispatch(), "1");
}

TEST_F(Signals, ConditionsSkipOrRemoveAHandler) {
    bool open = false;
    const auto isOpen = [&] { return open; };
    // When skips the call without spending it, so this handler is first heard once open is true.
    signal.Once(Say('w')).When(isOpen);
    // OffWhen is checked after the handler has run: e is heard once and then leaves because open
    // is false, and l is heard once more after open turns true. For k, the second condition
    // replaces the first.
    signal.On(Say('e')).OffWhen(isOpen, false);
    signal.On(Say('l')).OffWhen(isOpen, true);
    signal.On(Say('k')).OffWhen(isOpen).OffWhen([] { return false; });
    EXPECT_EQ(Dispatch(), "elk");
    open = true;
    EXPECT_EQ(Dispatch(), "wlk");
    EXPECT_EQ(Dispatch(), "k");
}

TEST_F(Signals, ChangesDuringADispatchApplyAtOnceButNewHandlersWait) {
    const auto removed = Say('r'), renewed = Say('n');
    ISignalCallback putBack;
    // Re-adding a handler through the signal makes a new subscription, which waits for the next
    // dispatch. Putting back an existing subscription takes effect at once, so p is heard in this
    // one.
    signal.Once([&] {
        signal.Off(removed);
        signal.Off(renewed);
        signal.On(renewed);
        putBack.Off();
        putBack.On();
    });
    signal.On(removed);
    signal.On(renewed);
    putBack = signal.On(Say('p'));
    EXPECT_EQ(Dispatch(), "p");
    EXPECT_EQ(Dispatch(), "np");

    // Running first, it removes the others before their turn and itself as well.
    signal.On([&] { signal.OffAll(); }).Priority(1);
    EXPECT_EQ(Dispatch(), "");
    EXPECT_EQ(signal.count(), 0);
}

TEST_F(Signals, ANestedDispatchSpendsOnceHandlersForTheOuterOne) {
    signal.On(Say('a'));
    signal.On([&] {
        // The count is already 2 inside the nested dispatch, so this stops the recursion after one
        // level.
        if (signal.dispatchCount() > 1) return;
        heard += '(';
        signal.Dispatch();
        heard += ')';
        signal.On(Say('d'));
    });
    signal.Once(Say('b'));
    signal.On(Say('c'));
    // The inner dispatch spends b, so the outer one goes from the bracket straight to c. The new d
    // waits for the next round.
    EXPECT_EQ(Dispatch(), "a(abc)c");
    EXPECT_EQ(Dispatch(), "acd");
}

TEST_F(Signals, AHandlerThatThrowsSkipsTheRestAndIsNotSpent) {
    signal.Once(Say('a'));
    signal.Once([&] {
        heard += 'b';
        // The call that throws does not use up this Once handler, while a, which had finished, is
        // spent.
        if (signal.dispatchCount() == 1) throw std::runtime_error("no");
    });
    signal.On(Say('c'));
    EXPECT_THROW(Dispatch(), std::runtime_error);
    EXPECT_EQ(heard, "ab");
    EXPECT_EQ(Dispatch(), "bc");
    EXPECT_EQ(signal.count(), 1);
}

TEST_F(Signals, AKeptSubscriptionComesBackAsItWas) {
    signal.On(Say('a'));
    const ISignalCallback kept = signal.On(Say('b')).Priority(1).Countdown(2);
    EXPECT_THAT([&] { kept.Once(); },
                ThrowsMessage<std::logic_error>(StrEq("Signal already contains this callback.")));
    kept.Off();
    // Ending it a second time has no effect.
    kept.Off();
    EXPECT_EQ(Dispatch(), "a");
    // It returns with its priority and countdown: it runs ahead of a, and one of its two calls is
    // left afterwards.
    kept.On();
    EXPECT_EQ(Dispatch(), "ba");
    EXPECT_EQ(kept.countdown(), 1);
}

TEST_F(Signals, AHandlerMayDestroyItsSignal) {
    auto owned = std::make_unique<TheSignal<>>();
    ISignalCallback cancelled;
    // The first call dispatches again, and the nested call destroys the signal. The running
    // dispatch still finishes: a was cancelled, b is heard, and the outer round does not call b
    // again.
    const ISignalCallback kept = owned->On([&] {
        if (owned->dispatchCount() == 1) return owned->Dispatch();
        owned.reset();
        cancelled.Off();
    });
    cancelled = owned->On(Say('a'));
    owned->Once(Say('b'));
    owned->Dispatch();

    EXPECT_EQ(heard, "b");
    EXPECT_FALSE(kept.IsAddedToSignal());
    kept.Off();
    // Without a signal the subscription accepts these calls but stays off.
    kept.Priority(1).Once();
    EXPECT_FALSE(kept.IsAddedToSignal());
}

TEST_F(Signals, AOnceHandlerMayBeTheLastOwnerOfItsSignal) {
    auto owned = std::make_shared<TheSignal<>>();
    const engine::Ref<TheSignal<>> watched = owned.get();
    // After the reset below, the handler's capture is the last owner, so removing the spent
    // handler destroys the signal while its own dispatch is ending.
    owned->Once([owned] {});
    owned.reset();
    watched->Dispatch();
    EXPECT_FALSE(watched);
}

TEST_F(Signals, HandlersOfDestroyedReceiversAreDroppedWithOrWithoutADispatch) {
    const auto captured = std::make_shared<int>();
    for (int i = 0; i < 100; ++i) {
        Listener passing;
        signal.On(&passing, [this, captured] { heard += 'a'; });
    }
    EXPECT_EQ(signal.count(), 0);
    // One use is the test's own. So few others after 100 subscriptions show that dead handlers are
    // dropped as new ones arrive, not just by a dispatch.
    EXPECT_LE(captured.use_count(), 3);
    EXPECT_EQ(Dispatch(), "");
    EXPECT_EQ(captured.use_count(), 1);
}

}  // namespace
}  // namespace core
