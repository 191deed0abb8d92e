/*
 * Runs the real program, and in one test the bot too, as child processes and judges them from
 * outside: by exit code, by what they print, by the files in the data folder and by pixels on a
 * virtual display. The fixture owns one data folder that all processes of a test share, so what
 * one leaves behind is there for the next. Tests that play start a desktop first, wait until a
 * marker colour shows that the scene is drawn, and only then send input through xdotool. They poll
 * with a time limit instead of sleeping, since nothing tells them when a frame is out.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <unistd.h>

#include "app/desktop.hpp"

namespace support {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

// Find looks at the whole display, so each of these colours has to belong to one thing in the
// scene. A second object in the same colour would add to the area and pull the centre away.
constexpr engine::Texel playerRing{255, 0, 255};
constexpr engine::Texel sliderFill{0, 255, 255};
constexpr engine::Texel ferryLoad{0, 0, 255};
constexpr engine::Texel videoGreen{0, 200, 0};

class ProgramTest : public testing::Test {
protected:
    // The shell splits `environment` and `options`, so they may hold several words, such as
    // assignments or an `env -u` command. Only the two paths are quoted, and they must not contain
    // a single quote.
    Process Start(const std::string& environment, const std::string& options) const {
        // A Process cannot be copied or moved; returned as a temporary, it is built directly in
        // the caller's variable.
        return Process(fmt::format("{} '{}' --data-dir '{}' {}", environment, DAUBERY_PROGRAM,
                                   saves.path().string(), options));
    }

    Process StartShowcase(const Desktop& desktop) const {
        return Start(desktop.environment(),
                     fmt::format("--assets '{}/tests/data/showcase'", SourceFolder().string()));
    }

    /// What each file holds, and when it was written.
    std::map<std::string, std::pair<std::string, std::int64_t>> Saves() const {
        std::map<std::string, std::pair<std::string, std::int64_t>> files;
        // The write time is kept so that two equal maps also rule out a file that was rewritten
        // with the same bytes.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(saves.path()))
            if (entry.is_regular_file())
                files[entry.path()] = {saves.Read(entry.path()),
                                       entry.last_write_time().time_since_epoch().count()};
        return files;
    }

    // An empty file does not count as saved.
    bool HasSaved(const char* file) const { return !saves.Read(file).empty(); }

    // Processes are locals of the test body, so they have ended by the time the fixture takes this
    // folder down.
    TemporaryFolder saves;
};

TEST_F(ProgramTest, WithoutADisplayItStillAnswersAndEveryFaultIsOneLine) {
    // Code 2 stands for a command line that is wrong, 1 for a good one that cannot go on. The last
    // case parses well and so gets as far as looking for a display.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"--help", 0, "--data-dir DIR"},
        {"--version", 0, "Daubery 1."},
        {"--sise 540x960", 2, "no option --sise"},
        {"stray", 2, "no option stray"},
        {"--size", 2, "--size needs a value"},
        {"--size 540", 2, "such as 540x960"},
        {"--size=0x960", 2, "from 64"},
        {"--size=540x960", 1, "there is no display"},
    };
    for (const auto& [options, code, text] : cases) {
        SCOPED_TRACE(options);
        // Without these variables, the desktop of the machine that runs the tests cannot serve as
        // a display.
        Process program = Start("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", options);
        EXPECT_EQ(program.Wait(), code);
        EXPECT_THAT(code == 0 ? program.output() : program.errors(), HasSubstr(text));
        // The expression has to match the whole text and `[^\n]*` cannot cross a line break, so a
        // fault is exactly one line, and success leaves the errors empty.
        EXPECT_THAT(program.errors(), MatchesRegex(code == 0 ? "" : "daubery: [^\n]*\n"));
    }
}

TEST_F(ProgramTest, BrokenSceneDataOrADisplayWithoutGlesEndsItWithTheReason) {
    const Desktop desktop;
    const TemporaryFolder assets;
    // The wrong value stands in the third line of this text, which is the 3 in the message
    // expected below.
    assets.Write("scenes/Loading.yaml", "children:\n  - components:\n      Camera: {fieldOfView: wide}");
    const std::string options = fmt::format("--assets '{}'", assets.path().string());

    Process broken = Start(desktop.environment(), options);
    EXPECT_EQ(broken.Wait(), 1);
    EXPECT_THAT(broken.errors(), MatchesRegex("daubery: scenes/Loading.yaml:3: [^\n]*fieldOfView[^\n]*\n"));

    // SDL's dummy driver stands in for a display without OpenGL. The options still name the broken
    // scene, so this message alone also shows that the graphics are checked before the scene is
    // reported.
    Process blind = Start(desktop.environment() + " SDL_VIDEODRIVER=dummy", options);
    EXPECT_EQ(blind.Wait(), 1);
    EXPECT_THAT(blind.errors(), MatchesRegex("daubery: the game needs OpenGL ES 3.0[^\n]*\n"));
}

TEST_F(ProgramTest, TheWindowAnswersClicksDragsKeysAndResizing) {
    const Desktop desktop;
    Process game = StartShowcase(desktop);
    ASSERT_TRUE(Eventually([&] { return desktop.Find(playerRing).area > 50; })) << game.errors();
    // Key presses go to the window that has the focus, so this has to come before the first
    // keydown.
    desktop.Xdotool("search --name Daubery windowfocus --sync");

    // None of the green may be there yet, or the wait after the click would prove nothing.
    EXPECT_EQ(desktop.Find(videoGreen).area, 0);
    desktop.Xdotool("mousemove 445 902 click 1");
    ASSERT_TRUE(Eventually([&] { return desktop.Find(videoGreen).area > 300; }));

    EXPECT_LT(desktop.Find(sliderFill).area, 2000);
    // The pointer goes from x 90 to 310 in two moves with the button held, and strays 22 pixels
    // upward on the way.
    desktop.Xdotool("mousemove 90 902 mousedown 1 mousemove 200 890 mousemove 310 880 mouseup 1");
    ASSERT_TRUE(Eventually([&] { return desktop.Find(sliderFill).area > 5000; }));

    // Both walks are measured from here: first to the right, then up, where y gets smaller.
    const engine::Vec2 start = desktop.Find(playerRing).center;
    desktop.Xdotool("keydown d");
    ASSERT_TRUE(Eventually([&] { return desktop.Find(playerRing).center.x > start.x + 60; }));
    // The button stays down after the last move, so that the player can go on walking while the
    // next line waits. It is let go together with the resizing.
    desktop.Xdotool("keyup d mousemove 270 780 mousedown 1 mousemove 270 740 mousemove 270 700");
    ASSERT_TRUE(Eventually([&] { return desktop.Find(playerRing).center.y < start.y - 60; }));

    ASSERT_TRUE(Eventually([&] { return desktop.Find(ferryLoad).center.x > 440; }));

    // At half the size the slider is half as far from the corner.
    desktop.Xdotool("mouseup 1 search --name Daubery windowsize --sync 270 480");
    // The slider's row was at y 902 in the full window, and 902 / 2 = 451.
    ASSERT_TRUE(Eventually([&] { return glm::distance(desktop.Find(sliderFill).center, {80, 451}) < 12; }));

    // Wait would give -1 if the signal had killed the game, so 0 means that it caught the signal
    // and quit in order.
    game.Signal(SIGINT);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_EQ(game.errors(), "");
    EXPECT_TRUE(HasSaved("Analytics.jsonl"));
    EXPECT_TRUE(HasSaved("Saves/App/Analytics.save.good")) << "quitting syncs the saves";
}

TEST_F(ProgramTest, AHeldKeyWalksThePlayerThroughTheRealGame) {
    // The game's own assets, but for a ring round the player in a colour that nothing else has.
    const TemporaryFolder assets;
    // The ring goes into a copy, so the source folder stays as it is.
    copy(SourceFolder() / "assets", assets.path(), std::filesystem::copy_options::recursive);
    const char* player = "templates/characters/player.yaml";
    // The item is simply appended, which relies on the file ending in a list whose items are
    // indented by two spaces. Its colour #ff00ff is playerRing, 255, 0, 255.
    assets.Write(
        player,
        assets.Read(player) +
            R"(  - {position: [0, 0.1, 0], components: {MeshRenderer: {mesh: {lathe: [[0.8, 0], [0.5, 0]], color: "#ff00ff", glow: 1}}}})");
    saves.Write("Saves/CrossLevel/Default.save", R"({"CurrentLevel": 1})");  // past the tutorial

    const Desktop desktop;
    Process game = Start(desktop.environment(), fmt::format("--assets '{}'", assets.path().string()));
    ASSERT_TRUE(Eventually([&] { return desktop.Find(playerRing).area > 500; })) << game.errors();
    const engine::Vec2 start = desktop.Find(playerRing).center;
    desktop.Xdotool("search --name Daubery windowfocus --sync keydown Right");
    EXPECT_TRUE(Eventually([&] { return desktop.Find(playerRing).center.x > start.x + 80; }));
    // The key must lead to the right on the screen, not merely somewhere: over 80 pixels across,
    // at most 20 up or down.
    EXPECT_NEAR(desktop.Find(playerRing).center.y, start.y, 20);

    game.Signal(SIGINT);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_EQ(game.errors(), "");
}

TEST_F(ProgramTest, AHiddenWindowComesBackAndCanBeEndedWhileHidden) {
    const Desktop desktop;
    Process game = StartShowcase(desktop);
    for (const char* command : {"windowunmap", "windowmap", "windowunmap"}) {
        // What must be seen before the command is sent: the ring before each unmap, no ring before
        // the map. The second unmap thus waits until the window has really come back, and the loop
        // leaves it hidden.
        const bool shown = std::string_view(command) == "windowunmap";
        ASSERT_TRUE(Eventually([&] { return (desktop.Find(playerRing).area > 0) == shown; }))
            << game.errors();
        desktop.Xdotool(fmt::format("search --name Daubery {} --sync", command));
    }
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.errors();
}

TEST_F(ProgramTest, ASecondCopyTouchesNothingButMayStartOnceTheFirstIsKilled) {
    const Desktop desktop;
    Process first = Start(desktop.environment(), "");
    // The save shows that the first copy is up and has taken the folder into use.
    ASSERT_TRUE(Eventually([&] { return HasSaved("Saves/meadow/LevelDefault.save"); })) << first.errors();
    // A frozen process is still running but cannot write, so a change between the two snapshots
    // could only come from the second copy.
    first.Freeze();
    const auto saves = Saves();

    Process second = Start(desktop.environment(), "");
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(second.errors(), MatchesRegex("daubery: another copy of the game is running on [^\n]*\n"));
    EXPECT_EQ(Saves(), saves);

    // SIGKILL cannot be caught, so the first copy gets no chance to tidy up, and the third must
    // start in spite of whatever is left.
    first.Signal(SIGKILL);
    // The third copy may start only when the first is really gone.
    first.Wait();
    Process third = StartShowcase(desktop);
    EXPECT_TRUE(Eventually([&] { return desktop.Find(playerRing).area > 50; })) << third.errors();
}

/// The game and the bot check the data folder alike before they open a window or play. The check runs with
/// no right to read what a file's mode forbids, as it would for a player, also where the test runs as root.
TEST(StartCheck, TheGameAndTheBotRefuseASaveThatCannotBeReadOrALinkedFolderButNothingElse) {
    struct Program {
        const char* path;
        const char* options;
        int codeOnceChecked;
        const char* errorsOnceChecked;
    };
    // Past the check, the game stops for want of a display, while the bot has no level to play and
    // ends well. Either way nothing opens a window.
    const Program programs[] = {{DAUBERY_PROGRAM, "", 1, "daubery: there is no display[^\n]*\n"},
                                {DAUBERY_BOT, "--levels 0", 0, ""}};
    struct Case {
        const char* name;
        std::function<void(const TemporaryFolder&)> make;
        const char* refusal;  ///< nothing where the check lets it start
    };
    // The target of the link lies outside the data folder, and its content is compared at the end.
    const TemporaryFolder elsewhere;
    const Case cases[] = {
        {"a save that cannot be read",
         [](const TemporaryFolder& saves) {
             saves.Write("Saves/meadow/Image.save.good", R"({"ImageColoredPixes": 250})");
             // The good copy beside it stays readable, so the refusal shows that the program does
             // not quietly fall back on it.
             saves.Write("Saves/meadow/Image.save", R"({"ImageColoredPixes": 250})");
             std::filesystem::permissions(saves.path() / "Saves/meadow/Image.save",
                                          std::filesystem::perms::none);
         },
         "[^\n]*/Saves/meadow/Image.save cannot be read \\(Permission denied\\)\\. The game starts once it "
         "can "
         "read it, or once it is moved away, and its last good copy takes over"},
        {"a link in place of a level's folder",
         [&](const TemporaryFolder& saves) {
             elsewhere.Write("Image.save", R"({"ImageColoredPixes": 250})");
             create_directories(saves.path() / "Saves");
             create_symlink(elsewhere.path(), saves.path() / "Saves/meadow");
         },
         "[^\n]*/Saves/meadow is a link, and the game follows no link in its data folder\\. [^\n]*"},
        {"a file system's folder that the game does not keep",
         [](const TemporaryFolder& saves) {
             // This folder is as unreadable as the save above, yet it must not keep the program
             // from starting.
             saves.Write("lost+found/1234", "");
             std::filesystem::permissions(saves.path() / "lost+found", std::filesystem::perms::none);
         },
         nullptr},
    };
    // Root reads files whatever their mode says, by these two capabilities. Taken out of the
    // bounding set, they are not regained when the program is executed.
    const std::string withoutRights =
        geteuid() == 0 ? "setpriv --bounding-set=-dac_override,-dac_read_search " : "";
    for (const auto& [path, options, codeOnceChecked, errorsOnceChecked] : programs)
        for (const auto& [name, make, refusal] : cases) {
            SCOPED_TRACE(fmt::format("{} for {}", name, path));
            const TemporaryFolder saves;
            make(saves);
            Process program(
                fmt::format("{}env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '{}' --data-dir '{}' {}",
                            withoutRights, path, saves.path().string(), options));
            EXPECT_EQ(program.Wait(), refusal ? 1 : codeOnceChecked);
            if (refusal) {
                // The optional part after "daubery" leaves room for the bot's own name. The
                // refusals are expressions too, hence their escaped dots and brackets.
                EXPECT_THAT(program.errors(), MatchesRegex(fmt::format("daubery[-a-z]*: {}\n", refusal)));
            } else {
                EXPECT_THAT(program.errors(), MatchesRegex(errorsOnceChecked));
            }
            // An ordinary user cannot list a folder without rights, nor clear it away, so the
            // rights are given back.
            std::filesystem::permissions(saves.path(), std::filesystem::perms::owner_all);
            // A folder is visited before the iterator goes down into it, so its rights are back in
            // time. Links are left out because permissions() would follow them and change the
            // target.
            for (const auto& entry : std::filesystem::recursive_directory_iterator(saves.path()))
                if (!entry.is_symlink())
                    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all);
        }
    EXPECT_EQ(elsewhere.Read("Image.save"), R"({"ImageColoredPixes": 250})");
}

}  // namespace
}  // namespace support
