/*
 * Checks how a start value and a list of modifiers combine into a result, and how that list
 * changes by sender, id, identity or timed buff. The fixture logs additions, removals and changes,
 * so tests can compare the order of announcements as well as the final number. Most tests build on
 * a start value of 10. Passing false as the last argument of AddModifier stacks a modifier;
 * leaving it out replaces what the same sender added before.
 */
#include "core/modifiers/modified_value.hpp"

#include <climits>

#include "core/core_test.hpp"
#include "core/modifiers/buff_module.hpp"

namespace core {
namespace {

using testing::ElementsAre, testing::SizeIs;
using enum NumericAction;

struct Tuned : Component {
    // Names the members for scene data; the same names appear as keys in the spawned text further
    // down.
    static void Describe(Class<Tuned>& type) {
        type.Field("speed", &Tuned::speed);
        type.Field("count", &Tuned::count);
        type.Field("boost", &Tuned::boost);
        type.Field("bonus", &Tuned::bonus);
    }

    ModifiedValue<float> speed;
    // The 7 is a default that scene data replaces with 3.
    ModifiedValue<int> count{7};
    FloatModifier boost;
    IntModifier bonus;
};

class ModifiedValues : public CoreTest {
protected:
    ModifiedValues() {
        speed.onAddModifier.On([](auto modifier) { Journal::Write("add " + modifier->GetString()); });
        speed.onRemoveModifier.On([](auto modifier) { Journal::Write("remove " + modifier->GetString()); });
        speed.onChange.On([] { Journal::Write("change"); });
    }

