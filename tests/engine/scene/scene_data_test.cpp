/*
 * Checks how YAML scenes, templates and assets become objects: references, parameters, arithmetic,
 * overrides, copies and the errors for broken input. A small family of component and asset classes
 * describes its fields to the loader, and the fixture registers the components and writes a few
 * templates that use them. Tests add files of their own and load them through LoadScene,
 * LoadTemplate or Load. Tests that try many broken files call Restart before each, so that nothing
 * loaded earlier answers for the next, while files and registered classes remain. Expected
 * messages include line numbers, so the layout of the YAML strings matters.
 */
#include <fmt/format.h>

#include "engine/assets/assets.hpp"
#include "support/engine_test.hpp"

namespace {

using namespace engine;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Finish { Matte, Gloss };

// The argument only selects the overload for its type, its value is not used. The order given here
// is the order in which an error lists the accepted names.
EnumNames<Finish> NamesOf(Finish) {
    return {{"Matte", Finish::Matte}, {"Gloss", Finish::Gloss}};
}

// Recipe and Tin refer to each other, so one must be declared ahead. For the same reason
// Recipe::Describe is defined after Tin.
struct Tin;

struct Recipe : Asset {
    static void Describe(Class<Recipe>& type);

    int price = 0;
    Ref<Tin> tin;
};

struct Coat {
    static void Describe(Class<Coat>& type) {
        type.Field("color", &Coat::color);
        // Required refuses an empty reference as well as a field left out: "on: ~" fails with
        // "must not be empty".
        type.Field("on", &Coat::on).Required();
    }

    Color color;
    Ref<Transform> on;
};

struct Vessel : Component {
    static void Describe(Class<Vessel>& type) {
        // The range is checked when data is loaded, also on the result of arithmetic. Code that
        // sets the member directly is not held to it.
        type.Field("litres", &Vessel::litres).Range(0, 10);
        type.Action("Spill", &Vessel::Spill);
    }

    void Spill() { litres = 0; }

    float litres = 1;
};

struct Tin : Vessel {
    static void Describe(Class<Tin>& type) {
        // Naming the base lets a Tin accept litres and the Spill action in its data.
        type.Base<Vessel>();
        type.Field("finish", &Tin::finish);
        type.Field("recipe", &Tin::recipe);
        type.Field("next", &Tin::next);
        type.Field("coats", &Tin::coats);
        type.Field("onOpen", &Tin::onOpen);
        type.Field("label", &Tin::label);
    }

