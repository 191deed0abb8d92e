/*
 * Drives a Serializer over real files in a temporary folder and judges it by three things: the
 * values it loads, the warnings it hands to its warn callback, and the bytes left on disk. A
 * typical test writes JSON by hand or stores values, calls Restart to drop what was in memory, and
 * loads again, so that the second look depends on the disk alone. Failed writes are staged through
 * the probe callback, which can report an error at a chosen step, while links, pipes, folders and
 * unreadable files are put in place for real. The tests at the end also cover the check made
 * before a start and the lock on the data folder.
 */
#include "engine/storage/serializer.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <csignal>
#include <fstream>
#include <future>
#include <optional>
#include <random>

#include "support/folders.hpp"
#include "support/strangers.hpp"

namespace engine {
namespace {

using support::MakePipe;
using support::MakeVastFile;
using support::tebibyte;
using support::WithoutWaitingOn;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

// Lists its fields once for both directions: VisitFields hands out references, so one visitor can
// read the fields for a save and another can assign them on a load. No range is given here, unlike
// in HeldVolumes.
struct Volumes {
    float music = 1;
    float sounds = 1;

    void VisitFields(auto&& visit) {
        visit("music", music);
        visit("sounds", sounds);
    }
};

class SerializerTest : public testing::Test {
protected:
    static constexpr const char* file = "Saves/Level.save";

    SerializerTest() { Restart(); }

    // emplace destroys the old Serializer before it builds the new one on the same folder, so
    // cached values are gone and what was stored remains. A probe goes with the old object, which
    // is why FailAt has to come after Restart. The warnings are cleared last, so a test sees those
    // of the new Serializer alone.
    void Restart() {
        saves.emplace(folder.path());
        warnings.clear();
        saves->warn = [this](const std::string& line) { warnings.push_back(line); };
    }

    // The probe answers with an errno value, where 0 lets the step go on. ENOSPC is what yields
    // the "No space left" that the tests look for. The step is captured by value because the
    // lambda outlives this call.
    void FailAt(WriteStep failing) {
        saves->probe = [=](WriteStep step, const auto&) { return step == failing ? ENOSPC : 0; };
    }

    enum class Stranger { Link, Pipe, Folder };

    // These words are matched against the Serializer's own warnings, as in "is a pipe, and is kept
    // as", so they have to change together with those.
    static const char* Named(Stranger kind) {
        return kind == Stranger::Link ? "a link" : kind == Stranger::Pipe ? "a pipe" : "a folder";
    }

    /// Makes Saves anew, with `content` as the file unless it is empty, puts `kind` at `place`, and starts
    /// again. A link leads to "outside", a folder holds "inside".
    fs::path PutInTheWay(Stranger kind, const std::string& place, std::string_view content = {}) {
        fs::remove_all(folder.path() / "Saves");
        if (!content.empty()) folder.Write(file, content);
        const fs::path path = folder.path() / place;
        // The parent has to be made here because Saves has just been removed and, with empty
        // content, nothing has brought it back. Neither a link nor a pipe creates the folders
        // above it.
        create_directories(path.parent_path());
        if (kind == Stranger::Link) create_symlink(folder.path() / "outside", path);
        if (kind == Stranger::Pipe) MakePipe(path);
        if (kind == Stranger::Folder) folder.Write(place + "/inside", "kept");
        // Comes last so that the new Serializer meets the obstacle from its first access and
        // cannot have cached anything from before it.
        Restart();
        return path;
    }

    /// Saves and syncs each level in turn, failing rather than waiting on a pipe at `path`.
    void StoreEach(const fs::path& path, std::initializer_list<int> levels) {
        // Sync follows each save so that the last good copy is due as well, and the obstacle is
        // met wherever it stands. With levels 8 and 9, the second round shows that storing still
        // works after the first has dealt with the obstacle.
        WithoutWaitingOn(path, [&] {
            for (const int level : levels) {
                saves->SaveToFile("level", file, level);
                saves->Sync();
            }
        });
    }

    // Declared before the Serializer, so it is built first and destroyed after it: the directory
    // exists for as long as anything may still use it.
    support::TemporaryFolder folder;
    std::optional<Serializer> saves;
    Strings warnings;
};

/// Gives `paths` a mode of 0, and while it lasts, files are read and written as a user whom that keeps out,
/// even where the test runs as root: root gives up its rights over files with its file system user.
class ShutOut {
public:
    // For an ordinary user a mode of 0 is enough, and _isShut keeps its initial true. For root the
    // order matters: the folders are opened to everyone first, so that the other user can reach
    // the files at all, then the given paths are shut, and the user is switched last, while
    // changing modes is still allowed. The paths must exist, since fs::permissions throws
    // otherwise.
    ShutOut(const fs::path& folder, std::vector<fs::path> paths) : _paths(std::move(paths)) {
        if (geteuid() == 0) {
            for (const auto& entry : fs::recursive_directory_iterator(folder))
                if (entry.is_directory()) fs::permissions(entry.path(), fs::perms::all);
            fs::permissions(folder, fs::perms::all);
        }
        for (const fs::path& path : _paths) fs::permissions(path, fs::perms::none);
        if (geteuid() != 0) return;
        // setfsuid reports no error: it returns the previous id whether or not the change took
        // effect. The second call passes -1, which is no valid id and changes nothing, so its
        // result is the id now in force.
        setfsuid(nobody);
        _isShut = setfsuid(-1) == nobody;
    }
    // A copy would give the modes back when it ended, while the first object was still meant to
    // keep the paths shut.
    ShutOut(const ShutOut&) = delete;
    // Root's file system user comes back first, because the other user may not change the modes of
    // files that it does not own. The effective user was never changed, so geteuid still tells
    // which case this is. The paths get owner_all rather than their former mode, which is enough
    // to read and remove them.
    ~ShutOut() {
        if (geteuid() == 0) setfsuid(0);
        for (const fs::path& path : _paths) fs::permissions(path, fs::perms::owner_all);
    }

