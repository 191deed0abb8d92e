/*
 * Checks the collection helpers where their results are easiest to get wrong: ties, empty input,
 * use of the shared random source, and shared against cloned values. Expected orders are exact, so
 * a change in how ties are settled shows up here.
 */
#include "core/extensions/enumerable_extensions.hpp"

#include <set>

#include "core/core_test.hpp"
#include "core/models/changeable.hpp"

namespace core {
namespace {

using testing::ElementsAre, testing::StrEq, testing::ThrowsMessage;
using namespace IEnumerableExtensions;
using Collections = CoreTest;

TEST_F(Collections, SearchesKeepTheEarliestOfEquals) {
    const std::vector<std::string> words{"ink", "crayon", "pastel", "oil"};
    // "crayon" and "pastel" both have six letters, and "ink" and "oil" three; the first of each
    // pair wins.
    EXPECT_EQ(MaxBy(words, &std::string::size), "crayon");
    EXPECT_EQ(MinBy(words, &std::string::size), "ink");

    std::string found;
    EXPECT_TRUE(Has(
        words, [](const auto& word) { return word.size() == 6; }, found));
    EXPECT_EQ(found, "crayon");
    EXPECT_FALSE(Has(words, &std::string::empty, found));
    // A failed search resets the output to an empty value, so the earlier "crayon" does not
    // linger.
    EXPECT_EQ(found, "");

    EXPECT_THAT([] { MaxBy(std::vector<int>(), std::identity()); },
                ThrowsMessage<std::logic_error>(StrEq("Sequence contains no elements")));
    // The sequence has an item, so the error can only come from the empty selector.
    EXPECT_THAT([] { MinBy(ToEnumerable(1), std::function<int(int)>()); },
                ThrowsMessage<std::invalid_argument>(StrEq("keySelector")));
}

TEST_F(Collections, OrderingByDistanceIsStableBothWays) {
    const auto at = [this](std::string x) {
        return Spawn("{position: [" + x + ", 0, 0], components: {Changeable: }}").FindOwn<Changeable>();
    };
    const auto far = at("9"), right = at("3"), left = at("-1"), near = at("1");
    // Seen from x = 1 the distances are 8, 2, 2 and 0. The tied pair stays as right, left in both
    // directions, so the descending order is not the ascending one reversed.
    const std::vector workers{far, right, left, near};
    EXPECT_THAT(OrderByDistance(workers, {1, 0, 0}), ElementsAre(near, right, left, far));
    EXPECT_THAT(OrderByDistanceDescending(workers, {1, 0, 0}), ElementsAre(far, right, left, near));

    SceneObjectExtensions::SetActive(workers, false);
    ChangeActive(ToEnumerable(&near->sceneObject()), true);
    EXPECT_FALSE(far->sceneObject().isSwitchedOn());
    EXPECT_TRUE(near->sceneObject().isSwitchedOn());
}

TEST_F(Collections, ARandomPickDrawsOnlyWhenThereIsAChoice) {
    // A copy of the shared source, taken before the picks. If picking from none or one drew a
    // number, the next shared draw would differ from the copy's.
    RandomSource untouched = Service<RandomSource>();
    EXPECT_EQ(IEnumerableExtensions::Random(std::vector<int>()), 0);
    EXPECT_EQ(IEnumerableExtensions::Random(std::vector{7}), 7);
    EXPECT_EQ(engine::Random::Range(0, 1'000'000), untouched.Range(0, 1'000'000));

    std::set<int> picked;
    // With three equally likely values, 50 picks miss one of them about five times in a billion
    // runs.
    for (int i = 0; i < 50; ++i) picked.insert(IEnumerableExtensions::Random(std::vector{1, 2, 3}));
    EXPECT_THAT(picked, ElementsAre(1, 2, 3));
}

TEST_F(Collections, ACopySharesItsValuesAndACloneDoesNot) {
    struct Stock {
        std::shared_ptr<Stock> Clone() const { return std::make_shared<Stock>(*this); }
        int amount = 4;
    };
    const std::map<int, std::shared_ptr<Stock>> shelf{{1, std::make_shared<Stock>()}};
    // Both maps are new, but Copy keeps the same pointers while CloneDictionary clones each value.
    // A later change through the shelf therefore reaches only the copy.
    const auto copy = Copy(shelf), clone = CloneDictionary(shelf);
    shelf.at(1)->amount = 0;
    EXPECT_EQ(copy.at(1)->amount, 0);
    EXPECT_EQ(clone.at(1)->amount, 4);
}

}  // namespace
}  // namespace core
