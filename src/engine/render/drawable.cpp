/*
 * Keeps the enabled drawables in a shared list without a fixed order: removal moves the last one
 * into the gap and updates its place.
 */
#include "engine/render/drawable.hpp"

#include "engine/render/graphics.hpp"

namespace engine {

void Drawable::Enabled() {
    auto& drawables = graphics()._drawables;
    _place = drawables.size();
    drawables.push_back(this);
}

void Drawable::Disabled() {
    auto& drawables = graphics()._drawables;
    // Does nothing for a drawable that is not listed.
    if (_place >= drawables.size() || drawables[_place] != this) return;
    drawables[_place] = drawables.back();
    drawables[_place]->_place = _place;
    drawables.pop_back();
}

}  // namespace engine
