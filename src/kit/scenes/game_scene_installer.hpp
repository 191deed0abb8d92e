#pragma once

#include <vector>

#include "core/modules/installer.hpp"
#include "kit/prelude.hpp"

namespace kit {

/// What every playable scene needs: a popup storage, and the soft currency with its presenter.
class GameSceneInstaller : public SceneModulesInstaller {
public:
    std::vector<ModuleInfo<ISceneModule>> GetModules() override;
};

}  // namespace kit