    ModifiedValue<float> speed{10};
    Object booster, upgrade;
};

TEST_F(ModifiedValues, SumsComeBeforeProductsAndTheLimitLast) {
    // Listed out of order on purpose. Sums go first, (10 + 5 - 1) = 14, then 14 * 2 / 4 = 7, and
    // None changes nothing. In list order the result would be 5.25. Starting from 0 the same
    // modifiers give 4 * 2 / 4 = 2.
    for (const FloatModifier& modifier :
         {FloatModifier(2, Multiply), {5, Add}, {4, Divide}, {1, Sub}, {9, None}})
        speed.AddModifier(&upgrade, modifier, "", false);
    EXPECT_EQ(speed.Value(), 7);
    EXPECT_EQ(speed.Calculate(0), 2);

    // The limit cuts the finished 7 down to 6. It leaves the 2 below alone, as that is already
    // under it.
    speed.limitModule.SetLimit(6);
    EXPECT_EQ(speed.Value(), 6);
    EXPECT_EQ(speed.Calculate(0), 2);
}

TEST_F(ModifiedValues, WholeNumbersTruncateAtEachStepAndSaturate) {
    // A modifier built from a bare 1.5 multiplies. Each product is cut toward zero before the next
    // one, so order matters: 3 * 1.5 gives 4 and then 8, but 3 * 2 gives 6 and then 9. Dividing by
    // zero yields 0, and INT_MIN / -1, which does not fit an int, is held at INT_MAX.
    const std::tuple<int, std::vector<IntModifier>, int> cases[] = {
        {3, {IntModifier(1.5f)}, 4},
        {-3, {IntModifier(1.5f)}, -4},
        {3, {IntModifier(1.5f), {2, Multiply}}, 8},
        {3, {{2, Multiply}, IntModifier(1.5f)}, 9},
        {-7, {{2, Divide}}, -3},
        {7, {{0, Divide}}, 0},
        {INT_MIN, {{-1, Divide}}, INT_MAX},
        {INT_MAX, {{1, Add}}, INT_MAX},
        {5, {IntModifier()}, 5}};
    for (const auto& [start, modifiers, expected] : cases) {
        ModifiedValue<int> value(start);
        for (const IntModifier& modifier : modifiers) value.AddModifier(&upgrade, modifier, "", false);
        EXPECT_EQ(value.Value(), expected) << start;
    }
}

TEST_F(ModifiedValues, ASendersNewModifierReplacesItsOldOnes) {
    speed.AddModifier(&booster, FloatModifier(1.5f, Multiply));
    // Stacks on the sender's first modifier, so two of them are there to be replaced later.
    speed.AddModifier(&booster, FloatModifier(0.8f, Multiply), "", false);
    speed.AddModifier(&upgrade, FloatModifier(1, Add));
    Journal::Take();

    speed.AddModifier(&booster, FloatModifier(5, Sub));
    // Products are written as a change in percent: 1.5 is +50 and 0.8 is +-20. However many old
    // modifiers leave, "change" comes once, after the new one is in. The upgrade's +1 stays, so
    // the value is 10 + 1 - 5 = 6.
    EXPECT_THAT(Journal::Take(), ElementsAre("remove +50", "remove +-20", "add -5", "change"));
    EXPECT_EQ(speed.Value(), 6);
    EXPECT_EQ(speed.modifiers().back().Value1.sender, Sender(&booster));
}

TEST_F(ModifiedValues, ModifiersLeaveBySenderByIdOrByIdentity) {
    const auto shared = std::make_shared<FloatModifier>(1, Add);
    speed.AddModifier(&booster, shared);
    speed.AddModifier(&upgrade, *shared, "twin", false);
    speed.AddModifier(&upgrade, FloatModifier(2, Add), "", false);
    speed.AddModifier(this, FloatModifier(4, Add));
    Journal::Take();

    // Goes by the object itself and not by its value: the twin is an equal copy and must stay.
    speed.RemoveModifier(shared);
    EXPECT_THAT(speed.GetModifiers("twin"), SizeIs(1));
    speed.RemoveModifier("twin");
    // The booster's one modifier has already left, so this removes nothing but still announces a
    // change.
    speed.RemoveModifier(&booster);
    speed.RemoveModifier(&upgrade);
    EXPECT_EQ(speed.Value(), 14);
    // Clearing drops the remaining +4 without a "remove" entry, and together with the new start
    // value it adds a single "change".
    speed.ClearModifiers();
    speed.SetStartValue(3);
    EXPECT_THAT(Journal::Take(), ElementsAre("remove +1", "change", "remove +1", "change", "change",
                                             "remove +2", "change", "change"));
    EXPECT_EQ(speed.Value(), 3);
}

TEST_F(ModifiedValues, CopyingModifiersKeepsTheLastOfEachSender) {
    ModifiedValue<float> source;
    source.AddModifier(&upgrade, FloatModifier(1, Add), "", false);
    source.AddModifier(&upgrade, FloatModifier(2, Add), "", false);
    // Both source modifiers share a sender. Copying replaces rather than stacks, so the second
    // pushes out the first.
    speed.AddModifiers(source);
    // Copying from itself must leave that one modifier in place, although the list being read is
    // also the one being written.
    speed.AddModifiers(speed);
    EXPECT_THAT(speed.GetAllModifiers(), ElementsAre(source.GetAllModifiers().back()));
}

TEST_F(ModifiedValues, AreSetInSceneDataAndInheritedByCopies) {
    Register<Tuned>();
    const auto tuned = Spawn(R"(
components:
  Tuned:
    speed: 2.5
    count: {StartValue: 3}
    boost: {_numericAction: Multiply, _valueModifier: 2}
    bonus: {_numericAction: Sub}
)")
                           .FindOwn<Tuned>();
    tuned->speed.AddModifier(this, tuned->boost);
    // The bonus names an action but no value, and 3 becomes 2, so the value defaults to 1.
    tuned->count.AddModifier(this, tuned->bonus);
    EXPECT_EQ(tuned->speed.Value(), 5);
    EXPECT_EQ(tuned->count.Value(), 2);
    // The copy takes over the start value but not the modifiers added at run time.
    EXPECT_EQ(Instantiate(*tuned).speed.Value(), 2.5f);
    // Equality of modifiers allows a small difference: 0.005 passes and 0.02 does not.
    EXPECT_EQ(tuned->boost, FloatModifier(2.005f, Multiply));
    EXPECT_NE(tuned->boost, FloatModifier(2.02f, Multiply));
}

TEST_F(ModifiedValues, ABuffEndsByItselfAndASecondOneRestartsIt) {
    const auto twice = std::make_shared<FloatModifier>(2, Multiply);
    const auto buff = speed.buffModule().ApplyBuff(&booster, 2, twice);
    buff->onComplete.On([] { Journal::Write("complete"); });
    Run(1.5f);
    // Applying it again for the same sender returns the running buff and restarts it with the new
    // duration. The end moves from 2 seconds to 1.5 + 1 = 2.5, so at 2.4 the value is still
    // doubled and at 2.6 it is back. The modifier is not added a second time.
    EXPECT_EQ(speed.buffModule().ApplyBuff(&booster, 1, twice), buff);
    Run(0.9f);
    EXPECT_EQ(speed.Value(), 20);

    Run(0.2f);
    EXPECT_EQ(speed.Value(), 10);
    EXPECT_THAT(Journal::Take(), ElementsAre("add +100", "change", "remove +100", "change", "complete"));
    // The test holds the last pointer, so the module has let go of the finished buff.
    EXPECT_EQ(buff.use_count(), 1);
}

TEST_F(ModifiedValues, DisposingLeavesARunningBuffApplied) {
    speed.buffModule().ApplyBuff(&booster, 1, std::make_shared<FloatModifier>(2, Multiply));
    // Disposing also stops the buff's countdown: after 2 seconds its one-second modifier still
    // applies.
    speed.Dispose();
    Run(2);
    EXPECT_EQ(speed.Value(), 20);
}

}  // namespace
}  // namespace core