    /// False where this process may not act as another user.
    bool isShut() const { return _isShut; }

private:
    static constexpr uid_t nobody = 65534;
    std::vector<fs::path> _paths;
    bool _isShut = true;
};

TEST_F(SerializerTest, ReadsEveryKindOfValueBackFromPlainJson) {
    saves->Save("flag", file, true);
    saves->Save("level", file, -2);
    saves->Save("coins", file, 0.1f);
    saves->Save("sent", file, Strings{"a", "b"});
    saves->Save("volumes", file, Volumes{0.5f, 0});
    saves->StoreCachedFile(file);

    std::string text = folder.Read(file);
    // Takes the layout out of the comparison. It would strip spaces inside strings as well, which
    // is harmless here because none of the saved strings holds one.
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    EXPECT_EQ(
        text,
        R"({"coins":0.1,"flag":true,"level":-2,"sent":["a","b"],"volumes":{"music":0.5,"sounds":0.0}})");

    Restart();
    EXPECT_TRUE(saves->Load("flag", file, false));
    EXPECT_EQ(saves->Load("level", file, 0), -2);
    EXPECT_EQ(saves->Load("coins", file, 5.f), 0.1f);
    EXPECT_THAT(saves->Load("sent", file, Strings{}), ElementsAre("a", "b"));
    EXPECT_THAT(saves->Load("volumes", file, Volumes{}), testing::FieldsAre(0.5f, 0.f));
    EXPECT_EQ(saves->Load("absent", file, 7), 7);
    EXPECT_THAT(warnings, ElementsAre());
}

// Compares bit patterns because == holds -0.f and 0.f for equal and would miss a lost sign. The
// fixed values cover the ends of the range, down to the smallest subnormal.
TEST_F(SerializerTest, FloatsComeBackBitForBit) {
    std::vector<float> values = {-0.f, FLT_MAX, -FLT_MAX, FLT_TRUE_MIN, 7.038531e-26f};
    std::mt19937 random(1);
    // The seed is fixed and mt19937 is specified exactly, so each run tries the same values.
    // Random bits may also spell an infinity or a NaN, which Save refuses, so those are skipped.
    while (values.size() < 300)
        if (const auto value = std::bit_cast<float>(std::uint32_t(random())); std::isfinite(value))
            values.push_back(value);
    // The key is the element's index, found from its address. The parameter therefore has to stay
    // a reference to an element of the vector: a copy would have an address outside it, and the
    // vector must not grow between saving and loading.
    const auto keyOf = [&](const float& value) { return std::to_string(&value - values.data()); };

    for (const float& value : values) saves->Save(keyOf(value), file, value);
    saves->StoreCachedFile(file);
    Restart();
    for (const float& value : values)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(saves->Load(keyOf(value), file, 1.f)),
                  std::bit_cast<std::uint32_t>(value));
}

// The refusal has to come before anything changes. After the throw, Load still gives 300 from the
// cache, and the Sync at the end finds nothing new to write, so the file stays the same byte for
// byte.
TEST_F(SerializerTest, RefusesToSaveAFloatThatIsNotFiniteAndKeepsWhatWasThere) {
    saves->SaveToFile("coins", file, 300.f);
    saves->SaveToFile("volumes", file, Volumes{0.5f, 0.25f});
    const std::string stored = folder.Read(file);
    for (const float value : {INFINITY, -INFINITY, NAN}) {
        EXPECT_THAT([&] { saves->SaveToFile("coins", file, value); },
                    testing::ThrowsMessage<std::invalid_argument>(
                        testing::AllOf(HasSubstr("Level.save"), HasSubstr("\"coins\""))));
        // One bad field refuses the record as a whole, and it does so at Save already, before any
        // store is asked for.
        EXPECT_THROW(saves->Save("volumes", file, Volumes{0.5f, value}), std::invalid_argument);
        EXPECT_EQ(saves->Load("coins", file, 0.f), 300.f);
        EXPECT_THAT(saves->Load("volumes", file, Volumes{}), testing::FieldsAre(0.5f, 0.25f));
    }
    saves->Sync();
    EXPECT_EQ(folder.Read(file), stored);
}

// Each pair holds the damaged value and the one in the good copy. 1e39 is valid JSON but exceeds
// the largest float, about 3.4e38, and the string "300" is not converted to a number. In the last
// four pairs the good copy is of no use either, being unreadable or, for the empty string, not
// there, so the caller's 5 is used.
TEST_F(SerializerTest, AValueThatCannotBeReadTakesTheGoodCopysAndIsStoredAsIt) {
    // The good copy holds 300 where it can be read: a float, an integer or nothing at all.
    const std::pair<const char*, const char*> values[] = {
        {R"("nan")", "300"},      {R"("NaN")", "300"},       {R"("inf")", "300"}, {R"("-inf")", "300"},
        {R"("Infinity")", "300"}, {R"("-Infinity")", "300"}, {"1e39", "300"},     {"-1e300", "300"},
        {R"("300")", "300"},      {R"("lots")", "300"},      {"[300]", "300"},    {"null", "300"},
        {R"("nan")", R"("nan")"}, {R"("lots")", "1e39"},     {"true", "[300]"},   {R"("inf")", ""}};
    for (const auto& [damaged, good] : values) {
        SCOPED_TRACE(testing::Message() << damaged << " with a good copy of " << good);
        std::filesystem::remove_all(folder.path() / "Saves");
        folder.Write(file, fmt::format(R"({{"coins": {}, "level": 4}})", damaged));
        if (*good) folder.Write("Saves/Level.save.good", fmt::format(R"({{"coins": {}}})", good));
        const float expected = std::string_view(good) == "300" ? 300.f : 5.f;
        Restart();

        EXPECT_EQ(saves->Load("coins", file, 5.f), expected);
        EXPECT_THAT(warnings, ElementsAre(HasSubstr(R"(the value of "coins" cannot be used)")));
        EXPECT_EQ(folder.Read("Saves/Level.save.damaged"),
                  fmt::format(R"({{"coins": {}, "level": 4}})", damaged));

        // The second start has to be silent: the value that was used instead is on disk by now,
        // though the test called neither Save nor Sync. A second .damaged file would mean that the
        // same damage was found twice.
        Restart();
        EXPECT_EQ(saves->Load("coins", file, 5.f), expected);
        EXPECT_EQ(saves->Load("level", file, 0), 4);
        EXPECT_THAT(warnings, ElementsAre());
        EXPECT_FALSE(exists(folder.path() / "Saves/Level.save.damaged2"));
    }
}

// The choice is made field by field. "loud" is no number, so music comes from the good copy as
// 0.5, while sounds keeps the file's own 0.25 although the good copy says 0.75.
TEST_F(SerializerTest, AFieldOfARecordThatCannotBeReadTakesTheGoodCopysField) {
    folder.Write(file, R"({"volumes": {"music": "loud", "sounds": 0.25}})");
    folder.Write("Saves/Level.save.good", R"({"volumes": {"music": 0.5, "sounds": 0.75}})");
    EXPECT_THAT(saves->Load("volumes", file, Volumes{}), testing::FieldsAre(0.5f, 0.25f));
    Restart();
    EXPECT_THAT(saves->Load("volumes", file, Volumes{}), testing::FieldsAre(0.5f, 0.25f));
    EXPECT_THAT(warnings, ElementsAre());
}

TEST_F(SerializerTest, AStoredValueThatCannotBeReadIsReplacedWithoutLosingANewerOneInTheCache) {
    folder.Write(file, R"({"sent": "x", "level": 1})");
    folder.Write("Saves/Level.save.good", R"({"sent": ["a"], "level": 1})");
    // This 2 exists in the cache alone, while both files say 1. Replacing "sent" changes the
    // stored content, and that must not bring the cached level back to 1.
    saves->Save("level", file, 2);
    EXPECT_THAT(saves->LoadFromFile("sent", file, Strings{}), ElementsAre("a"));
    EXPECT_THAT(saves->Load("sent", file, Strings{}), ElementsAre("a"));
    EXPECT_EQ(saves->Load("level", file, 0), 2);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be used")));
    Restart();
    EXPECT_THAT(saves->Load("sent", file, Strings{}), ElementsAre("a"));
    EXPECT_THAT(warnings, ElementsAre());
}

TEST_F(SerializerTest, AValueOutsideItsRuleTakesTheGoodCopysBroughtIntoTheRuleElseTheDefault) {
    // A count from 0 to 10 whose default is 3; nothing where the file or the good copy lacks the key.
    struct Case {
        const char* stored;
        const char* goodCopy;
        int used;
    };
    const Case cases[] = {{"-1", "7", 7},       {"99", "7", 7},         {"99", "", 3},
                          {"99", "50", 10},     {"-1", "50", 10},       {"-1", "", 3},
                          {"-1", "-4", 0},      {"99", R"("lots")", 3}, {R"("lots")", "50", 10},
                          {R"("lots")", "", 3}, {"2.5", "-4", 0},       {"", "7", 7},
                          {"", "99", 10},       {"", R"("lots")", 3}};
    const SaveRule rule = SaveRange{0, 10};
    for (const auto& [stored, goodCopy, used] : cases) {
        SCOPED_TRACE(testing::Message() << (*stored ? stored : "nothing") << " with a good copy of "
                                        << (*goodCopy ? goodCopy : "nothing"));
        std::filesystem::remove_all(folder.path() / "Saves");
        // A missing key still needs a file that can be parsed, hence "{}". Without any file the
        // case would be a different one, in which the good copy stands in for the whole file.
        const std::string text = *stored ? fmt::format(R"({{"level": {}}})", stored) : "{}";
        folder.Write(file, text);
        if (*goodCopy) folder.Write("Saves/Level.save.good", fmt::format(R"({{"level": {}}})", goodCopy));
        Restart();

        EXPECT_EQ(saves->Load("level", file, 3, rule), used);
        EXPECT_THAT(warnings,
                    ElementsAre(HasSubstr(*stored ? R"("level" cannot be used)"
                                                  : R"("level" is missing, though the last good copy)")));
        // The file is set aside as it was even when a key was merely missing, so nothing that it
        // held is lost by the replacement.
        EXPECT_EQ(folder.Read("Saves/Level.save.damaged"), text);
        Restart();
        EXPECT_EQ(saves->Load("level", file, 3, rule), used);
        EXPECT_THAT(warnings, ElementsAre());
    }
}

// Both ends of a range belong to it: 10 passes 0 to 10, and 0 passes AtLeast(0). Holding "coins"
// in the file alone is no damage, and "newer", which neither file holds, reads as its default
// without being written, as KeyExists shows.
TEST_F(SerializerTest, AValueWithinItsRuleAndAKeyNewToBothFilesAreNoDamage) {
    folder.Write(file, R"({"level": 10, "coins": 0})");
    folder.Write("Saves/Level.save.good", R"({"level": 4})");
    EXPECT_EQ(saves->Load("level", file, 3, SaveRange{0, 10}), 10);
    EXPECT_EQ(saves->Load("coins", file, 5.f, SaveRange::AtLeast(0)), 0.f);
    EXPECT_EQ(saves->Load("newer", file, 3, SaveRange{0, 10}), 3);
    EXPECT_FALSE(saves->KeyExists("newer", file));
    EXPECT_THAT(warnings, ElementsAre());
    EXPECT_FALSE(exists(folder.path() / "Saves/Level.save.damaged"));
}

// Has the same fields as Volumes, but passes a range as the third argument for each, so a number
// that can be read may still be refused.
struct HeldVolumes {
    float music = 1;
    float sounds = 1;

