/*
 * Stores modules by exact type, so one registered under its own class is not found by asking for
 * its base.
 */
#include "core/modules/module_table.hpp"

#include <stdexcept>

namespace core {

void ModuleTable::Add(const std::type_info& type, Ref<Object> module) {
    if (!_modules.emplace(type, module).second)
        throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                    FullTypeName(type));
}

Ref<Object> ModuleTable::Find(const std::type_info& type) const {
    const auto found = _modules.find(type);
    return found != _modules.end() ? found->second : nullptr;
}

// True means that a module was found, even if the owner is gone and `SetValue` did nothing.
bool ModuleTable::TryToBind(const BindField& field) const {
    const Ref<Object> module = Find(field.FieldType());
    if (module) field.SetValue(module);
    return static_cast<bool>(module);
}

}  // namespace core
