/*
 * Checks how DataFolder reads, writes, renames and lists below one folder when something
 * unexpected stands in the way. Each test builds a temporary folder, puts files, folders, links or
 * pipes where data belongs, and then looks at the disk directly as well as at the returned values.
 * What blocks a write is renamed to a .damaged name and reported in the returned messages, while a
 * link to a folder is refused. Files outside the data folder serve as witnesses that nothing was
 * written through a link.
 */
#include "engine/storage/data_folder.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "support/folders.hpp"
#include "support/strangers.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using support::MakePipe;
using support::WithoutWaitingOn;

struct Kind {
    const char* name;
    std::function<void(const fs::path&)> make;
    fs::file_type type;
};

// The file is too vast to be moved by copying, the folder is not empty, and the link points to
// nothing.
const Kind kinds[] = {
    {"a file", [](const fs::path& path) { support::MakeVastFile(path); }, fs::file_type::regular},
    {"a folder", [](const fs::path& path) { create_directories(path / "inside"); }, fs::file_type::directory},
    {"a link", [](const fs::path& path) { create_symlink("nowhere", path); }, fs::file_type::symlink},
    {"a pipe", MakePipe, fs::file_type::fifo},
};

TEST(DataFolder, WritesAFolderThatIsDeletedAndMadeAgainWhileTheProgramRuns) {
    const support::TemporaryFolder folder;
    const fs::path path = folder.path() / "data";
    const DataFolder data(path);
    data.Replace("Saves/Level.save", "1", Durability::Kill);

    fs::remove_all(path);
    EXPECT_EQ(data.Read("Saves/Level.save", 10).found, Found::Nothing);
    data.Replace("Saves/Level.save", "2", Durability::Kill);
    EXPECT_EQ(folder.Read("data/Saves/Level.save"), "2");

    fs::remove_all(path);
    fs::create_directories(path / "Saves");
    // The path now leads to a new folder that DataFolder did not make, so a handle kept on the
    // deleted one would lose this write.
    data.Append("Saves/Log", "3");
    EXPECT_EQ(folder.Read("data/Saves/Log"), "3");
    EXPECT_EQ(data.Read("Saves/Log", 10).bytes, "3");
}

TEST(DataFolder, SetsAsideWhatStandsInAFoldersPlaceOnWritingUnlessItIsALinkToAFolder) {
    const support::TemporaryFolder folder;
    const DataFolder data(folder.path());
    const fs::path level = folder.path() / "Saves/Level";
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        fs::file_type type;
    } strangers[] = {
        {"a file", [](const fs::path& path) { std::ofstream(path) << "{}"; }, fs::file_type::regular},
        {"a link", [](const fs::path& path) { create_symlink("nowhere", path); }, fs::file_type::symlink},
        {"a link", [&](const fs::path& path) { create_symlink(folder.path() / "outside", path); },
         fs::file_type::symlink},
        {"a pipe", MakePipe, fs::file_type::fifo},
    };
    folder.Write("outside", "outside");
    for (const auto& [what, make, type] : strangers) {
        SCOPED_TRACE(fmt::format("{} of type {}", what, static_cast<int>(type)));
        fs::remove_all(folder.path() / "Saves");
        create_directories(level.parent_path());
        make(level);

        // Reading merely finds nothing. It is the write that moves the stranger aside, as the
        // message from Replace shows.
        EXPECT_EQ(data.Read("Saves/Level/Image.save", 100).found, Found::Nothing);
        EXPECT_THAT(data.Replace("Saves/Level/Image.save", "5", Durability::Kill),
                    testing::ElementsAre(
                        fmt::format("{} is {}, and is kept as Level.damaged", level.string(), what)));
        EXPECT_EQ(folder.Read("Saves/Level/Image.save"), "5");
        // symlink_status looks at the link itself, where status would follow it and find the
        // target or nothing.
        EXPECT_EQ(fs::symlink_status(level.string() + ".damaged").type(), type);
        EXPECT_EQ(folder.Read("outside"), "outside");
    }

    fs::remove_all(folder.path() / "Saves");
    create_directories(folder.path() / "Saves");
    create_directories(folder.path() / "elsewhere");
    // A link to a real folder is the exception: reading and writing are both refused, and nothing
    // may land in `elsewhere`.
    create_symlink(folder.path() / "elsewhere", level);
    EXPECT_EQ(data.Read("Saves/Level/Image.save", 100).found, Found::Unreadable);
    EXPECT_THROW(data.Replace("Saves/Level/Image.save", "5", Durability::Kill), StorageError);
    EXPECT_TRUE(fs::is_empty(folder.path() / "elsewhere"));
}

