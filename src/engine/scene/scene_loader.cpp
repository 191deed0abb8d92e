/*
 * Brings a scene in stage by stage: each Step moves the pending load one stage on, from reading
 * its source to cloning it to swapping it for the running scene. One load is pending at a time, so
 * a new LoadAsync replaces an unfinished one.
 */
#include "engine/scene/scene_loader.hpp"

#include <fmt/format.h>

#include "engine/assets/assets.hpp"
#include "engine/routines/routines.hpp"
#include "engine/scene/cloner.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tweens.hpp"

namespace engine {
namespace {

std::string PathOf(const std::string& name) {
    return "scenes/" + name;
}

}  // namespace

std::shared_ptr<SceneLoad> SceneLoader::LoadAsync(const std::string& name) {
    if (!assets().Exists(PathOf(name)))
        throw DataError(fmt::format("there is no scene \"{}\": {}.yaml is missing", name, PathOf(name)));
    _load = std::make_shared<SceneLoad>();
    _load->_name = name;
    return _load;
}

void SceneLoader::Load(const std::string& name) {
    const auto load = LoadAsync(name);
    while (!load->isDone()) Step();
}

void SceneLoader::Step() {
    // Taken out first: a load that throws is over, and the scene that wakes may start the next one.
    auto load = std::move(_load);
    if (!load) return;
    Advance(*load);
    if (!load->isDone()) _load = std::move(load);
}

void SceneLoader::Advance(SceneLoad& load) {
    if (!load._source) {
        load._source = assets().LoadScene(PathOf(load._name));
        load._progress = 0.6f;
    } else if (!load._tree) {
        load._tree = Cloner::Clone(*load._source);
        load._progress = 0.9f;
    } else if (load.allowActivation) {
        scene().Unload();
        Service<Tweens>().EndWithScene();
        Service<Routines>().EndWithScene();
        // Set before Open, which wakes the components: they already see this load as done. A load
        // that one of them starts stays pending, because Step puts back only a load that is not
        // done.
        load._progress = 1;
        scene().Open(load._name, std::move(load._tree));
    }
}

}  // namespace engine
