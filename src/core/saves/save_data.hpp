#pragma once

#include <stdexcept>
#include <string>

#include "core/saves/save_property.hpp"

namespace core {

/// A record that is edited in place and then saved. It is written as soon as it is made.
template <class T>
class SaveData : public ISaveProperty {
public:
    /// The record's fields state their ranges in its `VisitFields`.
    SaveData(const std::string& key, T defaultValue) : property(key, std::move(defaultValue)) {
        SaveData::Save();
    }
    SaveData(const std::string& key, const std::string& filePath, T defaultValue)
        : property(key, filePath, std::move(defaultValue)) {
        SaveData::Save();
    }

    /// Call `Save` after changing it.
    T& savedValue() { return _savedValue; }
    const T& savedValue() const { return _savedValue; }
    void SetSavedValue(T value) {
        _savedValue = std::move(value);
        Save();
    }

    bool autoSave() const override { return false; }
    /// A record that its fields' ranges refuse is a `std::invalid_argument`, and the saved one comes back.
    void Save() override {
        try {
            property.SetValue(_savedValue);
        } catch (const std::invalid_argument&) {
            _savedValue = property.value();
            throw;
        }
        changed.Dispatch();
    }
    void Store() override { property.Store(); }
    void Dispose() override { property.Dispose(); }

    TheSignal<> changed;

protected:
    TheSaveProperty<T> property;

private:
    T _savedValue = property.value();
};

class ISaveDataSaver {
public:
    virtual void SaveWithoutChangedNotification() = 0;

protected:
    virtual ~ISaveDataSaver() = default;
};

}  // namespace core
