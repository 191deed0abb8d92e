#include <fstream>
#include <nlohmann/json.hpp>

#include "core/modules/modules.hpp"
#include "engine/storage/files.hpp"
#include "game/boosters/speed_booster.hpp"
#include "game/renovate/renovate_managers.hpp"
#include "kit/currencies/currency_model.hpp"
#include "survival/survival_test.hpp"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct Damage {
    const char* name;
    std::string (*apply)(const std::string& content, Dice& dice);
    /// False where a lucky player might have come by such values honestly.
    bool isEvident = true;
};

void PrintTo(const Damage& damage, std::ostream* stream) {
    *stream << damage.name;
}

/// Replaces every value, also inside lists and records.
std::string WithValues(const std::string& content, const std::function<Json(const Json&)>& replace) {
    Json values = Json::parse(content).flatten();
    for (Json& value : values) value = replace(value);
    return values.unflatten().dump(2) + '\n';
}

const Damage damages[] = {
    {"Empty", [](const std::string&, Dice&) { return std::string(); }},
    {"Truncated", [](const std::string& content,
                     Dice& dice) { return content.substr(0, 1 + dice.Below(content.rfind('}'))); }},
    {"RandomBytes",
     [](const std::string&, Dice& dice) {
         std::string bytes(300, '\0');
         for (char& byte : bytes) byte = static_cast<char>(dice.Below(256));
         return bytes;
     }},
    {"WrongTypes",
     [](const std::string& content, Dice&) {
         return WithValues(content,
                           [](const Json& value) { return value.is_string() ? Json(true) : Json("7"); });
     }},
    {"Negative",
     [](const std::string& content, Dice&) {
         return WithValues(content,
                           [](const Json& value) { return value.is_number_float() ? Json(-7.5) : Json(-7); });
     }},
    {"BeyondItsType", [](const std::string& content,
                         Dice&) { return WithValues(content, [](const Json&) { return 1e300; }); }},
    {"LargestOfItsType",
     [](const std::string& content, Dice&) {
         return WithValues(content, [](const Json& value) {
             return value.is_number_float() ? Json(3.4e38) : value.is_number() ? Json(2'147'483'647) : value;
         });
     },
     false},
    // Sound JSON, but far larger than anything that the game writes.
    {"FarTooLarge", [](const std::string& content, Dice&) { return content + std::string(5 << 20, ' '); }},
};

class DamagedSavesTest : public SurvivalTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSavesTest, WhicheverFileItIsTheLevelCanBeFinishedAndTheFileIsKept) {
    Start();
    PlayUntil([&] { return stage().paintedShare() > 0.8f; });
    runtime->Quit();
    Files sound = ReadSaves();
    // The worst case: there is no good copy to fall back on.
    std::erase_if(sound, [](const auto& file) { return file.first.extension() == ".good"; });
    ASSERT_GE(sound.size(), 10u);