    void VisitFields(auto&& visit) {
        visit("music", music, SaveRange{0, 1});
        visit("sounds", sounds, SaveRange{0, 1});
    }
};

// In the first case music is 1.5, above 1, and becomes the good copy's 0.5, while sounds is fine
// at 0.25, so the good copy's 2 does not matter. In the second case music is missing and is filled
// in the same way. One warning stands for the record, and after a restart the mended record passes
// without any.
TEST_F(SerializerTest, EachFieldOfARecordIsHeldToItsOwnRange) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"music": 1.5, "sounds": 0.25})", R"({"music": 0.5, "sounds": 2})"},
        {R"({"sounds": 0.25})", R"({"music": 0.5})"},
        {R"({"music": 3, "sounds": 0.25})", R"({"music": 0.75, "sounds": 0.5})"}};
    const std::pair<float, float> used[] = {{0.5f, 0.25f}, {0.5f, 0.25f}, {0.75f, 0.25f}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].first);
        std::filesystem::remove_all(folder.path() / "Saves");
        folder.Write(file, fmt::format(R"({{"volumes": {}}})", cases[i].first));
        folder.Write("Saves/Level.save.good", fmt::format(R"({{"volumes": {}}})", cases[i].second));
        Restart();
        EXPECT_THAT(saves->Load("volumes", file, HeldVolumes{}),
                    testing::FieldsAre(used[i].first, used[i].second));
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be used")));
        Restart();
        EXPECT_THAT(saves->Load("volumes", file, HeldVolumes{}),
                    testing::FieldsAre(used[i].first, used[i].second));
        EXPECT_THAT(warnings, ElementsAre());
    }
}

// A key that the file lacks and the good copy holds is otherwise taken for a loss and brought
// back, so a deletion that touched the file alone would be undone at the next load.
TEST_F(SerializerTest, ADeletedKeyLeavesTheGoodCopyTooAndStaysDeleted) {
    saves->SaveToFile("level", file, 4);
    saves->SaveToFile("other", file, 1);
    saves->Sync();
    saves->DeleteKey("level", file);
    Restart();
    EXPECT_EQ(saves->Load("level", file, 0), 0);
    EXPECT_EQ(saves->Load("other", file, 0), 1);
    EXPECT_THAT(warnings, ElementsAre());

    // Nor does a key come back that the file had lost and that only the good copy holds.
    folder.Write("Saves/Level.save.good", R"({"level": 4, "other": 1})");
    // A good copy is read once while its file is cached, so the one just written by hand is seen
    // only by a new Serializer.
    Restart();
    saves->DeleteKey("level", file);
    Restart();
    EXPECT_EQ(saves->Load("level", file, 0), 0);
    EXPECT_THAT(warnings, ElementsAre());
}

