/*
 * Sets up a small shop for a test and offers the steps a test takes in it. Assets are first copied
 * and adjusted, and saves are stored; then `Open` restarts the game and loads the shop scene from
 * them. From there `Until` runs frames towards a condition, and `Click` presses buttons through
 * their events, without a pointer. The test at the end covers `Edit`, on which the setup of other
 * tests rests.
 */
#include "game/shop_test.hpp"

#include <fmt/format.h>

#include <filesystem>

#include "engine/render/texture.hpp"
#include "engine/ui/button.hpp"
#include "game/buy_objects/box_thrower.hpp"
#include "game/classes.hpp"
#include "game/painting/pixel.hpp"
#include "kit/buttons/ui_button.hpp"
#include "kit/popups/base_popup.hpp"
#include "kit/views/view_presenter.hpp"

namespace game {

// The default picture holds 6 red, 5 green and 5 blue pixels. `Store` restarts the game, so it
// comes last, once the classes and assets are in place.
ShopTest::ShopTest() {
    options.registerClasses = game::RegisterClasses;
    copy(support::SourceFolder() / "tests/data/shop", assetsFolder.path(),
         std::filesystem::copy_options::recursive);
    DrawPicture({"rrrr", "gggg", "bbbb", "rrgb"});
    Store("first/BuyZones.save", "apples", true);
}

void ShopTest::Open() {
    KillAndRestart();
    OpenLoading();
    Service<SceneLoader>().Load("Shop");
}

void ShopTest::Edit(const std::string& path, const std::string& from, const std::string& to) {
    // "_maxCustomers: 1" must not match "_maxCustomers: 10", nor "0.1" match "0.15".
    const auto isValue = [](char letter) {
        // `std::isalnum` is undefined for a negative `char`, hence the cast.
        return std::isalnum(static_cast<unsigned char>(letter)) || letter == '.' || letter == '_' ||
               letter == '-';
    };
    std::string yaml = assetsFolder.Read(path + ".yaml");
    // A rejected match moves the search on by one character, so a later or overlapping one is
    // still found.
    for (std::size_t at = yaml.find(from); at != std::string::npos; at = yaml.find(from, at + 1)) {
        const std::size_t end = at + from.size();
        // An end of `from` is checked only if its own outer character belongs to a value: ": 1"
        // starts with a colon, so whatever precedes it is accepted.
        const bool cutsBefore = at > 0 && isValue(from.front()) && isValue(yaml[at - 1]);
        const bool cutsAfter = end < yaml.size() && isValue(from.back()) && isValue(yaml[end]);
        if (cutsBefore || cutsAfter) continue;
        WriteAsset(path, yaml.replace(at, from.size(), to));
        return;
    }
    throw std::runtime_error(
        fmt::format("{}.yaml of the fixture has no \"{}\" as a whole value", path, from));
}

void ShopTest::DeleteGoodCopies() {
    std::vector<std::filesystem::path> goodCopies;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.path()))
        if (entry.path().extension() == ".good") goodCopies.push_back(entry.path());
    // Removal waits until the walk is over, because it is unspecified whether a directory iterator
    // notices files deleted under it.
    for (const auto& path : goodCopies) std::filesystem::remove(path);
}

void ShopTest::SwitchOn(const std::string& levelChild) {
    // The text must match exactly: `active: false` on the line right after the child, indented by
    // four spaces. Otherwise `Edit` throws.
    Edit("templates/first", levelChild + "\n    active: false", levelChild);
}

void ShopTest::DrawPicture(const std::vector<std::string>& rows, const std::string& file) {
    // The first row sets the width, so `rows` must not be empty and no row may be shorter than the
    // first.
    Texture texture(rows.front().size(), rows.size());
    for (int y = 0; y < texture.height(); ++y) {
        for (int x = 0; x < texture.width(); ++x) {
            // Texture rows count from the bottom: with four rows, y = 0 reads `rows[3]`.
            const char letter = rows[rows.size() - 1 - y][x];
            texture.SetPixel(x, y, Color(letter == 'r', letter == 'g', letter == 'b', letter != '.'));
        }
    }
    texture.SavePng(assetsFolder.path() / file);
}

std::vector<std::string> ShopTest::checkpoints() const {
    auto names = Stored<std::vector<std::string>>("App/Analytics.save", "Checkpoint");
    std::erase(names, "FirstLaunch");
    return names;
}

float ShopTest::Until(const std::function<bool()>& condition, std::source_location where) {
    constexpr float frame = 0.02f;
    // The condition is tested before each step, so one that already holds returns 0 without
    // running a frame. Multiplying the count, rather than adding up `frame`, keeps rounding errors
    // from piling up.
    for (int frames = 0; frames * frame < 120; ++frames) {
        if (condition()) return frames * frame;
        Step(frame);
    }
    throw std::runtime_error(fmt::format("waited two game minutes in vain for what {}:{} awaits",
                                         std::filesystem::path(where.file_name()).filename().string(),
                                         where.line()));
}

void ShopTest::Click(const SceneObject& button) {
    const auto clickable = button.FindOwn<IButton>();
    // A button that is off does nothing here, without an error, so a test has to check the effect
    // of its click. The object must have an `IButton`, as the pointer is used unchecked.
    if (!button.isActiveInScene() || !clickable->interactable()) return;
    if (const auto onCanvas = button.FindOwn<Button>())
        onCanvas->onClick.Invoke();
    else
        clickable->onClick.Dispatch();
}

int ShopTest::boxes() const {
    return Active<BuyBox>("Systems/Boxes").size();
}

void ShopTest::OpenBox() {
    // `at` throws when no box is active, instead of reading past the end.
    Click(Active<BuyBox>("Systems/Boxes").at(0)->sceneObject());
}

BasePopup& ShopTest::Popup(std::string_view path) const {
    return Get<BasePopup>(path);
}

bool ShopTest::Shows(std::string_view path) const {
    return At(path).isActiveInScene() && Get<ViewPresenter>(path).showed();
}

int ShopTest::painted() const {
    return std::ranges::count_if(picture().pixels(), &Pixel::completed);
}

TEST_F(ShopTest, EditsReplaceWholeValuesAndSayWhatIsMissing) {
    WriteAsset("templates/edited", "a: {x: 0.15, y: 0.1}\nb: 10\nc: 1\n");
    Edit("templates/edited", "0.1", "2");
    // The ": 1" in "b: 10" is passed over because a 0 follows it, so `c` is the one that changes.
    Edit("templates/edited", ": 1", ": 3");
    EXPECT_EQ(assetsFolder.Read("templates/edited.yaml"), "a: {x: 0.15, y: 2}\nb: 10\nc: 3\n");
    EXPECT_THAT([&] { Edit("templates/edited", "_maxCustomers: 1", "_maxCustomers: 2"); },
                testing::ThrowsMessage<std::runtime_error>(
                    "templates/edited.yaml of the fixture has no \"_maxCustomers: 1\" as a whole value"));
}

}  // namespace game
