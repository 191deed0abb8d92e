#pragma once

#include <vector>

#include "kit/effects/effect.hpp"

namespace kit {

/// Shows one of its objects at random; with the empty variant, none is as likely as each.
class SelectObjectEffect : public Component, public IPlayEffect {
public:
    static void Describe(Class<SelectObjectEffect>& type);

    void Play() override;

private:
    bool _includeEmptyVariant = true;
    std::vector<Ref<SceneObject>> _objects;
};

}  // namespace kit
