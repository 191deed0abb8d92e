#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/saves/saves_storage.hpp"
#include "engine/storage/save_value.hpp"

namespace core {

/// The value under one key of one file. Every property on that key shares it, so there is never an older
/// value that could be written over a newer one.
class SavedKey final : public ISaveProperty {
public:
    /// Reads the file anew, and finds or makes the key's record. Every owner of the key states the same
    /// `rule`: two that do not are a `std::logic_error`, since one of them would be held to the other's.
    static std::shared_ptr<SavedKey> Open(const std::string& key, const std::string& filePath,
                                          engine::SaveValue defaultValue, const engine::SaveRule& rule,
                                          bool addToStorage);

    SavedKey(std::string keyName, std::string file, engine::SaveRule keyRule)
        : key(std::move(keyName)), filePath(std::move(file)), rule(std::move(keyRule)) {}

    /// What the file holds, where `rule` allows it: see `Serializer` for what takes its place.
    const engine::SaveValue& value();
    const engine::SaveValue& defaultValue() const { return _defaultValue; }
    /// Changes the cached file, and leaves storing it to `Store`. A value that `rule` refuses, or that cannot
    /// be saved, is a `std::invalid_argument` that names file and key, and changes nothing.
    void Write(engine::SaveValue value);

    bool isStorePending() const { return _changed; }

    bool autoSave() const override { return false; }
    void Save() override;
    /// When this fails the player is told, and the value goes out with the file's next store.
    void Store() override;
    void Dispose() override;

    const std::string key;
    const std::string filePath;
    const engine::SaveRule rule;

private:
    /// Whether the cached file is at least as new as `_value`.
    bool isCached() const;

    engine::SaveValue _defaultValue;
    std::optional<engine::SaveValue> _value;
    bool _changed = false;
    bool _registered = false;
};

}  // namespace core
