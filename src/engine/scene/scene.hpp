#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/service.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// Where a copy goes. Without a parent it becomes a root; what is not given stays as in the source.
struct Placement {
    Ref<Transform> parent;
    std::optional<Vec3> position;  ///< in the world
    std::optional<Quat> rotation;  ///< in the world
};

/// Owns every live scene object and calls their components back.
class Scene {
public:
    Scene();

    const std::string& name() const { return _root->name(); }
    /// Active or not, in order; without those that are kept across scenes.
    std::vector<Ref<SceneObject>> roots() const;
    /// Those kept across scenes, then the rest.
    std::vector<Ref<SceneObject>> allRoots() const;
    /// By its path from a root, also among those kept across scenes; null when there is none.
    SceneObject* Find(std::string_view path) const;
    /// Changes whenever an object is switched on or off, moved in the hierarchy or destroyed.
    std::uint64_t revision() const { return _revision; }

    SceneObject& Instantiate(const SceneObject& source, const Placement& placement);
    void Destroy(SceneObject& object) { _doomed.emplace_back(object); }
    void KeepAcrossScenes(SceneObject& object);
    /// Whether it is an object that is kept across scenes, or the transform or a component of one.
    bool Keeps(const Object& object) const;

    // The runtime's side.

    void StartNewcomers();
    void Run(Phase phase);
    void DestroyDoomed();
    void NotifyPaused(bool paused);
    void NotifyQuitting();
    /// Destroys all but what is kept across scenes.
    void Unload();
    /// Takes the children of `tree` as its roots and wakes them together.
    void Open(std::string name, std::unique_ptr<SceneObject> tree);
    void Clear();

private:
    friend class Component;
    friend class SceneObject;

    static std::unique_ptr<SceneObject> MakeRoot();
    void Enlist(Component& component);
    std::vector<Component*> MarkDying();
    std::vector<Ref<Component>> wokenComponents() const;

    std::unique_ptr<SceneObject> _root;
    std::unique_ptr<SceneObject> _kept;
    std::vector<Ref<Component>> _newcomers;
    std::array<std::vector<Ref<Component>>, 3> _phases;
    std::vector<Ref<SceneObject>> _doomed;
    std::uint64_t _revision = 0;
};

inline Scene& scene() {
    return Service<Scene>();
}

/// Copies a template or a live object with everything below it. Described fields are copied, and those that
/// refer into the copied tree then refer into the copy. An active copy wakes before this returns.
inline SceneObject& Instantiate(const SceneObject& source, const Placement& placement = {}) {
    return scene().Instantiate(source, placement);
}

/// Copies the object of `source`, and returns the copy's counterpart of it.
template <std::derived_from<Component> T>
T& Instantiate(const T& source, const Placement& placement = {}) {
    const auto originals = source.sceneObject().components();
    std::ptrdiff_t index = 0;
    while (&originals[index] != &source) ++index;
    return static_cast<T&>(Instantiate(source.sceneObject(), placement).components()[index]);
}

/// Takes effect at the end of the frame.
inline void Destroy(SceneObject& object) {
    scene().Destroy(object);
}

/// Makes the object a root that scene loads leave alone.
inline void KeepAcrossScenes(SceneObject& object) {
    scene().KeepAcrossScenes(object);
}

}  // namespace engine
