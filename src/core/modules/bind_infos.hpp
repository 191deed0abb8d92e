#pragma once

#include "core/modules/binding.hpp"

// For members that no `Describe` declares, and that their owner hands to binding itself:
//
//     Modules::BindFields({{this, FieldBindInfo(_hud)}, {this, PropertyBindInfo<&Sign::SetHud>(*this)}});
namespace core {

/// Puts the module into a field.
struct FieldBindInfo : BindFieldInfo {
    template <class Module>
    explicit FieldBindInfo(Ref<Module>& field) : BindFieldInfo{&typeid(Module), &field, Assign<Module>} {}

private:
    template <class Module>
    static void Assign(void* field, Object* module) {
        *static_cast<Ref<Module>*>(field) = dynamic_cast<Module*>(module);
    }
};

template <auto setter>
struct PropertyBindInfo;

/// Hands the module to a setter.
template <class Owner, class Module, void (Owner::*setter)(Module&)>
struct PropertyBindInfo<setter> : BindFieldInfo {
    explicit PropertyBindInfo(Owner& owner) : BindFieldInfo{&typeid(Module), &owner, Assign} {}

private:
    static void Assign(void* owner, Object* module) {
        (static_cast<Owner*>(owner)->*setter)(dynamic_cast<Module&>(*module));
    }
};

}  // namespace core
