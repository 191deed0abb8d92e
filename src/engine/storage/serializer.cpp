#include "engine/storage/serializer.hpp"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/runtime/report.hpp"
#include "engine/runtime/runtime.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
/// Its objects find a key in log time. They write their keys sorted by name, not in the order that they came
/// in, which no reader minds: keys are looked up by name.
using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

/// Bounds what a power cut can take, since a plain store may not have reached the disk.
constexpr std::chrono::seconds goodCopyInterval{10};
constexpr int deepestNesting = 16;
/// Far above anything that this game writes: its longest value, the list of checkpoints sent, holds some
/// 4 KB after every level. A larger value would be written out again at every store.
constexpr std::size_t largestValue = 64 * 1024;
/// A file larger than this is set aside unread, however it came to be: a game's files take some KB.
constexpr std::uintmax_t largestFile = 4 * 1024 * 1024;
/// Far above what this game writes into one file: 16 keys at most, and a level sells at most 256 upgrades.
/// A file that holds more was not written by it. Of its keys, only the first `keptKeys` are stored again, and
/// of the others those that the game asks for, which leaves room for all of its own; else they would be
/// written out again at every store.
constexpr std::size_t mostKeys = 1024;
constexpr std::size_t keptKeys = mostKeys / 2;

Json Encode(const auto& value) {
    return value;
}

/// The shortest number that reads back as the same float; it must be finite.
Json Encode(float value) {
    const std::string text = fmt::to_string(value);
    double shortest = 0;
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    return static_cast<float>(shortest) == value ? shortest : double{value};
}

Json Encode(const SaveRecord& record) {
    Json json = Json::object();
    for (const auto& [name, field] : record)
        json[name] = std::visit([](auto value) { return Encode(value); }, field);
    return json;
}

Json EncodeValue(const SaveValue& value) {
    return std::visit([](const auto& typed) { return Encode(typed); }, value);
}

std::string Described(const SaveRange& range) {
    if (range.highest == SaveRange::none) return fmt::format("at least {}", range.lowest);
    if (range.lowest == -SaveRange::none) return fmt::format("at most {}", range.highest);
    return fmt::format("from {} to {}", range.lowest, range.highest);
}

// Each `WhyRefused` is empty where a value may be saved, and otherwise says why not, of `subject`.

std::string WhyRefused(std::string_view, const auto&, const SaveRange&) {
    return {};
}

std::string WhyRefused(std::string_view subject, int number, const SaveRange& range) {
    return range.Holds(number) ? "" : fmt::format("{} is {}, not {}", subject, number, Described(range));
}

std::string WhyRefused(std::string_view subject, float number, const SaveRange& range) {
    if (!std::isfinite(number)) return fmt::format("{} is not a finite number", subject);
    return range.Holds(number) ? "" : fmt::format("{} is {}, not {}", subject, number, Described(range));
}

std::string WhyRefusedValue(const auto& value, const SaveRule& rule) {
    return WhyRefused("it", value, rule.range);
}

std::string WhyRefusedValue(const SaveRecord& record, const SaveRule& rule) {
    for (const auto& [name, field] : record) {
        const auto why = [&](auto value) { return WhyRefused("its " + name, value, rule.Of(name)); };
        if (std::string refused = std::visit(why, field); !refused.empty()) return refused;
    }
    return {};
}

// Each `Decode` leaves what does not fit as it was, and returns whether everything fitted.

bool Decode(const Json& json, bool& value) {
    if (json.is_boolean()) value = json.get<bool>();
    return json.is_boolean();
}

bool Decode(const Json& json, int& value) {
    if (!json.is_number_integer()) return false;
    const double number = json.get<double>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return false;
    value = static_cast<int>(number);
    return true;
}

/// A number too large for a float does not fit, and neither does any text: not even "nan" or "inf".
bool Decode(const Json& json, float& value) {
    if (!json.is_number() || !std::isfinite(json.get<float>())) return false;
    value = json.get<float>();
    return true;
}

bool Decode(const Json& json, std::vector<std::string>& value) {
    if (!json.is_array() || !std::all_of(json.begin(), json.end(), std::mem_fn(&Json::is_string)))
        return false;
    json.get_to(value);
    return true;
}