TEST(DataFolder, RenamesWithoutReplacingAlsoWhereTheSystemLacksTheFlagForIt) {
    const support::TemporaryFolder folder;
    DataFolder data(folder.path());
    const fs::path from = folder.path() / "Saves/Level.save";
    const fs::path to = folder.path() / "Saves/Level.save.damaged";
    // 0 stands for a system that has the flag, EINVAL and ENOSYS for systems that lack it. The
    // results must be the same for all three.
    for (const int answer : {0, EINVAL, ENOSYS})
        for (const auto& [name, make, type] : kinds) {
            SCOPED_TRACE(fmt::format("{} where the system answers {}", name, answer));
            data.renameProbe = [=] { return answer; };
            for (const bool isTaken : {true, false}) {
                fs::remove_all(folder.path() / "Saves");
                create_directories(folder.path() / "Saves");
                make(from);
                // An empty folder is what a plain rename of a folder would replace.
                if (isTaken) create_directories(to);

                // False tells that the new name was taken, and both sides then stay as they were.
                // A missing source gives true, as the check after this loop shows.
                EXPECT_EQ(data.Rename("Saves/Level.save", "Level.save.damaged"), !isTaken);
                EXPECT_EQ(symlink_status(from).type(), isTaken ? type : fs::file_type::not_found);
                EXPECT_EQ(symlink_status(to).type(), isTaken ? fs::file_type::directory : type);
                if (isTaken) {
                    EXPECT_TRUE(is_empty(to));
                }
            }
            EXPECT_TRUE(data.Rename("Saves/Absent.save", "Absent.save.damaged"));
        }
}

TEST(DataFolder, SetsAsideAVastFileWhereTheSystemLacksTheFlag) {
    const support::TemporaryFolder folder;
    DataFolder data(folder.path());
    // Without the flag the file must still move by renaming, since a copy would have to go through
    // a tebibyte. Its full size under the new name shows that it arrived whole.
    // `Level.save.damaged` is already taken and must not be replaced, so the next name ends in 2.
    data.renameProbe = [] { return EINVAL; };
    support::MakeVastFile(folder.path() / "Level.save");
    folder.Write("Level.save.damaged", "older");
    EXPECT_EQ(data.SetAside("Level.save", 1024), "Level.save.damaged2");
    EXPECT_EQ(folder.Read("Level.save.damaged"), "older");
    EXPECT_EQ(file_size(folder.path() / "Level.save.damaged2"), support::tebibyte);
    EXPECT_FALSE(exists(folder.path() / "Level.save"));
}

