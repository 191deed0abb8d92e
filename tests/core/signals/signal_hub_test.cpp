/*
 * Exercises signals that belong to a tree of hubs, signals reached through a hash, and routines
 * that wait for a signal. A hub hands out its signal by class, and a dispatch can move from there
 * to the parent and to the other subs. The last test starts a coroutine whose waits are ended by
 * dispatches, and reads its progress from the Journal.
 */
#include "core/signals/signal_hub.hpp"

#include "core/core_test.hpp"
#include "core/signals/signal_awaiter.hpp"
#include "core/signals/the_signals.hpp"

namespace core {
namespace {

using testing::ElementsAre, testing::StrEq, testing::ThrowsMessage;

TEST(SignalHub, PassesADispatchUpAndDownButNeverBack) {
    SignalHub root("root");
    SignalHub& left = root.CreateSub("left");
    SignalHub& right = root.CreateSub("right");
    std::string heard;
    for (SignalHub* hub : {&root, &left, &right})
        hub->Get<TheSignalInt>().On([&heard, hub](int value) { heard += hub->id + std::to_string(value); });
    // It takes an int as well but is another class, so the hub keeps a separate signal for it and
    // this handler stays silent.
    root.Get<TheSignal<int>>().On([&] { heard += "another class"; });

    left.Get<TheSignalInt>().Dispatch(1);
    EXPECT_EQ(std::exchange(heard, ""), "left1");

    // The dispatch now runs on left, climbs to root and goes down to right. It does not enter left
    // again, which would repeat its handler.
    left.Get<TheSignalInt>().dispatchToParent = true;
    left.Get<TheSignalInt>().Dispatch(2);
    EXPECT_EQ(std::exchange(heard, ""), "left2root2right2");

    root.propagateToSubs = false;
    root.Get<TheSignalInt>().Dispatch(3);
    EXPECT_EQ(heard, "root3");

    EXPECT_THAT([&] { left.Get<TheSignalInt>().SetHub(&right); },
                ThrowsMessage<std::logic_error>(StrEq("Hub can be set only once. From SignalHub.")));
}

TEST(SignalHub, ReachesByHashOnlyASignalOfTheRightArguments) {
    SignalHub hub("hub");
    const std::string hash = hub.Get<TheSignal<>>().hash();
    int calls = 0;
    const engine::Action count = [&] { calls += 1; };
    hub.OnToHash(hash, count);
    hub.OnceToHash(hash, [&] { calls += 10; });
    hub.OnToHash("unknown", count);

    // The 5 does not fit a signal without arguments, so nothing is called. An unknown hash is
    // passed over without an exception.
    hub.DispatchToHash(hash, 5);
    hub.DispatchToHash("unknown");
    EXPECT_EQ(calls, 0);
    hub.DispatchToHash(hash);
    hub.OffFromHash(hash, count);
    hub.DispatchToHash(hash);
    // The first matching dispatch adds 1 and 10. By the second, one handler is off and the other
    // is spent.
    EXPECT_EQ(calls, 11);
}

using SignalAwaiters = CoreTest;

Routine Listen(TheSignal<>& opened, TheSignal<int>& paid, TheSignal<std::string, int>& ordered) {
    co_await opened;
    const int price = co_await paid;
    Journal::Write(std::to_string(price));
    const auto order = co_await ordered;
    Journal::Write(std::get<0>(order) + std::to_string(std::get<1>(order)));
    co_await opened;
    Journal::Write("not stopped");
}

TEST_F(SignalAwaiters, ResumeInsideTheNextDispatchWithItsArguments) {
    TheSignal<> opened;
    TheSignal<int> paid;
    TheSignal<std::string, int> ordered;
    const RoutineHandle routine = StartRoutine(Spawn("name: Owner"), Listen(opened, paid, ordered));

    // Nobody waits for paid yet, so the 1 is lost. The 3 is lost too, because by then the routine
    // waits for ordered.
    paid.Dispatch(1);
    opened.Dispatch();
    paid.Dispatch(2);
    paid.Dispatch(3);
    ordered.Dispatch("crayon", 4);
    routine.Stop();
    opened.Dispatch();
    EXPECT_THAT(Journal::Take(), ElementsAre("2", "crayon4"));
    // Stopping the routine also withdrew the subscription of its pending wait.
    EXPECT_EQ(opened.count(), 0);
}

}  // namespace
}  // namespace core
