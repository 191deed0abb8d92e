/*
 * Drives saved values through properties, records and components, and compares what they hold in
 * memory with what has reached the disk. Properties with the same key and file share one value in
 * SavesStorage, which may wait there until a store writes it through the Serializer. Tests of
 * lasting values either read the folder with a fresh Serializer or restart the run. The
 * serializer's probe and warn hooks let a test watch or fail single write steps and count
 * warnings.
 */
#include "core/saves/save_property.hpp"

#include <fmt/format.h>

#include <cerrno>

#include "core/core_test.hpp"
#include "core/saves/mono_saver.hpp"
#include "core/saves/save_data.hpp"
#include "core/saves/save_settings.hpp"

namespace core {
namespace {

using testing::ElementsAre, testing::HasSubstr;

const std::string file = "Saves/Test.save";

// Stored reads through a new Serializer that shares no cache with the running service, so a value
// still waiting in memory does not show. A result of -1 means that the key is not on disk.
class SaveProperties : public CoreTest {
protected:
    /// What the next run would read.
    int Stored(const std::string& key) { return Serializer(dataFolder.path()).Load(key, file, -1); }
    Serializer& serializer() { return Service<Serializer>(); }
};

TEST_F(SaveProperties, EverySetIsStoredAtOnceAndAnnounced) {
    TheSaveProperty<int> coins("coins", file, 5), level("level", file, 0);
    std::vector<int> announced;
    // Each call records the announced value and then what the disk holds at that moment, so equal
    // pairs prove that the store comes before the announcement.
    coins.changed.On([&](int value) { announced.insert(announced.end(), {value, Stored("coins")}); });
    EXPECT_EQ(coins.value(), 5);
    // Reading the default did not write it.
    EXPECT_EQ(Stored("coins"), -1);

    // Setting the value it already shows still counts as a set: it is stored and announced, hence
    // the first pair of fives.
    coins.SetValue(5);
    level.SetValue(2);
    coins.SetValue(9);
    EXPECT_THAT(announced, ElementsAre(5, 5, 9, 9));

    KillAndRestart();
    EXPECT_EQ(TheSaveProperty<int>("level", file, 0).value(), 2);
}

TEST_F(SaveProperties, PauseWritesWhatWasNeverReadAndResumeWritesNothing) {
    dataFolder.Write(file, R"({"kept": 12})");
    Spawn("components: {SaveManager: }");
    // The false before the default of 4 keeps this property out of the write on pause, so its key
    // stays absent.
    TheSaveProperty<int> kept("kept", file, 0), fresh("fresh", file, 3), unlisted("unlisted", file, false, 4);
    TheSaveProperty<int> inert("inert", "", 1);

    // False is the resume, which writes nothing. The pause then writes the default of fresh, which
    // nobody has read, but must not put the default 0 of kept over the 12 in the file.
    runtime->Pause(false);
    EXPECT_EQ(Stored("fresh"), -1);
    runtime->Pause(true);
    EXPECT_EQ(Stored("kept"), 12);
    EXPECT_EQ(Stored("fresh"), 3);
    EXPECT_EQ(Stored("unlisted"), -1);
    EXPECT_THROW(inert.value(), std::logic_error);
}

TEST_F(SaveProperties, AFlushNeverWritesAnOlderValueEvenForAMoment) {
    TheSaveProperty<int>("coins", file, 0).SetValue(1);
    TheSaveProperty<int> first("coins", file, 0), second("coins", file, 0);
    second.SetValue(2);
    first.SetValue(3);

    std::vector<int> onDisk;
    // The probe runs at the steps of a write, and returning 0 lets the write go on. At Done the
    // new content can be read back, so an older value would be caught even if a later write
    // replaced it.
    serializer().probe = [&](WriteStep step, const auto&) {
        if (step == WriteStep::Done) onDisk.push_back(Stored("coins"));
        return 0;
    };
    second.Save();
    SavesStorage::Store();
    serializer().probe = nullptr;
    // One write comes from Save and one from Store. Both carry the shared 3, not the 2 that second
    // had set before first changed it.
    EXPECT_THAT(onDisk, ElementsAre(3, 3));
    EXPECT_EQ(second.value(), 3);
    EXPECT_EQ(SavesStorage::Count(), 1);

    // A value written past the properties stays: the next Store has nothing waiting, so it does
    // not bring the 3 back.
    serializer().SaveToFile("coins", file, 4);
    SavesStorage::Store();
    EXPECT_EQ(Stored("coins"), 4);
}

TEST_F(SaveProperties, AValueThatWaitsForItsStoreOutlivesItsOwnerAndAFreshRead) {
    TheSaveProperty<int>("coins", file, 0).SetValue(1);
    // The property is a temporary and is gone after this statement, yet its 7 waits in the
    // storage. A new owner gets that 7 instead of the 1 on disk.
    TheSaveProperty<int>("coins", file, 0).SetAutoStore(false).SetValue(7);
    EXPECT_EQ(Stored("coins"), 1);
    EXPECT_EQ(TheSaveProperty<int>("coins", file, 0).value(), 7);
    SavesStorage::Store();
    EXPECT_EQ(Stored("coins"), 7);
}

TEST_F(SaveProperties, SettingsReachTheCachedFileAndGoOutWithItsNextStore) {
    TheSaveProperty<int> coins("coins", file, 0);
    coins.SetAutoStore(false).SetValue(7);
    const SaveSettings settings = TheSaveProperty<int>::GetSettings(file);
    // The settings see the waiting 7 and put 8 into the same cached file. Save does not write by
    // itself; the later Store of coins takes both keys to disk.
    settings.Save("level", settings.Load("coins", 0) + 1);
    EXPECT_TRUE(coins.isStorePending());
    EXPECT_EQ(Stored("level"), -1);

    coins.Store();
    EXPECT_FALSE(coins.isStorePending());
    EXPECT_EQ(Stored("level"), 8);
}

TEST_F(SaveProperties, AFailedStoreStopsNoRuleAndIsMadeUpFor) {
    TheSaveProperty<int> coins("coins", file, 0);
    int warnings = 0;
    serializer().warn = [&](const std::string&) { ++warnings; };
    // A nonzero return makes the write step fail, here as a full disk. Both sets are still
    // announced, but the two failures give a single warning.
    serializer().probe = [](WriteStep, const auto&) { return ENOSPC; };
    coins.SetValue(1);
    coins.SetValue(2);
    EXPECT_EQ(coins.changed.dispatchCount(), 2);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(Stored("coins"), -1);

    serializer().probe = nullptr;
    // The store made for level also writes the 2 that could not be written before, because both
    // keys live in one file.
    TheSaveProperty<int>("level", file, 0).SetValue(1);
    EXPECT_EQ(Stored("coins"), 2);
}

TEST_F(SaveProperties, ARuleTravelsWithItsKeyAndEveryOwnerMustStateTheSame) {
    // Beyond its range in the good copy too, as after a release that shortens a table.
    for (const std::string& name : {std::string(file), std::string(file) + ".good"})
        dataFolder.Write(name, R"({"level": 12})");
    // The stored 12 is brought down to the upper end of the range, and the corrected 5 is on disk
    // after the read.
    TheSaveProperty<int> level("level", file, 0, SaveRange{0, 5});
    EXPECT_EQ(level.value(), 5);
    EXPECT_EQ(Stored("level"), 5);
    EXPECT_EQ(TheSaveProperty<int>("level", file, 0, SaveRange{0, 5}).value(), 5);
    // Constructing an owner with another range for the same key throws, and so does one that
    // states no range at all.
    EXPECT_THAT(
        [] {
            TheSaveProperty<int>("level", file, 0, SaveRange{0, 9});
        },
        testing::ThrowsMessage<std::logic_error>(HasSubstr(R"("level" of Saves/Test.save)")));
    EXPECT_THROW(TheSaveProperty<int>("level", file, 0), std::logic_error);
}

struct Volumes {
    // Fields are passed by reference with their key and range, so one function can serve reading,
    // writing and range checks.
    void VisitFields(auto&& visit) {
        visit("music", music, SaveRange{0, 1});
        visit("sounds", sounds, SaveRange{0, 1});
    }

