/*
 * Registers the fields and fill method names under which graphics are described; a fillable one
 * names its base, so the colour and ray-cast fields stay with the parent type.
 */
#include "engine/ui/graphic.hpp"

#include "engine/assets/class.hpp"

namespace engine {

static EnumNames<FillMethod> NamesOf(FillMethod) {
    using enum FillMethod;
    return {{"Horizontal", Horizontal}, {"Vertical", Vertical}, {"Radial", Radial}};
}

void Graphic::Describe(Class<Graphic>& type) {
    type.Field("color", &Graphic::color);
    type.Field("raycastTarget", &Graphic::raycastTarget);
}

void Fillable::Describe(Class<Fillable>& type) {
    type.Base<Graphic>();
    type.Field("fill", &Fillable::_fillMethod);
    type.Field("fillAmount", &Fillable::_fillAmount).Range(0, 1);
}

}  // namespace engine
