#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/saves/saved_key.hpp"
#include "core/signals/signal.hpp"

namespace core {

struct SaveSettings;

/// The part of a save property that does not depend on its type.
class BaseSaveProperty : public ISaveProperty {
public:
    /// Needs core/saves/save_settings.hpp.
    static SaveSettings GetSettings(std::string filePath);

    const std::string& key() const { return saved().key; }
    const std::string& filePath() const { return saved().filePath; }
    /// Whether the cached file holds a value of it that has yet to be stored.
    bool isStorePending() const { return saved().isStorePending(); }

    bool autoSave() const override { return _autoStore; }
    void Save() override;
    void Store() override;
    void Dispose() override;
    /// Writes to the cached file only.
    void SaveInternal();

protected:
    explicit BaseSaveProperty(std::shared_ptr<SavedKey> saved) : _saved(std::move(saved)) {}

    /// Throws for an inert property.
    SavedKey& saved() const;

    bool _autoStore = true;

private:
    std::shared_ptr<SavedKey> _saved;
};

/// One saved bool, int, float or struct that `NamesItsFields`. Making one reads its file, and every set
/// stores it.
///
/// Its owner states with the key the `rule` of what it may hold, such as a count from 0 to a highest; a
/// record's fields state theirs in its `VisitFields`. A stored value that cannot be used gives way as
/// `Serializer` tells, and the file that held it is kept as damaged.
///
/// Where the key or file is known only later, hold a `std::optional` and `emplace` it on first use.
template <class T>
class TheSaveProperty : public BaseSaveProperty {
public:
    /// An empty `filePath` makes it inert: any use throws.
    TheSaveProperty(const std::string& key, const std::string& filePath, T defaultValue,
                    const engine::SaveRule& rule = {})
        : TheSaveProperty(key, filePath, true, std::move(defaultValue), rule) {}

    /// Without `addToStorage`, pause and quit pass it by.
    TheSaveProperty(const std::string& key, const std::string& filePath, bool addToStorage, T defaultValue,
                    const engine::SaveRule& rule = {})
        : BaseSaveProperty(filePath.empty() ? nullptr
                                            : SavedKey::Open(key, filePath, engine::ToSaveValue(defaultValue),
                                                             engine::SaveRule::For<T>(rule), addToStorage)) {}

    /// Kept in the serializer's default file.
    TheSaveProperty(const std::string& key, T defaultValue, const engine::SaveRule& rule = {})
        : BaseSaveProperty(SavedKey::Open(key, {}, engine::ToSaveValue(defaultValue),
                                          engine::SaveRule::For<T>(rule), true)) {}

    T value() const { return Typed(saved().value()); }
    T defaultValue() const { return Typed(saved().defaultValue()); }

    /// Stores and dispatches `changed`, also when the value is the same and when storing fails. A value that
    /// the rule refuses is a `std::invalid_argument`, and changes nothing.
    void SetValue(T value) {
        saved().Write(engine::ToSaveValue(value));
        if (_autoStore) Store();
        changed.Dispatch(value);
    }

    TheSaveProperty& SetAutoStore(bool autoStore) {
        _autoStore = autoStore;
        return *this;
    }

    TheSignal<T> changed;

private:
    static T Typed(engine::SaveValue value) {
        T result{};
        engine::FromSaveValue(std::move(value), result);
        return result;
    }
};

}  // namespace core