TEST_F(SerializerTest, DropsAValueFarLargerThanTheGameSavesAndKeepsSmallUnknownOnes) {
    const std::string padding(1'000'000, 'x');
    const std::string text = R"({"pixels": 250, "newer": {"kept": [1, 2]}, "padding": ")" + padding + R"("})";
    folder.Write(file, text);
    EXPECT_EQ(saves->Load("pixels", file, 0), 250);
    // The size counts the key without its quotes and the value with them: 7 for padding and
    // 1,000,002 for its string make 1000009.
    EXPECT_THAT(warnings, ElementsAre(testing::AllOf(HasSubstr(R"("padding")"), HasSubstr("1000009 bytes"))));
    EXPECT_EQ(folder.Read("Saves/Level.save.damaged"), text);

    saves->SaveToFile("pixels", file, 251);
    std::string stored = folder.Read(file);
    std::erase_if(stored, [](char c) { return c == ' ' || c == '\n'; });
    EXPECT_EQ(stored, R"({"newer":{"kept":[1,2]},"pixels":251})");
    Restart();
    EXPECT_EQ(saves->Load("pixels", file, 0), 251);
    EXPECT_THAT(warnings, ElementsAre());
}

// Here the key carries the weight, 1,000,000 bytes of it and 1 for the value, so a check of values
// alone would let it through. The limit on the warning's length shows that such a key is not
// written out in full.
TEST_F(SerializerTest, AKeyWhoseNameIsThePaddingIsDroppedAndNamedShortly) {
    const std::string padding(1'000'000, 'k');
    folder.Write(file, R"({"pixels": 250, ")" + padding + R"(": 1})");
    EXPECT_EQ(saves->Load("pixels", file, 0), 250);
    ASSERT_THAT(warnings, ElementsAre(HasSubstr("1000001 bytes")));
    EXPECT_LT(warnings[0].size(), 300u);

    saves->SaveToFile("pixels", file, 251);
    EXPECT_LT(folder.Read(file).size(), 100u);
}

// A value dropped for its size is treated like one that cannot be read, so the good copy's 250 is
// used. The one warning, about 6 + 100,002 bytes, covers both the drop and the replacement.
TEST_F(SerializerTest, AKnownValueDroppedForItsSizeTakesTheGoodCopys) {
    folder.Write(file, R"({"pixels": ")" + std::string(100'000, '7') + R"("})");
    folder.Write("Saves/Level.save.good", R"({"pixels": 250})");
    EXPECT_EQ(saves->Load("pixels", file, 0), 250);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("100008 bytes")));
    Restart();
    EXPECT_EQ(saves->Load("pixels", file, 0), 250);
    EXPECT_THAT(warnings, ElementsAre());
}

// The size limit holds for the good copy too. If it did not, the padding would move into the new
// file when the good copy takes its place.
TEST_F(SerializerTest, ALastGoodCopyThatTakesOverLeavesItsLargeValuesBehind) {
    folder.Write(file, "{oops");
    folder.Write("Saves/Level.save.good",
                 R"({"pixels": 250, "padding": ")" + std::string(100'000, 'x') + R"("})");
    EXPECT_EQ(saves->Load("pixels", file, 0), 250);
    EXPECT_FALSE(saves->KeyExists("padding", file));
    EXPECT_EQ(folder.Read("Saves/Level.save.damaged"), "{oops");
    Restart();
    EXPECT_FALSE(saves->KeyExists("padding", file));
    EXPECT_EQ(saves->Load("pixels", file, 0), 250);
    EXPECT_THAT(warnings, ElementsAre());
}

// The first 512 are counted in the order of the file: "zone" and then k0001 to k0511. Had they
// been counted in sorted order, "zone" would have been cut. "zones" is the last of the 1102 and is
// kept because Load asks for it.
TEST_F(SerializerTest, StoresOfAFileOfFarTooManyKeysTheFirstAndThoseThatTheGameAsksFor) {
    // The game's own keys come first and last, and sort last.
    std::string text = R"({"zone": true)";
    for (int i = 1; i <= 1100; ++i) fmt::format_to(std::back_inserter(text), R"(, "k{:04}": {})", i, i);
    text += R"(, "zones": 3})";
    folder.Write(file, text);
    EXPECT_TRUE(saves->Load("zone", file, false));
    EXPECT_EQ(saves->Load("k0511", file, 0), 511);
    EXPECT_EQ(saves->Load("zones", file, 0), 3);
    // Asking whether a key exists counts as asking for it, so k1050 outlives the restart below,
    // whereas k0512, the first key beyond the limit, is not asked for in this run and is gone.
    EXPECT_TRUE(saves->KeyExists("k1050", file));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("holds 1102 keys, far more than the game saves; the first "
                                                "512 are kept, and of the others those that the game asks "
                                                "for, and the file is kept with the ending .damaged")));
    EXPECT_EQ(folder.Read("Saves/Level.save.damaged"), text);

    Restart();
    EXPECT_TRUE(saves->Load("zone", file, false));
    EXPECT_TRUE(saves->KeyExists("k0511", file));
    EXPECT_EQ(saves->Load("zones", file, 0), 3);
    EXPECT_TRUE(saves->KeyExists("k1050", file));
    EXPECT_FALSE(saves->KeyExists("k0512", file));
    EXPECT_THAT(warnings, ElementsAre());
}

TEST_F(SerializerTest, ReadsAGoodCopyOnceWhileItsFileIsCached) {
    // Only a second read would see what is written behind the serializer's back.
    folder.Write("Saves/Level.save.good", R"({"level": 4, "pixels": 250})");
    // Loading any key caches the file and reads its good copy with it, even though the file itself
    // does not exist yet.
    EXPECT_EQ(saves->Load("absent", file, 7), 7);
    folder.Write("Saves/Level.save.good", R"({"level": 5, "pixels": 9})");
    saves->CacheFile(file);
    EXPECT_EQ(saves->Load("level", file, 0), 4);
    EXPECT_EQ(saves->Load("pixels", file, 0), 250);

    // What it writes there, it knows.
    saves->Sync();
    folder.Write("Saves/Level.save.good", R"({"level": 6})");
    // With the file gone, CacheFile has to fall back on the good copy. Getting 4 rather than 6
    // shows that it used the content it remembers from its own Sync and did not read the copy
    // again.
    fs::remove(folder.path() / file);
    saves->CacheFile(file);
    EXPECT_EQ(saves->Load("level", file, 0), 4);
}

