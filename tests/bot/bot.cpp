/*
 * Plays the game frame by frame with nothing but a mouse, and records how each level went. Step
 * moves the hand, lets Act choose a gesture when the hand is free, runs one frame of the runtime,
 * and then has Watch update the record and the clock of progress. Act does the first thing that
 * applies: loading, a finished level, a new popup, the tutorial, a box, and last a purchase. The
 * aim links the two: Act sets it, and Watch reads it to tell waiting from being stuck. Launch or
 * its like has to come first, since Step needs a current runtime.
 */
#include "bot/bot.hpp"

#include "bot/sight.hpp"
#include "core/modules/modules.hpp"
#include "core/saves/save_paths.hpp"
#include "engine/runtime/application.hpp"
#include "engine/runtime/report.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/storage/serializer.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/classes.hpp"
#include "game/containers/world.hpp"
#include "game/level/game_level.hpp"
#include "game/level/level_controls.hpp"
#include "game/level/level_finisher.hpp"
#include "game/tutorial/tutorial_steps.hpp"
#include "kit/currencies/currency_model.hpp"
#include "kit/popups/popup_buttons.hpp"
#include "kit/scenes/scene_load_manager.hpp"
#include "kit/tutorial_mask/hand_pointer.hpp"

namespace bot {

using namespace game;

namespace {

// Game seconds without progress before Step gives up. Its messages say "two minutes" in words, so
// they have to change along with this.
constexpr float patience = 120;
/// Seconds from one look at the screen to the next.
constexpr float glance = 0.2f;
/// How long it takes to read a new popup or hint, and to admire a finished picture.
constexpr float reading = 1;
constexpr float admiring = 4;

/// The dearest of what the money is enough for; but no station level or boost that would set it back far from
/// the next zone, upgrade or renovation. Null while it saves up.
const Offer* Choose(const std::vector<Offer>& offers, float money) {
    const auto isGoal = [](const Offer& offer) {
        return offer.kind != Goods::StationLevel && offer.kind != Goods::Boost;
    };
    // This takes the offers to be in order of rising price: the first goal found is then the
    // nearest, and the last affordable offer in the loop below is the dearest.
    const auto goal = std::ranges::find_if(offers, isGoal);
    // With 100 in hand and the next zone at 150, a boost may cost up to 75; with the zone at 300
    // it may cost the whole 100. Once the goal can be paid, or none is left, nothing is held back.
    const float pocketMoney =
        goal == offers.end() || goal->price <= money ? money : std::min(money, goal->price / 2);
    // Points into `offers`, so the caller has to keep them while it uses the result.
    const Offer* choice = nullptr;
    for (const Offer& offer : offers) {
        if (offer.price > (isGoal(offer) ? money : pocketMoney)) continue;
        // What is in front of it comes first.
        if (offer.popup && !offer.popup->isHidden() && offer.kind == Goods::StationLevel) return &offer;
        choice = &offer;
    }
    return choice;
}

}  // namespace

// Replaces any registerClasses in `options`. The screen gets its size before the scene loads, so
// that the scene meets the right size from the start.
std::unique_ptr<Runtime> Launch(RuntimeOptions options, Vec2 screenSize) {
    options.registerClasses = game::RegisterClasses;
    auto runtime = std::make_unique<Runtime>(std::move(options));
    screen().size = screenSize;
    Service<SceneLoader>().Load("Loading");
    return runtime;
}

struct Bot::Visit {
    explicit Visit(LevelRecord& record) : recorder(stage, record) {}