    float music = 1;
    float sounds = 1;
};

TEST_F(SaveProperties, ARecordIsWrittenWhenMadeAndSavedAfterEdits) {
    SaveData<Volumes> volumes("volumes", Volumes());
    EXPECT_THAT(dataFolder.Read(Serializer::defaultFile), HasSubstr("music"));
    volumes.savedValue().sounds = 0.25f;
    volumes.Save();
    // Making the record counts as the first change and Save as the second. Editing through
    // savedValue announces nothing by itself.
    EXPECT_EQ(volumes.changed.dispatchCount(), 2);

    KillAndRestart();
    const SaveData<Volumes> reread("volumes", Volumes());
    EXPECT_EQ(reread.savedValue().music, 1);
    EXPECT_EQ(reread.savedValue().sounds, 0.25f);
}

TEST_F(SaveProperties, ASetThatItsRuleRefusesIsRefusedAtOnceAndChangesNothing) {
    TheSaveProperty<int> level("level", file, 0, SaveRange{0, 5});
    level.SetValue(2);
    // These are the nearest whole numbers outside the range on either side.
    for (const int refused : {-1, 6}) {
        EXPECT_THAT([&] { level.SetValue(refused); },
                    testing::ThrowsMessage<std::invalid_argument>(
                        testing::AllOf(HasSubstr("Saves/Test.save"), HasSubstr(R"("level")"),
                                       HasSubstr(fmt::format("it is {}, not from 0 to 5", refused)))));
    }
    EXPECT_EQ(level.value(), 2);
    EXPECT_EQ(level.changed.dispatchCount(), 1);
    EXPECT_FALSE(level.isStorePending());

    // A record is held to the ranges that its fields state.
    SaveData<Volumes> volumes("volumes", file, Volumes());
    volumes.savedValue().music = 0.5f;
    volumes.Save();
    // The edit is made in place, so the rule is not applied until Save. The refused Save also
    // takes the edit back: sounds returns to 1 and no change is announced.
    volumes.savedValue().sounds = 1.5f;
    EXPECT_THAT([&] { volumes.Save(); }, testing::ThrowsMessage<std::invalid_argument>(
                                             HasSubstr("its sounds is 1.5, not from 0 to 1")));
    EXPECT_EQ(volumes.savedValue().sounds, 1);
    EXPECT_EQ(volumes.changed.dispatchCount(), 2);

    SavesStorage::Store();
    EXPECT_EQ(Stored("level"), 2);
    EXPECT_EQ(Serializer(dataFolder.path()).Load("volumes", file, Volumes()).sounds, 1);
}

// The file is named by _saveId, while GetId makes the key inside it: "score" gives the key
// "score_best" in the file "score".
struct Score : MonoSaver<int> {
    int defaultValue() const override { return 3; }
    SaveRule rule() const override { return SaveRange{0, 10}; }
    std::string GetId(const std::string& saveId) const override { return saveId + "_best"; }
};

TEST_F(SaveProperties, AMonoSaverUsesItsOwnFileUnlessSavingIsOff) {
    Register<Score>();
    const auto spawn = [this](std::string enabled) {
        return Spawn("components: {Score: {_saveId: score, _enableSave: " + enabled + "}}").FindOwn<Score>();
    };
    spawn("true")->Save(8);
    EXPECT_THAT(dataFolder.Read("score"), HasSubstr("score_best"));

    // With saving off, the component starts from its default of 3 although 8 is on disk. It keeps
    // the 9 in memory, and the next saver still reads 8.
    const auto unsaved = spawn("false");
    EXPECT_EQ(unsaved->GetSave(), 3);
    unsaved->Save(9);
    EXPECT_EQ(unsaved->GetSave(), 9);

    const auto saved = spawn("true");
    EXPECT_EQ(saved->savedValue(), 8);
    saved->DeleteKey();
    EXPECT_FALSE(saved->KeyExist());
}

TEST_F(SaveProperties, AMonoSaverKeepsToItsRuleAsAPropertyDoes) {
    Register<Score>();
    dataFolder.Write("score", R"({"score_best": 99})");
    std::vector<std::string> warnings;
    serializer().warn = [&](const std::string& line) { warnings.push_back(line); };
    const auto score = Spawn("components: {Score: {_saveId: score}}").FindOwn<Score>();

    // The 99 is not cut down to 10: the default is used, a warning names the key, and the old
    // content is kept beside the file as score.damaged.
    EXPECT_EQ(score->savedValue(), 3);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr(R"("score_best" cannot be used)")));
    EXPECT_EQ(dataFolder.Read("score.damaged"), R"({"score_best": 99})");

    EXPECT_THROW(score->Save(11), std::invalid_argument);
    EXPECT_EQ(score->savedValue(), 3);
    // 10 is the upper end of the range and belongs to it.
    score->Save(10);
    KillAndRestart();
    EXPECT_EQ(Serializer(dataFolder.path()).Load("score_best", "score", 0), 10);
}

}  // namespace
}  // namespace core
