#pragma once

#include "kit/prelude.hpp"

namespace kit {

/// Short vibrations of the device. None plays while it is not `enabled`.
class IHapticService {
public:
    virtual bool enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;

    virtual void Selection() = 0;
    virtual void Success() = 0;
    virtual void Warning() = 0;
    virtual void Failure() = 0;
    virtual void LightImpact() = 0;
    virtual void MediumImpact() = 0;
    virtual void HeavyImpact() = 0;
    virtual void RigidImpact() = 0;
    virtual void SoftImpact() = 0;

protected:
    virtual ~IHapticService() = default;
};

}  // namespace kit
