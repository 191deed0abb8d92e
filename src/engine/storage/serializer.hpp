#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/data_folder.hpp"
#include "engine/storage/save_value.hpp"

namespace engine {

/// Keyed values in save files, with a copy of each file in memory. A file is one JSON object.
///
/// `file` is a path inside the data folder, and the default file when empty; a path that would leave the
/// folder is a `std::invalid_argument`. A file is cached when it is first used.
///
/// Reading never fails. A damaged file is kept as NAME.damaged, and NAME.good, its last good copy, takes
/// over; so it is for a link, folder, pipe or device in the file's place, or a file far larger than the game
/// writes, which are renamed unread. A file that is there but that the system will not let be read is no
/// damage: it is left as it is, and nothing is stored over it or its good copy. A key that cannot be used,
/// since it does not read as its type or breaks the rule that it was loaded with, is kept the same way, and
/// so is one that the file lacks and the good copy holds: no store leaves a key out. Its value is decided
/// once, field by field for a record: the file's where it reads and keeps to the rule, else the good copy's
/// where that does, else the good copy's brought to the nearest that the rule allows, else the default. That
/// replacement is stored at once, so that the next run reads it cleanly. A value too large for anything that
/// the game saves is dropped as damaged, since it would be written out again at every store; smaller keys
/// that the game does not know are kept as they are. So are the first 1024 keys of a file, in the order that
/// it holds them, far more than the game writes into one: a file that holds more is kept as damaged, and of
/// the rest only those that the game asks for are stored again.
///
/// Nothing that JSON cannot hold as a number is saved: a float that is not finite is refused.
class Serializer {
public:
    static constexpr std::string_view defaultFile = "Settings.save";

    /// As a service: on the runtime's data folder.
    Serializer();
    explicit Serializer(std::filesystem::path folder);
    ~Serializer();

    /// For the start of a game: throws `StorageError`, saying what to do, where a save is there but cannot be
    /// read, or is below a link in place of a folder. A save that cannot be read would play afresh, and
    /// store nothing. It looks at the default file and its good copy, and at every file below `folders`
    /// other than drafts and damaged copies, whatever it is named; nothing else that the data folder holds.
    static void RefuseUnreadableFiles(const DataFolder& folder, const std::vector<std::string>& folders);

    /// Reads the file anew, unless its cached copy holds values whose store failed.
    void CacheFile(std::string_view file = {});

    /// Reads from the cached copy. `T` is bool, int, float, a vector of strings or a struct that
    /// `NamesItsFields`, whose fields bring their own rule.
    template <class T>
    T Load(std::string_view key, std::string_view file, T fallback, const SaveRule& rule = {}) {
        FromSaveValue(LoadValue(key, file, ToSaveValue(fallback), SaveRule::For<T>(rule)), fallback);
        return fallback;
    }

    /// Writes to the cached copy only. A float that is not finite, also in a record, is a
    /// `std::invalid_argument`, and so is a value that `rule` refuses; either leaves the cache as it was.
    template <class T>
    void Save(std::string_view key, std::string_view file, const T& value, const SaveRule& rule = {}) {
        SaveToCache(key, file, ToSaveValue(value), SaveRule::For<T>(rule));
    }

    /// Replaces the file with its cached copy, atomically and without waiting for the disk.
    /// After a `StorageError` the old file is whole, and the values go out with the next store.
    void StoreCachedFile(std::string_view file = {});

    /// The same for code that must play on. A failure is told to the player once for the file, and again
    /// after it has been stored since; one cause that fails several files is told once, until the file that
    /// it was told of is stored.
    bool TryStoreCachedFile(std::string_view file = {});

    /// Reads what is stored, whatever has been saved to the cache alone, and decides it as `Load` does.
    template <class T>
    T LoadFromFile(std::string_view key, std::string_view file, T fallback, const SaveRule& rule = {}) {
        FromSaveValue(LoadStoredValue(key, file, ToSaveValue(fallback), SaveRule::For<T>(rule)), fallback);
        return fallback;
    }

    /// Saves and tries to store.
    template <class T>
    void SaveToFile(std::string_view key, std::string_view file, const T& value, const SaveRule& rule = {}) {
        Save(key, file, value, rule);
        TryStoreCachedFile(file);
    }

    bool KeyExists(std::string_view key, std::string_view file = {});
    /// Removes the key, from the last good copy too, and tries to store.
    void DeleteKey(std::string_view key, std::string_view file = {});

    /// At pause and quit: retries failed stores, waits for the disk, and renews the last good copies.
    void Sync();

    /// Takes each line that the player should see. Prints to stderr unless replaced.
    std::function<void(const std::string&)> warn;

    /// Lets a test fail any step of a store, or stop the game after one.
    WriteProbe probe;

private:
    struct File;

    SaveValue LoadValue(std::string_view key, std::string_view file, SaveValue fallback,
                        const SaveRule& rule);
    SaveValue LoadStoredValue(std::string_view key, std::string_view file, SaveValue fallback,
                              const SaveRule& rule);
    /// Reads the key from the cached copy into `value`, which holds its default. One that cannot be used is
    /// replaced, in the cached copy too, and the file kept as damaged: then it returns true.
    bool Replace(File& file, std::string_view key, SaveValue& value, const SaveRule& rule);
    /// Brings a key that a file of far too many kept aside back among its keys, and stores them.
    void TakeBack(File& file, std::string_view key);
    void KeepAsDamaged(File& file, std::string_view key, std::string_view why);
    /// Returns whether there were any.
    bool DropLargeValues(File& file);
    void SaveToCache(std::string_view key, std::string_view file, const SaveValue& value,
                     const SaveRule& rule);

    File& Cached(std::string_view name);
    void Read(File& file);
    /// For a file that is damaged, or is something else than a file, as `why` says.
    void Recover(File& file, std::string_view why);
    /// For a file that the system will not let be read: neither it nor its good copy is replaced.
    void LeaveUnread(File& file, const std::filesystem::path& path, std::string_view why);
    void Store(File& file, Durability durability);
    bool TryStore(File& file, Durability durability);

    /// Warns of a failed store, unless that was told since the file was last stored.
    void WarnOfFailedStore(File& file, const StorageError& error);
    /// Once the file has been stored, and its good copy too where that was due.
    void Stored(File& file);

    DataFolder _folder;
    std::map<std::string, std::unique_ptr<File>, std::less<>> _files;
    /// Each cause of a failure that has been told, with the file that it was told of, until that is stored.
    std::map<std::string, std::filesystem::path, std::less<>> _toldCauses;
};

}  // namespace engine
