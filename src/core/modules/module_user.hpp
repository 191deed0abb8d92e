/*
 * Lets code that knows neither the module's class nor the marker hand a component its module or
 * container. Such code reads the wanted type from the untyped base and passes back a general
 * reference, which the typed template converts and stores.
 */
#pragma once

#include "core/modules/module_container.hpp"

// For components that want a module or a container handed to them in place of being bound.
namespace core {

// The `void` default makes `IModuleUser<>` name the untyped base below, from which the typed
// versions derive.
template <class Module = void>
class IModuleUser;

template <>
class IModuleUser<> {
public:
    virtual const std::type_info& GetModuleType() const = 0;
    virtual void SetModule(const Ref<IModule>& module) = 0;

protected:
    virtual ~IModuleUser() = default;
};

template <class Module>
class IModuleUser : public IModuleUser<> {
public:
    const std::type_info& GetModuleType() const override { return typeid(Module); }
    void SetModule(const Ref<IModule>& module) override { upgradeManager = module.As<Module>(); }

    Ref<Module> upgradeManager;
};

template <class Marker = void>
class IModulesUser;

template <>
class IModulesUser<> {
public:
    virtual const std::type_info& GetContainerType() const = 0;
    virtual void SetContainer(const Ref<IModuleContainer<>>& container) = 0;

protected:
    virtual ~IModulesUser() = default;
};

template <class Marker>
class IModulesUser : public IModulesUser<> {
public:
    // This is the interface, not a concrete class: for `ILocalModule` it is
    // `IModuleContainer<ILocalModule>`, never `LocalModulesContainer`.
    const std::type_info& GetContainerType() const override { return typeid(IModuleContainer<Marker>); }
    void SetContainer(const Ref<IModuleContainer<>>& container) override {
        modules = container.As<IModuleContainer<Marker>>();
    }

    Ref<IModuleContainer<Marker>> modules;
};

}  // namespace core
