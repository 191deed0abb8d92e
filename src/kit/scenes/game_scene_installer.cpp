/*
 * Creates the storage, the currency model and its presenter anew on each call, and hands them over
 * as shared pointers.
 */
#include "kit/scenes/game_scene_installer.hpp"

#include <memory>

#include "kit/currencies/currency_model.hpp"
#include "kit/currencies/currency_presenter.hpp"
#include "kit/popups/popup_storage.hpp"

namespace kit {

std::vector<ModuleInfo<ISceneModule>> GameSceneInstaller::GetModules() {
    return {std::make_shared<PopupStorage>(), std::make_shared<SoftCurrencyModel>(),
            std::make_shared<SoftCurrencyPresenter>()};
}

}  // namespace kit
