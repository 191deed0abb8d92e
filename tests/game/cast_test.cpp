/*
 * Puts the game's character and item templates on a small stage and checks how they move, dress,
 * animate and return to their pool. The fixture links the real assets but supplies its own scene,
 * with the systems that input, movement and items need. The tests then let time pass and compare
 * transforms and animator values with what the motion should give.
 */
#include <set>

#include "engine/animation/animator.hpp"
#include "engine/render/renderer.hpp"
#include "game/characters/character_movement.hpp"
#include "game/classes.hpp"
#include "game/items/item_config.hpp"
#include "game/items/items_pool.hpp"
#include "support/engine_test.hpp"
#include "support/near.hpp"
#include "support/pointer.hpp"

namespace game {
namespace {

using support::IsNear;

/// The game's own character and item templates, on an empty stage that is turned like a level.
class CastTest : public support::EngineTest {
protected:
    CastTest() : EngineTest(game::RegisterClasses) {
        // The scenes folder is left out, so the test's own scene is used with the real templates
        // and configurations. The links must be in place before Restart.
        for (const auto& folder : std::filesystem::directory_iterator(support::SourceFolder() / "assets"))
            if (folder.path().filename() != "scenes")
                std::filesystem::create_symlink(folder, assetsFolder.path() / folder.path().filename());
        Restart();
        LoadScene(R"(
children:
  - {name: Lasting, components: {CrossSceneContainer: }}
  - name: Systems
    components:
      SceneModulesContainer:
      EntitiesMovement:
      ItemsPool: {_itemsCollection: configs/items#All}
      KeyboardInputHandler: {_sensitivity: 0.1}
      InputSystem: {_handler: ., _users: [Stage/Player]}
  - name: Stage
    rotation: [0, -90, 0]
    children:
      - {name: Camera, rotation: [50, 0, 0], components: {Camera: }}
      - {name: Player, template: templates/characters/player}
)");
        Step();
    }
};

TEST_F(CastTest, ThePlayerFacesWhereTheKeysWalkIt) {
    const Transform& player = At("Stage/Player").transform();
    const Transform& body = At("Stage/Player/Heading/Model").transform();
    // The stage is turned by -90 degrees, so walking forward with W leads along -x in the world,
    // and D, to the right, along +z.
    const std::pair<Key, Vec3> cases[] = {
        {Key::W, {-1, 0, 0}}, {Key::D, {0, 0, 1}}, {Key::S, {1, 0, 0}}, {Key::A, {0, 0, -1}}};
    for (const auto& [key, way] : cases) {
        const Vec3 start = player.position();
        support::Pointer().HoldKey(key, 60);
        EXPECT_GT(body.sceneObject().FindOwn<Animator>()->GetFloat("Speed"), 0.8f);
        Run(1);
        // The root carries the movement and the model below it does the turning, so the way walked
        // is read from player and the facing from body.
        EXPECT_THAT(Normalized(player.position() - start), IsNear(way, 0.02f));
        EXPECT_THAT(body.forward(), IsNear(way, 0.02f));
    }
}

TEST_F(CastTest, AWorkerStridesOnlyWhileOnItsWay) {
    SceneObject& worker = Spawn("template: templates/characters/worker");
    const Animator& animator = *worker.FindBelow<Animator>();
    // The 3 units take longer than 0.5 seconds and less than 1.1, so the first check falls on the
    // way and the second after arrival.
    worker.FindOwn<game::CharacterMovement>()->Move({3, 0, 0}, {});
    Run(0.5f);
    EXPECT_EQ(animator.GetFloat("Speed"), 1);
    Run(0.6f);
    EXPECT_EQ(animator.GetFloat("Speed"), 0);
}

TEST_F(CastTest, ACustomerWearsOneOfEverythingAndChangesBetweenVisits) {
    SceneObject& customer = Spawn("template: templates/characters/customer");
    std::set<std::string> looks;
    for (int visit = 0; visit < 10; ++visit) {
        std::string look;
        // Joins the part names in hierarchy order into one string. The pattern has one place for
        // each part, so a missing or doubled one breaks the match. SunHat is listed apart because
        // its second capital does not fit a single capitalised word.
        for (const auto& part : customer.FindAllBelow<MeshRenderer>()) look += part->sceneObject().name();
        EXPECT_THAT(look, testing::MatchesRegex("LeftLegRightLegHips[A-Z][a-z]+LeftArmRightArm"
                                                "EyesMouth[A-Z][a-z]+(SunHat|[A-Z][a-z]+)"));
        looks.insert(look);
        customer.SetActive(false);
        customer.SetActive(true);
    }
    EXPECT_GT(looks.size(), 5u);
}

TEST_F(CastTest, AThrownItemComesBackFromItsPoolWhole) {
    ItemsPool& items = Get<ItemsPool>("Systems");
    // Without this, an empty collection would skip the loop and the test would pass with nothing
    // checked.
    ASSERT_THAT(items.itemsCollection().items, testing::Not(testing::IsEmpty()));
    for (const auto& kind : items.itemsCollection().items) {
        const std::string& id = kind->id;
        SCOPED_TRACE(id);
        ItemView& item = items.Get(id);
        const Transform& pivot = item.FindOwn<Animator>()->GetBone("Pivot");
        item.Shot();
        Run(0.3f);
        item.Throw();
        // At 0.95 seconds the throw has shrunk the pivot to nothing, and 0.2 seconds later the
        // item is back in the pool. Getting the same id must return this very object, so the scale
        // of 0 has to be undone on reuse.
        Run(0.95f);
        EXPECT_THAT(pivot.localScale(), IsNear(Vec3(0)));
        Run(0.2f);

        ASSERT_EQ(&items.Get(id), &item);
        Run(0.2f);
        EXPECT_THAT(pivot.localScale(), IsNear(Vec3(1)));
        EXPECT_THAT(pivot.localPosition(), IsNear(Vec3(0)));
    }
}

TEST_F(CastTest, AnItemOnShowBobsSwaysAndSquashesAboutWhereItStoodOutOfStepWithAnother) {
    const std::string shown = "{position: [1, 2, 3], scale: 2, components: {IdleAnimation: }}";
    const Transform& item = Spawn(shown).transform();
    const Transform& other = Spawn(shown).transform();
    Step();
    bool outOfStep = false;
    for (int sample = 0; sample < 8; ++sample) {
        Run(0.4f);
        const float t = Time::time();
        // The bob without its slow second wave, which all share.
        const float bounce = item.localPosition().y - 2 - 0.04f * std::sin(t);
        // With the bounce held to 0.2 either way, the roll stays within 2 degrees and does not
        // reach the clamp at 5.
        const float roll = std::clamp(-10 * bounce, -5.0f, 5.0f);
        const Quat turn = Euler({0, 5 * std::sin(t), roll});
        EXPECT_LE(std::abs(bounce), 0.2f);
        EXPECT_EQ(item.localPosition().x, 1);
        EXPECT_EQ(item.localPosition().z, 3);
        EXPECT_THAT(item.forward(), IsNear(turn * Axis::forward));
        EXPECT_THAT(item.right(), IsNear(turn * Axis::right));
        // The scale starts at 2. A bounce of 0.2 gives a width of 2 * 1.02 = 2.04 and a height of
        // 2 * 0.94 = 1.88; at -0.2 the width is the same and the height 2.12.
        const float width = 2 * (1 + std::abs(bounce) * 0.1f);
        EXPECT_THAT(item.localScale(), IsNear({width, 2 * (1 - 0.3f * bounce), width}));
        // Two bobs can cross at a given moment, so one clear difference in the eight samples is
        // enough.
        outOfStep |= std::abs(other.localPosition().y - item.localPosition().y) > 0.05f;
    }
    EXPECT_TRUE(outOfStep);
}

}  // namespace
}  // namespace game