TEST(DataFolder, AppendsToAFileOfItsOwnAndSetsAsideWhatElseStandsThere) {
    const support::TemporaryFolder folder;
    const DataFolder data(folder.path() / "data");
    const fs::path log = folder.path() / "data/Analytics.jsonl";
    const fs::path outside = folder.path() / "outside.jsonl";
    // `kept` is the type expected under the .damaged name, and `told` is how the message describes
    // it.
    struct Case {
        const char* name;
        std::function<void()> make;
        fs::file_type kept;
        const char* told;
    };
    const Case cases[] = {
        {"a link to a file", [&] { create_symlink(outside, log); }, fs::file_type::symlink, "a link"},
        {"a link to nothing",
         [&] {
             // With the target gone, an Append that followed the link would create outside.jsonl,
             // which the checks at the end would notice.
             fs::remove(outside);
             create_symlink(outside, log);
         },
         fs::file_type::symlink, "a link"},
        {"a folder", [&] { create_directories(log / "inside"); }, fs::file_type::directory, "a folder"},
        {"a pipe", [&] { MakePipe(log); }, fs::file_type::fifo, "a pipe"},
    };
    for (const bool isRead : {false, true})
        for (const auto& [name, make, kept, told] : cases) {
            SCOPED_TRACE(fmt::format("{}{}", name, isRead ? " that is read" : ""));
            // A reader matters only to the pipe, so the other cases run once.
            if (isRead && kept != fs::file_type::fifo) continue;
            fs::remove_all(folder.path() / "data");
            create_directories(log.parent_path());
            folder.Write("outside.jsonl", "outside\n");
            make();
            // Asked after make(), because one case deletes the outside file.
            const bool wasOutside = exists(outside);
            // A pipe that something reads from is opened at once, and one that nothing reads from never is.
            const int reader = isRead ? open(log.c_str(), O_RDONLY | O_NONBLOCK) : -1;

            WithoutWaitingOn(log, [&] {
                EXPECT_THAT(data.Append("Analytics.jsonl", "first\n"),
                            testing::ElementsAre(fmt::format(
                                "{} is {}, and is kept as Analytics.jsonl.damaged", log.string(), told)));
                // The first call left a regular file, so this one adds to it and has nothing to
                // tell.
                EXPECT_THAT(data.Append("Analytics.jsonl", "second\n"), testing::IsEmpty());
            });
            if (reader >= 0) close(reader);
            // Ends the test on failure, since reading a pipe still standing here could block.
            ASSERT_EQ(fs::symlink_status(log).type(), fs::file_type::regular);
            EXPECT_EQ(folder.Read("data/Analytics.jsonl"), "first\nsecond\n");
            EXPECT_EQ(fs::symlink_status(log.native() + ".damaged").type(), kept);
            EXPECT_EQ(exists(outside), wasOutside);
            EXPECT_EQ(folder.Read("outside.jsonl"), wasOutside ? "outside\n" : "");
        }
}

TEST(DataFolder, ReachesNothingThroughALinkInPlaceOfAFolderButMayItselfBeOne) {
    const support::TemporaryFolder folder;
    folder.Write("elsewhere/Image.save", "250");
    folder.Write("real/Saves/Image.save", "251");
    create_directories(folder.path() / "real/Saves/meadow");
    // The data folder may itself be a link, so reading through it works, whereas `linked` inside
    // it must not be followed.
    create_symlink(folder.path() / "real", folder.path() / "data");
    create_symlink(folder.path() / "elsewhere", folder.path() / "real/Saves/linked");
    const DataFolder data(folder.path() / "data");

    EXPECT_EQ(data.Read("Saves/Image.save", 100).bytes, "251");
    const FileRead linked = data.Read("Saves/linked/Image.save", 100);
    EXPECT_EQ(linked.found, Found::Unreadable);
    EXPECT_EQ(linked.why, "Saves/linked is a link, and no link below the data folder is followed");
    EXPECT_THAT([&] { data.Replace("Saves/linked/Image.save", "252", Durability::Kill); },
                testing::ThrowsMessage<StorageError>(testing::HasSubstr("Saves/linked is a link")));
    EXPECT_THROW(data.Append("Saves/linked/Image.save", "252"), StorageError);
    EXPECT_EQ(data.List("Saves/linked").found, Found::Unreadable);
    EXPECT_EQ(folder.Read("elsewhere/Image.save"), "250");
    // Listing the parent shows the link as a link. Entries are expected in name order, capitals
    // first, although `meadow` was made before `linked`.
    EXPECT_THAT(data.List("Saves").entries,
                testing::ElementsAre(testing::FieldsAre("Image.save", fs::file_type::regular, false),
                                     testing::FieldsAre("linked", fs::file_type::symlink, true),
                                     testing::FieldsAre("meadow", fs::file_type::directory, false)));
    // This path leads to a file that exists, so the refusal comes from the `..` in it, and as an
    // invalid_argument rather than a StorageError.
    EXPECT_THROW(data.Read("Saves/../../elsewhere/Image.save", 100), std::invalid_argument);
}

}  // namespace
}  // namespace engine
