#include <set>

#include "bot/sight.hpp"
#include "engine/runtime/application.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rects.hpp"
#include "engine/ui/text.hpp"
#include "game/boosters/speed_booster.hpp"
#include "game/buy_objects/buy_zone.hpp"
#include "game/level/camera_swipe_controller.hpp"
#include "game/level/game_level.hpp"
#include "game/level/level_config.hpp"
#include "game/level/level_spawner.hpp"
#include "game/tutorial/tutorial_step.hpp"
#include "kit/buttons/world_button.hpp"
#include "kit/currencies/currency_model.hpp"
#include "kit/hud/hud.hpp"
#include "kit/tutorial_mask/hand_pointer.hpp"
#include "kit/tutorial_mask/tutorial_mask.hpp"
#include "playthrough/playthrough_test.hpp"
#include "support/levels.hpp"
#include "support/pointer.hpp"

namespace {

using namespace testing;
using bot::Find;
using bot::FindAll;
using bot::ScreenRectOf;
using engine::Vec2;

struct Screen {
    const char* name;
    Vec2 size;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

class Reach : public PlaythroughTest, public WithParamInterface<Screen> {
protected:
    Reach() { screenSize = GetParam().size; }

    /// Lets time pass with nobody playing.
    void Wait(float seconds) {
        for (; seconds > 0; seconds -= 1 / 30.0f) runtime->Step(1 / 30.0f);
    }

    /// Starts the level at `index` with its tutorial behind it, as a player who comes back to it finds it.
    void OpenLevel(int index) {
        SkipTo(index, 0);
        Start();
        PlayUntil([] { return true; });
        for (const auto& lesson : stage().lessons) lesson->completedProperty().SetValue(true);
        Start();
        PlayUntil([] { return true; });
        // Until the greeting has gone and the gift has landed. The booster is offered only once the level has
        // started, but it must find room already.
        Wait(4);
        stage().booster->Show();
        Wait(1);
        stage().wallet->Earn(1e15f);
    }

    void Swipe(float travel) {
        const auto from = bot::FindBareSpot(0.5f);
        ASSERT_TRUE(from);
        support::Pointer().Drag(*from, *from + Vec2(0, travel));
        Wait(1.5f);
    }

    static std::vector<engine::Ref<engine::Button>> HudButtons() {
        // The level places its booster beside the HUD, as an item of its own.
        std::vector<engine::Ref<engine::Button>> hudButtons;
        for (const auto& item : FindAll<kit::HudItem>())
            for (const auto& button : item->FindAllBelow<engine::Button>(engine::Inactive::Include))
                hudButtons.push_back(button);
        return hudButtons;
    }

    /// With the camera at rest, no world button lies even partly under a button of the HUD; and each can be
    /// tapped, at rest or after a swipe.
    void ExpectEverythingWithinReach(const std::string& when) {
        SCOPED_TRACE(stage().level->id() + ", " + when);
        const auto hudButtons = HudButtons();
        ASSERT_TRUE(std::ranges::any_of(hudButtons, [&](const auto& button) {
            return &button->sceneObject() == &bot::ButtonOf(*stage().booster);
        }));

        std::vector<std::string> faults;
        std::vector<engine::Ref<kit::WorldButton>> unreached;
        for (const auto& tap : FindAll<kit::WorldButton>()) {
            if (!tap->isWorking()) continue;
            const engine::Rect spot = ScreenRectOf(tap->sceneObject());
            for (const auto& button : hudButtons)
                if (!IsEmpty(Intersection(spot, ScreenRectOf(button->sceneObject()))))
                    faults.push_back(fmt::format("{} lies under {}", tap->sceneObject().label(),
                                                 button->sceneObject().label()));
            if (!bot::AimAt(tap->sceneObject())) unreached.push_back(tap);
        }
        for (const float travel : {5000.0f, -5000.0f}) {
            if (unreached.empty()) break;
            Swipe(travel);
            std::erase_if(unreached,
                          [](const auto& tap) { return bot::AimAt(tap->sceneObject()).has_value(); });
        }
        for (const auto& tap : unreached) faults.push_back(tap->sceneObject().label() + " cannot be reached");
        EXPECT_THAT(faults, IsEmpty());
        GoHome();
    }

