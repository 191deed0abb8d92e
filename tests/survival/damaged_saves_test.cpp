#include <nlohmann/json.hpp>

#include "survival/survival_test.hpp"

namespace {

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

TEST_F(SurvivalTest, WithAFolderThatCannotBeWrittenItSaysSoOnceAndPlaysOn) {
    // Permissions do not hold root back, but nobody can make a folder where a file is.
    dataFolder.Write("Saves", "in the way");
    testing::internal::CaptureStderr();
    Start();
    EXPECT_NO_THROW(PlayUntil([&] { return player->records().size() > 1 && stage().paintedPixels() > 0; }));
    runtime->Pause(true);
    runtime->Quit();

    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("daubery: progress is not being saved: [^\n]*\n"));
    EXPECT_EQ(player->currentLevel(), 1);
    EXPECT_EQ(dataFolder.Read("Saves"), "in the way");
}

}  // namespace
