#pragma once

#include "core/prelude.hpp"
#include "engine/tween/tween.hpp"

namespace core {

/// Takes every running tween with it when it is destroyed.
class TweenKiller : public Component {
protected:
    void Destroying() override { tween::KillAll(); }
};

}  // namespace core