// An empty path stands for Settings.save, and "./Settings.save" leads to the same cache entry.
// Save changes the cache alone, so LoadFromFile still gives 1, and CacheFile gives up the unsaved
// 2. DeleteKey reaches the disk by itself, as the restart shows.
TEST_F(SerializerTest, TellsTheCacheFromTheFile) {
    saves->SaveToFile("level", {}, 1);
    saves->Save("level", "./Settings.save", 2);
    EXPECT_EQ(saves->LoadFromFile("level", {}, 0), 1);
    EXPECT_EQ(saves->Load("level", {}, 0), 2);

    saves->CacheFile();
    EXPECT_EQ(saves->Load("level", {}, 0), 1);

    EXPECT_TRUE(saves->KeyExists("level"));
    saves->DeleteKey("level");
    Restart();
    EXPECT_FALSE(saves->KeyExists("level"));
}

// The paths are judged by where they lead, so "Saves/../../x.save" is refused although it begins
// inside the folder. "Saves/" and "Saves/.." do not leave it, but name a folder rather than a
// file.
TEST_F(SerializerTest, RefusesPathsThatLeaveTheFolder) {
    for (const char* path : {"../x.save", "Saves/../../x.save", "/x.save", "Saves/", "Saves/..", ".."})
        EXPECT_THROW(saves->SaveToFile("key", path, 1), std::invalid_argument) << path;
}

TEST_F(SerializerTest, AFailedStoreLeavesTheOldFileAndKeepsTheValueForTheNext) {
    for (const auto step : {WriteStep::Open, WriteStep::Write, WriteStep::Close, WriteStep::Replace}) {
        folder.Write(file, R"({"level": 1})");
        Restart();
        // Has to follow Restart, which would replace the Serializer together with its probe.
        FailAt(step);
        saves->Save("level", file, 2);
        EXPECT_THAT([&] { saves->StoreCachedFile(file); },
                    testing::ThrowsMessage<StorageError>(HasSubstr("Level.save: No space left")));
        EXPECT_EQ(folder.Read(file), R"({"level": 1})");
        EXPECT_FALSE(exists(folder.path() / "Saves/Level.save.new"));

        saves->probe = nullptr;
        // A value whose store has failed is held as still to be stored, so rereading the file does
        // not discard it, unlike one that was merely given to Save. The next SaveToFile, for
        // another key, then takes it along to the disk.
        saves->CacheFile(file);
        EXPECT_EQ(saves->LoadFromFile("level", file, 0), 2);
        saves->SaveToFile("other", file, true);
        Restart();
        EXPECT_EQ(saves->Load("level", file, 0), 2);
    }
}

// The probe is called before its step takes place: a kill at Replace still leaves level 1, and
// from Done on it is 2. A kill leaves no chance to tidy up, so a draft may stay behind, and the
// start after it must not mind or mention it.
TEST_F(SerializerTest, AKillAtAnyStepLeavesTheOldContentOrTheNew) {
    const std::pair<WriteStep, int> cases[] = {
        {WriteStep::Write, 1}, {WriteStep::Close, 1}, {WriteStep::Replace, 1}, {WriteStep::Done, 2}};
    for (const auto& [fatal, level] : cases) {
        saves->SaveToFile("level", file, 1);
        // raise returns an int, like the other branch, so the lambda's result has the type that
        // the probe needs.
        saves->probe = [&](WriteStep step, const auto&) { return step == fatal ? std::raise(SIGKILL) : 0; };
        // EXPECT_EXIT runs the statement in a child process, which is the one that dies. The
        // parent then restarts on the files that the child left behind.
        EXPECT_EXIT(saves->SaveToFile("level", file, 2), testing::KilledBySignal(SIGKILL), "");
        Restart();
        EXPECT_EQ(saves->Load("level", file, 0), level);
        EXPECT_THAT(warnings, ElementsAre());
    }
}

// The cause is the error, not the file or the step: three saves of one file, one of another, and a
// failure at a different step all meet ENOSPC and share one warning. The last value, 3, is still
// waiting and reaches the disk once Sync can work.
TEST_F(SerializerTest, SaysOnceThatItCannotSaveForOneCauseAndCatchesUpAtSync) {
    FailAt(WriteStep::Open);
    for (int pixels = 1; pixels <= 3; ++pixels) saves->SaveToFile("pixels", file, pixels);
    saves->SaveToFile("other", {}, true);
    FailAt(WriteStep::Sync);
    saves->Sync();
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("not being saved")));
    EXPECT_EQ(folder.Read(file), "");

    saves->probe = nullptr;
    saves->Sync();
    Restart();
    EXPECT_EQ(saves->Load("pixels", file, 0), 3);
}

TEST_F(SerializerTest, TellsWhatFailedToStoreAndTellsAgainAfterAStoreThatWorked) {
    // Picks the file by the ending of its path. The probe is given the path of the file that is
    // being stored and not that of its draft, so ".save" and ".good" tell the two apart.
    const auto failAt = [&](const char* ending) {
        saves->probe = [=](WriteStep step, const fs::path& path) {
            return step == WriteStep::Open && path.native().ends_with(ending) ? ENOSPC : 0;
        };
    };
    failAt(".good");
    saves->SaveToFile("pixels", file, 1);
    saves->Sync();
    saves->Sync();
    EXPECT_THAT(warnings,
                ElementsAre(AllOf(HasSubstr("Level.save is saved, but its last good copy is not kept"),
                                  HasSubstr("Level.save.good: No space left"))));
    EXPECT_THAT(folder.Read(file), HasSubstr(R"("pixels": 1)"));

    // A full disk is told once for all the files that it fails, and another cause apart.
    warnings.clear();
    saves->probe = [](WriteStep step, const fs::path& path) {
        if (step != WriteStep::Open) return 0;
        return path.filename() == "Broken.save" ? EIO : path.native().ends_with(".save") ? ENOSPC : 0;
    };
    for (int pixels = 2; pixels <= 4; ++pixels) saves->SaveToFile("pixels", file, pixels);
    saves->SaveToFile("level", "Saves/Full.save", 1);
    saves->SaveToFile("level", "Saves/Broken.save", 1);
    // One store has to work here. That success makes the next ENOSPC worth telling again, which
    // gives the third warning, and it also leaves 5 in the file when the 6 cannot be written.
    saves->probe = nullptr;
    saves->SaveToFile("pixels", file, 5);
    failAt(".save");
    saves->SaveToFile("pixels", file, 6);
    EXPECT_THAT(
        warnings,
        ElementsAre(AllOf(HasSubstr("progress is not being saved"), HasSubstr("Level.save: No space")),
                    AllOf(HasSubstr("progress is not being saved"), HasSubstr("Broken.save: Input")),
                    AllOf(HasSubstr("progress is not being saved"), HasSubstr("Level.save: No space"))));
    EXPECT_THAT(folder.Read(file), HasSubstr(R"("pixels": 5)"));
}

