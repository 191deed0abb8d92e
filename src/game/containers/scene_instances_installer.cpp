/*
 * Supplies the scene modules that code creates instead of scene data, building a new set of four
 * shared objects on each call.
 */
#include "game/containers/scene_instances_installer.hpp"

#include "game/containers/world.hpp"
#include "kit/currencies/currency_model.hpp"
#include "kit/currencies/currency_presenter.hpp"
#include "kit/popups/popup_storage.hpp"

namespace game {

std::vector<ModuleInfo<ISceneModule>> SceneInstancesInstaller::GetModules() {
    return {std::make_shared<PopupStorage>(), std::make_shared<SoftCurrencyModel>(),
            std::make_shared<SoftCurrencyPresenter>(), std::make_shared<World>()};
}

}  // namespace game