    for (const auto& [name, content] : sound) {
        SCOPED_TRACE(name);
        Files saves = sound;
        const std::string damaged = saves[name] = GetParam().apply(content, dice);
        ASSERT_NO_THROW(RestartFrom(saves));
        EXPECT_NO_THROW(FinishLevel());
        runtime->Quit();
        if (GetParam().isEvident) {
            EXPECT_THAT(ReadSaves(), testing::Contains(testing::Pair(name.string() + ".damaged", damaged)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedSavesTest, testing::ValuesIn(damages));

/// One saved value that the game cannot use, and what the file's last good copy holds for it.
struct DamagedValue {
    const char* file;
    const char* key;
    /// Nothing where the file has lost the key.
    const char* damaged;
    /// Nothing where there is no good copy.
    const char* goodCopy;
    /// What the game goes on with, and stores.
    float used;
};

void PrintTo(const DamagedValue& value, std::ostream* stream) {
    *stream << value.key << " " << (*value.damaged ? value.damaged : "missing") << " with a good copy of "
            << (*value.goodCopy ? value.goodCopy : "none");
}

constexpr const char* image = "Saves/meadow/Image.save";
constexpr const char* coins = "Saves/CrossLevel/Currencies.save";
constexpr const char* levels = "Saves/CrossLevel/Default.save";
constexpr const char* boosts = "Saves/meadow/LevelDefault.save";

// The meadow's picture has 576 cells, and the renovation 2 after its first price.
const DamagedValue damagedValues[] = {
    {image, "ImageColoredPixes", "-5", "250", 250},
    {image, "ImageColoredPixes", "2000000000", "250", 250},
    {image, "ImageColoredPixes", "2000000000", "", 0},
    {image, "ImageColoredPixes", "2000000000", "2000000000", 576},
    {image, "ImageColoredPixes", "-5", "700", 576},
    {image, "ImageColoredPixes", R"("250")", "250", 250},
    {image, "ImageColoredPixes", "2.5", "", 0},
    {image, "ImageColoredPixes", "", "250", 250},
    {coins, "SoftCurrencyAmount", R"("nan")", "300", 300},
    {coins, "SoftCurrencyAmount", R"("NaN")", "", 5},
    {coins, "SoftCurrencyAmount", R"("inf")", "300", 300},
    {coins, "SoftCurrencyAmount", R"("-Infinity")", "300", 300},
    {coins, "SoftCurrencyAmount", "1e39", "", 5},
    {coins, "SoftCurrencyAmount", R"("lots")", "300.5", 300.5f},
    {coins, "SoftCurrencyAmount", "-5", "300", 300},
    {coins, "SoftCurrencyAmount", "-5", "-5", 0},
    {coins, "SoftCurrencyAmount", "", "792", 792},
    {levels, "Renovate_Level", "999", "1", 1},
    {levels, "Renovate_Level", "999", "", 0},
    {levels, "Renovate_Level", "999", "3", 2},
    {levels, "Renovate_Level", "999", "-1", 0},
    {levels, "Renovate_Level", "-1", "2", 2},
    {boosts, "SpeedBoostersUseCount", "2147483647", "3", 3},
    {boosts, "SpeedBoostersUseCount", "2147483647", "", 0},
    // The boosts before the 292nd would take a century of meadow's earning, at 8 s of it for the first.
    {boosts, "SpeedBoostersUseCount", "2147483647", "2147483647", 292},
};

/// The real game on a level a third painted, whose saves are then damaged in one value.
class DamagedValueTest : public SurvivalTest, public testing::WithParamInterface<DamagedValue> {
protected:
    float InUse() const {
        const std::string_view key = GetParam().key;
        if (key == "ImageColoredPixes") return static_cast<float>(stage().paintedPixels());
        if (key == "SoftCurrencyAmount") return core::Modules::Get<kit::SoftCurrencyModel>()->amount();
        if (key == "SpeedBoostersUseCount")
            return static_cast<float>(core::Modules::Get<game::SpeedBooster>()->useCount().value());
        return static_cast<float>(core::Modules::Get<game::SceneRenovateManager>()->level());
    }

    Json Stored() const { return Json::parse(dataFolder.Read(GetParam().file))[GetParam().key]; }
};

TEST_P(DamagedValueTest, TakesTheGoodCopysValueWhereItCanAndStoresItForTheNextLaunch) {
    const DamagedValue& value = GetParam();
    Start();
    PlayUntil([&] { return stage().paintedShare() > 0.3f; });
    runtime->Quit();

    Files saves = ReadSaves();
    const fs::path goodCopy = std::string(value.file) + ".good";
    Json keys = Json::parse(saves.at(value.file));
    if (*value.damaged)
        keys[value.key] = Json::parse(value.damaged);
    else
        keys.erase(value.key);
    saves[value.file] = keys.dump();
    keys[value.key] = Json::parse(*value.goodCopy ? value.goodCopy : "null");
    if (*value.goodCopy)
        saves[goodCopy] = keys.dump();
    else
        saves.erase(goodCopy);

    testing::internal::CaptureStderr();
    RestartFrom(saves);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex(fmt::format(
                    "daubery: [^\n]*\"{}\" {}[^\n]*\n", value.key,
                    *value.damaged ? "cannot be used" : "is missing, though the last good copy holds it")));
    EXPECT_EQ(InUse(), value.used);
    EXPECT_EQ(Stored(), value.used);
    EXPECT_EQ(dataFolder.Read(std::string(value.file) + ".damaged"), saves[value.file]);

    Kill();
    testing::internal::CaptureStderr();
    Start();
    PlayUntil([] { return true; });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // A picture that it filled has taken the game on to the next level.
    if (player->currentLevel() == 0) {
        EXPECT_EQ(InUse(), value.used);
    }
    EXPECT_EQ(Stored(), value.used);
    EXPECT_FALSE(fs::exists(dataFolder.path() / (std::string(value.file) + ".damaged2")));
}

INSTANTIATE_TEST_SUITE_P(Values, DamagedValueTest, testing::ValuesIn(damagedValues));

// No store leaves a key out, so a file that reads as empty while its good copy holds keys has lost them.
TEST_F(SurvivalTest, AFileThatLostItsKeysTakesThemFromItsGoodCopy) {
    Start();
    PlayUntil([&] { return stage().paintedShare() > 0.3f; });
    runtime->Pause(true);
    runtime->Quit();
    const Files played = ReadSaves();

    for (const char* file : {coins, "Saves/meadow/upgrades.save"}) {
        SCOPED_TRACE(file);
        const Json goodCopy = Json::parse(played.at(std::string(file) + ".good"));
        ASSERT_GE(goodCopy.size(), 1u);
        Files saves = played;
        saves[file] = "{}";
        testing::internal::CaptureStderr();
        RestartFrom(saves);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("is missing"));
        EXPECT_EQ(dataFolder.Read(std::string(file) + ".damaged"), "{}");
        for (const auto& [key, value] : goodCopy.items())
            EXPECT_EQ(Json::parse(dataFolder.Read(file))[key], value) << key;
        if (file == coins) {
            EXPECT_EQ(core::Modules::Get<kit::SoftCurrencyModel>()->amount(), goodCopy["SoftCurrencyAmount"]);
        }
        runtime->Quit();
    }
}

TEST_F(SurvivalTest, WithAFolderThatCannotBeWrittenItSaysSoOnceAndPlaysOn) {
    // Permissions do not hold root back, but nobody can write in a file. What stands in place of a folder
    // below the data folder is set aside, but the data folder itself is the player's.
    const fs::path data = dataFolder.path();
    fs::remove_all(data);
    std::ofstream(data) << "in the way";
    testing::internal::CaptureStderr();
    Start();
    EXPECT_NO_THROW(PlayUntil([&] { return player->records().size() > 1 && stage().paintedPixels() > 0; }));
    runtime->Pause(true);
    runtime->Quit();

    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("daubery: progress is not being saved: [^\n]*\n"));
    EXPECT_EQ(player->currentLevel(), 1);
    EXPECT_EQ(engine::TryReadFile(data), "in the way");
}

}  // namespace
