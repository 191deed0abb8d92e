#pragma once

#include "core/prelude.hpp"

namespace core {

/// A component that announces its changes, for a pulse to follow.
class Changeable : public Component {
public:
    TheSignal<> onChange;
};

}  // namespace core