bool Holds(const auto&, const SaveRange&) {
    return true;
}

bool Holds(int number, const SaveRange& range) {
    return range.Holds(number);
}

bool Holds(float number, const SaveRange& range) {
    return range.Holds(number);
}

void BringInto(auto&, const SaveRange&) {}

/// An int's rule has whole ends.
void BringInto(int& number, const SaveRange& range) {
    number = static_cast<int>(range.Nearest(number));
}

void BringInto(float& number, const SaveRange& range) {
    number = static_cast<float>(range.Nearest(number));
}

/// What stands for a value that is there but is no value at all: a field of a record that is no object, or a
/// key dropped for its size. It decodes as nothing.
const Json unusable;

/// Where the file or its good copy holds a value, or null.
using Holder = std::function<const Json*()>;

/// Decides one value, or one field of a record, whose default `value` holds; returns false where the
/// file's own is refused. A value that neither holds is new, as after a release that adds it. One that the
/// file lacks and the good copy holds was lost, for no store leaves a key out. A good copy's value beyond the
/// rule's range is what a release that shortens a table leaves, since play reached it, so it is brought to
/// the nearest that the rule allows rather than thrown away. The file's own, with nothing to bear it out, may
/// be any damage, and gives way to the default.
template <class T>
bool DecideField(const Json* read, const Holder& goodCopy, T& value, const SaveRange& range) {
    if (T own = value; read && Decode(*read, own) && Holds(own, range)) {
        value = std::move(own);
        return true;
    }
    const Json* good = goodCopy();
    if (!read && !good) return true;
    if (T kept = value; good && Decode(*good, kept)) value = std::move(kept);
    BringInto(value, range);
    return false;
}

const Json* FieldOf(const Json* record, const std::string& name) {
    if (!record) return nullptr;
    if (!record->is_object()) return &unusable;
    const auto found = record->find(name);
    return found == record->end() ? nullptr : &*found;
}

template <class T>
bool DecideValue(const Json* read, const Holder& goodCopy, T& value, const SaveRule& rule) {
    return DecideField(read, goodCopy, value, rule.range);
}

bool DecideValue(const Json* read, const Holder& goodCopy, SaveRecord& record, const SaveRule& rule) {
    bool used = true;
    for (auto& [name, field] : record) {
        const Holder goodField = [&] { return FieldOf(goodCopy(), name); };
        used &= std::visit(
            [&](auto& typed) { return DecideField(FieldOf(read, name), goodField, typed, rule.Of(name)); },
            field);
    }
    return used;
}

/// The one place where a saved value is decided. Returns false where the file's own is refused, in any
/// field of a record.
bool Decide(const Json* read, const Holder& goodCopy, SaveValue& value, const SaveRule& rule) {
    return std::visit([&](auto& typed) { return DecideValue(read, goodCopy, typed, rule); }, value);
}

struct ParsedKeys {
    /// All, or of far too many the first `keptKeys`, in the order of the text.
    Json keys;
    /// The others.
    Json aside = Json::object();
};

/// Nothing unless the text is one JSON object, shallow enough to be written out again.
std::optional<ParsedKeys> ParseKeys(const std::string& text) {
    if (text.find('\0') != std::string::npos) return {};
    bool tooDeep = false;
    std::set<std::string, std::less<>> first;
    const auto watch = [&](int depth, Json::parse_event_t event, Json& parsed) {
        tooDeep |= depth > deepestNesting;
        if (event == Json::parse_event_t::key && depth == 1 && first.size() < keptKeys)
            first.insert(parsed.get<std::string>());
        return !tooDeep;
    };
    ParsedKeys parsed{Json::parse(text, watch, /*allow_exceptions=*/false)};
    if (tooDeep || !parsed.keys.is_object()) return {};
    if (parsed.keys.size() <= mostKeys) return parsed;
    for (auto key = parsed.keys.begin(); key != parsed.keys.end();) {
        if (first.contains(key.key())) {
            ++key;
            continue;
        }
        parsed.aside[key.key()] = std::move(*key);
        key = parsed.keys.erase(key);
    }
    return parsed;
}

