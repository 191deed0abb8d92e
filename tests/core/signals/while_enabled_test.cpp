/*
 * Checks subscriptions that a component ties to its enabled time, so that they begin in Enabled
 * and end without an explicit Off. The Listener writes what it hears and how it ends to the
 * Journal, and the tests compare that record in order. The fixture's own signal is shared by the
 * listeners, so what is left on it shows whose subscriptions have ended.
 */
#include "core/core_test.hpp"
#include "core/signals/signal.hpp"

namespace core {
namespace {

using testing::ElementsAre, testing::IsEmpty;

/// Hears `signal` while enabled, under its object's name, and runs what the test attaches to it.
struct Listener : Component {
    using Component::WhileEnabled;

    // Two subscriptions are tied, one to a member and one to a lambda, so each enabled listener
    // adds 2 to the signal's count.
    void Enabled() override {
        WhileEnabled(signal->On(this, &Listener::Hear));
        WhileEnabled(signal->On(this, [this] { Journal::Write(sceneObject().name() + " again"); }));
    }
    void Disabled() override {
        // The count is taken inside Disabled, so it shows whether the ties ended before this call.
        // A signal that no longer exists is written as -1.
        Journal::Write(sceneObject().name() + " off, " + std::to_string(signal ? signal->count() : -1) +
                       " left");
    }
    void Destroying() override { onDestroying(); }

    void Hear() {
        Journal::Write(sceneObject().name());
        onHear();
    }

    Ref<TheSignal<>> signal;
    Action onHear;
    Action onDestroying;
};

class WhileEnabled : public CoreTest {
protected:
    WhileEnabled() { Register<Listener>(); }

    Listener& Listen(const std::string& name, TheSignal<>& to) {
        SceneObject& object = SceneObject::Create(name);
        // While the object is inactive, adding the component does not enable it. Enabled runs at
        // the later SetActive, when the signal it needs has been set.
        object.SetActive(false);
        auto& listener = object.AddComponent<Listener>();
        listener.signal = &to;
        object.SetActive(true);
        return listener;
    }

    TheSignal<> signal;
};

TEST_F(WhileEnabled, EndsBeforeDisabledAndBeginsAnewWithEachEnable) {
    Listener& listener = Listen("a", signal);
    signal.Dispatch();
    EXPECT_THAT(Journal::Take(), ElementsAre("a", "a again"));

    listener.SetEnabled(false);
    signal.Dispatch();
    listener.SetEnabled(true);
    // Enabling twice must not subscribe twice, or the next dispatch would be heard double.
    listener.SetEnabled(true);
    signal.Dispatch();
    EXPECT_THAT(Journal::Take(), ElementsAre("a off, 0 left", "a", "a again"));

    listener.sceneObject().SetActive(false);
    signal.Dispatch();
    listener.sceneObject().SetActive(true);
    EXPECT_EQ(signal.count(), 2);
    EXPECT_THAT(Journal::Take(), ElementsAre("a off, 0 left"));
}

TEST_F(WhileEnabled, EndsAsItsObjectIsDestroyedAheadOfItsReceiver) {
    Listener& dying = Listen("dying", signal);
    Listen("neighbour", signal);
    // The receiver still lives while it is destroyed: only the tie keeps it from hearing its own last words.
    dying.onDestroying = [&] { signal.Dispatch(); };
    Destroy(dying.sceneObject());
    Step();
    // The 2 left are the neighbour's. The dispatch made from Destroying is heard by the neighbour
    // alone.
    EXPECT_THAT(Journal::Take(), ElementsAre("dying off, 2 left", "neighbour", "neighbour again"));
    EXPECT_EQ(signal.count(), 2);
}

TEST_F(WhileEnabled, OutlivesASignalThatDiesFirst) {
    auto owned = std::make_unique<TheSignal<>>();
    Listener& listener = Listen("a", *owned);
    // The ties now refer to a signal that is gone, and ending them on disable must cope with that.
    owned.reset();
    listener.SetEnabled(false);
    EXPECT_THAT(Journal::Take(), ElementsAre("a off, -1 left"));
}

TEST_F(WhileEnabled, AHandlerThatDisablesItsComponentSilencesItForTheRestOfTheDispatch) {
    Listener& first = Listen("first", signal);
    Listen("second", signal);
    first.onHear = [&] {
        first.SetEnabled(false);
        // Tied while disabled: it ends at once.
        first.WhileEnabled(signal.On(&first, [] { Journal::Write("never"); }));
    };
    // In the first round the first listener's second handler is silenced before its turn, and in
    // the next round just the second listener answers.
    signal.Dispatch();
    signal.Dispatch();
    EXPECT_THAT(Journal::Take(), ElementsAre("first", "first off, 2 left", "second", "second again", "second",
                                             "second again"));
}

}  // namespace
}  // namespace core
