#pragma once

#include <stdexcept>

#include "core/modules/module_table.hpp"

namespace core {

/// Serves the modules on its own object to every scene of the run. A second one removes its object.
class CrossSceneContainer : public Component {
public:
    static void Describe(Class<CrossSceneContainer>& type);
    static Ref<CrossSceneContainer> instance();

    /// Under its own class.
    template <std::derived_from<ICrossSceneModule> X>
    void Add(X& module) {
        modules.Add(typeid(module), dynamic_cast<Object&>(module));
    }

    /// Throws `std::out_of_range` when there is none.
    template <class X>
    X& GetModule() const {
        if (const auto module = modules.Find<X>()) return *module;
        throw std::out_of_range("there is no cross-scene module " + FullTypeName(typeid(X)));
    }

    template <class X>
    bool TryGetModule(Ref<X>& module) const {
        module = modules.Find<X>();
        return static_cast<bool>(module);
    }

    /// Binds a hierarchy, or one object, to these modules alone.
    void Initialize(SceneObject& root) const { BindingUtility::BindAllFields(root, modules); }
    template <class T>
    void Initialize(T& object) const {
        BindingUtility::BindFields(BindingUtility::GetFieldsToBind(object), modules);
    }

    bool TryToBindField(const BindField& field) const { return modules.TryToBind(field); }

    ModuleTable modules;

protected:
    void Created() override;
};

}  // namespace core