std::optional<Json> ReadKeys(const DataFolder& folder, const fs::path& name) {
    const FileRead read = folder.Read(name, largestFile);
    auto parsed = read.found == Found::Content ? ParseKeys(read.bytes) : std::nullopt;
    if (!parsed) return {};
    return std::move(parsed->keys);
}

/// A key as a warning names it: one that is long is cut short.
std::string Shown(std::string_view key) {
    constexpr std::size_t longest = 40;
    return key.size() <= longest ? std::string(key) : fmt::format("{}...", key.substr(0, longest));
}

fs::path GoodCopyOf(const fs::path& path) {
    return path.native() + ".good";
}

std::string NormalName(std::string_view name) {
    const fs::path path = fs::path(name.empty() ? Serializer::defaultFile : name).lexically_normal();
    if (path.is_absolute() || !path.has_filename() || *path.begin() == ".." || path == "." ||
        name.find('\0') != std::string_view::npos)
        throw std::invalid_argument(fmt::format("\"{}\" is not a file inside the data folder", name));
    return path.native();
}

}  // namespace

struct Serializer::File {
    /// How the cached copy stands to what is stored, from the best to the worst.
    enum class State {
        Synced,      ///< nothing waits for the disk
        Unsynced,    ///< the file holds the cached copy; the good copy may be older, or not on the disk yet
        Unstored,    ///< the cached copy holds values that the file lacks: a store failed, or is to come
        Damaged,     ///< the same, and the file must be set aside before anything replaces it
        Unreadable,  ///< the system gives none of the file, so nothing may replace it or its good copy
    };

    /// Whether reading the file anew keeps all that the cached copy holds.
    bool mayReadAgain() const { return state <= State::Unsynced; }
    void Worsen(State worse) { state = std::max(state, worse); }

    /// The good copy's value of the key, or null. The good copy is read when first asked for, and only this
    /// serializer replaces it, so that from then on it is known.
    const Json* GoodValue(const DataFolder& folder, std::string_view key) {
        if (!goodKeys) goodKeys = ReadKeys(folder, GoodCopyOf(name)).value_or(Json::object());
        const auto found = goodKeys->find(std::string(key));
        return found == goodKeys->end() ? nullptr : &*found;
    }

    fs::path path;
    fs::path name;  ///< below the data folder
    Json keys = Json::object();
    std::optional<Json> goodKeys;
    std::set<std::string, std::less<>> damagedKeys;
    /// For their size: they read as damaged, not as missing.
    std::set<std::string, std::less<>> droppedKeys;
    /// Of a file of far too many keys, those after the first: they are not stored, unless the game asks for
    /// one, which then takes its place among the keys.
    Json aside = Json::object();
    Clock::time_point goodCopyTime = Clock::now();
    State state = State::Synced;
    /// What the system gives none of: the file or its good copy.
    fs::path unreadablePath;
    /// It was not there when it was last read, so nothing of it is kept as damaged.
    bool missing = false;
    /// What the player was last told of its stores, until one succeeds.
    std::string toldFailure;
};

Serializer::Serializer() : Serializer(Runtime::current().options().dataFolder) {}

Serializer::Serializer(fs::path folder) : warn(Warn), _folder(std::move(folder)) {}

Serializer::~Serializer() = default;

