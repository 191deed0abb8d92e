/*
 * Fills one registry with the engine's classes followed by this layer's modules, components and
 * assets, so a single call covers both sets.
 */
#include "core/classes.hpp"

#include "core/configs/curve_config.hpp"
#include "core/configs/id_config.hpp"
#include "core/configs/value_provider.hpp"
#include "core/models/actualizer.hpp"
#include "core/models/changeable.hpp"
#include "core/models/coroutines.hpp"
#include "core/models/trail_scale_width.hpp"
#include "core/models/tween_killer.hpp"
#include "core/modules/cross_scene_container.hpp"
#include "core/modules/scene_modules_container.hpp"
#include "core/saves/save_manager.hpp"
#include "core/time/time_fetcher.hpp"
#include "engine/classes.hpp"

namespace core {

void RegisterClasses(engine::ClassRegistry& classes) {
    engine::RegisterClasses(classes);
    classes.Add<CrossSceneContainer, SceneModulesContainer, LocalModulesContainer, GroupModulesContainer>();
    classes.Add<SaveManager, Actualizer, Changeable, Coroutines, TrailScaleWidth, TweenKiller, TimeFetcher>();
    // Of the value providers in value_provider.hpp only TransformProvider can be listed: it
    // implements `value()`, while the int, float and string ones leave it pure virtual and stay
    // abstract.
    classes.Add<CurveConfig, IdConfig, TransformProvider>();
}

}  // namespace core
