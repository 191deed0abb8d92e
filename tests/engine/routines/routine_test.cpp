/*
 * Checks how coroutines run as routines within the frame loop: when they resume, how they are
 * stopped or woken, and what ends them. The fixture's coroutines append letters to a shared log
 * whenever they run, the tests advance time with Step and Run, and the log then shows the order of
 * events. Routines start at once and run to their first wait inside StartRoutine, so the log may
 * already hold text before the first step.
 */
#include "engine/routines/routine.hpp"

#include "engine/runtime/report.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

// Lets a routine wait for the next value sent by an event. The object must stay in the waiting
// coroutine's frame, because the listener writes into it through this.
struct NextValue : std::suspend_always {
    explicit NextValue(Event<int>& event) : event(event) {}

    void await_suspend(Routine::Frame frame) {
        const Waker waker(frame);
        // The listener belongs to the waiting routine, so it goes when that routine ends. The
        // value is stored before Wake because waking may resume the routine on the spot, and
        // await_resume reads it then.
        event.Add(waker.routine(), [this, waker](int sent) {
            value = sent;
            waker.Wake();
        });
    }
    int await_resume() const { return value; }

    Event<int>& event;
    int value = 0;
};

class RoutineTest : public support::EngineTest {
protected:
    // Both parameters are taken by value because the coroutine outlives the call that starts it.
    // Whatever held points to lives at least as long as the coroutine's frame.
    Routine Repeat(std::string text, [[maybe_unused]] std::shared_ptr<Object> held = {}) {
        for (;;) {
            log += text;
            co_await NextFrame{};
        }
    }

    // Some tests pass an empty action, so calling one must do nothing.
    Routine After(float seconds, Action action) {
        co_await Seconds{seconds};
        action();
        log += "a";
        co_await NextFrame{};
        log += "b";
    }

    Routine Calling(Action action) {
        try {
            // An exception from the inner routine comes out of this co_await. Logic errors are
            // caught here, and others leave this routine too.
            co_await After(0, action);
        } catch (const std::logic_error&) {
            log += "caught";
        }
        log += "c";
    }

    Routine Listen() {
        NextValue next(event);
        log += std::to_string(co_await next);
        co_await NextFrame{};
        log += "next";
    }

    SceneObject& owner = SceneObject::Create("Owner");
    Event<int> event;
    std::string log;
};

TEST_F(RoutineTest, RunsToItsFirstWaitThenOnceAFrameInOrder) {
    struct Starter : Component {
        void Starting() override { start(); }
        Action start;
    };
    owner.AddComponent<Starter>().start = [this] { StartRoutine(owner, Repeat("y")); };
    StartRoutine(owner, Repeat("x"));
    EXPECT_EQ(log, "x");
    Step();
    Step();
    // In the first step y starts and then x resumes, but y does not run twice in that frame. The
    // second step resumes both in the order they were started: x, then y.
    EXPECT_EQ(log, "xyxxy");
}

TEST_F(RoutineTest, WaitsInScaledSeconds) {
    const RoutineHandle routine = StartRoutine(owner, After(0.5f, {}));
    // The scale is set while the routine already waits. At half speed its 0.5 seconds take 1 real
    // second: 0.98 is just short of it, and one more step of 0.02 completes it.
    Time::SetTimeScale(0.5f);
    Run(0.98f, 0.02f);
    EXPECT_EQ(log, "");
    Step(0.02f);
    EXPECT_EQ(log, "a");
    Step();
    EXPECT_FALSE(routine.isRunning());
}

TEST_F(RoutineTest, StoppedFromInsideItRunsOnlyToItsNextWait) {
    RoutineHandle routine;
    // The action refers to the handle, which is assigned in time because the routine first waits
    // before it calls the action.
    routine = StartRoutine(owner, Calling([&] { routine.Stop(); }));
    Run(0.1f);
    // Stop does not cut the routine off in mid-run: it still logs "a", but is gone before "b" or
    // the outer "c".
    EXPECT_EQ(log, "a");
    EXPECT_EQ(RoutineCount(), 0);
}

TEST_F(RoutineTest, AwaitsAnotherRoutineAndReceivesItsException) {
    StartRoutine(owner, Calling({}));
    Run(0.1f);
    EXPECT_EQ(std::exchange(log, ""), "abc");

    // The runtime error passes through both routines and ends up in a report that names the owner.
    // It must not keep the next routine from running.
    StartRoutine(owner, Calling([] { throw std::runtime_error("jammed"); }));
    StartRoutine(owner, Calling([] { throw std::logic_error("expected"); }));
    Run(0.1f);
    EXPECT_EQ(log, "caughtc");
    EXPECT_THAT(TakeReports(), testing::ElementsAre(testing::ContainsRegex("Owner.*jammed")));
}

TEST_F(RoutineTest, IsWokenInsideADispatchOnceAndNeverAfterItsEnd) {
    // This routine is stopped while it listens, so the 7 sent later must not be logged twice.
    StartRoutine(owner, Listen()).Stop();
    StartRoutine(owner, Listen());
    Run(0.1f);
    event.Invoke(7);
    event.Invoke(8);
    // The 7 is logged inside Invoke, before a step is made. The 8 finds the routine waiting for a
    // frame and no longer listening.
    EXPECT_EQ(log, "7");
    Step();
    event.Invoke(9);
    EXPECT_EQ(log, "7next");
}

TEST_F(RoutineTest, EndsWithItsOwnerOrItsSceneAndFreesWhatItHeld) {
    SceneObject& kept = SceneObject::Create("Kept");
    KeepAcrossScenes(kept);
    auto brief = std::make_unique<Object>();
    auto model = std::make_shared<Object>();
    const Ref<Object> watched = model.get();
    StartRoutine(brief.get(), Repeat("b"));
    // Once model is moved in, the routine is the sole holder of the object that is also its owner.
    // The reference watched was taken earlier and does not keep it alive.
    StartRoutine(watched, Repeat("m", std::move(model)));
    StartRoutine(owner, Repeat("o"));
    StartRoutine(kept, Repeat("k"));

    brief.reset();
    Step();
    LoadScene("children: []");
    EXPECT_FALSE(watched);
    Step();
    // All four log once at the start, then m, o and k once more after brief is gone. Loading a
    // scene ends m and o, so the last step logs k alone.
    EXPECT_EQ(log, "bmokmokk");
    EXPECT_EQ(RoutineCount(), 1);
}

}  // namespace
}  // namespace engine
