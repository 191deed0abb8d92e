/*
 * Checks how configs are read from data and how values are looked up in a scene. The first tests
 * write YAML assets and load them back as typed objects; the later ones spawn small scenes and ask
 * providers and properties for components.
 */
#include "core/configs/curve_config.hpp"
#include "core/configs/group_data_config.hpp"
#include "core/configs/mono_property.hpp"
#include "core/configs/value_provider.hpp"
#include "core/core_test.hpp"
#include "core/extensions/s_tuple.hpp"
#include "core/extensions/serializable_dictionary.hpp"
#include "core/models/changeable.hpp"
#include "engine/assets/assets.hpp"

namespace core {
namespace {

using testing::ElementsAre, testing::Pair;
using Configs = CoreTest;

struct Prices : GroupDataConfig<int> {
    void ValidateInternal() override { Remove(0); }
};

TEST_F(Configs, AGroupIsAListThatIsValidatedWhenLoaded) {
    WriteAsset("configs/prices", "items: [5, 0, 7, 0]");
    // Loading runs ValidateInternal, whose single Remove(0) drops only the first zero: 5, 0, 7, 0
    // becomes 5, 7, 0. Inserting at 3, just past the end, is allowed and gives 5, 7, 0, 9.
    Prices& prices = assets().Load<Prices>("configs/prices");
    prices.Insert(3, 9);
    prices[0] = 6;
    std::vector<int> copied;
    prices.CopyTo(std::back_inserter(copied));
    EXPECT_THAT(copied, ElementsAre(6, 7, 0, 9));
    // The 5 was overwritten with 6 above, so it is no longer found.
    EXPECT_EQ(prices.IndexOf(5), -1);
    EXPECT_THROW(prices.RemoveAt(4), std::out_of_range);
    EXPECT_THROW(prices.Insert(-1, 1), std::out_of_range);
}

struct Menu : Asset {
    static void Describe(Class<Menu>& type) {
        type.Field("curve", &Menu::curve);
        type.Field("offer", &Menu::offer);
        type.Field("prices", &Menu::prices);
    }

    Ref<CurveConfig> curve;
    STuple<std::string, int, bool> offer;
    SerializableDictionary<std::string, int> prices;
};

TEST_F(Configs, CurvesTuplesAndDictionariesAreReadFromData) {
    WriteAsset("configs/menu", R"(
curve: {curve: {0: 1, 2: 3}}
offer: {Value1: chalk, Value2: 4, Value3: true}
prices: {_tempTuples: [{Key: ink, Value: 1}, {Key: oil, Value: 2}, {Key: ink, Value: 3}]}
)");
    const Menu& menu = assets().Load<Menu>("configs/menu");
    // Halfway between the keys (0, 1) and (2, 3).
    EXPECT_FLOAT_EQ(menu.curve->Evaluate(1), 2);
    EXPECT_EQ(std::tie(menu.offer.Value1, menu.offer.Value2, menu.offer.Value3),
              std::tuple("chalk", 4, true));
    // The key "ink" comes twice in the data, and the later value replaces the earlier one.
    EXPECT_THAT(menu.prices.dictionary(), ElementsAre(Pair("ink", 3), Pair("oil", 2)));
    // Reading an absent key throws and adds no entry.
    EXPECT_THROW(menu.prices["chalk"], std::out_of_range);
}

TEST_F(Configs, AProviderGivesItsValueAndAMissingOneNothing) {
    const auto provider =
        Spawn("components: {TransformProvider: {_transform: .}}").FindOwn<TransformProvider>();
    EXPECT_EQ(ValueOf(provider).get(), &provider->transform());
    EXPECT_EQ(std::any_cast<Ref<Transform>>(provider->valueRaw()), provider->value());
    // A null provider gives the type's zero value, so callers need no check of their own.
    EXPECT_EQ(ValueOf(Ref<IntValueProvider>()), 0);
}

TEST_F(Configs, APropertySearchesUntilItFindsButAListOnlyOnce) {
    Spawn("{name: Top, children: [{name: Below, components: {Changeable: }}]}");
    const auto top = [this]() -> SceneObject& { return At("Top"); };
    MonoProperty<Changeable> own(top), nearest(top);
    // A miss is not remembered: the same property finds the component once it has been added
    // further down.
    EXPECT_FALSE(own.value());
    const Ref<Changeable> below = nearest.GetFromChild().value();

    const Ref<Changeable> added = MonoProperty<Changeable>(top).GetOrAdd().value();
    EXPECT_EQ(own.value().get(), &Get<Changeable>("Top"));
    // A hit is remembered: this stays with the child, although the parent now has a component of
    // its own.
    EXPECT_EQ(nearest.value().get(), &Get<Changeable>("Top/Below"));

    ListMonoProperty<Changeable> all(top);
    all.GetFromChild().value();
    At("Top").AddComponent<Changeable>();
    // The list was filled before the second component was added, so that one is absent. The first
    // appears twice because the object's own components are joined with those of the child search,
    // which starts at the object itself, and duplicates stay.
    EXPECT_THAT(all.value(), ElementsAre(added, added, below));
}

}  // namespace
}  // namespace core
