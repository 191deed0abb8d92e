/*
 * Runs a scene change as one routine that spans several frames. ChangeScene starts the load and
 * hands it to LoadScene, which reports the real progress, lets the new scene in, then fills the
 * rest of the bar by time. The _isLoading flag keeps a second load out until the first one's bar
 * is done. A single manager, held in a service, outlives the scenes it changes.
 */
#include "kit/scenes/scene_load_manager.hpp"

#include "engine/scene/scene_loader.hpp"
#include "kit/scenes/loading_screen.hpp"

namespace kit {
namespace {

/// How far a load gets while its activation is held back.
constexpr float readyProgress = 0.9f;

struct CurrentManager {
    Ref<SceneLoadManager> instance;
};

}  // namespace

void SceneLoadManager::Describe(Class<SceneLoadManager>& type) {
    type.Field("_loadingScreen", &SceneLoadManager::_loadingScreen).Required();
    type.Field("_firstLoadingProgressCap", &SceneLoadManager::_firstLoadingProgressCap).Range(0, 1);
    type.Field("_secondLoadingDuration", &SceneLoadManager::_secondLoadingDuration);
}

Ref<SceneLoadManager> SceneLoadManager::instance() {
    return Service<CurrentManager>().instance;
}

void SceneLoadManager::Created() {
    // A later manager removes its whole object and returns before it can replace the one already
    // registered.
    if (instance()) {
        Destroy(sceneObject());
        return;
    }
    Service<CurrentManager>().instance = this;
    KeepAcrossScenes(sceneObject());
}

void SceneLoadManager::ChangeScene(const std::string& sceneName) {
    // LoadAsync runs before the routine exists, so if it throws, no flag has changed and no screen
    // is shown.
    if (!_isLoading) StartRoutine(this, LoadScene(Service<SceneLoader>().LoadAsync(sceneName)));
}

// The pointer is taken by value so that the routine's own frame keeps the load alive between
// frames.
Routine SceneLoadManager::LoadScene(std::shared_ptr<SceneLoad> load) {
    load->allowActivation = false;
    _loadingScreen->Show();
    _isLoadedInternal = false;
    _isLoading = true;
    onLoadingStart.Dispatch();

    float progress = 0;
    while (load->progress() < readyProgress) {
        // With a cap of 0.75 this phase stays below 0.9 * 0.75 = 0.675.
        progress = load->progress() * _firstLoadingProgressCap;
        onLoadingProgressChange.Dispatch(progress);
        co_await NextFrame{};
    }
    // Gives up a frame even when the load was ready at once and the loop never ran.
    co_await NextFrame{};

    load->allowActivation = true;
    _isLoadedInternal = true;
    // A duration of 0 skips the loop, so nothing is divided by zero and completion follows at
    // once.
    for (float elapsed = 0; elapsed < _secondLoadingDuration;) {
        elapsed += Time::deltaTime();
        // Starts from the value just reached, not from a fixed one, so the glide speeds up: from
        // 0.6, half the duration gives 0.8.
        progress = Lerp(progress, 1.0f, elapsed / _secondLoadingDuration);
        onLoadingProgressChange.Dispatch(progress);
        co_await NextFrame{};
    }

    // Cleared before the dispatch, so that a listener's ChangeScene is not ignored.
    _isLoading = false;
    onLoadingCompleted.Dispatch();
    if (!_isLoading) _loadingScreen->Hide(true);  // unless a listener has begun the next load
}

}  // namespace kit