    Finish finish = Finish::Matte;
    Ref<Recipe> recipe;
    // The type is the base class, so the reference accepts any Vessel, be it a plain one, a Tin or
    // a BigTin.
    Ref<Vessel> next;
    std::vector<Coat> coats;
    Event<> onOpen;
    std::string label;
};

// Has no description of its own, and still must take the fields of Tin and count as one.
struct BigTin : Tin {};

struct Label {
    virtual ~Label() = default;
};

// The second base is neither a component nor described, which tests that bases are found without a
// description.
struct LabelledTin : BigTin, Label {};

void Recipe::Describe(Class<Recipe>& type) {
    type.Field("price", &Recipe::price).Required();
    type.Field("tin", &Recipe::tin);
}

struct SceneData : support::EngineTest {
    SceneData() {
        Register<Vessel, Tin, BigTin>();
        // A parameter given as ~ has an empty default. The names Lid and Lid/Vessel.Spill are
        // looked up from the object that carries the Tin, so every instance is wired to its own
        // lid.
        WriteAsset("templates/tin", R"(
params: {litres: 2, next: ~}
components:
  Tin: {litres: $litres, next: $next, coats: [{color: "#ff000080", on: Lid}], onOpen: Lid/Vessel.Spill}
children:
  - {name: Lid, components: {Vessel: }})");
        WriteAsset("templates/coat", "params: {surface: ~}\ncomponents: {Tin: {coats: [{on: $surface}]}}");
        // The rack hands its surface on to another template. If nobody gives one, the error must
        // name the file that placed the rack, not the rack itself.
        WriteAsset("templates/rack", R"(params: {surface: ~, rows: ~}
children: [{position: [0, $rows * 2, 0], template: templates/coat, with: {surface: $surface}}])");
        WriteAsset("templates/shelf",
                   "params: {model: ~}\ncomponents: {MeshRenderer: {mesh: {mesh: $model, at: [0, 1, 0]}}}");
    }
};

TEST(Classes, AClassKnowsEachOfItsBasesWhetherTheyDescribeThemselvesOrNot) {
    const ClassInfo& type = ClassOf<LabelledTin>();
    EXPECT_TRUE(IsA<LabelledTin>(type));
    EXPECT_TRUE(IsA<BigTin>(type));
    EXPECT_TRUE(IsA<Vessel>(type));
    EXPECT_TRUE(IsA<Component>(type));
    EXPECT_TRUE(IsA<Label>(type));
    EXPECT_FALSE(IsA<Recipe>(type));
    // The relation runs one way: a BigTin is a Tin, but a Tin is no BigTin.
    EXPECT_FALSE(IsA<BigTin>(ClassOf<Tin>()));
}

TEST_F(SceneData, NestedTemplatesTakeParametersAndOverridesEachInItsOwnScope) {
    // Replaces the fixture's shelf. Left receives a reference from outside through $neighbour,
    // while Right refers to its sibling by a path that starts at Right itself.
    WriteAsset("templates/shelf", R"(
params: {neighbour: ~}
children:
  - {name: Left, template: templates/tin, with: {litres: 3, next: $neighbour}, set: {Tin: {finish: Gloss}}}
  - {name: Right, template: templates/tin, set: {Tin: {next: ../Left}}})");
    // Bucket is a name in the scene, so it must be looked up there, although it is used two
    // templates further down. The keys under set are paths from the shelf, ending in a component
    // or in an object.
    LoadScene(R"(
children:
  - name: Shelf
    template: templates/shelf
    with: {neighbour: Bucket}
    set:
      Right/Tin: {litres: 7}
      Right/Lid: {position: [0, 4, 0], active: false}
  - {name: Bucket, components: {BigTin: {litres: 9}}})");

    const Tin& left = Get<Tin>("Shelf/Left");
    const Tin& right = Get<Tin>("Shelf/Right");
    EXPECT_EQ(left.litres, 3);
    EXPECT_EQ(left.finish, Finish::Gloss);
    // Bucket carries a BigTin, which is found for a reference that asks for a Vessel.
    EXPECT_EQ(left.next->litres, 9);
    // The scene sets 7 on the component itself, which wins over the template's default of 2.
    EXPECT_EQ(right.litres, 7);
    EXPECT_EQ(right.next.get(), &left);
    // Only the right lid was raised. The left coat still sits at 0, so the two instances do not
    // share a lid.
    EXPECT_EQ(right.coats[0].on->position().y, 4);
    EXPECT_EQ(left.coats[0].on->position().y, 0);
    EXPECT_NEAR(left.coats[0].color.a, 0.5f, 0.01f);
    EXPECT_FALSE(At("Shelf/Right/Lid").isSwitchedOn());
}

TEST_F(SceneData, ACopyRefersToItsOwnPartsAndToTheSameOutsiders) {
    LoadScene(R"(
children:
  - {name: Original, template: templates/tin, with: {next: Bucket}}
  - {name: Bucket, position: [1, 0, 0], components: {Vessel: }})");
    // The position given is in the world. Its parent stands at x = 1, so the copy's local x
    // becomes -1.
    Tin& copy = Instantiate(Get<Tin>("Original"), {.parent = At("Bucket").transform(), .position = Vec3(0)});

    EXPECT_EQ(copy.transform().localPosition().x, -1);
    EXPECT_EQ(copy.next, &Get<Vessel>("Bucket"));
    // A reference to a part of the original is turned to the same part of the copy, whereas Bucket
    // lies outside the original and stays as it was.
    EXPECT_EQ(copy.coats[0].on, &At("Bucket/Original/Lid").transform());
    // The event's listener must be turned to the copy as well: the copied lid is emptied and the
    // original's keeps its default of 1.
    copy.onOpen.Invoke();
    EXPECT_EQ(Get<Vessel>("Bucket/Original/Lid").litres, 0);
    EXPECT_EQ(Get<Vessel>("Original/Lid").litres, 1);
}

TEST_F(SceneData, AssetsAndTemplatesMayReferToEachOtherInACircle) {
    // The recipe names a template whose Tin names the recipe again. Loading must end, and both
    // ends must meet in the same objects.
    WriteAsset("recipes", "Red: {price: 5, tin: templates/red}");
    WriteAsset("templates/red", "components: {Tin: {recipe: recipes#Red, next: templates/tin#Lid}}");

    const Recipe& red = assets().Load<Recipe>("recipes#Red");
    EXPECT_EQ(red.assetName(), "Red");
    EXPECT_EQ(red.tin->recipe.get(), &red);
    // A template's objects exist so that others can refer to them, but they do not work as part of
    // a scene.
    EXPECT_FALSE(red.tin->next->isWorking());
    // A copied object shares the assets it refers to and does not duplicate them.
    EXPECT_EQ(Instantiate(*red.tin).recipe.get(), &red);
    // Find answers empty for an asset that does not exist, where loading a missing one is an
    // error.
    EXPECT_FALSE(assets().Find<Recipe>("Settings/Recipe"));
}

TEST_F(SceneData, ANumberMayBeWorkedOutFromParametersAsArithmeticReads) {
    // The default of half depends on rows and must follow the rows given to an instance. With rows
    // = 4 it is -2, and z is (1.5 - 4) / -2 = 1.25.
    WriteAsset("templates/row", R"(
params: {rows: 3, depth: 2, half: 0 - $rows / 2}
components:
  Tin: {litres: $rows * 2 + 1}
children:
  - {name: Lid, position: [$half, $rows + 1 * -0.5, (1.5 - $rows) / -$depth], components: {Vessel: {litres: $rows / 4}}})");
    LoadScene(R"(
children:
  - {name: Short, template: templates/row}
  - {name: Long, template: templates/row, with: {rows: 4}}
  - {name: Single, template: templates/row, with: {rows: 8 / 4 - 1}})");

    EXPECT_EQ(Get<Tin>("Short").litres, 7);
    EXPECT_EQ(Get<Tin>("Long").litres, 9);
    EXPECT_EQ(Get<Tin>("Single").litres, 3);
    EXPECT_EQ(Get<Vessel>("Short/Lid").litres, 0.75f);
    EXPECT_EQ(At("Long/Lid").transform().localPosition(), Vec3(-2, 3.5f, 1.25f));  // 4 + (1 * -0.5)

    // With rows = 19 and front = -4.4, the sums cover precedence, a sign before a number or a
    // parenthesis, and exponents. Equal operators work from the left: 10 - 4 - 3 is 3, not 9, and
    // 8 / 4 / 2 is 1, not 4.
    const std::pair<std::string, float> sums[] = {
        {"0 - 4.5", -4.5f}, {"4.5 / ($rows - 10)", 0.5f},
        {"2 + 3 * 4", 14},  {"(2 + 3) * 4", 20},
        {"10 - 4 - 3", 3},  {"8 / 4 / 2", 1},
        {"2 * -3", -6},     {"-(1 - 4) * 2", 6},
        {"-$rows + 20", 1}, {"(1.6 - $front) / 10", 0.6f},
        {"1.5e1/3", 5},     {"-4.5", -4.5f},
        {"$rows", 19},
    };
    for (int row = 0; const auto& [sum, value] : sums) {
        const std::string file = fmt::format("sum{}", row++);
        WriteAsset(file, "params: {rows: 19, front: -4.4}\nname: Sum\nposition: [" + sum + ", 0, 0]");
        EXPECT_FLOAT_EQ(assets().LoadTemplate(file).transform().localPosition().x, value) << sum;
    }

    // With rows = 3 the range still applies to results: $rows * 4 is 12, above 10, and 9 - $rows *
    // 4 is -3, below 0. 1e38 * 10 is more than a float can hold, and 3 - $rows makes a divisor of
    // zero.
    const std::pair<std::string, std::string> broken[] = {
        {"$rows ^ 2", "expected arithmetic of numbers and parameters"},
        {"$rows * two", "expected arithmetic of numbers and parameters"},
        {"($rows + 1", "expected arithmetic of numbers and parameters"},
        {"0 - ", "expected arithmetic of numbers and parameters"},
        {"4.5 / (3 - $rows",
         "expected arithmetic of numbers and parameters, such as $rows * 2.6 + 0.4 or "
         "(1.6 - $front) / 10, not \"4.5 / (3 - $rows\""},
        {"2 (3)", "expected arithmetic of numbers and parameters"},
        {"1 - inf", "expected arithmetic of numbers and parameters"},
        {"1 + $", "expected arithmetic of numbers and parameters"},
        {"1e38 * 10", "\"1e38 * 10\" works out to a number too large"},
        {"$rows * 4", "must be at most 10"},
        {"9 - $rows * 4", "must be at least 0"},
        {"$rows / (3 - $rows)", "divides by zero"},
        {"1 / (3 - $rows)", "divides by zero"},
        {"$depth + 1", "this file has no parameter depth"},
        {"1 + $depth", "this file has no parameter depth"},
    };
    for (const auto& [litres, message] : broken) {
        Restart();
        // The component stands on the third line, which the expected message names.
        WriteAsset("broken", "params: {rows: 3}\nname: Broken\ncomponents: {Tin: {litres: " + litres + "}}");
        EXPECT_THAT([] { assets().LoadTemplate("broken"); },
                    ThrowsMessage<DataError>(HasSubstr("broken.yaml:3: litres: " + message)));
    }
}

TEST_F(SceneData, AParameterMaySeeEveryOtherOfItsFileInAnyOrder) {
    // Parameters refer to others written before and after them. With rows = 3, half is 1.5 and
    // twice is 6 by way of double, so litres is 7.5.
    WriteAsset("templates/row", R"(
params:
  half: $rows / 2
  rows: 3
  twice: $double
  double: $rows * 2
components:
  Tin: {litres: $half + $twice, label: $double})");
    // Here front is 2 * -2 + 1 = -3, so Given gets rows = -3 + 4 = 1 and litres 0.5 + 2 = 2.5.
    // Passed gets rows = 2 and litres 1 + 4 = 5.
    WriteAsset("templates/rows", R"(
params: {front: $count * -2 + 1, count: 2}
children:
  - {name: Given, template: templates/row, with: {rows: $front + $count * 2}}
  - {name: Passed, template: templates/row, with: {rows: $count}})");

    EXPECT_EQ(assets().LoadTemplate("templates/row").FindOwn<Tin>()->litres, 7.5f);
    SceneObject& rows = assets().LoadTemplate("templates/rows");
    EXPECT_EQ(rows.Find("Given")->FindOwn<Tin>()->litres, 2.5f);
    EXPECT_EQ(rows.Find("Passed")->FindOwn<Tin>()->litres, 5);
    // A text reads what the parameter stands for as written.
    EXPECT_EQ(rows.Find("Passed")->FindOwn<Tin>()->label, "$rows * 2");
}

TEST_F(SceneData, AParameterThatComesBackToItselfIsRefusedAtItsLine) {
    // The chain is no circle, but it is longer than the 64 steps allowed. It must be refused for
    // its depth before its end is reached, where p80 is not even defined.
    std::string chain = "  front: $p0\n";
    for (int link = 0; link < 80; ++link) chain += fmt::format("  p{}: $p{} + 1\n", link, link + 1);
    const std::pair<std::string, std::string> cases[] = {
        {"  front: 2.6 - $front * 2.6", "broken.yaml:3: front refers to itself: front = 2.6 - $front * 2.6"},
        {"  front: $front * -2.6 + 2.6",
         "broken.yaml:3: front refers to itself: front = $front * -2.6 + 2.6"},
        {"  front: $front", "broken.yaml:3: front refers to itself: front = $front"},
        {"  rows: 3\n  a: 1 + $b\n  b: 1 + $a\n  front: $rows + $a",
         "broken.yaml:4: a and b refer to each other: a = 1 + $b, b = 1 + $a"},
        {"  front: $b\n  b: $front",
         "broken.yaml:3: front and b refer to each other: front = $b, b = $front"},
        {"  b: $c + 1\n  front: $b\n  c: (2 - $front) / 2",
         "broken.yaml:3: b, c and front refer to each other: b = $c + 1, c = (2 - $front) / 2, front = $b"},
        {"  front: " + std::string(100'000, '(') + "1" + std::string(100'000, ')'),
         "broken.yaml:3: front: nests more than 64 parentheses and minus signs"},
        {"  front: " + std::string(100'000, '-') + "1", "broken.yaml:3: front: nests more than 64"},
        {chain, "parameters lead from one to the next more than 64 deep"},
    };
    for (const auto& [params, message] : cases) {
        Restart();
        WriteAsset("broken", "name: Broken\nparams:\n" + params + "\ncomponents: {Tin: {litres: $front}}");
        EXPECT_THAT([] { assets().LoadTemplate("broken"); }, ThrowsMessage<DataError>(HasSubstr(message)));
    }

    // Refused where it is written, whichever file asks for its number.
    Restart();
    // The number is asked for in templates/row, but the circle is written in the file that passes
    // front on.
    WriteAsset("templates/row", "params: {rows: ~}\ncomponents: {Tin: {litres: $rows}}");
    WriteAsset("broken", R"(params:
  front: 1 - $front
children: [{template: templates/row, with: {rows: $front}}])");
    EXPECT_THAT(
        [] { assets().LoadTemplate("broken"); },
        ThrowsMessage<DataError>(HasSubstr("broken.yaml:2: front refers to itself: front = 1 - $front")));
}

TEST_F(SceneData, AParameterThatNamesNothingOrComesBackToItselfIsRefusedThoughNothingUsesIt) {
    // Nothing in this template uses size, so a bad value given for it would show up only if given
    // values are checked too.
    WriteAsset("templates/spare", "params: {size: 1}\nname: Spare");
    const std::pair<std::string, std::string> cases[] = {
        {"params: {a: $nothing}", "broken.yaml:2: a: this file has no parameter nothing"},
        {"params: {a: 1 + $nothing}", "broken.yaml:2: a: this file has no parameter nothing"},
        {"params:\n  rows: 2\n  box: [$rows, ($nothing - 1) * 2]",
         "broken.yaml:4: box: this file has no parameter nothing"},
        {"params: {b: 2 - $b * 2}", "broken.yaml:2: b refers to itself: b = 2 - $b * 2"},
        {"params:\n  a: $b\n  b: $a + 1", "broken.yaml:3: a and b refer to each other: a = $b, b = $a + 1"},
        {"params:\n  c: $a * 2\n  a: 1 + $b\n  b: $c",
         "broken.yaml:3: c, a and b refer to each other: c = $a * 2, a = 1 + $b, b = $c"},
        {"children: [{template: templates/spare, with: {size: 1 + $nothing}}]",
         "broken.yaml:2: size: this file has no parameter nothing"},
    };
    for (const auto& [yaml, message] : cases) {
        Restart();
        WriteAsset("broken", "name: Broken\n" + yaml);
        EXPECT_THAT([] { assets().LoadTemplate("broken"); }, ThrowsMessage<DataError>(HasSubstr(message)));
    }

    // A text that is no arithmetic names no parameter.
    WriteAsset("texts", R"(params: {rows: 2, label: $rows of tiles, title: "Win $5 now", sum: $rows + 1}
name: Texts)");
    EXPECT_EQ(assets().LoadTemplate("texts").name(), "Texts");
}

TEST_F(SceneData, AFailureNamesWhereTheParametersOfItsNumbersAreGiven) {
    // The depth of the box is $front * -1 + 3, which is -1 for front = 4. The width of 2 is valid,
    // but the message lists where each parameter of the field was given, since it cannot tell
    // which one to change.
    WriteAsset("templates/floor", R"(params: {front: ~, width: 2}
components: {MeshRenderer: {mesh: {box: [$width, 0.2, $front * -1 + 3]}}})");
    const std::pair<std::string, std::string> cases[] = {
        {"with: {front: 4}",
         "templates/floor.yaml:2: box: a size must be above 0 (given as width in templates/floor.yaml:1) "
         "(given "
         "as front in broken.yaml:3)"},
        {"with: {front: $edge}",
         "box: a size must be above 0 (given as width in templates/floor.yaml:1) (given "
         "as edge in broken.yaml:1)"},
        {"with: {front: $edge + 1, width: -1}",
         "(given as width in broken.yaml:3) (given as front in broken.yaml:3)"},
    };
    for (const auto& [with, message] : cases) {
        Restart();
        WriteAsset("broken", "params: {edge: 4}\nname: Broken\n" + with + "\ntemplate: templates/floor");
        EXPECT_THAT([] { assets().LoadTemplate("broken"); }, ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

TEST_F(SceneData, ATextThatHoldsAMinusOrASlashStaysAsWritten) {
    // The field is a text, so even "4 - 2" and "$rows + 1" stay as written and are not worked out.
    // Arithmetic belongs to fields that expect a number.
    const std::string labels[] = {"Lighthouse Harbour - night",
                                  "levels/meadow/level",
                                  "4 - 2",
                                  "(1 + 2)",
                                  "$rows + 1",
                                  "($rows - 1) / 2"};
    for (int row = 0; const std::string& label : labels) {
        const std::string file = fmt::format("label{}", row++);
        WriteAsset(file, "params: {rows: 3}\nname: Labelled\ncomponents: {Tin: {label: " + label + "}}");
        EXPECT_EQ(assets().LoadTemplate(file).FindOwn<Tin>()->label, label);
    }
}

TEST_F(SceneData, BrokenDataNamesFileLineAndField) {
    // Each case is the second line of a file, and its message must follow directly after
    // "broken.yaml:2: ". When a template lacks a parameter, the file that placed it is named first
    // and the place inside the template follows in parentheses. Columns count characters, not
    // bytes: in the comment with two accented letters the bad byte is at column 7, though nine
    // bytes in. Cases with a NUL are std::string literals, because a plain C string would end at
    // it.
    const std::pair<std::string, std::string> cases[] = {
        {"components: {Can: }", "Can: there is no such component class"},
        {"components: {Tin: {liters: 1}}", "liters: Tin has no such field"},
        {"components: {Tin: {litres: lots}}", "litres: expected a number, not \"lots\""},
        {"components: {Tin: {litres: nan}}", "litres: expected a number"},
        {"components: {Tin: {litres: 11}}", "litres: must be at most 10"},
        {"components: {Tin: {finish: Satin}}", "finish: expected one of Matte, Gloss"},
        {"components: {Tin: {next: Nobody}}", "next: there is no object \"Nobody\""},
        {"components: {Tin: {next: templates/none}}", "next: there is no template templates/none.yaml"},
        {"components: {Tin: {next: /}, Tin: }", "Tin: is given twice"},
        {"components: {Tin: {recipe: ../secret}}", "recipe: there is no ../secret.yaml"},
        {"components: {Tin: {recipe: {price: 1.5}}}", "price: expected a whole number"},
        {"components: {Tin: {recipe: {tin: .}}}", "recipe: price is required"},
        {"components: {Tin: {coats: [{on: ~}]}}", "on: must not be empty"},
        {"components: {Tin: {onOpen: Tin.Shake}}", "onOpen: Tin has no action Shake"},
        {"position: [1, 2]", "position: expected 3 numbers"},
        {"position: $where", "position: this file has no parameter where"},
        {"layer: Attic", "layer: Settings/Layers.yaml has no layer \"Attic\""},
        {"colour: red", "colour: an object has no such property"},
        {"template: templates/tin#Lid", "template: must be a whole file"},
        {"children: [{template: broken}]", "template: broken contains itself"},
        {"children: [{template: templates/tin, with: {size: 1}}]",
         "size: templates/tin has no such parameter"},
        {"set: {Lid/Tin: {litres: 1}}", "Lid/Tin: Broken has no such object or component"},
        {"children: &loop [*loop]", "an alias cannot stand inside its anchor"},
        {"scale: 1: 2", "a ':' where no value may start"},
        {"position: [1, 2\nscale: 1", "this '[' is never closed with ']'"},
        {"components: {Tin: {litres: 1}\nscale: 1", "this '{' is never closed with '}'"},
        {"position: @1", "a character that cannot start a value"},
        {"children: " + std::string(600, '[') + std::string(600, ']'), "lists and maps nest here deeper"},
        {"children: [{template: templates/coat}]",
         "surface is missing: templates/coat has no default for it (templates/coat.yaml:2: on: must not be "
         "empty)"},
        {"children: [{template: templates/rack, with: {rows: 1}}]",
         "surface is missing: templates/rack has no default for it (templates/coat.yaml:2: on: must not be "
         "empty)"},
        {"children: [{template: templates/rack, with: {surface: /}}]",
         "rows is missing: templates/rack has no default for it (templates/rack.yaml:1: rows: expected a "
         "number)"},
        {"children: [{template: templates/shelf}]",
         "model is missing: templates/shelf has no default for it (templates/shelf.yaml:2: mesh: names no "
         "mesh)"},
        {"children: [{name: Harb\xe4or}]", "the text is not UTF-8 at column 23 (byte 0xe4)"},
        {"children: [{name: \xc0\xaf}]", "the text is not UTF-8 at column 19 (byte 0xc0)"},
        {"children: [{name: \xed\xa0\x80}]", "the text is not UTF-8 at column 19 (byte 0xed)"},
        {"children: [{name: \xf4\x90\x80\x80}]", "the text is not UTF-8 at column 19 (byte 0xf4)"},
        {"children: [{name: \xe2\x82\xac\x80}]", "the text is not UTF-8 at column 20 (byte 0x80)"},
        {"# \xc3\xa9t\xc3\xa9 \xc3", "the text is not UTF-8 at column 7 (byte 0xc3)"},
        {"children: [{name: Harb\0or}]"s, "a NUL byte at column 23, which a YAML file may not hold"},
        {"scale: 1\0"s, "a NUL byte at column 9, which a YAML file may not hold"},
        {"children: [{name: \"Bell\a\"}]", "the control character 0x07 at column 24, which a YAML file"},
        {"# caf\xc3\xa9\x7f", "the control character 0x7f at column 7"},
    };
    for (const auto& [line, message] : cases) {
        // Every case writes the same file name, so without a restart an earlier load could answer
        // for the next case.
        Restart();
        WriteAsset("broken", "name: Broken\n" + line);
        const auto load = [] { assets().LoadTemplate("broken"); };
        EXPECT_THAT(load, ThrowsMessage<DataError>(HasSubstr("broken.yaml:2: " + message)));
        // The second load must fail like the first. A template left behind half built would be
        // found here and returned as if it were whole.
        EXPECT_THROW(load(), DataError) << "half of it stayed loaded: " << line;
    }
}

TEST_F(SceneData, AliasesThatRepeatTooMuchAreRefusedAtTheirFileBeforeTheyGrow) {
    // Five short lines that ask for 111,110 values; four more would ask for a billion.
    std::string bomb = "params:\n  a0: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
    for (int level = 1; level < 5; ++level)
        bomb += fmt::format("  a{}: &a{} [{}]\n", level, level,
                            fmt::join(std::vector(10, fmt::format("*a{}", level - 1)), ", "));
    // The first text is the file that holds the aliases, which the error must name. The second
    // case reaches it through templates/placer and must still blame templates/bomb.
    const std::pair<std::string, void (*)()> cases[] = {
        {"templates/bomb", [] { assets().LoadTemplate("templates/bomb"); }},
        {"templates/bomb", [] { assets().LoadTemplate("templates/placer"); }},
        {"scenes/Bomb", [] { assets().LoadScene("scenes/Bomb"); }},
        {"recipes", [] { assets().Load<Recipe>("recipes#Red"); }},
    };
    for (const auto& [file, load] : cases) {
        Restart();
        WriteAsset("templates/placer", "children: [{template: templates/bomb}]");
        // The entry Red gives the recipe case something to ask for. It stands after the line that
        // is refused, so its price is not reached.
        WriteAsset(file, bomb + "Red: {price: 5}");
        EXPECT_THAT(load, ThrowsMessage<DataError>(HasSubstr(
                              file + ".yaml:6: its aliases repeat more than 100000 values in all")));
    }
}

TEST_F(SceneData, FilesThatNestDeeperThanTheStackAllowsAreRefusedAtTheFileThatGoesPast) {
    // The @ stands for the number of the next file, so the links form a chain. Placed templates
    // are refused where link63 places one more, while plain references are refused in link64
    // itself.
    const std::pair<std::string, std::string> cases[] = {
        {"children: [{template: templates/link@}]",
         "templates/link63.yaml:1: template: templates are placed inside "
         "one another more than 64 deep"},
        {"components: {Tin: {next: templates/link@}}",
         "templates/link64.yaml:1: assets and templates refer to one another more than 64 deep"},
    };
    for (const auto& [link, message] : cases) {
        Restart();
        // There are far more files than the 64 levels allowed, so the limit is met long before the
        // chain ends at a file that does not exist.
        for (int index = 0; index < 200; ++index) {
            std::string yaml = link;
            yaml.replace(yaml.find('@'), 1, std::to_string(index + 1));
            WriteAsset(fmt::format("templates/link{}", index), yaml);
        }
        EXPECT_THAT([] { assets().LoadTemplate("templates/link0"); },
                    ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

// The lowest and highest of each length of UTF-8, and those beside the surrogates that it leaves out.
TEST_F(SceneData, TextInEveryScriptLoadsAsWritten) {
    // The comparison is byte for byte, so nothing may be normalised or replaced. U+0080 is
    // included although it is a control character beyond ASCII.
    const std::string name = "Caf\u00e9 \u0080\u07ff \u0800\ud7ff\ue000\uffff \U00010000\U0010ffff";
    WriteAsset("written", "name: " + name);
    EXPECT_EQ(assets().LoadTemplate("written").name(), name);

    // Tabs and the line ends of another system are no control characters to refuse.
    WriteAsset("windows", "name: Tab\tStop\r\nactive: false\t# off\r\n");
    // The tab inside the name is kept, while the carriage return before the line end must not
    // become part of it.
    EXPECT_EQ(assets().LoadTemplate("windows").name(), "Tab\tStop");
}

}  // namespace
