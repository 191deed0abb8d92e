/*
 * Hides all its objects, then shows at most one picked at random.
 */
#include "kit/effects/select_object_effect.hpp"

namespace kit {

void SelectObjectEffect::Describe(Class<SelectObjectEffect>& type) {
    type.Field("_includeEmptyVariant", &SelectObjectEffect::_includeEmptyVariant);
    type.Field("_objects", &SelectObjectEffect::_objects);
    type.Action("Play", &SelectObjectEffect::Play);
}

void SelectObjectEffect::Play() {
    for (const auto& object : _objects) object->SetActive(false);
    const int count = static_cast<int>(_objects.size());
    // The upper bound is exclusive. With 3 objects and the empty variant the pick is 0 to 3, and
    // 3, equal to count, shows nothing.
    const int chosen = Random::Range(0, _includeEmptyVariant ? count + 1 : count);
    if (chosen != count) _objects[chosen]->SetActive(true);
}

}  // namespace kit
