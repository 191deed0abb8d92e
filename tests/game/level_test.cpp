/*
 * Plays the fixture's two levels to their end and edits its files to see which data a load
 * refuses. Most tests store saved values or edit assets first, then open the shop, since both are
 * read as it loads, and finally look at the scene and at what was saved. The refusal tests run
 * tables of edits through one helper, which puts each file back before the next case. Other tests
 * check how a picture is cut into cells, filled and animated, and a few call the image code
 * directly without a scene.
 */
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/characters/worker.hpp"
#include "game/level/camera_swipe_controller.hpp"
#include "game/level/first_launch.hpp"
#include "game/level/game_level.hpp"
#include "game/level/level_save_key.hpp"
#include "game/level/level_starter.hpp"
#include "game/painting/level_image_config.hpp"
#include "game/painting/pixel.hpp"
#include "game/shop_test.hpp"
#include "kit/hud/hud.hpp"

namespace game {
namespace {

constexpr Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};

using LevelTest = ShopTest;

// The fixture has two levels. A saved -3 opens the first and becomes 1, so it counts as 0. A saved
// 7 is past the last level, so the second is played again while the counter still grows to 8.
// INT_MAX stays as it is, since one more would overflow.
TEST_F(LevelTest, TheCounterPicksTheLevelAndGrowsPastTheLast) {
    const std::tuple<int, const char*, int> cases[] = {{-3, "First Shop", 1},
                                                       {1, "Second Shop", 2},
                                                       {7, "Second Shop", 8},
                                                       {INT_MAX, "Second Shop", INT_MAX}};
    for (const auto& [saved, name, next] : cases) {
        Store("CrossLevel/Default.save", "CurrentLevel", saved);
        Open();
        Step();
        EXPECT_EQ(TextOf("Screen/Title"), name);
        // Completing twice must move the counter once: a saved 1 becomes 2, not 3.
        picture().Complete();
        picture().Complete();
        EXPECT_EQ(Stored("CrossLevel/Default.save", "CurrentLevel"), next);
    }
}

TEST_F(LevelTest, TheStartAmountIsGivenOnceAndAgainOnlyToAShopThatCouldNeverEarn) {
    Open();
    EXPECT_EQ(wallet().amount(), 5);
    EXPECT_TRUE(Get<GameLevel>("Level").isFirstLaunch());
    // Below the start amount of 5, so the next load shows whether the wallet is filled up again.
    wallet().SetNewAmount(2);
    Open();
    Step();
    EXPECT_EQ(wallet().amount(), 2);
    EXPECT_FALSE(Get<GameLevel>("Level").isFirstLaunch());

    // Nothing else is changed between the second load and the third, so this zone's value alone
    // decides whether the wallet keeps its 2 or is given the 5 again.
    Store("first/BuyZones.save", "apples", false);
    Open();
    Step();
    EXPECT_EQ(wallet().amount(), 5);
}

/// Notes what a kill would leave behind just as the wallet first changes.
struct Witness : Component, ISceneInitializer {
    // Subscribes while the scene is being initialized, so that it already listens when the start
    // amount arrives.
    InitializeOrder order() const override { return InitializeOrder::Init; }
    void Initialize() override {
        // Once keeps the first change alone. At that moment the launch must still read false, or
        // the money would have come second.
        Modules::Get<SoftCurrencyModel>()->onChange.Once(
            this, [this] { launchedFirst = Modules::Get<GameLevel>()->firstLaunch().value(); });
    }

