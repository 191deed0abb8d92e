#pragma once

#include <vector>

#include "core/modules/module_table.hpp"

namespace core {

template <class Marker = void>
class IModuleContainer;

/// A container of any marker.
template <>
class IModuleContainer<> {
protected:
    virtual ~IModuleContainer() = default;
};

template <class Marker>
class IModuleContainer : public IModuleContainer<> {
public:
    /// Every object that its start-up scanned.
    virtual const std::vector<Ref<SceneObject>>& scope() const = 0;
    /// Registers and binds an object that was made later. Its modules replace those of the same class.
    virtual void InitializeSceneObject(SceneObject& root) = 0;

    template <class X>
    bool TryGetModule(Ref<X>& module) const {
        module = _modules.Find<X>();
        return static_cast<bool>(module);
    }

    /// Falls back on `AddModel`.
    template <class X>
    Ref<X> GetModule() {
        const auto module = _modules.Find<X>();
        return module ? module : AddModel<X>();
    }

    /// Registers the first `X` in the container's hierarchies, active or not; null when there is none.
    template <class X>
    Ref<X> AddModel() {
        for (const Ref<SceneObject>& parent : parents()) {
            const auto found = parent->FindBelow<X>(Inactive::Include);
            if (!found) continue;
            _modules.Replace(typeid(X), found.template As<Object>());
            return found;
        }
        return nullptr;
    }

protected:
    /// The roots of the hierarchies that it serves.
    virtual std::vector<Ref<SceneObject>> parents() const = 0;

    ModuleTable _modules;
};

class MonoInitializer : public Component {};

/// When created, finds the modules of its hierarchies and its installers, then fills every bound member
/// there.
template <class Marker>
class MonoModulesContainer : public MonoInitializer, public IModuleContainer<Marker> {
public:
    static void Describe(Class<MonoModulesContainer>& type) { type.WakeOrder(WakeOrders::localContainer); }

    const std::vector<Ref<SceneObject>>& scope() const override { return _scope; }
    void InitializeSceneObject(SceneObject& root) override;
    void InitializeComponent(const Component& component) { InitializeSceneObject(component.sceneObject()); }

protected:
    void Created() override;

    std::vector<Ref<SceneObject>> parents() const override { return {sceneObject()}; }
    /// For each object of the scan.
    virtual void CheckSceneObject(SceneObject&) {}
    /// Between registering and binding.
    virtual void OnInitializeStart() {}
    virtual void OnInitializeComplete() {}
    /// At the end of `InitializeSceneObject`.
    virtual void OnInitialize(SceneObject&) {}

private:
    std::vector<Ref<SceneObject>> _scope;
};

extern template class MonoModulesContainer<ISceneModule>;
extern template class MonoModulesContainer<ILocalModule>;
extern template class MonoModulesContainer<IGroupModule>;

class LocalModulesContainer : public MonoModulesContainer<ILocalModule> {};
class GroupModulesContainer : public MonoModulesContainer<IGroupModule> {};

}  // namespace core