TEST_F(SerializerTest, KeepsEachDamagedFileAndGoesOnFromTheLastGoodCopy) {
    saves->SaveToFile("level", file, 4);
    saves->Sync();
    // In turn an empty file, a cut-off object, extra bytes after a complete one, JSON that is no
    // object, and brackets nested 99,999 deep, which a parser that calls itself per level might
    // not survive. The explicit length of 4 is needed because the third text holds a zero byte,
    // where the string would otherwise end.
    const std::string damages[] = {"", R"({"level": 5)", std::string("{}\0\xff", 4), "[1]",
                                   "{\"a\":" + std::string(99'999, '[') + std::string(99'999, ']') + "}"};
    for (const std::string& damage : damages) {
        folder.Write(file, damage);
        Restart();
        // Caching twice must not warn twice or set a second file aside: after the first call the
        // good copy has already taken over.
        saves->CacheFile(file);
        saves->CacheFile(file);
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("last good copy")));
        Restart();
        EXPECT_EQ(saves->Load("level", file, 0), 4);
    }
    // The first damaged file gets the bare ending and later ones a number from 2 on, so none
    // overwrites an earlier one.
    const char* const endings[] = {"", "2", "3", "4", "5"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(folder.Read(std::string("Saves/Level.save.damaged") + endings[i]), damages[i]);
}

// With no good copy to fall back on, the caller's default is used. The folder has to be moved out
// of the way, with its content intact, before the file can be stored in its place.
TEST_F(SerializerTest, StartsAfreshWhenAFolderInPlaceOfTheFileHasNoGoodCopy) {
    folder.Write("Saves/Level.save/inside", "kept");
    EXPECT_EQ(saves->Load("level", file, 7), 7);
    saves->SaveToFile("level", file, 8);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("afresh")));
    EXPECT_EQ(folder.Read("Saves/Level.save.damaged/inside"), "kept");
    Restart();
    EXPECT_EQ(saves->Load("level", file, 7), 8);
}

TEST_F(SerializerTest, RenamesUnreadAnythingButAFileOfModestSizeAndTheGoodCopyTakesOver) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* why;
        fs::file_type kept;
    };
    // Both targets lie outside Saves, so they outlive the remove_all of each round and can be
    // checked for having been left alone. The save behind the link holds 9 and the good copy 4, so
    // loading 9 would mean that the link was followed.
    const fs::path outside = folder.path() / "outside.save";
    const fs::path vast = folder.path() / "vast.save";
    const Case cases[] = {
        {"a vast file", MakeVastFile, "holds 1099511627776 bytes", fs::file_type::regular},
        {"a link to a save", [&](const auto& path) { create_symlink(outside, path); }, "is a link",
         fs::file_type::symlink},
        {"a link to a vast file", [&](const auto& path) { create_symlink(vast, path); }, "is a link",
         fs::file_type::symlink},
        {"a pipe", MakePipe, "is a pipe", fs::file_type::fifo},
        {"a folder", [](const auto& path) { create_directories(path / "inside"); }, "is a folder",
         fs::file_type::directory},
    };
    folder.Write("outside.save", R"({"level": 9})");
    MakeVastFile(vast);
    const fs::path path = folder.path() / file;
    const fs::path aside = path.native() + ".damaged";
    for (const auto& [name, make, why, kept] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(folder.path() / "Saves");
        folder.Write("Saves/Level.save.good", R"({"level": 4})");
        make(path);
        Restart();

        // Opening a pipe to read from it waits until someone writes, so a Serializer that opened
        // first and looked afterwards would hang here.
        WithoutWaitingOn(path, [&] { EXPECT_EQ(saves->Load("level", file, 0), 4); });
        EXPECT_THAT(warnings, ElementsAre(testing::AllOf(HasSubstr(why), HasSubstr("good copy takes over"))));
        // symlink_status looks at the link itself. The type and, for the vast file, the full size
        // are unchanged because the file was renamed and not copied.
        EXPECT_EQ(symlink_status(aside).type(), kept);
        if (kept == fs::file_type::regular) {
            EXPECT_EQ(file_size(aside), tebibyte);
        }
        EXPECT_EQ(folder.Read("outside.save"), R"({"level": 9})");
        EXPECT_EQ(file_size(vast), tebibyte);

        Restart();
        EXPECT_EQ(saves->Load("level", file, 0), 4);
        EXPECT_THAT(warnings, ElementsAre());
    }
}

// The damaged content makes the Serializer set a file aside as well as write a new one, so the
// obstacle is met at each of these names. A write through the link would change "outside".
TEST_F(SerializerTest, AStoreWritesThroughNoLinkAndWaitsOnNoPipeWhereverItWrites) {
    const char* const places[] = {"Saves/Level.save.new", "Saves/Level.save.good",
                                  "Saves/Level.save.good.new", "Saves/Level.save.damaged",
                                  "Saves/Level.save.damaged.new"};
    folder.Write("outside", "outside");
    for (const Stranger kind : {Stranger::Link, Stranger::Pipe})
        for (const std::string place : places) {
            SCOPED_TRACE(fmt::format("{} at {}", Named(kind), place));
            StoreEach(PutInTheWay(kind, place, "{oops"), {8});
            ASSERT_THAT(warnings, testing::Not(testing::IsEmpty()));
            EXPECT_THAT(warnings[0], HasSubstr("is damaged"));
            EXPECT_THAT(warnings, testing::Each(testing::Not(HasSubstr("not being saved"))));
            EXPECT_EQ(folder.Read("outside"), "outside");
            for (const char* stored : {file, "Saves/Level.save.good"})
                EXPECT_THAT(folder.Read(stored), HasSubstr(R"("level": 8)")) << stored;
            // A stranger that already stands at the .damaged name is not replaced. The damaged
            // file then goes to the next free name, .damaged2.
            const bool inTheWay = place.ends_with(".damaged");
            EXPECT_EQ(folder.Read(inTheWay ? "Saves/Level.save.damaged2" : "Saves/Level.save.damaged"),
                      "{oops");
        }
}

