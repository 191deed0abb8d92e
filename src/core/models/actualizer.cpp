/*
 * Collects the `IActualize` widgets on and below its object at first use, keeps that list, and
 * passes each `Actualize` call on to the widgets that still exist.
 */
#include "core/models/actualizer.hpp"

namespace core {

void Actualizer::Describe(Class<Actualizer>& type) {
    type.Field("_includeInactive", &Actualizer::_includeInactive);
}

const std::vector<Ref<IActualize>>& Actualizer::actualizes() {
    if (!_actualizes)
        _actualizes = FindAllBelow<IActualize>(_includeInactive ? Inactive::Include : Inactive::Skip);
    return *_actualizes;
}

void Actualizer::Actualize() {
    for (const auto& widget : actualizes())
        if (widget) widget->Actualize();
}

}  // namespace core
