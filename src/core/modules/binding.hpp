#pragma once

#include <vector>

#include "core/prelude.hpp"

namespace core {

class ModuleTable;

/// A member that its class has declared with `Class::Bind`.
using BindFieldInfo = BoundMember;

/// One such member, and the object that it belongs to.
struct BindField {
    const std::type_info& FieldType() const { return *field.type; }
    void SetValue(const Ref<Object>& module) const {
        if (component) field.Set(module.get());
    }

    Ref<Object> component;
    BindFieldInfo field;
};

namespace BindingUtility {

std::vector<BindField> GetFieldsToBind(Object& owner, const ClassInfo& type, void* address);
/// Of the components on this object alone, enabled or not.
std::vector<BindField> GetFieldsToBind(SceneObject& object);

/// Of one component or plain object: its own class's, then those of its bases.
template <class T>
std::vector<BindField> GetFieldsToBind(T& object) {
    if (auto* component = dynamic_cast<Component*>(&object))
        return GetFieldsToBind(*component, component->classInfo(), dynamic_cast<void*>(component));
    if constexpr (Described<T>) return GetFieldsToBind(dynamic_cast<Object&>(object), ClassOf<T>(), &object);
    return {};
}

/// Fills each member from the cross-scene modules, or else from `modules`. Nobody hears `OnBind`.
void BindFields(const std::vector<BindField>& fields, const ModuleTable& modules);

/// The same for `root` and what is switched on below it; nothing when `root` itself is switched off.
/// The ancestors do not count: the upgrade shop makes its rows inside its hidden content, and their buttons
/// must be bound by the time the shop shows them.
void BindAllFields(SceneObject& root, const ModuleTable& modules);

}  // namespace BindingUtility
}  // namespace core
