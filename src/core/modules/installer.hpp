#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "core/modules/binding.hpp"

namespace core {

/// A module that an installer hands to its container, and the type under which it is found.
/// The members that are bound are those that `Module` describes, so pass it as its own class if it has any.
template <class Marker>
struct ModuleInfo {
    /// The container owns it from now on. It is found under its own class.
    template <std::derived_from<Marker> Module>
    ModuleInfo(std::shared_ptr<Module> made) : ModuleInfo(typeid(*made), made) {}

    /// Found under `as`, an interface or base of it: `{typeid(IAnalytics), analytics}`.
    template <std::derived_from<Marker> Module>
    ModuleInfo(const std::type_info& as, std::shared_ptr<Module> made)
        : ModuleInfo(as, Ref<Module>(made.get())) {
        owner = std::move(made);
    }

    /// For a module that something else owns, such as a component.
    template <std::derived_from<Marker> Module>
    ModuleInfo(const Ref<Module>& placed) : ModuleInfo(typeid(*placed), placed) {}

    template <std::derived_from<Marker> Module>
    ModuleInfo(const std::type_info& as, const Ref<Module>& placed)
        : type(&as), module(placed.template As<Object>()), fields(BindingUtility::GetFieldsToBind(*placed)) {}

    const std::type_info* type;
    Ref<Object> module;
    std::vector<BindField> fields;
    std::shared_ptr<void> owner;
};

/// A component that makes modules for the container on its own object.
template <class Marker>
class IModulesInstaller {
public:
    /// Called once, before anything is bound: `return {std::make_shared<World>()};`
    virtual std::vector<ModuleInfo<Marker>> GetModules() = 0;

protected:
    virtual ~IModulesInstaller() = default;
};

class SceneModulesInstaller : public Component, public IModulesInstaller<ISceneModule> {};
class CrossModuleInstaller : public Component, public IModulesInstaller<ICrossSceneModule> {};
/// No component, so no container finds it: for a component to delegate to.
class LocalModulesInstaller : public IModulesInstaller<ILocalModule> {};

}  // namespace core