    // Starts as true, so the test also fails if the wallet does not change at all.
    bool launchedFirst = true;
};

// In the other order, a game killed between the two stores would come back as already launched but
// without its start money.
TEST_F(LevelTest, TheStartAmountIsStoredBeforeTheLaunchIs) {
    // The witness goes into the scene file ahead of the spawner, and its class is registered
    // before Open, which has to know the class to build the component.
    Edit("scenes/Shop", "      LevelSpawner:", "      Witness:\n      LevelSpawner:");
    Register<Witness>();
    Open();
    EXPECT_FALSE(Get<Witness>("Systems").launchedFirst);
}

TEST_F(LevelTest, ItStartsOnceHalfASecondAfterItHasAProducerAndNoBlocker) {
    Store("first/BuyZones.save", "apples", false);
    Open();
    LevelStarter& starter = *Modules::Get<LevelStarter>();
    starter.onStart.On(Note("start"));
    // A whole second without a producer, twice the delay, must not start the level.
    Run(1);
    // Blocked before the stand appears, so that the producer alone cannot start the countdown.
    starter.startBlocker.Add(&world());
    At("Level/Apples/Stand").SetActive(true);
    EXPECT_FALSE(starter.started());
    starter.startBlocker.Remove(&world());
    // The half second is measured from the removal of the blocker, the last condition to be met,
    // and not from the moment the stand appeared.
    EXPECT_NEAR(Until([&] { return !heard.empty(); }), 0.5f, 0.03f);
    // A further producer must not raise the start event a second time.
    At("Level/Berries/Stand").SetActive(true);
    Run(1);
    EXPECT_THAT(heard, SizeIs(1));
}

TEST_F(LevelTest, TheLastPixelRevealsThePictureAndTheButtonOpensTheNextLevel) {
    // With 13 of the 16 cells saved as painted, the shop has to earn just three more, which keeps
    // the wait short.
    Store("first/Image.save", "ImageColoredPixes", 13);
    Open();
    Until([&] { return picture().completed(); });
    EXPECT_TRUE(Modules::Get<Hud>()->isHide());
    EXPECT_TRUE(Modules::Get<CameraSwipeController>()->blocker.isBlocked());
    EXPECT_THAT(checkpoints(), ElementsAre("first_Started", "first_Completed"));

    // Timed from the completion that the first Until waited for: the reveal takes 1.5 seconds
    // before the card appears.
    EXPECT_NEAR(Until([&] { return !Popup("Screen/Complete").isHidden(); }), 1.5f, 0.05f);
    EXPECT_TRUE(IsActive("Finish/Camera"));
    // By now the video has taken the place of the pixels.
    EXPECT_FALSE(IsActive("Picture/Pixels"));
    EXPECT_EQ(Get<SpriteRenderer>("Picture/Video").color(), Colors::white);
    EXPECT_NEAR(Get<SpriteRenderer>("Picture/Sheen").color().a, 0.5f, 0.01f);
    EXPECT_THAT(Active<Worker>("Level"), IsEmpty());

    Click("Screen/Complete/Content");
    Run(1);
    EXPECT_EQ(TextOf("Screen/Title"), "Second Shop");
    EXPECT_EQ(wallet().amount(), 40);
    // The next level has its own save, so the finished picture of the first must not show up in
    // it.
    EXPECT_EQ(painted(), 0);
}

// Popups are closed at two moments: when the picture is completed, and again when the card
// appears. The first closes the stand's popup, the second the zone's, which is opened in between.
TEST_F(LevelTest, TheLevelCompleteCardStandsAloneWithTheStandsPopupsClosed) {
    Open();
    Step();
    BasePopup& stand = Popup("Level/Apples/Stand/Popup");
    stand.Show();
    Run(0.5f);
    picture().Complete();
    EXPECT_TRUE(stand.isHidden());

    BasePopup& zone = Popup("Level/Berries/Zone/Popup");
    zone.Show();
    EXPECT_FALSE(zone.isHidden()) << "a stand may still be tapped during the reveal";
    Until([&] { return !Popup("Screen/Complete").isHidden(); });
    EXPECT_TRUE(zone.isHidden());
}

TEST_F(LevelTest, TheRevealKeepsThePicturesShapeAndLeavesItsHolesClear) {
    // Five of the eight cells are opaque, four red and one blue, which is the gameSegments of 5
    // set below.
    DrawPicture({"rr.b", "rr.."});
    Edit("configs/shop", "square.ogv, width: 4, height: 4, gameSegments: 16",
         "cutout.ogv, width: 4, height: 2, gameSegments: 5");
    Open();
    picture().Complete();
    Until([&] { return !IsActive("Picture/Pixels"); });

    const auto& video = Get<SpriteRenderer>("Picture/Video");
    for (const char* sprite : {"Picture/Ground", "Picture/Video", "Picture/Sheen"})
        EXPECT_EQ(Get<SpriteRenderer>(sprite).size, Vec2(4, 2)) << sprite;
    // Ground and sheen use the video's own sprite as their mask, so where the clip has a hole they
    // stay clear too instead of filling it.
    for (const char* sprite : {"Picture/Ground", "Picture/Sheen"})
        EXPECT_EQ(Get<SpriteRenderer>(sprite).mask, video.sprite) << sprite;
}

/// Big-endian, as PNG chunks count.
std::string Bytes(std::uint32_t number) {
    // Each cast keeps the lowest eight bits of the shifted number: 4000, or 0x0FA0, becomes the
    // bytes 00 00 0F A0.
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

// Builds length, kind, data and checksum in that order. The length counts the data alone, while
// the checksum covers the kind and the data, as PNG readers expect.
std::string PngChunk(std::string_view kind, std::string_view data) {
    std::uint32_t crc = 0xffffffff;
    for (const char byte : std::string(kind) + std::string(data)) {
        // Through unsigned char, since a plain char may be signed: the byte A0 in the width 4000
        // would then widen to FFFFFFA0 and spoil the upper bits.
        crc ^= static_cast<unsigned char>(byte);
        // One step of the reflected CRC-32 for each bit. Zero minus the lowest bit is either 0 or
        // all ones, so the polynomial is mixed in just when that bit is set, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
    }
    return Bytes(data.size()) + std::string(kind) + std::string(data) + Bytes(~crc);
}

/// A PNG whose header states its size, with no texels after it: only a load that decodes it fails.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    // The length 5 is given because the text holds zero bytes; without it the string would end
    // after the first two.
    const std::string eightBitRgba("\x08\x06\x00\x00\x00", 5);
    return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", Bytes(width) + Bytes(height) + eightBitRgba) +
           PngChunk("IDAT", "") + PngChunk("IEND", "");
}

/// A broken level: one edit of a fixture file, and the refusal it must bring.
struct BrokenLevel {
    // The path below the assets folder without its .yaml, which is added where the file is read.
    const char* file;
    /// Empty for the whole file.
    const char* from;
    const char* to;
    // Matched as a part of the error's text, so a case may leave out the end of a long message.
    const char* message;
};

// Runs a table of broken levels against the fixture, one load for each, and needs the error to
// name the place of the fault as well as its kind.
class RefusalTest : public LevelTest {
protected:
    /// Each stops the load before the first frame, and the fixture loads again once it is undone.
    void ExpectRefused(std::span<const BrokenLevel> cases) {
        for (const auto& [file, from, to, message] : cases) {
            SCOPED_TRACE(message);
            // Read before the edit, as this text is what undoes it.
            const std::string original = assetsFolder.Read(std::string(file) + ".yaml");
            if (*from)
                Edit(file, from, to);
            else
                WriteAsset(file, to);
            EXPECT_THAT([&] { Open(); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
            // Reached even when the expectation above fails, since EXPECT does not leave the
            // function; one failed case therefore does not spoil those after it.
            WriteAsset(file, original);
        }
        // Loads the restored fixture. If this threw, the refusals above might have come from the
        // fixture rather than from the edits.
        Open();
    }
};

// Each would load and then leave the player waiting for ever, so it stops the load before the first frame.
TEST_F(RefusalTest, LevelDataThatCouldNeverBePlayedIsRefusedWithItsPlace) {
    // The limits are tried close by and far off: 64x65 makes 4160 cells, 64 more than the 4096
    // allowed, and 50000x50000 must be refused just as well. The huge texture has 4000 texels for
    // 4 cells, which is 1000 to a cell's side where 8 are allowed. Levels in the price messages
    // count from 0, so the second preset is level 1.
    const BrokenLevel cases[] = {
        {"templates/first", "", "name: Level\ncomponents: {GameLevel: {_config: configs/shop#First}}",
         "templates/first.yaml:1: Level: the level has no station"},
        {"templates/first",
         "  - {name: Counter1, template: templates/counter, position: [-1, 0, 2]}\n"
         "  - {name: Counter2, template: templates/counter, position: [1, 0, 2]}\n",
         "",
         "templates/first.yaml:2: Level: the shop has no counter (an OrderPoint), so no customer could ever "
         "order"},
        {"templates/station", "presetValues: [10, 20", "presetValues: [-5, 20",
         "templates/station.yaml:26: price: at level 0 it comes to -5"},
        {"templates/station", "presetValues: [3.2, 5", "presetValues: [3.2, -8",
         "templates/station.yaml:27: reward: at level 1 it comes to -8"},
        {"configs/shop", "width: 4, height: 4", "width: 4, height: 3",
         "configs/shop.yaml:7: texture: its 4x4 texels make a grid of 4x4 cells, not the 4x3"},
        // Refused before any pixel is built or the texture decoded: those cost a few kilobytes a cell.
        {"configs/shop", "width: 4, height: 4", "width: 64, height: 65",
         "configs/shop.yaml:7: Image: its 64x65 cells are more than the 4096 (such as 64x64) that a picture "
         "may have"},
        {"configs/shop", "width: 4, height: 4", "width: 50000, height: 50000",
         "configs/shop.yaml:7: Image: its 50000x50000 cells are more than the 4096"},
        {"configs/shop", "texture: picture.png", "texture: huge.png",
         "configs/shop.yaml:7: texture: its 4000x4000 texels are more than 8 to a cell's side of the 4x4 "
         "cells"},
        {"templates/first", "id: berries, price: 50", "id: berries, price: 5",
         "templates/first.yaml:28: Berries: its zone costs 5, within the level's startAmount of 5 like the "
         "zone of "
         "Apples"},
        {"scenes/Shop", "items: [configs/shop#Apple, configs/shop#Berry]", "items: [configs/shop#Apple]",
         "templates/first.yaml:28: Berries: it makes berry, which the items pool's collection does not list"},
        {"templates/first", "item: configs/shop#Apple, id: apples", "id: apples",
         "templates/first.yaml:24: item is missing: templates/station has no default for it"},
    };
    // Written before the cases run. Having no texels, it would bring a different error if it were
    // decoded, so the expected message shows that the size is judged from the header.
    assetsFolder.Write("huge.png", PngHeader(4000, 4000));
    ExpectRefused(cases);
}

// Each is saved under its id or name, so the two would play as one.
TEST_F(RefusalTest, TwoThatShareASavedValueAreRefusedNamingBoth) {
    // The message stands at the later of the two and names the earlier. An edit may hit a shared
    // template: with $id replaced by fruit in the station, Apples and Berries both get that
    // upgrade id, and the message points to their lines in the level. In the last case the list
    // becomes First, Second, First, so the repeated level is reported as 1 and 3, counted from 1.
    const BrokenLevel cases[] = {
        {"templates/first", "id: berries, price: 50", "id: apples, price: 50",
         "templates/first.yaml:28: Berries: its zone has the id apples, as the zone of Apples at "
         "templates/first.yaml:24 has"},
        {"templates/station", "          id: $id", "          id: fruit",
         "templates/first.yaml:28: Berries: its upgrade has the id fruit, as the upgrade of Apples at "
         "templates/first.yaml:24 has"},
        {"templates/first", "item: configs/shop#Berry", "item: configs/shop#Apple",
         "templates/first.yaml:28: Berries: its upgrade level is saved as apple_upgradeLevel, as that of "
         "Apples at templates/first.yaml:24 is"},
        {"templates/first", "position: [1, 0, 2]}",
         "position: [1, 0, 2], components: {FirstShowBox: {_boxName: Welcome, _boxedObject: .}}}",
         "templates/first.yaml:35: Gift: its box is called Welcome, as a box of Counter2 at "
         "templates/first.yaml:23 is"},
        {"templates/first", "_id: Station", "_id: Zone",
         "templates/first.yaml:39: Tutorial: a tutorial step is saved as Zone_completed, as a step of "
         "Tutorial at templates/first.yaml:39 is"},
        {"configs/shop", "{id: worker, price: 200", "{id: gears, price: 200",
         "configs/shop.yaml:17: id: gears is the id of the upgrade at configs/shop.yaml:13 too"},
        {"configs/shop", "Second: {id: second", "Second: {id: first",
         "configs/shop.yaml:6: id: first is the id of the level at configs/shop.yaml:5 too"},
        {"scenes/Shop", "configs/shop#Second]", "configs/shop#Second, configs/shop#First]",
         "scenes/Shop.yaml:5: LevelSpawner: _configs lists configs/shop#First twice, as its levels 1 and 3"},
    };
    ExpectRefused(cases);
}

/// A kind of saved component that the level's check does not name.
struct Stamp : Component, IKeepsLevelSave {
    // Makes _key a field that the YAML can set, as the cases below do.
    static void Describe(Class<Stamp>& type) { type.Field("_key", &Stamp::_key); }
    LevelSaveKey levelSaveKey() const override {
        // The key, the save file and the wording of a clash: {0} is filled with the key and {1}
        // with the owner that has it already, as in "saved as seal, as the stamp of Inked".
        return {_key, "Stamps.save", "its stamp is saved as {0}, as the stamp of {1} is"};
    }
    std::string _key;
};

TEST_F(RefusalTest, AnyComponentThatKeepsAValueOfItsOwnMayNotShareItsKey) {
    Register<Stamp>();
    // Inked and Pressed have different keys and do not clash. The child Again repeats seal, and
    // the message names Pressed, the object of the level that holds it, rather than the child.
    const BrokenLevel cases[] = {
        {"templates/first", "  - name: Walls\n",
         "  - {name: Inked, components: {Stamp: {_key: seal}}}\n"
         "  - {name: Pressed, components: {Stamp: {_key: other}}, children: [{name: Again, components: "
         "{Stamp: {_key: seal}}}]}\n  - name: Walls\n",
         "templates/first.yaml:33: Pressed: its stamp is saved as seal, as the stamp of Inked at "
         "templates/first.yaml:32 is"}};
    ExpectRefused(cases);
}

/// `count` lines of YAML, each `line` with its number for {0}, that `before` then follows.
std::string Listed(int count, std::string_view line, std::string_view before) {
    std::string list;
    // The line is no compile-time constant, hence fmt::runtime, and its doubled braces come out
    // single. Listed(2, "- u{0}", "x") gives "- u1", "- u2" and then "x".
    for (int number = 1; number <= count; ++number) list += fmt::format(fmt::runtime(line), number) + '\n';
    // Puts back the text that the edit replaced, so the new lines are inserted before it and
    // nothing is lost.
    return list + std::string(before);
}

// Each would take the load far too long or leave the level stuck, so it is refused, quickly, at its line.
TEST_F(RefusalTest, CountsAndPricesThatNoLevelCouldPlayAreRefusedAtTheirLine) {
    const std::string stations = Listed(65,
                                        "  - {{name: S{0}, template: templates/station, with: {{item: "
                                        "configs/shop#Apple, id: s{0}, price: 50}}}}",
                                        "  - name: Apples");
    const std::string counters =
        Listed(33, "  - {{name: C{0}, template: templates/counter}}", "  - {name: Counter1");
    const std::string upgrades =
        Listed(257, "    - {{id: u{0}, price: 10, executor: templates/parts#Hire}}", "    - {id: income");
    // The cases hold plain pointers into the three strings above, which therefore have to live
    // until ExpectRefused returns.
    const BrokenLevel cases[] = {
        {"templates/station", "levels: 5", "levels: 0",
         "templates/station.yaml:25: levels: must be at least 1: a station with no level to sell could never "
         "be upgraded"},
        // Each level is priced as the file is read: this many once took for ever.
        {"templates/station", "levels: 5", "levels: 2147483647",
         "templates/station.yaml:25: levels: must be at most 1000"},
        {"templates/first", "  - name: Apples", stations.c_str(),
         "templates/first.yaml:88: S65: a level may have 64 stations, and this is one more"},
        {"templates/first", "  - {name: Counter1", counters.c_str(),
         "templates/first.yaml:54: C33: a level may have 32 counters, and this is one more"},
        {"configs/shop", "    - {id: income", upgrades.c_str(),
         "configs/shop.yaml:267: id: u257: the upgrades of configs/shop#First may be 256, and this is one "
         "more"},
        {"templates/first", "id: apples, price: 5", "id: apples, price: 6",
         "templates/first.yaml:24: Apples: its zone, the cheapest of the level, costs 6, more than the "
         "level's startAmount of 5, and no producer is open before one is bought"},
        {"configs/shop", "texture: picture.png", "texture: clear.png",
         "configs/shop.yaml:7: texture: every one of its 4x4 cells is clear, so the level would be finished "
         "as it loads"},
        {"scenes/Shop", "SpeedBooster: {_view: ., _priceLabel: ./Label}",
         "SpeedBooster: {_view: ., _priceLabel: ./Label, _nextBoosterTargetDelay: 0}",
         "scenes/Shop.yaml:63: _nextBoosterTargetDelay: must be more than 0: a window of 0 seconds would "
         "make "
         "every boost free"},
        {"scenes/Shop", "SpeedBooster: {_view: ., _priceLabel: ./Label}",
         "SpeedBooster: {_view: ., _priceLabel: ./Label, _nextBoosterTargetDelay: -5}",
         "scenes/Shop.yaml:63: _nextBoosterTargetDelay: must be more than 0"},
    };
    // Sixteen clear cells: there would be nothing to paint. It must exist before the case that
    // names it is loaded.
    DrawPicture({"....", "....", "....", "...."}, "clear.png");
    ExpectRefused(cases);

    // A producer that stands open earns the money for a zone, however dear.
    Edit("templates/first", "id: apples, price: 5", "id: apples, price: 6000");
    // With Apples at 6000 the cheapest zone is Berries at 50, still beyond the start amount of 5,
    // so it is the open stall alone that lets this level load.
    Edit(
        "templates/first", "  - name: Apples",
        "  - {name: Stall, template: templates/machine, with: {item: configs/shop#Apple}}\n  - name: Apples");
    EXPECT_NO_THROW(Open());
}

// The tutorial's mask lets only the zone that it asks for be tapped, so the start money must buy that one,
// however cheap another is.
TEST_F(RefusalTest, ATutorialThatFirstAsksForAZoneBeyondTheStartMoneyIsRefusedAtThatZone) {
    Edit("templates/first", "id: apples, price: 5", "id: apples, price: 300");
    Edit("templates/first", "id: berries, price: 50", "id: berries, price: 5");
    // The tutorial is inactive here, so the 5 of the start can buy Berries first and the dear
    // Apples may wait.
    EXPECT_NO_THROW(Open());

    // Taking out the "active: false" line switches the tutorial on; the prices stay the same, yet
    // the level can no longer begin.
    Edit("templates/first", "  - name: Tutorial\n    active: false\n", "  - name: Tutorial\n");
    EXPECT_THAT(
        [&] { Open(); },
        testing::ThrowsMessage<DataError>(testing::HasSubstr(
            "templates/first.yaml:24: Apples: its zone costs 300, more than the level's startAmount of "
            "5, and the tutorial (Tutorial at templates/first.yaml:39) asks for it first and lets "
            "nothing else be tapped, while no producer is open before a zone is bought")));

    // A producer that stands open earns it in time.
    Edit(
        "templates/first", "  - name: Apples",
        "  - {name: Stall, template: templates/machine, with: {item: configs/shop#Apple}}\n  - name: Apples");
    // The tutorial is still active and Apples still costs 300; the stall is the one difference
    // from the load just refused.
    EXPECT_NO_THROW(Open());
}

// A level's id names its save folder, which must be its own and inside the saves.
TEST_F(RefusalTest, ALevelsIdThatIsNoPlainNameOfItsOwnIsRefusedAtItsLine) {
    // Besides path parts and an empty id, names that differ just in case are refused: crosslevel
    // would meet the game's own CrossLevel folder, and First the folder of the level first, on a
    // storage that ignores case.
    const BrokenLevel cases[] = {
        {"configs/shop", "First: {id: first", "First: {id: first/../second",
         "configs/shop.yaml:5: id: \"first/../second\" names its save folder, so it may hold only letters, "
         "digits, '_' and '-'"},
        {"configs/shop", "First: {id: first", "First: {id: ../../../escape",
         "configs/shop.yaml:5: id: \"../../../escape\""},
        {"configs/shop", "First: {id: first", "First: {id: ..", "configs/shop.yaml:5: id: \"..\""},
        {"configs/shop", "First: {id: first", "First: {id: \"\"",
         "configs/shop.yaml:5: id: an id is needed: it names the level's save folder"},
        {"configs/shop", "First: {id: first", "First: {id: App",
         "configs/shop.yaml:5: id: App would put the level's saves in Saves/App/, which the whole game "
         "keeps"},
        {"configs/shop", "First: {id: first", "First: {id: crosslevel",
         "configs/shop.yaml:5: id: crosslevel would put the level's saves in Saves/CrossLevel/"},
        {"configs/shop", "Second: {id: second", "Second: {id: First",
         "configs/shop.yaml:6: id: First names the save folder of first, the id of the level at "
         "configs/shop.yaml:5, where the storage ignores case"},
    };
    ExpectRefused(cases);
}

// Each would load and play, but not as written.
TEST_F(RefusalTest, WhatWouldPlayOtherwiseThanWrittenIsRefusedWithItsPlace) {
    // The customer cases count upward from _maxCustomers: 1 and the customer upgrade make 2, which
    // the two counters can serve. With _maxCustomers at 2 the sum is 3, and with one counter taken
    // away 2 customers face a single counter, so both are refused. The Room executor on the worker
    // upgrade adds a third customer in the same way.
    const BrokenLevel cases[] = {
        {"configs/shop", "clip: square.ogv", "clip: ramp.ogv",
         "configs/shop.yaml:7: clip: its frames are 36x20, not in the shape of the 4x4 cells of width and "
         "height"},
        {"configs/shop", "executor: templates/parts#Income", "executor: templates/parts#Gears",
         "configs/shop.yaml:13: executor: gears sells Gears, as income at configs/shop.yaml:11 does"},
        // The second is in a nested collection.
        {"configs/shop", "executor: templates/parts#Hire", "executor: templates/parts#Shoes",
         "configs/shop.yaml:17: executor: worker sells Shoes, as shoes at configs/shop.yaml:16 does"},
        {"configs/shop", "executor: templates/parts#Hire", "executor: templates/parts#Room",
         "configs/shop.yaml:17: executor: worker would let 3 customers in at once, but the shop of "
         "configs/shop#First has 2 counters"},
        {"templates/first", "_maxCustomers: 1", "_maxCustomers: 2",
         "configs/shop.yaml:12: executor: customer would let 3 customers in at once"},
        {"templates/first", "  - {name: Counter2, template: templates/counter, position: [1, 0, 2]}\n", "",
         "configs/shop.yaml:12: executor: customer would let 2 customers in at once, but the shop of "
         "configs/shop#First has 1 counter and each customer waits at one"},
        {"configs/shop", "executor: templates/parts#Shoes", "executor: templates/parts#Hire",
         "configs/shop.yaml:17: executor: worker would bring the workers to 3, but the shop of "
         "configs/shop#First has 2 counters and a worker serves one at a time: the upgrade would sell "
         "nothing"},
    };
    ExpectRefused(cases);

    // Executors that add up may be shared, and a clip may be a texel off the shape, as when its height is
    // rounded to an even number: 36 x 20 for a grid whose shape would make it 36 x 20.6.
    Edit("configs/shop", "executor: templates/parts#Gears", "executor: templates/parts#Income");
    // Four rows of seven opaque texels give the 7x4 grid its 28 cells.
    DrawPicture(std::vector<std::string>(4, "rgbrgbr"));
    Edit("configs/shop", "clip: square.ogv, width: 4, height: 4, gameSegments: 16",
         "clip: ramp.ogv, width: 7, height: 4, gameSegments: 28");
    // Gears and income now both sell Income, which is accepted because the gains of that executor
    // add up, unlike those of Gears or Shoes above.
    EXPECT_NO_THROW(Open());
}

TEST_F(LevelTest, WithoutAVideoThePopupStillComes) {
    Edit("configs/shop", "clip: square.ogv, ", "");
    Open();
    picture().Complete();
    // Just past the 1.5 seconds of the reveal, so the card must not wait for a video that is not
    // there.
    Run(1.6f);
    EXPECT_FALSE(Popup("Screen/Complete").isHidden());
    // With no clip to take their place, the pixels have to stay in view.
    EXPECT_TRUE(IsActive("Picture/Pixels"));
}

TEST_F(LevelTest, TheGreetingNamesTheLevelAndLaunchesOnce) {
    Open();
    auto& greeting = Get<FirstLaunchPopup>("Screen/Greeting");
    greeting.onLaunch.On(Note("launch"));
    greeting.Show();
    EXPECT_EQ(TextOf("Screen/Greeting/Content/Label"), "First Shop");
    Click("Screen/Greeting/Content");
    // The first click has already launched the level and hidden the greeting, so this one must not
    // be heard.
    Click("Screen/Greeting/Content");
    EXPECT_THAT(heard, SizeIs(1));
    EXPECT_TRUE(greeting.isHidden());
}

TEST_F(LevelTest, ASwipeSlidesTheCameraWithinItsRangeAndAPopupTakesItHome) {
    Open();
    Step();
    const Vec2 start = {50, 300};
    const auto swipe = [&](float travel) {
        mouse.Drag(start, start + Vec2(0, travel));
        // Gives the camera time to come to rest, so that the place returned is where the swipe
        // ends and not a point on the way.
        Run(3);
        return PlaceOf("Level/Rig");
    };
    // A travel of 3 is too short to count as a swipe, so a slightly shaky tap leaves the camera
    // alone.
    EXPECT_THAT(swipe(3), IsAt(0, 0, 0));
    EXPECT_THAT(swipe(5000), IsAt(5, 0, 0));
    EXPECT_THAT(swipe(-5000), IsAt(-5, 0, 0));

    Popup("Screen/Shop").Show();
    // The camera was at -5. While the popup is open it goes home to 0 and the long swipe has no
    // effect.
    EXPECT_THAT(swipe(5000), IsAt(0, 0, 0));
    Popup("Screen/Shop").Hide();
    // Closing the popup does not send the camera back to -5, where it was before.
    EXPECT_THAT(swipe(0), IsAt(0, 0, 0));
    EXPECT_THAT(swipe(5000), IsAt(5, 0, 0));
}

// Draws and configures pictures of different sizes, often several within one test.
class PictureTest : public ShopTest {
protected:
    /// With no clip, which has the shape of the fixture's grid only.
    void Configure(const std::string& grid) {
        // The text that Edit looks for is gone after the first call, so the kept config is written
        // back before each edit.
        WriteAsset("configs/shop", _config);
        Edit("configs/shop", "clip: square.ogv, width: 4, height: 4, gameSegments: 16", grid);
    }

    // Writes x and y of each pixel without a separator, in the order given, which is clear as long
    // as both are single digits.
    static std::string Cells(const std::vector<Ref<Pixel>>& pixels) {
        std::string cells;
        for (const auto& pixel : pixels)
            cells += std::to_string(pixel->coordinates.x) + std::to_string(pixel->coordinates.y) + " ";
        return cells;
    }

private:
    // Read while the fixture is built, before a test body can change the file.
    const std::string _config = assetsFolder.Read("configs/shop.yaml");
};

TEST_F(PictureTest, BlocksAreAveragedFromOpaqueBlackSoOnlyLargeClearOnesAreSkipped) {
    DrawPicture({"rr..", "bb..", "gggg", "gggg"});
    Configure("width: 2, height: 2, gameSegments: 4");
    Open();
    // Cells are listed row by row from the bottom, so 00 and 10 are the green blocks drawn last,
    // and 01 is the block of red and blue at the top left.
    ASSERT_EQ(Cells(picture().pixels()), "00 10 01 11 ");
    // The sum starts from opaque black and is divided by the 4 texels alone: two reds and two
    // blues give 0.5 each, and the alpha is (1 + 4) / 4 = 1.25.
    EXPECT_EQ(picture().pixels()[2]->color, Color(0.5f, 0, 0.5f, 1.25f));
    // A clear block of 4 texels still keeps (1 + 0) / 4 = 0.25 from the black it starts with,
    // enough for it to be built.
    EXPECT_EQ(picture().pixels()[3]->color.a, 0.25f);
    // The picture is centred on its parent: with two cells of width 2, the centres lie at -1 and
    // 1.
    EXPECT_THAT(picture().pixels()[2]->transform().localPosition(), IsAt(-1, 1, 0));
    EXPECT_THAT(picture().pixels()[2]->transform().localScale(), IsAt(2, 2, 2));

    // Now a block has 4x4 texels, so the clear one comes to 1 / 16 = 0.0625 and is skipped,
    // leaving the red cell 10.
    DrawPicture(std::vector<std::string>(4, "....rrrr"));
    Configure("width: 2, height: 1, gameSegments: 2");
    Open();
    EXPECT_EQ(Cells(picture().pixels()), "10 ");
    EXPECT_EQ(picture().image().size.oneSegmentPixels, 2);
}

TEST_F(PictureTest, APictureAsLargeAsAllowedIsBuiltWholeAndItsTextureMayBeEightTimesAsFine) {
    // Texture size, grid and cells expected. The first grid has the full 4096 cells; the last has
    // 32 texels for 4 cells, which is the limit of 8 to a side.
    const std::tuple<int, int, const char*, int> cases[] = {
        {64, 64, "width: 64, height: 64, gameSegments: 4096", 4096},
        {64, 128, "width: 32, height: 64, gameSegments: 2048", 2048},
        {32, 32, "width: 4, height: 4, gameSegments: 16", 16},
    };
    for (const auto& [width, height, grid, pixels] : cases) {
        SCOPED_TRACE(grid);
        DrawPicture(std::vector<std::string>(height, std::string(width, 'r')));
        Configure(grid);
        Open();
        EXPECT_THAT(picture().pixels(), SizeIs(pixels));
    }
}

TEST_F(PictureTest, ABlobGrowsBreadthFirstAndNeverJumpsToAnotherRegion) {
    DrawPicture({"...r", "....", "rrr.", "rrr."});
    Open();
    // Asking for none takes none: the next call still begins at 00.
    EXPECT_EQ(Cells(picture().GetPixels(0)), "");
    // The six cells at the bottom left form one region. Pixels handed out are not given again, so
    // this call takes five of them, and the next gets the sixth alone although five are asked for,
    // because 33 does not touch the region.
    EXPECT_EQ(Cells(picture().GetSegments(5).pixels), "00 10 01 11 20 ");
    EXPECT_EQ(Cells(picture().GetSegments(5).pixels), "21 ");
    EXPECT_EQ(Cells(picture().GetSegments(5).pixels), "33 ");
    // Once the picture is used up, a request gets an empty segment.
    EXPECT_EQ(Cells(picture().GetSegments(5).pixels), "");
}

TEST_F(PictureTest, ASavedCountFillsItFromTheBottomAndOneBeyondItsCellsTakesTheGoodCopysUpToAllCells) {
    // Without a good copy where it is 0.
    const std::tuple<int, int, int, bool> cases[] = {
        {6, 0, 6, false},  {12, 0, 12, true}, {-4, 0, 0, false},  {99, 0, 0, false},
        {-4, 5, 5, false}, {99, 3, 3, false}, {-4, 99, 16, true}, {2'000'000'000, 17, 16, true}};
    // The goal of 12 is below the 16 cells, so a saved 12 already completes the picture with four
    // cells left. A count of 99 lies beyond the cells and is dropped for the good copy; a good
    // copy of 99 is itself cut to 16, and without one the picture starts from 0.
    Configure("width: 4, height: 4, gameSegments: 12");
    for (const auto& [saved, goodCopy, shown, completed] : cases) {
        SCOPED_TRACE(saved);
        // Completing a level moves this counter on, so it is set back for each case to open the
        // first level again.
        Store("CrossLevel/Default.save", "CurrentLevel", 0);
        // A good copy left from the case before would otherwise stand in for a bad count here.
        DeleteGoodCopies();
        if (goodCopy) StoreGoodCopy("first/Image.save", "ImageColoredPixes", goodCopy);
        Store("first/Image.save", "ImageColoredPixes", saved);
        Open();
        EXPECT_EQ(painted(), shown);
        // The painted pixels must all come before the unpainted ones in the list, with no gaps.
        EXPECT_TRUE(std::ranges::is_partitioned(picture().pixels(), &Pixel::completed));
        // The count in use is written back, so a bad one is replaced in the save by the one shown.
        EXPECT_EQ(Stored("first/Image.save", "ImageColoredPixes"), shown);
        EXPECT_EQ(Get<GameLevel>("Level").completed(), completed);
    }
}

// Three cells can never add up to the goal of 100, so the picture has to complete when its last
// cell is painted.
TEST_F(PictureTest, AGoalBeyondTheBuiltPixelsIsStillReached) {
    DrawPicture({"rgb"});
    Configure("width: 3, height: 1, gameSegments: 100");
    Open();
    EXPECT_EQ(picture().whitePixels(), 3);
    Until([&] { return picture().completed(); });
    // Painting a finished pixel again must not raise the saved count beyond 3.
    picture().pixels().front()->Colorize();
    EXPECT_EQ(Stored("first/Image.save", "ImageColoredPixes"), 3);
}

TEST_F(PictureTest, ASegmentMakesBandsOfItsColors) {
    Open();
    const ImageSegment row({picture().pixels().begin(), picture().pixels().begin() + 4}, 4);
    // Four pixels but three colours: a repeated colour is listed once, in the order of its first
    // appearance.
    EXPECT_THAT(row.colors(), ElementsAre(red, green, blue));
    EXPECT_THAT(row.GetCentroid(), IsAt(0, 1.5, 8));
    // Limited to two bands, the gradient leaves out blue and changes from red to green at 0.5.
    EXPECT_EQ(row.GetGradient(2).Evaluate(0.4f), red);
    EXPECT_EQ(row.GetGradient(2).Evaluate(0.6f), green);
    // A limit above the three colours adds no bands: blue begins at two thirds, so 0.7 falls
    // within it.
    EXPECT_EQ(row.GetGradient(9).Evaluate(0.7f), blue);
    EXPECT_THAT(ImageSegment({}, 0).GetGradient(3).colorKeys, IsEmpty());
}

TEST(LevelImageConfig, AClipMayBeATexelOffTheGridsShapeOrSquashedByLessThanHalfACell) {
    struct Case {
        Vec2Int clip;
        int width, height;
        bool fits;
    };
    // The height that fits is the clip's width times the grid's height over the grid's width. For
    // 480 and 36x20 that is 266.7, so 264 is 2.7 texels short, but a cell is 13.3 tall and the
    // clip passes. For 480 and 20x36 it is 864, so 840 is short by 24, a whole cell, and fails.
    const Case cases[] = {
        {{480, 480}, 24, 24, true},
        // What make-pictures makes for 36 x 20, its height rounded to an even number from 266.7.
        {{480, 266}, 36, 20, true},
        {{480, 264}, 36, 20, true},
        // Squashed by a sixth: its height would be 10.
        {{18, 12}, 36, 20, false},
        // The even height nearest 20.6.
        {{36, 20}, 7, 4, true},
        // The even height nearest 10.5: a clip so coarse can come no nearer, though it is more than a cell
        // off.
        {{18, 10}, 36, 21, true},
        {{36, 20}, 4, 4, false},
        // Half a cell off at the far edge of 48, and then one.
        {{480, 475}, 48, 48, true},
        {{480, 470}, 48, 48, false},
        {{480, 866}, 20, 36, true},
        {{480, 840}, 20, 36, false},
    };
    for (const auto& [clip, width, height, fits] : cases) {
        SCOPED_TRACE(fmt::format("{}x{} for {}x{}", clip.x, clip.y, width, height));
        LevelImageConfig image;
        image.width = width;
        image.height = height;
        EXPECT_EQ(image.FitsClip(clip), fits);
    }
}

TEST(ImageGenerator, SimplifyingTakesTheNearestNeighbourAndTheEarlierOfEquals) {
    constexpr Color pink{1, 0.2f, 0.2f, 0.5f};
    // Each colour gives way to that of its nearest neighbour, judged by the original colours: red
    // becomes pink although green beside it has already turned red, which would otherwise be
    // nearer.
    EXPECT_THAT(ImageGenerator::SimplifyColors({green, red, pink}, 3, 1), ElementsAre(red, pink, red));
    // In a column, red is equally far from green and blue, and the earlier one, green, is taken.
    EXPECT_THAT(ImageGenerator::SimplifyColors({green, red, blue}, 1, 3), ElementsAre(red, green, red));
    // A lone cell has no neighbour and keeps its colour.
    EXPECT_THAT(ImageGenerator::SimplifyColors({pink}, 1, 1), ElementsAre(pink));
}

TEST_F(PictureTest, TheLoadingWaveRunsFromTheLeftOfARaggedPictureUntilTheGameOpens) {
    DrawPicture({"rr", ".r"}, "wave.png");
    KillAndRestart();
    OpenLoading();
    LoadScene(R"(
children:
  - name: Wave
    components:
      SceneModulesContainer:
      Camera:
      ImageBuilder: {_pixelsPool: {_template: templates/parts#Pixel, _parent: .}, _maxWidth: 2, _colorizeAtInit: true}
      WaveAnimation: {_waveHeight: 2, _waveDuration: 0.2, _columnDelay: 0.2}
      LoadingImage: {_imageBuilder: ., _waveAnimation: ., _camera: ., _texture: wave.png, _segments: 4,
                     _size: {width: 2, height: 2}, _renderTexture: {class: RenderTexture, size: [8, 8]}}
      LoadingScene: {_gameSceneName: Shop}
)");
    // Three cells are opaque, listed from the bottom row: the first and third are in the right
    // column, the second in the left. A raised pixel moves toward negative z.
    const auto heights = [&] {
        const auto pixels = Active<Pixel>("Wave");
        return Vec3(pixels.at(0)->transform().localPosition().z, pixels.at(1)->transform().localPosition().z,
                    pixels.at(2)->transform().localPosition().z);
    };
    Wait(0.2f);
    // The left column is at its full height of 2 while the right one has not moved yet.
    EXPECT_THAT(heights(), IsNear({0, -2, 0}, 0.2f));
    Wait(0.2f);
    // One column delay later the right column is up and the left one is back down.
    EXPECT_THAT(heights(), IsNear({-2, 0, -2}, 0.2f));
    Wait(0.4f);
    // The left column is up again, so the wave repeats for as long as the loading goes on.
    EXPECT_THAT(heights(), IsNear({0, -2, 0}, 0.2f));
    EXPECT_NEAR(Until([] { return scene().name() == "Shop"; }), 0.3f, 0.1f);
}

}  // namespace
}  // namespace game
