#pragma once

#include "core/modifiers/modified_value.hpp"
#include "idle/prelude.hpp"

namespace idle {

/// Something that happens by a chance that modifiers can change.
class RandomModule {
public:
    explicit RandomModule(float startChance = 0) : chance(startChance) {}

    /// Always succeeds from a chance of 99, and never below 1.
    bool Try() const { return chance.Value() >= static_cast<float>(Random::Range(1, 100)); }
    void Trigger() { onTrigger.Dispatch(); }

    void Dispose() {
        chance.Dispose();
        onTrigger.OffAll();
    }

    /// In percent.
    ModifiedValue<float> chance;
    TheSignal<> onTrigger;
};

}  // namespace idle
