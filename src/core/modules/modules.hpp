#pragma once

#include "core/modules/installer.hpp"

/// For code that runs after its scene has started. Local and group containers are never asked.
namespace core::Modules {

Ref<Object> Get(const std::type_info& type);

/// The cross-scene module under exactly `X`, or else the scene's; null when there is none.
template <class X>
Ref<X> Get() {
    return Get(typeid(X)).template As<X>();
}

/// Wires an object made at run time. Binds it and what is switched on below it, registers the scene modules
/// there, and runs the initializers of `root` alone, also when it is switched off. Nobody hears `OnBind`.
/// Whether it lies under a hidden parent does not count (see `BindingUtility::BindAllFields`).
void Initialize(SceneObject& root);

void BindFields(const std::vector<BindField>& fields);

/// Binds one object to the cross-scene modules only.
template <class T>
void Bind(T& object) {
    BindFields(BindingUtility::GetFieldsToBind(object));
}

}  // namespace core::Modules
