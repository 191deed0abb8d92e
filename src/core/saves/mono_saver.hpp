#pragma once

#include <optional>
#include <string>

#include "core/prelude.hpp"
#include "core/saves/save_paths.hpp"
#include "engine/storage/serializer.hpp"

namespace core {

/// A component that keeps one value of its own, straight in a file that is named by its `_saveId`. What it
/// reads is decided, and what it saves refused, by its `rule`, as for a save property.
template <class T>
class MonoSaver : public Component {
public:
    static void Describe(Class<MonoSaver>& type) {
        type.Field("_enableSave", &MonoSaver::_enableSave);
        type.Field("_saveId", &MonoSaver::_saveId);
    }

    virtual T defaultValue() const = 0;
    /// What the value may hold: anything, unless a subclass says otherwise. A record's fields state their
    /// own.
    virtual SaveRule rule() const { return {}; }
    virtual T savedValue() { return GetSavedValue(); }
    virtual std::string GetId(const std::string& saveId) const { return saveId; }
    std::string id() const { return GetId(_saveId); }

    /// Reads the file only the first time.
    T GetSavedValue() {
        if (!_currentSaveData) _currentSaveData = GetSave();
        return *_currentSaveData;
    }

    T GetSave() const { return _enableSave ? GetSave(id()) : _currentSaveData.value_or(defaultValue()); }
    T GetSave(const std::string& saveId) const { return GetSave(saveId, _saveId); }
    T GetSave(const std::string& saveId, const std::string& filePath) const {
        return Service<Serializer>().LoadFromFile(saveId, filePath, defaultValue(), rule());
    }

    /// A value that `rule` refuses is a `std::invalid_argument`, and is neither saved nor kept.
    void Save(const T& saveData) {
        Save(id(), saveData);
        _currentSaveData = saveData;
    }
    void Save(const std::string& saveId, const T& save) { Save(saveId, save, _saveId); }
    void Save(const std::string& saveId, const T& save, const std::string& filePath) {
        if (_enableSave) Service<Serializer>().SaveToFile(saveId, filePath, save, rule());
    }

    bool KeyExist() const { return Service<Serializer>().KeyExists(id(), _saveId); }
    void DeleteKey() { Service<Serializer>().DeleteKey(id(), _saveId); }

    const std::string defaultFilePath = SavePaths::crossLevelDefaultFile;

private:
    bool _enableSave = true;
    std::string _saveId;
    std::optional<T> _currentSaveData;
};

}  // namespace core
