#pragma once

#include <memory>
#include <string>

#include "kit/prelude.hpp"

namespace engine {
class SceneLoad;
}

namespace kit {

class LoadingScreen;

/// Changes scenes behind the loading screen. The real load fills the first part of the bar; the rest glides
/// by while the new scene already runs.
class SceneLoadManager : public Component, public ICrossSceneModule {
public:
    static void Describe(Class<SceneLoadManager>& type);

    /// Null until the first one has woken.
    static Ref<SceneLoadManager> instance();

    /// Ignored while loading. Throws, and changes nothing, when there is no such scene.
    void ChangeScene(const std::string& sceneName);

    /// Until the bar is full: a new scene wakes while this is still true.
    bool isLoading() const { return _isLoading; }
    /// False from the start of a load until the new scene may come in.
    bool isLoadedInternal() const { return _isLoadedInternal; }

    TheSignal<> onLoadingStart;
    /// From 0 to 1, never falling within one load.
    TheSignal<float> onLoadingProgressChange;
    TheSignal<> onLoadingCompleted;

private:
    void Created() override;
    Routine LoadScene(std::shared_ptr<SceneLoad> load);

    Ref<LoadingScreen> _loadingScreen;
    float _firstLoadingProgressCap = 0.75f;
    float _secondLoadingDuration = 0;

    bool _isLoadedInternal = true;
    bool _isLoading = false;
};

}  // namespace kit
