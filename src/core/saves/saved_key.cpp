#include "core/saves/saved_key.hpp"

#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "core/prelude.hpp"
#include "engine/storage/serializer.hpp"

namespace core {
namespace {

struct OpenKeys {
    /// By file, key and the index of the value's type.
    std::map<std::tuple<std::string, std::string, std::size_t>, std::shared_ptr<SavedKey>> records;
};

}  // namespace

std::shared_ptr<SavedKey> SavedKey::Open(const std::string& key, const std::string& filePath,
                                         SaveValue defaultValue, const SaveRule& rule, bool addToStorage) {
    Service<Serializer>().CacheFile(filePath);

    auto& saved = Service<OpenKeys>().records[{filePath, key, defaultValue.index()}];
    if (!saved) saved = std::make_shared<SavedKey>(key, filePath, rule);
    if (saved->rule != rule)
        throw std::logic_error(fmt::format("\"{}\" of {} is opened with two rules for what it may hold", key,
                                           filePath.empty() ? Serializer::defaultFile : filePath));
    saved->_defaultValue = std::move(defaultValue);
    if (saved->isCached()) saved->_value.reset();
    if (addToStorage && !std::exchange(saved->_registered, true)) SavesStorage::AddSave(saved);
    return saved;
}

const SaveValue& SavedKey::value() {
    const auto load = [this](const auto& fallback) -> SaveValue {
        return Service<Serializer>().Load(key, filePath, fallback, rule);
    };
    if (!_value) _value = std::visit(load, _defaultValue);
    return *_value;
}

void SavedKey::Write(SaveValue value) {
    if (!_value) this->value();  // so that a damaged value is noticed, and kept, before it is replaced
    // First, since it refuses what cannot be saved, or what the rule does not allow.
    std::visit([this](const auto& typed) { Service<Serializer>().Save(key, filePath, typed, rule); }, value);
    _value = std::move(value);
    _changed = true;
}

void SavedKey::Save() {
    if (isCached()) _value.reset();
    std::visit([this](const auto& typed) { Service<Serializer>().Save(key, filePath, typed); }, value());
    _changed = true;
}

void SavedKey::Store() {
    if (!_changed) return;
    // The file may have been read anew since the value was saved to it.
    Save();
    _changed = false;
    Service<Serializer>().TryStoreCachedFile(filePath);
}

void SavedKey::Dispose() {
    Save();
    Store();
}

bool SavedKey::isCached() const {
    return !_changed && Service<Serializer>().KeyExists(key, filePath);
}

}  // namespace core
