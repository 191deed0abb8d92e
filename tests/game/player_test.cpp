/*
 * Walks the player through a real level with keys, stick and taps, and checks where it ends up,
 * which way it faces and what stops it. The constructor picks the level through the save before it
 * loads the first scene. The tests then put the player on a spot with PutAt, move it with Walk or
 * a Pointer, and compare places in the level's own space, into which PlaceOf converts. Buy brings
 * a station's stand as far as its box, which a test still has to tap.
 */
#include "core/modules/modules.hpp"
#include "core/saves/save_paths.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/storage/serializer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/buy_objects/box_thrower.hpp"
#include "game/buy_objects/buy_zone.hpp"
#include "game/classes.hpp"
#include "game/containers/world.hpp"
#include "game/orders/order_point.hpp"
#include "game/producers/producers_upgrade_point.hpp"
#include "game/producers/upgrade_point_popup.hpp"
#include "kit/currencies/currency_model.hpp"
#include "support/engine_test.hpp"
#include "support/near.hpp"
#include "support/pointer.hpp"

namespace game {
namespace {

using support::IsNear;
using support::Pointer;

/// The player in the game's own last level, which has the deepest floor. Places are in the level's space:
/// x to the right of the screen, z away from the viewer.
class PlayerTest : public support::EngineTest {
protected:
    PlayerTest() : EngineTest(game::RegisterClasses) {
        options.assetsFolder = support::SourceFolder() / "assets";
        // Starts the engine again so that it runs on the game's own assets.
        Restart();
        // Has to come before the load below, because the level is chosen from this save.
        Service<Serializer>().SaveToFile("CurrentLevel", SavePaths::crossLevelDefaultFile, 4);
        Service<SceneLoader>().Load("Loading");
        Run(3, 0.1f);
    }

    // Turns a world position into the space of the stage, the one that place() and PutAt use.
    Vec3 PlaceOf(const Transform& thing) const {
        return At("Stage").transform().PointToLocal(thing.position());
    }
    Vec3 place() const { return At("Stage/Player").transform().localPosition(); }
    void PutAt(Vec3 spot) {
        At("Stage/Player").transform().SetLocalPosition(spot);
        // Gives the engine a moment to take the new position in before anything moves or measures.
        Run(0.1f);
    }
    void Walk(Key key, float seconds) {
        // HoldKey counts steps, not seconds: 1.5 s at 0.05 s a step are 30 steps.
        Pointer({}, [this] { Step(0.05f); }).HoldKey(key, seconds / 0.05f);
    }

    Rect stickArea() const { return Get<RectTransform>("Screen/Ground/Stick").screenRect(); }
    Vec2 stickPoint() const { return support::ScreenPointOf(At("Screen/Ground/Stick")); }

    /// Buys the station's zone and returns the box that brings its stand.
    SceneObject& Buy(const ProducersUpgradePoint& station) {
        Ref<BuyBox> box;
        // Subscribed before the purchase, because the box is thrown as a result of it and can be
        // caught only at that moment.
        Modules::Get<BoxThrower>()->onThrow.Once([&](BoxData& thrown) { box = thrown.box; });
        Modules::Get<SoftCurrencyModel>()->SetNewAmount(1e12f);
        station.sceneObject().parent()->FindBelow<BuyZone>()->Buy();
        // Lets the box be thrown and come down, so that the caller can tap it.
        Run(1, 0.1f);
        return box->sceneObject();
    }

