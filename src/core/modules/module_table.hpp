#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/modules/installer.hpp"

namespace core {

/// One container's modules, each under exactly one type. Those that installers made end with it.
class ModuleTable {
public:
    /// Throws `std::invalid_argument` when the type is taken.
    void Add(const std::type_info& type, Ref<Object> module);
    void Replace(const std::type_info& type, Ref<Object> module) { _modules[type] = module; }

    /// Adds the components of `object` alone that bear the marker, each under its own class.
    template <class Marker>
    void AddComponents(const SceneObject& object) {
        for (Component& component : object.components())
            if (dynamic_cast<Marker*>(&component)) Add(typeid(component), component);
    }

    /// Adds what the installers on `object` make, and returns the bound members of that.
    template <class Marker>
    std::vector<BindField> Install(const SceneObject& object) {
        std::vector<BindField> fields;
        for (const auto& installer : object.FindAllOwn<IModulesInstaller<Marker>>()) {
            for (const ModuleInfo<Marker>& info : installer->GetModules()) {
                Add(*info.type, info.module);
                _owned.push_back(info.owner);
                fields.insert(fields.end(), info.fields.begin(), info.fields.end());
            }
        }
        return fields;
    }

    /// Null when there is none, or it has been destroyed.
    Ref<Object> Find(const std::type_info& type) const;
    template <class X>
    Ref<X> Find() const {
        return Find(typeid(X)).template As<X>();
    }

    /// Leaves the member as it is when no module has its type.
    bool TryToBind(const BindField& field) const;

private:
    std::unordered_map<std::type_index, Ref<Object>> _modules;
    std::vector<std::shared_ptr<void>> _owned;
};

}  // namespace core
