/*
 * Turns the pause and quit callbacks into `SavesStorage::Store` calls; resuming, when `paused` is
 * false, writes nothing.
 */
#include "core/saves/save_manager.hpp"

#include "core/saves/saves_storage.hpp"

namespace core {

void SaveManager::Describe(Class<SaveManager>& type) {
    type.Field("_enableSaves", &SaveManager::_enableSaves);
}

void SaveManager::Paused(bool paused) {
    if (paused) SavesStorage::Store();
}

void SaveManager::Quitting() {
    SavesStorage::Store();
}

}  // namespace core