    const std::vector<Ref<ProducersUpgradePoint>>& stations() const {
        return Modules::Get<World>()->points();
    }
};

TEST_F(PlayerTest, KeysAndStickWalkItAcrossTheScreenFacingItsWayAndLeaveTheCameraAlone) {
    const Transform& body = At("Stage/Player/Heading/Model").transform();
    const Vec3 camera = Camera::main()->transform().position();
    const std::pair<Key, Vec2> ways[] = {
        {Key::W, {0, 1}}, {Key::D, {1, 0}}, {Key::S, {0, -1}}, {Key::A, {-1, 0}}};
    for (const bool byStick : {false, true}) {
        for (const auto& [key, way] : ways) {
            SCOPED_TRACE(testing::Message() << way.x << ", " << way.y << (byStick ? " by stick" : " by key"));
            // The eight runs, four ways by key and by stick, start from the same spot, so none is
            // cut short by where the last one ended.
            PutAt({0, 0, -3});
            const Vec3 start = body.position();
            const Vec2 seen = support::ScreenPointOf(body.sceneObject());
            Pointer hand(Pointer::Device::Touch);
            byStick ? hand.Drag(stickPoint(), stickPoint() + way * 400.0f, 30) : hand.HoldKey(key, 30);
            Run(0.5f);

            EXPECT_GT(glm::distance(body.position(), start), 1);
            // The product of two unit vectors is the cosine of the angle between them: above 0.99
            // the path on the screen is within about 8 degrees of the way that was asked for.
            EXPECT_GT(glm::dot(glm::normalize(support::ScreenPointOf(body.sceneObject()) - seen), way),
                      0.99f);
            EXPECT_THAT(body.forward(), IsNear(Normalized(body.position() - start), 0.05f));
            EXPECT_THAT(Camera::main()->transform().position(), IsNear(camera));
        }
    }

    const Vec3 rest = place();
    // This drag starts well above the stick, so it moves the camera and leaves the player where it
    // is.
    Pointer().Drag(stickPoint() * Vec2(1, 4), stickPoint() * Vec2(1, 6));
    Run(0.5f);
    EXPECT_GT(glm::distance(Camera::main()->transform().position(), camera), 1);
    EXPECT_THAT(place(), IsNear(rest));
}

TEST_F(PlayerTest, CountersStopItAndItSlidesAlongThem) {
    const Vec3 counter = PlaceOf(Modules::Get<World>()->orderPlaces().front()->transform());
    PutAt(counter + Vec3(0, 0, -2));
    Walk(Key::W, 1.5f);
    // It stops about 0.85 short of the counter's middle, although the key is still held.
    EXPECT_THAT(place(), IsNear(counter + Vec3(0, 0, -0.85f), 0.15f));

    // W stays down during the walk to the right, so the player keeps pushing against the counter.
    // It has to get on sideways all the same and must not slip through.
    Pointer().SetKey(Key::W, true);
    Walk(Key::D, 1);
    EXPECT_GT(place().x, counter.x + 1.5f);
    EXPECT_LT(place().z, counter.z - 0.5f);
}

TEST_F(PlayerTest, ItCannotLeaveTheFloor) {
    const std::pair<Key, Vec3> runs[] = {
        {Key::S, {0, 0, -3}}, {Key::A, {0, 0, 0.6f}}, {Key::D, {0, 0, 5}}, {Key::W, {0, 0, 4}}};
    for (const auto& [key, start] : runs) {
        PutAt(start);
        Walk(key, 4);
        const Vec3 stop = place();
        EXPECT_GT(glm::distance(stop, start), 1);
        // Pushing on for another half second changes nothing, which shows that the edge stopped it
        // and not the end of the walk.
        Walk(key, 0.5f);
        EXPECT_THAT(place(), IsNear(stop, 0.05f));
    }
}

TEST_F(PlayerTest, AStandThatOpensWhereItStandsLetsItOutAndThenStopsIt) {
    const ProducersUpgradePoint& station = *stations().front();
    const Vec3 middle = PlaceOf(station.transform());
    // Stations stand on both sides of the level. A negative x is the left side, from where the
    // middle lies to the right.
    const Key inward = middle.x < 0 ? Key::D : Key::A;
    const Key outward = middle.x < 0 ? Key::A : Key::D;
    Pointer().Tap(Buy(station));
    // The middle of the stand and three spots off it, to both sides and to front and back.
    for (const Vec3& offset : {Vec3(0), Vec3(-0.75f, 0, 0), Vec3(0.75f, 0, 1), Vec3(-0.75f, 0, -1.5f)}) {
        // The stand has to be off while the player is put there, so that it opens around a player
        // who is already inside.
        station.sceneObject().SetActive(false);
        PutAt(middle + offset);
        station.sceneObject().SetActive(true);
        Run(1, 0.05f);
        // It may be pushed out on either side, but not beyond the floor.
        EXPECT_LT(std::abs(place().x), 5);
        const Vec3 pushed = place();
        Walk(inward, 1);
        EXPECT_GT(glm::distance(place(), pushed), 2);
        // It comes out sideways and is not lifted on top of the stand.
        EXPECT_NEAR(place().y, 0, 0.01f);
    }

    PutAt({0, 0, middle.z});
    Walk(outward, 2);
    // Coming from the middle of the level it is stopped at the stand's near side. With a stand at
    // x = 3 it would end between 1.5 and 2.3.
    EXPECT_NEAR(std::abs(place().x), std::abs(middle.x) - 1.1f, 0.4f);
}

TEST_F(PlayerTest, TapsOnABoxAndAStandLandThroughTheStick) {
    for (const auto device : {Pointer::Device::Mouse, Pointer::Device::Touch}) {
        // Looks for a closed station that lies under the stick on the screen, where the two
        // compete for the tap. The first device opens its station, so the second finds another.
        const auto station = std::ranges::find_if(stations(), [&](const auto& candidate) {
            return !candidate->sceneObject().isSwitchedOn() &&
                   stickArea().Contains(support::ScreenPointOf(candidate->sceneObject()));
        });
        // The search may come back empty, and the iterator is dereferenced from here on.
        ASSERT_NE(station, stations().end());
        const Vec3 rest = place();
        Pointer hand(device);
        hand.Tap(Buy(**station));
        Run(0.5f);
        ASSERT_TRUE((*station)->sceneObject().isSwitchedOn());
        // The tap that opened the box must not go on to open the popup of the stand that came out
        // of it.
        EXPECT_TRUE((*station)->popup->isHidden());

        hand.Tap((*station)->sceneObject());
        Run(0.5f);
        EXPECT_FALSE((*station)->popup->isHidden());
        EXPECT_THAT(place(), IsNear(rest));
        (*station)->popup->Hide();
    }
}

}  // namespace
}  // namespace game
