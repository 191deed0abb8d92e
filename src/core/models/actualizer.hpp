#pragma once

#include <optional>
#include <vector>

#include "core/prelude.hpp"

namespace core {

/// A widget that can be told to show the current state.
class IActualize {
public:
    virtual void Actualize() = 0;

protected:
    virtual ~IActualize() = default;
};

/// Refreshes the widgets on and below its object.
class Actualizer : public Component {
public:
    static void Describe(Class<Actualizer>& type);

    /// Found at the first use, and never looked for again.
    const std::vector<Ref<IActualize>>& actualizes();
    void Actualize();

private:
    bool _includeInactive = true;
    std::optional<std::vector<Ref<IActualize>>> _actualizes;
};

}  // namespace core