void Serializer::RefuseUnreadableFiles(const DataFolder& folder, const std::vector<std::string>& folders) {
    const auto shown = [&](const fs::path& name) {
        return (folder.path() / name).lexically_normal().string();
    };
    const auto refuse = [&](const fs::path& name, const std::string& why, std::string_view afterwards) {
        throw StorageError(fmt::format(
            "{} cannot be read ({}). The game starts once it can read it, or once it is moved away, {}",
            shown(name), why, afterwards));
    };
    const auto refuseLink = [&](const fs::path& name) {
        throw StorageError(fmt::format(
            "{} is a link, and the game follows no link in its data folder. It starts once a folder stands "
            "there in its place, such as the one that the link leads to, moved there, or once the link is "
            "removed, which starts the saves that it would hold afresh",
            shown(name)));
    };
    // What moving an unreadable file away leads to.
    const auto afterwards = [&](const fs::path& name) -> std::string {
        const bool isGoodCopy = name.extension() == ".good";
        const fs::path other = isGoodCopy ? name.parent_path() / name.stem() : GoodCopyOf(name);
        if (!ReadKeys(folder, other)) return "which starts what it holds afresh";
        if (isGoodCopy) return fmt::format("and {} goes on without it", other.filename().string());
        return "and its last good copy takes over";
    };
    const auto checkFile = [&](const fs::path& name) {
        if (const FileRead read = folder.Read(name, largestFile); read.found == Found::Unreadable)
            refuse(name, read.why, afterwards(name));
    };
    const std::function<void(const fs::path&)> checkFolder = [&](const fs::path& name) {
        const FolderList list = folder.List(name);
        if (list.found == Found::Unreadable)
            refuse(name, list.why, "which starts the saves that it holds afresh");
        for (const FolderEntry& entry : list.entries) {
            // Drafts and damaged copies are never read as saves.
            if (entry.name.ends_with(".new") || entry.name.find(".damaged") != std::string::npos) continue;
            const fs::path child = name / entry.name;
            if (entry.type == fs::file_type::directory)
                checkFolder(child);
            else if (entry.leadsToFolder)
                refuseLink(child);
            else
                checkFile(child);
        }
    };

    const FolderList top = folder.List("");
    if (top.found == Found::Unreadable) refuse("", top.why, "which starts the game afresh");
    const std::string goodCopy = GoodCopyOf(std::string(defaultFile));
    for (const FolderEntry& entry : top.entries) {
        const bool kept = std::ranges::any_of(folders, [&](const std::string& saves) {
            return (fs::path(saves) / "").lexically_normal() == fs::path(entry.name) / "";
        });
        if (entry.name == defaultFile || entry.name == goodCopy)
            checkFile(entry.name);
        else if (kept && entry.leadsToFolder)
            refuseLink(entry.name);
        else if (kept && entry.type == fs::file_type::directory)
            checkFolder(entry.name);
    }
}

void Serializer::CacheFile(std::string_view name) {
    const bool known = _files.contains(NormalName(name));
    File& file = Cached(name);
    if (known && file.mayReadAgain()) Read(file);
}

void Serializer::StoreCachedFile(std::string_view name) {
    Store(Cached(name), Durability::Kill);
}

bool Serializer::TryStoreCachedFile(std::string_view name) {
    return TryStore(Cached(name), Durability::Kill);
}

bool Serializer::KeyExists(std::string_view key, std::string_view name) {
    File& file = Cached(name);
    TakeBack(file, key);
    return file.keys.contains(std::string(key));
}

void Serializer::DeleteKey(std::string_view key, std::string_view name) {
    File& file = Cached(name);
    file.aside.erase(std::string(key));
    const bool cached = file.keys.erase(std::string(key)) > 0;
    // Else the value would come back from the good copy, as one that the file had lost.
    if (cached || file.GoodValue(_folder, key)) TryStore(file, Durability::Synced);
}

void Serializer::KeepAsDamaged(File& file, std::string_view key, std::string_view why) {
    if (!file.damagedKeys.emplace(key).second) return;
    warn(fmt::format("{}: the value of \"{}\" {}{}", file.path.string(), Shown(key), why,
                     file.missing ? "" : "; the file is kept with the ending .damaged"));
    if (file.damagedKeys.size() > 1 || file.missing) return;
    try {
        _folder.SetAside(file.name, largestFile, probe);
    } catch (const StorageError&) {
        file.Worsen(File::State::Damaged);
    }
}

void Serializer::Sync() {
    for (const auto& [name, file] : _files)
        if (file->state != File::State::Synced && file->state != File::State::Unreadable)
            TryStore(*file, Durability::Synced);
}

SaveValue Serializer::LoadValue(std::string_view key, std::string_view name, SaveValue value,
                                const SaveRule& rule) {
    File& file = Cached(name);
    TakeBack(file, key);
    if (Replace(file, key, value, rule)) TryStore(file, Durability::Kill);
    return value;
}

