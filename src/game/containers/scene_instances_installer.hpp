#pragma once

#include "core/modules/installer.hpp"
#include "game/prelude.hpp"

namespace game {

/// Makes the game scene's modules that are no components.
class SceneInstancesInstaller : public SceneModulesInstaller {
public:
    std::vector<ModuleInfo<ISceneModule>> GetModules() override;
};

}  // namespace game
