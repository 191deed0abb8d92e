/*
 * Passes haptic requests to the device service while enabled, and tracks whether one is playing.
 */
#include "kit/haptics/haptic_module.hpp"

#include <memory>

namespace kit {

HapticService::HapticService() {
    Service<Haptics>().onPatternStopped.Add(this, [this] { _playing = false; });
}

void HapticService::Play(HapticKind kind) {
    if (!_enabled) return;
    // Set before the call, so that a stop reported during it isn't overwritten.
    _playing = true;
    Service<Haptics>().Play(kind);
}

std::vector<ModuleInfo<ICrossSceneModule>> HapticInstaller::GetModules() {
    return {{typeid(IHapticService), std::make_shared<HapticModule>()}};
}

}  // namespace kit
