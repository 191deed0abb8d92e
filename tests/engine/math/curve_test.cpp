/*
 * Reads curves and gradients from short YAML texts and checks their values at chosen times,
 * between keys, on them and beyond the ends. Broken keys must raise an error that tells what is
 * wrong.
 */
#include "engine/math/curve.hpp"

#include "engine/math/gradient.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

template <class T>
T Parse(const std::string& yaml) {
    static const std::string file = "keys.yaml";
    return Data(DataNode::Parse("keys: " + yaml, file)).Find("keys")->As<T>();
}

TEST(Curve, IsReadInEveryForm) {
    // List keys are spread evenly from 0 to 1. [0, 1, 0] gives 0.625 at 0.25, where a straight
    // line gives 0.5. The linear curve falls from 1 at 0.2 to 0 at 1, so 0.8 gives 0.25.
    const std::tuple<const char*, float, float> cases[] = {
        {"3", 0.7f, 3},
        {"[2, 4]", 0.25f, 2.5f},
        {"[2, 4]", -1, 2},
        {"[2, 4]", 9, 4},
        {"[0, 1, 0]", 0.25f, 0.625f},
        {"{0: 0, 0.2: 1, 1: 0}", 0.2f, 1},
        {"{0: 0, 0.2: 1, 1: 0, linear: true}", 0.8f, 0.25f}};
    for (const auto& [yaml, time, value] : cases)
        EXPECT_NEAR(Parse<Curve>(yaml).Evaluate(time), value, 1e-5f) << yaml;
}

TEST(Curve, NeverOvershootsItsKeys) {
    const Curve curve{{0, 0}, {0.05f, 0.9f}, {0.6f, 1}, {0.7f, 1}, {1, 0}};
    for (float time = 0; time < 1; time += 0.002f)
        EXPECT_THAT(curve.Evaluate(time), testing::AllOf(testing::Ge(0), testing::Le(1))) << time;
}

TEST(Curve, RefusesBrokenKeys) {
    const std::pair<const char*, const char*> cases[] = {
        {"{1: 0, 0.5: 1}", "keys.yaml:1: 0.5: must be above"},
        {"{soon: 1}", "expected a number before the colon"},
        {"[]", "needs at least one key"}};
    for (const auto& broken : cases)
        EXPECT_THAT([&] { Parse<Curve>(broken.first); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(broken.second)));
}

TEST(Gradient, BlendsOrBandsItsColoursAndFadesThemByItsAlphaKeys) {
    auto blend = Parse<Gradient>(R"(["#ff0000", "#0000ff"])");
    // Each alpha key is an alpha and then its time: 1 at 0 and 0 at 0.5, so 0.25 gives 0.5.
    blend.alphaKeys = {{1, 0}, {0, 0.5f}};
    EXPECT_EQ(blend.Evaluate(0.25f), (Color{0.75f, 0, 0.25f, 0.5f}));

    const auto bands = Parse<Gradient>(R"({0.5: "#ff0000", 1: "#000000", fixed: true})");
    // A fixed colour holds up to and including its own time.
    EXPECT_EQ(bands.Evaluate(0.5f), Colors::red);
    EXPECT_EQ(bands.Evaluate(0.51f), Colors::black);
}

}  // namespace
}  // namespace engine
