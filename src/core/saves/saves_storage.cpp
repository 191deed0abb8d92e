/*
 * Keeps one list of save properties, held as a service, and writes them out in a single pass.
 */
#include "core/saves/saves_storage.hpp"

#include <vector>

#include "core/prelude.hpp"

namespace core::SavesStorage {
namespace {

struct Registry {
    std::vector<std::shared_ptr<ISaveProperty>> saveProperties;
};

}  // namespace

void AddSave(std::shared_ptr<ISaveProperty> property) {
    if (property) Service<Registry>().saveProperties.push_back(std::move(property));
}

void Store() {
    // Walks a copy, so that an entry added meanwhile cannot invalidate the loop; it waits for the
    // next pass.
    const auto properties = Service<Registry>().saveProperties;
    for (const auto& property : properties) {
        property->Save();
        if (!property->autoSave()) property->Store();
    }
}

int Count() {
    return static_cast<int>(Service<Registry>().saveProperties.size());
}

}  // namespace core::SavesStorage
