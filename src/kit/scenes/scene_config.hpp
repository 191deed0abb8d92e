/*
 * Defines an asset that holds a scene's name, which its data must supply.
 */
#pragma once

#include <string>

#include "kit/prelude.hpp"

namespace kit {

class SceneConfig : public Asset {
public:
    static void Describe(Class<SceneConfig>& type) {
        type.Field("sceneName", &SceneConfig::sceneName).Required();
    }

    std::string sceneName;
};

}  // namespace kit