    /// Where the camera rests.
    void GoHome() {
        auto& swipe = *Find<game::CameraSwipeController>();
        swipe.blocker.Add(this);
        Wait(1);
        swipe.blocker.Remove(this);
    }

    void OpenBoxes() {
        for (int tries = 0; !stage().boxes().empty() && tries < 10; ++tries) {
            if (const auto point = bot::AimAt(*stage().boxes().front())) {
                support::Pointer().Tap(*point);
                Wait(0.5f);
            } else {
                Swipe(tries % 2 == 0 ? 5000.0f : -5000.0f);
            }
        }
        EXPECT_THAT(stage().boxes(), IsEmpty());
        GoHome();
    }

    /// Plays the tutorial of every level that has one, from an empty folder, and calls `look` in every frame
    /// in which its circle is fully shown and has come to rest on what it points at. Returns how many such
    /// frames.
    int WatchTutorials(const std::function<void(const kit::UiMask& mask, const engine::Rect& circle)>& look) {
        int looks = 0;
        for (const support::Level& level : support::GameLevels()) {
            SkipTo(level.index, 0);
            Start();
            std::optional<Vec2> lastCircle;
            PlayUntil([&] {
                const kit::UiMask& mask = *stage().mask;
                const bool shown = mask.isWorking() && mask.canvasGroup().alpha() == 1;
                const engine::Rect circle = ScreenRectOf(mask.sceneObject());
                if (shown && std::exchange(lastCircle, circle.center()) == circle.center()) {
                    ++looks;
                    look(mask, circle);
                } else if (!shown) {
                    lastCircle.reset();
                }
                return !stage().lesson();
            });
        }
        return looks;
    }

    /// How opaque the groups above it leave an object.
    static float SeenAlpha(const engine::SceneObject& object) {
        float alpha = 1;
        for (const engine::SceneObject* above = &object; above; above = above->parent())
            if (const auto group = above->FindOwn<engine::CanvasGroup>()) alpha *= group->alpha();
        return alpha;
    }

    /// The screen pixels that a label's letters take, roughly: from its descenders to the top of its
    /// capitals. Its rectangle may be far larger, as wide as a button or as tall as a row.
    static engine::Rect InkOf(engine::Text& label) {
        const engine::TextLayout& layout = label.layout();
        engine::RectTransform& box = label.rectTransform();
        if (layout.letters.empty()) return {};
        Vec2 low(INFINITY);
        float size = 0;
        for (const auto& letter : layout.letters) {
            low = glm::min(low, letter.pen);
            size = std::max(size, letter.size);
        }
        // From the bottom left of its rectangle, which faces the screen and so maps onto its pixels by a
        // scale.
        const engine::Rect letters = engine::Between(low - Vec2(0, size * 0.25f), low + layout.extent);
        const engine::Rect pixels = box.screenRect();
        const Vec2 scale = pixels.size / box.size();
        return {pixels.min() + letters.min() * scale, letters.size * scale};
    }

    /// Plays every level of the list, from its first zone to its last.
    void ExpectEveryLevelWithinReach() {
        Start();
        PlayUntil([] { return true; });
        const int levels = static_cast<int>(Find<game::LevelSpawner>()->configs().size());
        ASSERT_GE(levels, 1);

        for (int index = 0; index < levels; ++index) {
            OpenLevel(index);
            ExpectEverythingWithinReach("the gift unopened");
            OpenBoxes();
            auto zones = stage().zones;
            std::ranges::stable_sort(zones, {}, &game::BuyZone::price);
            for (const auto& zone : zones) {
                ExpectEverythingWithinReach("before " + zone->config().name);
                zone->Buy();
                Wait(1.5f);
                ExpectEverythingWithinReach("with the box of " + zone->config().name);
                OpenBoxes();
            }
            ExpectEverythingWithinReach("with every zone bought");
        }
    }
};

TEST_P(Reach, NothingToTapLiesUnderTheHudAndEverythingCanBeReached) {
    ExpectEveryLevelWithinReach();
}

/// The level of tests/data/test_deep_shop alone: eight rows of tiles deep, with stations down to the near
/// edge, and no camera numbers of its own.
class DeepShopReach : public Reach {
protected:
    DeepShopReach() {
        copy(support::SourceFolder() / "assets", assets.path(), std::filesystem::copy_options::recursive);
        copy(support::SourceFolder() / "tests/data/test_deep_shop", assets.path() / "levels/test_deep_shop");
        std::string scene = assets.Read("scenes/GameScene.yaml");
        const std::size_t list = scene.find("_configs: [");
        scene.replace(list, scene.find(']', list) + 1 - list, "_configs: [levels/test_deep_shop/level]");
        assets.Write("scenes/GameScene.yaml", scene);
        assetsFolder = assets.path();
    }

