/*
 * Plays the game and compares each working machine's animator with whether its interaction has
 * started. The Working flag must agree at once, while the state name is checked only after the
 * condition has held for the settled time. Play ends at the first failure, or once one machine has
 * finished an item, rested and worked again.
 */
#include <map>

#include "bot/sight.hpp"
#include "engine/animation/animator.hpp"
#include "game/interactions/interaction_models.hpp"
#include "game/producers/producer.hpp"
#include "playthrough/playthrough_test.hpp"

namespace {

using namespace game;

/// Long enough for the animator to have followed whatever changed.
constexpr float settled = 0.2f;

/// What one machine has been seen doing.
struct Watch {
    bool working = false;
    float since = 0;
    int items = 0;
    bool restedAfterAnItem = false;
    bool workedAgain = false;
};

TEST_F(PlaythroughTest, AMachineWorksOnlyWhileAWorkerWaitsAtIt) {
    Start();
    std::map<const WorkersProduceInteraction*, Watch> watches;
    PlayUntil([&] {
        for (const auto& machine : bot::FindAll<WorkersProduceInteraction>()) {
            if (!machine->isWorking()) continue;
            const engine::Animator& animator = *machine->FindBelow<engine::Animator>();
            const bool working = machine->place().interactionModel->started();
            Watch& watch = watches[machine.get()];
            watch.since = watch.working == working ? watch.since + engine::Time::deltaTime() : 0;
            // Has to come before the old value is overwritten: the fall from true to false is what
            // counts as an item.
            if (watch.working && !working) ++watch.items;
            watch.working = working;

            EXPECT_EQ(animator.GetBool("Working"), working) << machine->label();
            if (testing::Test::HasFailure()) return true;
            if (watch.since < settled) continue;
            EXPECT_EQ(animator.stateName(), working ? "Work" : "Still") << machine->label();
            // A rest before the first item proves nothing, as a new watch starts out not working.
            if (!working && watch.items > 0) watch.restedAfterAnItem = true;
            if (working && watch.restedAfterAnItem) watch.workedAgain = true;
            if (testing::Test::HasFailure() || watch.workedAgain) return true;
        }
        return false;
    });
}

}  // namespace
