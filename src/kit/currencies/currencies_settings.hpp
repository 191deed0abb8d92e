/*
 * Holds two whole-number settings for energy, both 0 by default and both described with a range
 * that starts at 0.
 */
#pragma once

#include "kit/utilities/settings.hpp"

namespace kit {

class CurrenciesSettings : public Settings<CurrenciesSettings> {
public:
    static void Describe(Class<CurrenciesSettings>& type) {
        type.Field("energyMaxAmount", &CurrenciesSettings::energyMaxAmount).Range(0);
        type.Field("energyRespawnInterval", &CurrenciesSettings::energyRespawnInterval).Range(0);
    }

    int energyMaxAmount = 0;
    int energyRespawnInterval = 0;
};

}  // namespace kit