SaveValue Serializer::LoadStoredValue(std::string_view key, std::string_view name, SaveValue value,
                                      const SaveRule& rule) {
    File& file = Cached(name);
    TakeBack(file, key);
    if (!file.mayReadAgain()) return LoadValue(key, name, std::move(value), rule);

    const std::string keyName(key);
    Json cached = std::move(file.keys);
    Read(file);
    if (file.state == File::State::Unreadable) {
        file.keys = std::move(cached);
        return LoadValue(key, name, std::move(value), rule);
    }
    const Json read = file.keys.contains(keyName) ? file.keys[keyName] : Json();
    const bool replaced = Replace(file, key, value, rule);
    Json stored = std::exchange(file.keys, std::move(cached));
    if (!replaced) return value;

    // Unless a newer value has been saved to the cache since, it holds the one that was replaced.
    if (!file.keys.contains(keyName) || file.keys[keyName] == read) file.keys[keyName] = stored[keyName];
    TryStore(file, Durability::Kill);
    return value;
}

void Serializer::TakeBack(File& file, std::string_view key) {
    const std::string name(key);
    const auto found = file.aside.find(name);
    if (found == file.aside.end()) return;
    if (!file.keys.contains(name)) file.keys[name] = std::move(*found);
    file.aside.erase(found);
    DropLargeValues(file);
    TryStore(file, Durability::Kill);
}

bool Serializer::Replace(File& file, std::string_view key, SaveValue& value, const SaveRule& rule) {
    const std::string name(key);
    const auto found = file.keys.find(name);
    const bool dropped = file.droppedKeys.contains(key) && found == file.keys.end();
    const Json* read = found != file.keys.end() ? &*found : dropped ? &unusable : nullptr;
    // What a file that the system will not let be read lacks, it has not lost.
    const Holder good = [&]() -> const Json* {
        return file.state == File::State::Unreadable ? nullptr : file.GoodValue(_folder, key);
    };
    if (Decide(read, good, value, rule)) return false;
    KeepAsDamaged(file, key, read ? "cannot be used" : "is missing, though the last good copy holds it");
    file.keys[name] = EncodeValue(value);
    return true;
}

void Serializer::SaveToCache(std::string_view key, std::string_view name, const SaveValue& value,
                             const SaveRule& rule) {
    File& file = Cached(name);
    const std::string refused =
        std::visit([&](const auto& typed) { return WhyRefusedValue(typed, rule); }, value);
    if (!refused.empty())
        throw std::invalid_argument(
            fmt::format("{}: \"{}\" is not saved, as {}", file.path.string(), key, refused));
    file.aside.erase(std::string(key));
    file.keys[std::string(key)] = EncodeValue(value);
}

Serializer::File& Serializer::Cached(std::string_view name) {
    if (const auto found = _files.find(name); found != _files.end()) return *found->second;
    const std::string normal = NormalName(name);
    auto& file = _files[normal];
    if (!file) {
        file = std::make_unique<File>(_folder.path() / normal, normal);
        Read(*file);
    }
    return *file;
}

void Serializer::Read(File& file) {
    const FileRead read = _folder.Read(file.name, largestFile);
    file.missing = read.found == Found::Nothing;
    if (read.found == Found::Nothing) {
        file.keys = Json::object();
    } else if (read.found == Found::Unreadable) {
        LeaveUnread(file, file.path, read.why);
    } else if (auto parsed = read.found == Found::Content ? ParseKeys(read.bytes) : std::nullopt) {
        file.keys = std::move(parsed->keys);
        const bool tooMany = !parsed->aside.empty();
        if (tooMany) {
            warn(fmt::format(
                "{} holds {} keys, far more than the game saves; the first {} are kept, and of the "
                "others those that the game asks for, and the file is kept with the ending .damaged",
                file.path.string(), file.keys.size() + parsed->aside.size(), keptKeys));
            file.Worsen(File::State::Damaged);
            for (auto key = parsed->aside.begin(); key != parsed->aside.end(); ++key)
                file.aside[key.key()] = std::move(*key);
        }
        if (DropLargeValues(file) || tooMany) TryStore(file, Durability::Kill);
    } else {
        Recover(file, read.found == Found::Content ? "is damaged" : read.why);
    }
}

