#pragma once

#include <vector>

#include "core/modules/installer.hpp"
#include "engine/services/haptics.hpp"
#include "kit/haptics/haptic_service.hpp"

namespace kit {

/// Plays each effect on the device's haptics.
class HapticService : public Object, public IHapticService {
public:
    HapticService();

    bool enabled() const override { return _enabled; }
    void SetEnabled(bool enabled) override { _enabled = enabled; }
    /// From the start of an effect until the device says that it has stopped.
    bool playing() const { return _playing; }

    void Selection() override { Play(HapticKind::Selection); }
    void Success() override { Play(HapticKind::Success); }
    void Warning() override { Play(HapticKind::Warning); }
    void Failure() override { Play(HapticKind::Failure); }
    void LightImpact() override { Play(HapticKind::LightImpact); }
    void MediumImpact() override { Play(HapticKind::MediumImpact); }
    void HeavyImpact() override { Play(HapticKind::HeavyImpact); }
    void RigidImpact() override { Play(HapticKind::RigidImpact); }
    void SoftImpact() override { Play(HapticKind::SoftImpact); }

private:
    void Play(HapticKind kind);

    bool _enabled = true;
    bool _playing = false;
};

class HapticModule : public HapticService, public ICrossSceneModule {};

/// Gives the game its `IHapticService`.
class HapticInstaller : public CrossModuleInstaller {
public:
    std::vector<ModuleInfo<ICrossSceneModule>> GetModules() override;
};

}  // namespace kit
