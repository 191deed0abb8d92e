#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "bot/hand.hpp"
#include "bot/level_record.hpp"
#include "bot/stage.hpp"
#include "engine/runtime/runtime.hpp"

namespace bot {

/// Starts the game at its loading scene, with no window. `options` need only name the folders.
std::unique_ptr<engine::Runtime> Launch(engine::RuntimeOptions options, engine::Vec2 screenSize = {540, 960});

enum class Spending {
    Everything,
    FirstZoneOnly,
    /// Only what the tutorial points at while it runs, as a newcomer would; then everything.
    AsTaught
};

struct Options {
    float framesPerSecond = 60;
    Spending spending = Spending::Everything;
    /// Told of each key moment once, while its frame is ready to be drawn: "loading", "meadow-tutorial-3",
    /// "meadow-BuyZonePopup", "meadow-start", "meadow-busy", "meadow-reveal".
    std::function<void(const std::string& name)> onMoment;
};

/// The game has reported an error, two game minutes have passed without progress, or what was awaited has not
/// come within its time.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Plays the running game as a person would. It may look at anything, but acts only by taps and drags.
///
/// It makes no plans: whenever its hand is free it does the one thing that the screen calls for. So it can
/// take over a game in any state. After a restart, make a new one.
class Bot {
public:
    explicit Bot(Options options = {});
    Bot(const Bot&) = delete;
    ~Bot();

    /// Plays one frame of the current runtime. Throws `Failure`.
    void Step(const engine::Action& draw = {});
    /// Throws `Failure`, naming `awaited`, once `done` has not held for `seconds` of game time: a game that
    /// keeps painting, or reloads a level that is finished as it loads, makes progress that never ends.
    void PlayUntil(const std::function<bool()>& done, std::string_view awaited, float seconds = longestWait);
    /// Until "CurrentLevel" has reached `level`, and the picture that took it there has been admired, giving
    /// each level still to finish `longestWait`.
    void PlayToLevel(int level);

    /// Game seconds: twice what the slowest level takes when all is bought.
    static constexpr float longestWait = 30 * 60;

    /// The saved "CurrentLevel": how many levels are finished.
    int currentLevel() const;
    /// Null while a scene loads.
    const Stage* stage() const;
    /// One for each level that it has entered; the last may be under way.
    const std::deque<LevelRecord>& records() const { return _records; }

private:
    /// Its stay in one level.
    struct Visit;

    void Watch();
    void Act();
    bool FollowTutorial();
    void MoveOn();
    void Spend();
    void Buy(const Offer& offer);
    bool ClosePopups(const kit::BasePopup* except = nullptr);
    void Press(const engine::SceneObject& button);
    void BringIntoView(const engine::SceneObject& button);
    void Notice(const std::string& moment);

    Options _options;
    Hand _hand;
    std::deque<LevelRecord> _records;
    std::unique_ptr<Visit> _visit;

    /// What it is trying to do; empty while it only waits for money.
    std::string _aim;
    float _sinceProgress = 0;
    std::set<std::string> _noticed;
    std::vector<std::string> _moments;
};

}  // namespace bot