    support::TemporaryFolder assets;
};

TEST_P(DeepShopReach, KeepsEveryStationClearOfTheHudWithTheCameraWorkedOutFromTheFloor) {
    ExpectEveryLevelWithinReach();
}

TEST_P(Reach, TheTutorialsWordsCoverNothingToTap) {
    std::set<std::string> faults;
    const int looks = WatchTutorials([&](const kit::UiMask& mask, const engine::Rect& circle) {
        const engine::Rect words = ScreenRectOf(mask.FindBelow<engine::Text>()->sceneObject());
        std::vector<const engine::SceneObject*> taps;
        for (const auto& tap : FindAll<kit::WorldButton>())
            if (tap->isWorking()) taps.push_back(&tap->sceneObject());
        for (const auto& button : FindAll<engine::Button>())
            if (button->isWorking()) taps.push_back(&button->sceneObject());
        for (const engine::SceneObject* tap : taps) {
            const engine::Rect spot = ScreenRectOf(*tap);
            // What the circle points at, and what catches a tap anywhere, may lie under the words.
            const bool pointedAt = glm::distance(spot.center(), circle.center()) < circle.size.x / 2;
            const bool everywhere =
                spot.size.x >= engine::screen().size.x && spot.size.y >= engine::screen().size.y;
            if (!pointedAt && !everywhere && !IsEmpty(Intersection(words, spot)))
                faults.insert(fmt::format("{}: the words cover {}", stage().lesson()->label(), tap->label()));
        }
    });
    EXPECT_GE(looks, 3);
    EXPECT_THAT(faults, IsEmpty());
}

TEST_P(Reach, TheTutorialsHandHidesNoLabelInItsCircle) {
    std::set<std::string> faults;
    int pressesSeen = 0;
    const int looks = WatchTutorials([&](const kit::UiMask& mask, const engine::Rect& circle) {
        const auto& pointer = *mask.FindBelow<kit::HandPointer>();
        if (pointer.canvasGroup().alpha() == 0) return;
        const engine::SceneObject& hand = pointer.FindBelow<engine::Image>()->sceneObject();
        const engine::Rect handRect = ScreenRectOf(hand);
        // Every frame counts, for the finger moves and squashes as it taps.
        if (hand.parent()->transform().localScale().y < 1) ++pressesSeen;
        for (const auto& label : FindAll<engine::Text>()) {
            if (!label->isWorking() || label->text().empty() || SeenAlpha(label->sceneObject()) == 0)
                continue;
            if (label->FindAbove<kit::TutorialMask>()) continue;  // its own words
            const engine::Rect ink = InkOf(*label);
            if (glm::distance(ink.center(), circle.center()) >= circle.size.x / 2) continue;
            if (!IsEmpty(Intersection(ink, handRect)))
                faults.insert(fmt::format("{}: the hand hides \"{}\" of {}", stage().lesson()->label(),
                                          label->text(), label->sceneObject().label()));
        }
    });
    EXPECT_GE(looks, 3);
    EXPECT_GT(pressesSeen, 0);
    EXPECT_THAT(faults, IsEmpty());
}

const Screen screens[] = {{"Phone", {540, 960}},
                          {"TallPhone", {412, 915}},
                          {"NarrowPhone", {300, 900}},
                          {"WideScreen", {1600, 500}}};

INSTANTIATE_TEST_SUITE_P(, Reach, ValuesIn(screens), PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, DeepShopReach, ValuesIn(screens), PrintToStringParamName());

}  // namespace