void Serializer::Recover(File& file, std::string_view why) {
    const fs::path goodPath = GoodCopyOf(file.path);
    const FileRead good = _folder.Read(GoodCopyOf(file.name), largestFile);
    if (good.found == Found::Unreadable) return LeaveUnread(file, goodPath, good.why);

    auto goodCopy = good.found == Found::Content ? ParseKeys(good.bytes) : std::nullopt;
    warn(fmt::format("{} {}; it is kept with the ending .damaged, and {}", file.path.string(), why,
                     goodCopy ? "its last good copy takes over" : "its values start afresh"));
    file.goodKeys = goodCopy ? std::move(goodCopy->keys) : Json::object();
    file.keys = *file.goodKeys;
    file.Worsen(File::State::Damaged);
    DropLargeValues(file);
    TryStore(file, Durability::Ordered);
}

void Serializer::LeaveUnread(File& file, const fs::path& path, std::string_view why) {
    // Nor is it read again, over what the cache holds.
    if (std::exchange(file.state, File::State::Unreadable) == File::State::Unreadable) return;
    file.unreadablePath = path;
    warn(fmt::format("{} cannot be read ({}); it is left as it is, and nothing is stored in its place",
                     path.string(), why));
}

bool Serializer::DropLargeValues(File& file) {
    std::vector<std::string> large;
    for (const auto& [key, value] : file.keys.items()) {
        // A key's own name may be the padding too.
        const std::size_t size =
            key.size() + value.dump(-1, ' ', false, Json::error_handler_t::replace).size();
        if (size <= largestValue) continue;
        KeepAsDamaged(file, key,
                      fmt::format("takes {} bytes, far more than the game saves, and is dropped", size));
        large.push_back(key);
    }
    for (std::string& key : large) {
        file.keys.erase(key);
        file.droppedKeys.insert(std::move(key));
    }
    return !large.empty();
}

void Serializer::Store(File& file, Durability durability) {
    if (file.state == File::State::Unreadable)
        throw StorageError(fmt::format("{} cannot be read, so neither {} nor its last good copy is replaced",
                                       file.unreadablePath.string(), file.path.filename().string()));
    if (file.state == File::State::Damaged) _folder.SetAside(file.name, largestFile, probe);
    file.state = File::State::Unstored;

    const std::string text = file.keys.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
    for (const std::string& line : _folder.Replace(file.name, text, durability, probe)) warn(line);
    file.state = File::State::Unsynced;
    file.missing = false;

    const bool syncing = durability == Durability::Synced;
    if (!syncing && Clock::now() - file.goodCopyTime < goodCopyInterval) return Stored(file);
    file.goodCopyTime = Clock::now();
    // Until it is replaced, either content may stand there.
    file.goodKeys.reset();
    for (const std::string& line : _folder.Replace(GoodCopyOf(file.name), text,
                                                   syncing ? Durability::Synced : Durability::Ordered, probe))
        warn(line);
    file.goodKeys = file.keys;
    if (syncing) file.state = File::State::Synced;
    Stored(file);
}

void Serializer::Stored(File& file) {
    file.toldFailure.clear();
    std::erase_if(_toldCauses, [&](const auto& told) { return told.second == file.name; });
}

bool Serializer::TryStore(File& file, Durability durability) {
    try {
        Store(file, durability);
        return true;
    } catch (const StorageError& error) {
        WarnOfFailedStore(file, error);
        return false;
    }
}

void Serializer::WarnOfFailedStore(File& file, const StorageError& error) {
    // The file itself may have been stored, and only its last good copy not.
    const bool fileFailed = file.state >= File::State::Unstored;
    const std::string failure = fileFailed
                                    ? fmt::format("progress is not being saved: {}", error.what())
                                    : fmt::format("{} is saved, but its last good copy is not kept: {}",
                                                  file.path.string(), error.what());
    // One cause, such as a full disk, is told once for all the files that it fails.
    const std::string cause = fmt::format("{}: {}", fileFailed ? "file" : "good copy", error.cause);
    if (failure == file.toldFailure || _toldCauses.contains(cause)) return;
    warn(failure);
    file.toldFailure = failure;
    _toldCauses[cause] = file.name;
}

}  // namespace engine
