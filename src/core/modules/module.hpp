#pragma once

// A module is a service that others find by its type: a component, or a plain `Object` that an installer
// makes. Its marker says which container serves it.
namespace core {

class IModule {
public:
    virtual ~IModule() = default;
};

/// Lives for the whole run.
class ICrossSceneModule : public virtual IModule {};
/// Serves its whole scene.
class ISceneModule : public virtual IModule {};
/// Serves the hierarchy below a `LocalModulesContainer`: one character, one place.
class ILocalModule : public virtual IModule {};
/// Serves the hierarchy below a `GroupModulesContainer`: a point with its places.
class IGroupModule : public virtual IModule {};

/// For `Class::WakeOrder`: containers start ahead of everything that they bind.
namespace WakeOrders {
inline constexpr int crossSceneContainer = -400;
/// For what places objects that the scene container is to find, such as a level.
inline constexpr int beforeSceneScan = -300;
inline constexpr int sceneContainer = -200;
inline constexpr int localContainer = -100;
}  // namespace WakeOrders

class IBindListener {
public:
    /// Called when a starting container has filled this object's bound members, if it has any.
    virtual void OnBind() = 0;

protected:
    virtual ~IBindListener() = default;
};

}  // namespace core
