/*
 * Finds an animator on the first request and keeps it in `_found`, so later requests skip the
 * search.
 */
#include "kit/animations/animator_linker.hpp"

#include <stdexcept>

#include "engine/animation/animator.hpp"

namespace kit {

void AnimatorLinker::Describe(Class<AnimatorLinker>& type) {
    type.Field("_assignManualy", &AnimatorLinker::_assignManualy);
    type.Field("_getFromChild", &AnimatorLinker::_getFromChild);
    type.Field("_parent", &AnimatorLinker::_parent);
    type.Field("_animator", &AnimatorLinker::_animator);
}

Animator& AnimatorLinker::animator() const {
    if (_found) return *_found;
    // A hand-assigned animator wins without any search. With `_getFromChild`, the search starts at
    // `_parent`, which must then be set.
    _found = _assignManualy ? _animator : (_getFromChild ? *_parent : sceneObject()).FindBelow<Animator>();
    if (!_found) throw std::logic_error(label() + " finds no animator");
    return *_found;
}

}  // namespace kit
