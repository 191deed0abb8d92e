#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/ref.hpp"

namespace engine {

class Component;
class SceneObject;

/// Copies a tree of scene objects, and tells the fields being copied which objects have a twin in the copy.
class Cloner {
public:
    /// The copy is in no scene and asleep.
    static std::unique_ptr<SceneObject> Clone(const SceneObject& source);

    /// The twin of what lies inside the copied tree; anything else stays as it is.
    template <class T>
    Ref<T> Remap(const Ref<T>& original) const {
        Object* twin = FindTwin(original.handle());
        return twin ? Ref<T>(dynamic_cast<T*>(twin)) : original;
    }

private:
    std::unique_ptr<SceneObject> CopyTree(const SceneObject& source);
    Object* FindTwin(Handle original) const;

    /// By the original's slot.
    std::vector<std::pair<std::uint32_t, Object*>> _twins;
    std::vector<std::pair<const Component*, Component*>> _components;
};

}  // namespace engine
