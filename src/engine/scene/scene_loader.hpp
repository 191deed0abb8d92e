#pragma once

#include <memory>
#include <string>

#include "engine/scene/scene_object.hpp"

namespace engine {

/// A scene on its way in. The scene called NAME is the file scenes/NAME.yaml.
class SceneLoad {
public:
    /// Stops at 0.9 until activation is allowed, and is 1 once the scene runs.
    float progress() const { return _progress; }
    bool isDone() const { return _progress >= 1; }

    bool allowActivation = true;

private:
    friend class SceneLoader;

    std::string _name;
    float _progress = 0;
    Ref<SceneObject> _source;
    std::unique_ptr<SceneObject> _tree;
};

/// Replaces the running scene at the start of a frame.
class SceneLoader {
public:
    /// Starts a load that takes a few frames. Throws `DataError` when there is no such scene.
    std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);
    /// Loads at once. Only between frames: for the first scene, and in tests.
    void Load(const std::string& name);

    void Step();

private:
    void Advance(SceneLoad& load);

    std::shared_ptr<SceneLoad> _load;
};

}  // namespace engine
