/*
 * Forwards the untyped save calls to the shared `SavedKey`, reached only through `saved()`, so
 * that an inert property throws instead of dereferencing null.
 */
#include "core/saves/save_property.hpp"

#include <stdexcept>

#include "core/prelude.hpp"
#include "core/saves/save_settings.hpp"

namespace core {

SaveSettings BaseSaveProperty::GetSettings(std::string filePath) {
    return {std::move(filePath)};
}

void BaseSaveProperty::Save() {
    SaveInternal();
    // Otherwise the value stays in the cached file until a later `Store`.
    if (_autoStore) Store();
}

void BaseSaveProperty::Store() {
    saved().Store();
}

void BaseSaveProperty::Dispose() {
    saved().Dispose();
}

void BaseSaveProperty::SaveInternal() {
    saved().Save();
}

SavedKey& BaseSaveProperty::saved() const {
    if (!_saved) throw std::logic_error("used a save property that was made with an empty file path");
    return *_saved;
}

}  // namespace core
