#pragma once

#include <memory>
#include <string>

namespace core {

class ISaveProperty {
public:
    virtual ~ISaveProperty() = default;

    /// Whether `Save` also stores the file.
    virtual bool autoSave() const = 0;
    /// Writes the value to its file's copy in memory.
    virtual void Save() = 0;
    /// Writes the file, if a save is waiting.
    virtual void Store() = 0;
    virtual void Dispose() = 0;
};

/// Everything that is saved again at pause and at quit. It ends with the runtime.
namespace SavesStorage {

void AddSave(std::shared_ptr<ISaveProperty> property);
/// Saves and stores every entry, in the order in which they were added.
void Store();
/// Grows with the keys in use, not with their owners.
int Count();

}  // namespace SavesStorage
}  // namespace core
