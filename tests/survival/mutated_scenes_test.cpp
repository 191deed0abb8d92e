/*
 * Breaks the YAML files of a copy of the assets, one slip at a time, and launches the game on each
 * mutant. A mutant passes when the game runs for a while or throws a DataError that names a line.
 * Every launch in a case starts from the same saves, taken once from a half painted shop.
 */
#include <regex>

#include "engine/assets/data.hpp"
#include "engine/render/graphics.hpp"
#include "engine/ui/canvas_system.hpp"
#include "survival/survival_test.hpp"

namespace {

using namespace engine;
namespace fs = std::filesystem;

struct Span {
    std::size_t start;
    std::size_t length;
};

std::vector<Span> FindAll(const std::string& text, const char* pattern) {
    const std::regex regex(pattern);
    std::vector<Span> spans;
    for (std::sregex_iterator match(text.begin(), text.end(), regex), end; match != end; ++match)
        spans.push_back(
            {static_cast<std::size_t>(match->position()), static_cast<std::size_t>(match->length())});
    return spans;
}

/// One slip of the kind that a person or a merge makes, and what it was.
std::string Mutate(std::string& yaml, Dice& dice) {
    constexpr const char* line = "[^\n]*\n";
    constexpr const char* word = "[\\w./#$-]+";
    constexpr const char* number = "\\b[0-9.]+\\b";
    const auto replace = [&](const char* pattern, const std::string& text) -> std::string {
        const auto spans = FindAll(yaml, pattern);
        if (spans.empty()) return "nothing";
        const auto [start, length] = dice.Pick(spans);
        const std::string change = fmt::format("line {}: \"{}\" became \"{}\"",
                                               1 + std::count(yaml.data(), yaml.data() + start, '\n'),
                                               yaml.substr(start, length), text);
        yaml.replace(start, length, text);
        return change;
    };
    // A copy of a random match. It can be the very one that is then replaced, and the mutant then
    // equals its source.
    const auto another = [&](const char* pattern) {
        const auto [start, length] = dice.Pick(FindAll(yaml, pattern));
        return yaml.substr(start, length);
    };

    // Rolls 6 and 7 both go to the default, so numbers are picked twice as often as each other
    // kind of slip.
    switch (dice.Below(8)) {
        case 0: return replace(line, "");
        case 1: return replace(line, another(line));
        case 2: return replace(word, another(word));
        case 3:
            return replace(word, dice.Pick(std::array{"", "~", "[]", "{}", ".", "..", "$x", "*x", ".nan"}));
        case 4: return replace(".", std::string(1, static_cast<char>(dice.Below(256))));
        case 5: yaml.resize(dice.Below(yaml.size())); return fmt::format("cut to {} bytes", yaml.size());
        default: return replace(number, dice.Pick(std::array{"0", "-1", "1e-30", "2000000000", "1e30"}));
    }
}

class MutatedScenesTest : public NumberedSurvivalTest {
protected:
    MutatedScenesTest() {
        fs::copy(support::SourceFolder() / "assets", assetsFolder.path(), fs::copy_options::recursive);
        for (const auto& entry : fs::recursive_directory_iterator(assetsFolder.path()))
            if (entry.path().extension() == ".yaml") files.push_back(entry.path());
        // Folders are listed in no fixed order, and the parts agree on who takes which file only
        // by its index.
        std::ranges::sort(files);
    }

    /// Into a shop that is at work. A scene that loads may well make no sense, so reports are allowed.
    void RunForAWhile(const Files& saves) {
        // New for each launch, so that nothing one mutant saves reaches the next.
        const support::TemporaryFolder folder;
        for (const auto& [name, content] : saves) folder.Write(name, content);
        const auto game = bot::Launch({.assetsFolder = assetsFolder.path(), .dataFolder = folder.path()});
        for (int frame = 0; frame < 60; ++frame) game->Step(1.0f / 3);
        graphics().BuildFrame();
        canvasSystem().Draw();
    }

    support::TemporaryFolder assetsFolder;
    std::vector<fs::path> files;
};

constexpr int parts = 6;
constexpr std::size_t mutantsOfEachFile = 3;

TEST_P(MutatedScenesTest, EachFileLoadsOrSaysWhereItIsWrong) {
    Start();
    PlayUntil([&] { return stage().paintedShare() > 0.5f; });
    const Files saves = ReadSaves();
    Kill();

    int refused = 0;
    // Part 4 takes indexes 4, 10, 16 and so on, which are the second mutants of files 1, 3, 5.
    for (std::size_t index = GetParam(); index < files.size() * mutantsOfEachFile; index += parts) {
        const fs::path& file = files[index / mutantsOfEachFile];
        const std::string original = assetsFolder.Read(file);
        // Without its comments, where a slip would be wasted.
        std::string mutant = std::regex_replace(original, std::regex("(^|\\s)# [^\n]*"), "$1");
        // Printed ahead, because a crash leaves no other trace of its cause.
        fmt::print(stderr, "{}, {}\n", file.string(), Mutate(mutant, dice));
        // The regex leaves every newline in place, so only the slip itself can shift line numbers.
        assetsFolder.Write(file, mutant);
        try {
            RunForAWhile(saves);
        } catch (const DataError& error) {
            // Any other exception escapes and fails the case.
            EXPECT_THAT(error.what(), testing::ContainsRegex("\\.yaml:[1-9][0-9]*: "));
            ++refused;
        }
        // The next mutant must differ in its own file alone.
        assetsFolder.Write(file, original);
    }
    EXPECT_GT(refused, 0);
}

INSTANTIATE_TEST_SUITE_P(Part, MutatedScenesTest, testing::Range(0, parts));

}  // namespace