TEST_F(SerializerTest, AFolderOrPipeWhereADraftOrTheGoodCopyGoesIsSetAsideAndEveryStoreWorks) {
    const char* const places[] = {"Saves/Level.save.new", "Saves/Level.save.good",
                                  "Saves/Level.save.good.new"};
    for (const Stranger kind : {Stranger::Folder, Stranger::Pipe})
        for (const std::string place : places) {
            SCOPED_TRACE(fmt::format("{} at {}", Named(kind), place));
            StoreEach(PutInTheWay(kind, place), {8, 9});
            // A pipe at a draft's name is taken for a leftover draft and draws no warning. A
            // folder there may hold something, so it is set aside and reported, as is either kind
            // at the good copy's own name.
            const bool isStaleDraft = kind == Stranger::Pipe && place.ends_with(".new");
            if (isStaleDraft) {
                EXPECT_THAT(warnings, ElementsAre());
            } else {
                EXPECT_THAT(
                    warnings,
                    ElementsAre(HasSubstr(fmt::format("{} is {}, and is kept as {}.damaged", place,
                                                      Named(kind), fs::path(place).filename().string()))));
            }
            for (const char* stored : {file, "Saves/Level.save.good"})
                EXPECT_THAT(folder.Read(stored), HasSubstr(R"("level": 9)")) << stored;
            if (kind == Stranger::Folder) {
                EXPECT_EQ(folder.Read(place + ".damaged/inside"), "kept");
            }
        }
}

TEST_F(SerializerTest, FollowsALinkToTheDataFolderButNotOneInPlaceOfAFolderInIt) {
    create_directories(folder.path() / "real");
    create_symlink(folder.path() / "real", folder.path() / "data");
    Serializer linked(folder.path() / "data");
    linked.SaveToFile("level", file, 3);
    linked.Sync();
    EXPECT_EQ(Serializer(folder.path() / "real").Load("level", file, 0), 3);

    // What stands behind the link is neither read nor replaced, wherever the link is.
    for (const char* linked : {"Saves", "Saves/meadow"}) {
        SCOPED_TRACE(linked);
        fs::remove_all(folder.path() / "Saves");
        fs::remove_all(folder.path() / "elsewhere");
        folder.Write("elsewhere/Image.save", R"({"pixels": 250})");
        // Makes the path with all its parents and then removes the last part again, so that the
        // link can take exactly that name, both for Saves and for a folder within it.
        create_directories(folder.path() / linked);
        fs::remove(folder.path() / linked);
        create_symlink(folder.path() / "elsewhere", folder.path() / linked);
        Restart();

        const std::string image = std::string(linked) + "/Image.save";
        EXPECT_EQ(saves->Load("pixels", image, 0), 0);
        saves->Save("pixels", image, 251);
        // What cannot be read must not be replaced, so the store is refused, and it names the
        // file. The warning before it names the link instead, which is what has to be dealt with.
        EXPECT_THAT([&] { saves->StoreCachedFile(image); },
                    testing::ThrowsMessage<StorageError>(HasSubstr("Image.save cannot be read, so neither")));
        EXPECT_THAT(warnings, ElementsAre(HasSubstr(fmt::format(
                                  "{} is a link, and no link below the data folder is followed", linked))));
        EXPECT_EQ(folder.Read("elsewhere/Image.save"), R"({"pixels": 250})");
    }
}

// Being denied access says nothing about the content, so the file is neither set aside nor
// replaced by its good copy. The game goes on with the default 7, and the 8 is reported as not
// saved. In the third case the file is damaged, but with its good copy out of reach it stays where
// it is.
TEST_F(SerializerTest, AFileThatCannotBeReadIsNoDamageAndNothingIsStoredOverItOrItsGoodCopy) {
    struct Case {
        const char* name;
        const char* content;
        const char* shut;  ///< what is given a mode of 0
        const char* named;
    };
    const Case cases[] = {
        {"the file", R"({"level": 3})", file, "Saves/Level.save"},
        {"its folder", R"({"level": 3})", "Saves", "Saves/Level.save"},
        {"the good copy of a damaged file", "{oops", "Saves/Level.save.good", "Saves/Level.save.good"},
    };
    for (const auto& [name, content, shut, named] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(folder.path() / "Saves");
        folder.Write(file, content);
        folder.Write("Saves/Level.save.good", R"({"level": 2})");
        // Held in an optional so that the access can be given back before the files are compared
        // below. The Restart comes after it, so the new Serializer has read nothing yet.
        std::optional<ShutOut> shutOut(std::in_place, folder.path(), std::vector{folder.path() / shut});
        if (!shutOut->isShut()) GTEST_SKIP() << "this process may not act as another user";
        Restart();

        EXPECT_EQ(saves->Load("level", file, 7), 7);
        saves->SaveToFile("level", file, 8);
        saves->Sync();
        EXPECT_THAT(
            warnings,
            ElementsAre(
                HasSubstr(fmt::format("{} cannot be read (Permission denied)", named)),
                AllOf(HasSubstr("progress is not being saved"),
                      HasSubstr(fmt::format("{} cannot be read, so neither Level.save nor", named)))));
        shutOut.reset();
        EXPECT_EQ(folder.Read(file), content);
        EXPECT_EQ(folder.Read("Saves/Level.save.good"), R"({"level": 2})");
        EXPECT_FALSE(exists(folder.path() / "Saves/Level.save.damaged"));
    }
}

// Here the file was read once before it was shut. Reading it again fails, which must not cost the
// cached 3, and the 4 is held for a later store, so LoadFromFile gives it while the disk still
// says 3.
TEST_F(SerializerTest, AFileThatCannotBeReadAgainKeepsItsValuesAndIsNotReplaced) {
    folder.Write(file, R"({"level": 3})");
    EXPECT_EQ(saves->Load("level", file, 0), 3);
    std::optional<ShutOut> shutOut(std::in_place, folder.path(), std::vector{folder.path() / file});
    if (!shutOut->isShut()) GTEST_SKIP() << "this process may not act as another user";

    saves->CacheFile(file);
    saves->CacheFile(file);
    EXPECT_EQ(saves->Load("level", file, 0), 3);
    saves->SaveToFile("level", file, 4);
    EXPECT_EQ(saves->LoadFromFile("level", file, 0), 4);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be read"), HasSubstr("not being saved")));
    shutOut.reset();
    EXPECT_EQ(folder.Read(file), R"({"level": 3})");
}

