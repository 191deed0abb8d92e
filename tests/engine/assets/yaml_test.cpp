#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/assets/data.hpp"
#include "support/allocations.hpp"
#include "support/engine_test.hpp"

namespace {

using namespace engine;
using testing::StrEq;
using testing::ThrowsMessage;

/// A node as "key@line text", with a list's items in [] and a map's entries in {}.
std::string Dump(const DataNode& node) {
    const std::string place = fmt::format("{}@{}", node.key, node.line);
    if (node.kind != DataNode::Kind::List && node.kind != DataNode::Kind::Map) return place + " " + node.text;
    std::vector<std::string> children;
    for (const DataNode& child : node.children) children.push_back(Dump(child));
    const bool list = node.kind == DataNode::Kind::List;
    return fmt::format("{}{}{}{}", place, list ? '[' : '{', fmt::join(children, " "), list ? ']' : '}');
}

TEST(Yaml, AnAliasRepeatsWhatItsAnchorMarkedAsItWasWritten) {
    const std::string file = "aliases.yaml";
    const std::pair<std::string, std::string> cases[] = {
        // Anchors inside anchors, and an anchor's list that a map gave its key.
        {"base: &base {price: 5, tags: &tags [red, blue]}\ncopy: *base\nmore: *tags",
         "@1{base@1{price@1 5 tags@1[tags@1 red tags@1 blue]} copy@2{price@1 5 tags@1[tags@1 red tags@1 "
         "blue]} "
         "more@3[more@1 red more@1 blue]}"},
        // Named while the list that holds the anchor is still open, and after.
        {"list: [&one 1, *one, &pair [x, y], *pair]\ndeep:\n  - - &inner [a]\n    - *inner\n  - *inner",
         "@1{list@1[list@1 1 list@1 1 list@1[list@1 x list@1 y] list@1[list@1 x list@1 y]] "
         "deep@2[deep@3[deep@3[deep@3 a] deep@3[deep@3 a]] deep@3[deep@3 a]]}"},
        // A key, and a value written on the line below its key.
        {"&name label: Sign\nagain: *name\nsize:\n  &size [1]\nsizes: [*size]",
         "@1{label@1 Sign again@2 label size@3[size@4 1] sizes@5[sizes@4[sizes@4 1]]}"},
        // Taken out of the map that gave it a key.
        {"- {a: &x [1, 2]}\n- *x", "@1[@1{a@1[a@1 1 a@1 2]} @1[@1 1 @1 2]]"},
    };
    for (const auto& [yaml, dumped] : cases) EXPECT_EQ(Dump(DataNode::Parse(yaml, file)), dumped) << yaml;
}

TEST(Yaml, AnchorsThatNoAliasNamesCopyNothing) {
    if (!support::countsAllocations) GTEST_SKIP() << "allocations are counted only with AddressSanitizer";
    // 100 maps nested around 1,000 others: copied at each anchor, those would be 100,000.
    constexpr int depth = 100;
    const auto allocations = [](bool anchored) {
        std::string yaml;
        for (int level = 0; level < depth; ++level)
            yaml += anchored ? fmt::format("{{a{0}: &a{0} ", level) : fmt::format("{{a{}: ", level);
        yaml += fmt::format("[{}]", fmt::join(std::vector<std::string>(1'000, "{x: 1}"), ", "));
        yaml += std::string(depth, '}');
        const std::string file = "nested.yaml";
        const int before = support::Allocations();
        DataNode::Parse(yaml, file);
        return support::Allocations() - before;
    };
    const int plain = allocations(false);
    ASSERT_GT(plain, 1'000) << "the counter is deaf";
    // An anchor's name and its place.
    EXPECT_LT(allocations(true) - plain, 10 * depth);
}

TEST(Yaml, AKeyGivenTwiceIsRefusedAtItsSecondLineInAMapOfAnySize) {
    const std::string file = "keys.yaml";
    const std::pair<int, int> cases[] = {{3, 1}, {16, 15}, {17, 0}, {17, 16}, {2'000, 0}, {2'000, 1'999}};
    for (const auto& [keys, repeated] : cases) {
        std::string yaml;
        for (int key = 0; key < keys; ++key) yaml += fmt::format("key{}: {}\n", key, key);
        yaml += fmt::format("key{}: again\n", repeated);
        EXPECT_THAT([&] { DataNode::Parse(yaml, file); },
                    ThrowsMessage<DataError>(
                        StrEq(fmt::format("keys.yaml:{}: key{}: is given twice", keys + 1, repeated))));
    }

    // Each map has keys of its own.
    std::string maps;
    for (int map = 0; map < 40; ++map)
        maps += fmt::format("map{}: {{{}}}\n", map,
                            fmt::join(std::views::iota(0, 20) | std::views::transform([](int key) {
                                          return fmt::format("k{}: 1", key);
                                      }),
                                      ", "));
    EXPECT_EQ(DataNode::Parse(maps, file).children.size(), 40);
}

}  // namespace