    // Has to stay in front of the recorder, which is built from it: members are initialised in the
    // order of their declaration.
    const Stage stage;
    Recorder recorder;
    std::size_t purchases = 0;
    int paintedPixels = 0;
    float sinceCompleted = 0;
    /// The popups that it has read.
    std::set<std::string> knownPopups;
    /// Where the tutorial's hand was at the last look, and how many of its hints have been followed.
    std::optional<Vec2> hint;
    int hints = 0;
};

Bot::Bot(Options options) : _options(std::move(options)) {}

// Defined here because Visit is an incomplete type in the header, and the unique_ptr needs the
// whole type to delete it.
Bot::~Bot() = default;

void Bot::Step(const Action& draw) {
    const float seconds = 1 / _options.framesPerSecond;
    // A gesture begins a frame after it is decided on, so a moment's picture shows what led to it.
    _hand.Move(seconds);
    if (_hand.isFree()) {
        // Set before Act, so that a longer rest chosen there replaces it.
        _hand.Rest(glance);
        Act();
    }

    const Action showMoments = [&] {
        for (const auto& moment : std::exchange(_moments, {})) _options.onMoment(moment);
        draw();
    };
    Runtime::current().Step(seconds, _options.onMoment ? showMoments : draw);

    if (const auto reports = TakeReports(); !reports.empty())
        throw Failure("the game reported: " + reports.front());
    // Runs before the clock is checked, since it may have found progress in this very frame and
    // set the clock back to 0.
    Watch();
    if ((_sinceProgress += seconds) > patience)
        throw Failure(_aim.empty() ? "waited two minutes for paint to land"
                                   : "tried for two minutes to " + _aim);
}

void Bot::PlayUntil(const std::function<bool()>& done, std::string_view awaited, float seconds) {
    // The condition is tested before each step, so one that already holds costs no frame. At 60
    // frames a second, longestWait comes to about 108000 steps.
    for (float played = 0; !done(); played += 1 / _options.framesPerSecond) {
        if (played >= seconds)
            throw Failure(fmt::format("waited {:.0f} game seconds in vain for {}", played, awaited));
        Step();
    }
}

void Bot::PlayToLevel(int level) {
    // From level 2 to level 5 this gives 3 levels, or 3 * 1800 = 5400 seconds. It is at least 1,
    // so the limit is never zero.
    const int toFinish = std::max(1, level - std::max(0, currentLevel()));
    PlayUntil([&] { return currentLevel() >= level; }, fmt::format("level {} to be reached", level),
              static_cast<float>(toFinish) * longestWait);
    // The number can go up while the finished picture still shows. The order of the tests matters:
    // `_visit` is only looked into once stage() is known not to be null.
    PlayUntil([&] { return !stage() || !stage()->level->completed() || _visit->sinceCompleted >= admiring; },
              "the finished picture to be admired");
}

int Bot::currentLevel() const {
    return Service<Serializer>().Load("CurrentLevel", SavePaths::crossLevelDefaultFile, 0);
}

const Stage* Bot::stage() const {
    // A visit whose level has gone counts as none, so the pointer should not be kept from one Step
    // to the next.
    return _visit && _visit->stage.level ? &_visit->stage : nullptr;
}

void Bot::Watch() {
    const auto loader = SceneLoadManager::instance();
    if ((loader && loader->isLoading()) || !Modules::Get<GameLevel>()) {
        _visit.reset();
        return;
    }
    if (!stage()) {
        // The recorder goes on writing to this record, which works because a deque leaves its
        // elements in place when it grows at the end.
        _visit = std::make_unique<Visit>(_records.emplace_back());
        _sinceProgress = 0;
    }

    const float seconds = 1 / _options.framesPerSecond;
    _visit->recorder.Advance(seconds);
    if (stage()->level->completed()) _visit->sinceCompleted += seconds;

    // Paint that lands while a button cannot be reached is no progress: the shop runs on by itself.
    const std::size_t purchases = _records.back().purchases.size();
    const int painted = stage()->paintedPixels();
    if (std::exchange(_visit->purchases, purchases) != purchases) _sinceProgress = 0;
    // The new count is stored even while there is an aim, so paint that landed in the meantime is
    // not taken for progress later.
    if (std::exchange(_visit->paintedPixels, painted) != painted && _aim.empty()) _sinceProgress = 0;
}

void Bot::Act() {
    // An aim that stays empty means mere waiting, and then falling paint is progress enough.
    _aim.clear();
    if (!stage()) {
        _aim = "get past the loading screen";
        // Only the first loading screen counts. Nothing resets the clock before a level is
        // entered, so here it tells the time since the bot began.
        if (_records.empty() && _sinceProgress > 0.7f) Notice("loading");
        return;
    }
    if (stage()->level->completed()) return MoveOn();
    if (_records.back().seconds < reading) return;
    Notice("start");

    for (const auto& popup : stage()->popups) {
        if (popup->isHidden()) continue;
        const std::string name = TypeName(typeid(*popup));
        // At first sight it only rests. The next look finds the name known and notes the moment,
        // when the popup has had a second to open.
        if (_visit->knownPopups.insert(name).second) return _hand.Rest(reading);
        Notice(name);
    }
    if (FollowTutorial()) return;
    if (_options.spending == Spending::AsTaught && stage()->lesson()) return;
    if (const auto boxes = stage()->boxes(); !boxes.empty()) {
        _aim = "open a box";
        if (!ClosePopups()) Press(*boxes.front());
        return;
    }
    Spend();
}

bool Bot::FollowTutorial() {
    if (_options.spending == Spending::FirstZoneOnly && !stage()->world->producers().empty()) return false;
    UiMask& mask = *stage()->mask;
    const float alpha = mask.isWorking() ? mask.canvasGroup().alpha() : 0;
    // A BuyZoneStep holds the bot even while the mask is not showing, so that it does not spend
    // money ahead of the hint.
    if (alpha == 0 && !stage()->lesson().As<BuyZoneStep>()) return false;

    _aim = "follow the tutorial";
    const Vec2 hint = ScreenRectOf(stage()->finger->sceneObject()).center();
    if (alpha < 1) return true;
    // The hand has to be within a pixel of the same place at two looks, half a second apart,
    // before it is tapped. While it still moves, the wait starts again.
    if (!_visit->hint || glm::distance(hint, *_visit->hint) > 1) {
        _visit->hint = hint;
        _hand.Rest(reading / 2);
        return true;
    }
    // From the twentieth hint on the name stays the same, and as Notice tells each name once,
    // later hints go untold.
    Notice(fmt::format("tutorial-{}", std::min(++_visit->hints, 20)));
    _visit->hint.reset();
    _hand.Tap(hint);
    return true;
}

void Bot::MoveOn() {
    _aim = "go on to the next level";
    if (_visit->sinceCompleted > admiring - reading) Notice("reveal");
    if (_visit->sinceCompleted < admiring) return;
    const auto popup = Find<LevelCompletePopup>();
    if (popup->isHidden()) return;
    // A button that cannot be hit is taken to be covered, so the other popups are closed first.
    const auto next = AimAt(ButtonOf(*popup->FindBelow<ReloadLevelButton>(Inactive::Include)));
    if (next)
        _hand.Tap(*next);
    else
        ClosePopups(popup.get());
}

void Bot::Spend() {
    auto offers = stage()->offers();
    if (_options.spending == Spending::FirstZoneOnly)
        std::erase_if(offers, [&](const Offer& offer) {
            return offer.kind != Goods::Zone || !stage()->world->producers().empty();
        });

    if (const Offer* offer = Choose(offers, stage()->wallet->amount())) return Buy(*offer);
    if (stage()->mask->canvasGroup().alpha() > 0 || ClosePopups()) return;
    if (stage()->paintedShare() > 0.65f) Notice("busy");
}

void Bot::Buy(const Offer& offer) {
    _aim = "buy " + offer.name;
    if (ClosePopups(offer.popup.get())) return;
    // A purchase may take several looks: one opens the popup, a later one chooses afresh and
    // presses the button in it.
    Press(offer.popup && offer.popup->isHidden() ? *offer.opener : *offer.button);
}

/// False when there is nothing to close.
bool Bot::ClosePopups(const BasePopup* except) {
    const BasePopup* open = nullptr;
    for (const auto& popup : stage()->popups) {
        if (popup->isHidden() || popup.get() == except) continue;
        open = popup.get();
        for (const auto& closer : popup->FindAllBelow<ClosePopupButton>()) {
            const auto point = AimAt(closer->sceneObject());
            if (!point) continue;
            _hand.Tap(*point);
            return true;
        }
    }
    if (!open) return false;
    if (_aim.empty()) _aim = "close " + open->label();
    // Without a button to close it, a tap beside the popup has to do. The result is true even if
    // no bare spot is found, so the caller waits for the next look.
    if (const auto beside = FindBareSpot(0.75f)) _hand.Tap(*beside);
    return true;
}

void Bot::Press(const SceneObject& button) {
    if (const auto point = AimAt(button)) return _hand.Tap(*point);
    _aim += fmt::format(", but {} is out of reach", button.label());
    if (button.isActiveInScene()) BringIntoView(button);
}

void Bot::BringIntoView(const SceneObject& button) {
    const float height = ScreenRectOf(button).center().y;
    if (const auto list = button.FindAbove<ScrollView>()) {
        const Rect view = list->viewport().screenRect();
        const float reach = view.size.y * 0.45f;
        // The drag is as long as the button's way to the middle, but at most 45% of the view, so
        // it stays inside the list. With a view 400 high around y 500 and a button at 800, -300
        // becomes -180.
        return _hand.Drag(view.center(),
                          view.center() + Vec2(0, std::clamp(view.center().y - height, -reach, reach)));
    }
    // A button that is part of the fixed interface cannot be brought nearer by dragging.
    if (!button.FindAbove<GameLevel>() && button.FindOwn<RectTransform>()) return;

    // Aims for 0.4 of the screen's height. A button at 0.9 gives -0.5, limited to -0.25, and the
    // stroke runs from 0.775 to 0.525, with its middle at 0.65.
    const float travel = std::clamp(0.4f - height / screen().size.y, -0.25f, 0.25f);
    if (const auto from = FindBareSpot(0.65f - travel / 2))
        _hand.Drag(*from, *from + Vec2(0, travel * screen().size.y));
}

void Bot::Notice(const std::string& moment) {
    if (!_options.onMoment) return;
    // The level's id in front lets the same moment be told once in each level.
    const std::string name = stage() ? stage()->level->id() + "-" + moment : moment;
    if (_noticed.insert(name).second) _moments.push_back(name);
}

}  // namespace bot