TEST_F(SerializerTest, AStartIsRefusedWhereASaveOrItsGoodCopyCannotBeReadAndSaysWhatMovingItDoes) {
    struct Case {
        const char* shut;
        const char* afterwards;
    };
    // What follows from moving a path away depends on what else is there: a save with a good copy
    // goes on from it, a good copy can be done without, and whatever has none starts afresh.
    // "Saves/Renovate" counts as a save for lying in a listed folder, without the usual ending.
    const Case cases[] = {
        {"Saves/Level.save", "and its last good copy takes over"},
        {"Saves/Level.save.good", "and Level.save goes on without it"},
        {"Saves/Renovate", "which starts what it holds afresh"},
        {"Saves", "which starts the saves that it holds afresh"},
        {"Settings.save", "which starts what it holds afresh"},
    };
    for (const auto& [shut, afterwards] : cases) {
        SCOPED_TRACE(shut);
        fs::remove_all(folder.path() / "Saves");
        folder.Write("Saves/Level.save", R"({"level": 3})");
        folder.Write("Saves/Level.save.good", R"({"level": 3})");
        folder.Write("Saves/Renovate", R"({"level": 3})");
        folder.Write("Settings.save", "{}");
        // Ends with each round, which makes the paths accessible again before the next round
        // removes them.
        const ShutOut shutOut(folder.path(), {folder.path() / shut});
        if (!shutOut.isShut()) GTEST_SKIP() << "this process may not act as another user";
        EXPECT_THAT([&] { Serializer::RefuseUnreadableFiles(DataFolder(folder.path()), {"Saves/"}); },
                    testing::ThrowsMessage<StorageError>(
                        AllOf(HasSubstr(fmt::format("{} cannot be read (Permission denied)", shut)),
                              HasSubstr(fmt::format("once it is moved away, {}", afterwards)))));
    }

    // Damage is no reason, nor are drafts and damaged copies, which are never read as saves, nor what the
    // game does not keep there, such as a file system's own folder.
    fs::remove_all(folder.path() / "Saves");
    fs::remove(folder.path() / "Settings.save");
    folder.Write("Saves/Level.save", "{oops");
    for (const char* leftover : {"Saves/Level.save.new", "Saves/Level.save.damaged",
                                 "Saves/Level.save.damaged2", "lost+found/1234", "Analytics.jsonl"})
        folder.Write(leftover, "");
    // These three would not be read as saves either, but loading moves such things aside by
    // itself, so they are no reason to refuse a start. The link leads to a Settings.save that was
    // removed above, so it has no target.
    MakeVastFile(folder.path() / "Saves/Vast.save");
    MakePipe(folder.path() / "Saves/Pipe.save");
    create_symlink(folder.path() / "Settings.save", folder.path() / "Saves/Linked.save");
    const ShutOut shutOut(folder.path(),
                          {folder.path() / "Saves/Level.save.new", folder.path() / "Saves/Level.save.damaged",
                           folder.path() / "Saves/Level.save.damaged2", folder.path() / "lost+found",
                           folder.path() / "Analytics.jsonl"});
    WithoutWaitingOn(folder.path() / "Saves/Pipe.save", [&] {
        EXPECT_NO_THROW(Serializer::RefuseUnreadableFiles(DataFolder(folder.path()), {"Saves/"}));
    });
    // A data folder that does not exist yet holds nothing unreadable, so a first start passes.
    EXPECT_NO_THROW(Serializer::RefuseUnreadableFiles(DataFolder(folder.path() / "absent"), {"Saves/"}));
}

TEST_F(SerializerTest, AStartIsRefusedWhereALinkStandsInPlaceOfAFolderOfSaves) {
    folder.Write("elsewhere/Image.save", R"({"pixels": 250})");
    for (const char* linked : {"Saves", "Saves/meadow"}) {
        SCOPED_TRACE(linked);
        // remove_all takes away a link itself and does not go into what it leads to, so
        // "elsewhere" is still there for the second round.
        fs::remove_all(folder.path() / "Saves");
        create_directories((folder.path() / linked).parent_path());
        create_symlink(folder.path() / "elsewhere", folder.path() / linked);
        EXPECT_THAT([&] { Serializer::RefuseUnreadableFiles(DataFolder(folder.path()), {"Saves/"}); },
                    testing::ThrowsMessage<StorageError>(
                        HasSubstr(fmt::format("{} is a link, and the game follows no link", linked))));
    }

    // The data folder itself may be a link.
    fs::remove_all(folder.path() / "Saves");
    folder.Write("real/Saves/Level.save", "{}");
    create_symlink(folder.path() / "real", folder.path() / "data");
    EXPECT_NO_THROW(Serializer::RefuseUnreadableFiles(DataFolder(folder.path() / "data"), {"Saves/"}));
}

// The damaged file would have to be kept before it is replaced. With the probe failing for the
// .damaged name, the store has to give up, as writing the new content would destroy the only copy
// of the old.
TEST_F(SerializerTest, NeverReplacesADamagedFileThatItCouldNotKeep) {
    folder.Write(file, "{oops");
    saves->probe = [](WriteStep, const fs::path& path) {
        return path.native().ends_with(".damaged") ? EIO : 0;
    };
    saves->Save("level", file, 1);
    EXPECT_THROW(saves->StoreCachedFile(file), StorageError);
    EXPECT_EQ(folder.Read(file), "{oops");
}

TEST_F(SerializerTest, AnUnusableValueReadsAsItsDefaultAndSparesTheOthers) {
    // 1.5 is not cut to 1, 2147483648 is one more than an int can hold, and 1e300 is beyond a
    // float. One bad element makes the whole list fall back to the default, whereas in a record
    // the fields are judged singly: music becomes 1 and sounds stays 0.25.
    const std::string text = R"({"good": 3, "text": "x", "fraction": 1.5, "huge": 2147483648, "vast": 1e300,
        "list": ["a", 1], "volumes": {"music": "loud", "sounds": 0.25}, "unknown": {"kept": null}})";
    folder.Write(file, text);
    for (const char* key : {"text", "fraction", "huge", "list"}) EXPECT_EQ(saves->Load(key, file, 9), 9);
    EXPECT_FALSE(saves->Load("text", file, false));
    EXPECT_EQ(saves->Load("vast", file, 5.f), 5.f);
    EXPECT_THAT(saves->Load("list", file, Strings{}), ElementsAre());
    EXPECT_THAT(saves->Load("volumes", file, Volumes{}), testing::FieldsAre(1.f, 0.25f));
    EXPECT_EQ(saves->Load("good", file, 0.f), 3.f);
    // One warning per key, not per load: text, fraction, huge, list, vast and volumes make six,
    // although text and list are each loaded twice with different types.
    EXPECT_EQ(warnings.size(), 6u);

    saves->SaveToFile("text", file, 1);
    EXPECT_EQ(folder.Read("Saves/Level.save.damaged"), text);
    EXPECT_THAT(folder.Read(file), HasSubstr(R"("kept": null)"));
}

// The second lock is refused even though the same process holds the first. The inner scope ends
// the first holder, after which the folder can be locked again, and the empty folder shows that
// the lock needs no file of its own in it.
TEST(FolderLock, AdmitsOneHolderAtATimeAndWritesNothing) {
    const support::TemporaryFolder folder;
    {
        const DataFolder data(folder.path());
        const FolderLock first(data);
        EXPECT_THROW(FolderLock{data}, StorageError);
    }
    EXPECT_NO_THROW(FolderLock{DataFolder(folder.path())});
    EXPECT_TRUE(is_empty(folder.path()));
}

}  // namespace
}  // namespace engine
