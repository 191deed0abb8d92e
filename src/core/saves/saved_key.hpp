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
    /// Reads the file anew, and finds or makes the key's record.
    static std::shared_ptr<SavedKey> Open(const std::string& key, const std::string& filePath,
                                          engine::SaveValue defaultValue, bool addToStorage);

    SavedKey(std::string keyName, std::string file) : key(std::move(keyName)), filePath(std::move(file)) {}

    const engine::SaveValue& value();
    const engine::SaveValue& defaultValue() const { return _defaultValue; }
    /// What the file's last good copy holds, or the default.
    engine::SaveValue goodCopyValue() const;
    /// Changes the cached file, and leaves storing it to `Store`.
    void Write(engine::SaveValue value);

    bool isStorePending() const { return _changed; }

    bool autoSave() const override { return false; }
    void Save() override;
    /// When this fails the player is told, and the value goes out with the file's next store.
    void Store() override;
    void Dispose() override;

    const std::string key;
    const std::string filePath;

private:
    /// Whether the cached file is at least as new as `_value`.
    bool isCached() const;

    engine::SaveValue _defaultValue;
    std::optional<engine::SaveValue> _value;
    bool _changed = false;
    bool _registered = false;
};

}  // namespace core
