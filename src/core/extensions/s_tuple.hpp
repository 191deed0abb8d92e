#pragma once

#include "core/prelude.hpp"

namespace core {

/// Two or three values that can be a field: `{Value1: 3, Value2: Crayon}`.
template <class... T>
struct STuple;

template <class T1, class T2>
struct STuple<T1, T2> {
    static void Describe(Class<STuple>& type) {
        type.Field("Value1", &STuple::Value1);
        type.Field("Value2", &STuple::Value2);
    }

    T1 Value1{};
    T2 Value2{};
};

template <class T1, class T2, class T3>
struct STuple<T1, T2, T3> : STuple<T1, T2> {
    static void Describe(Class<STuple>& type) {
        type.template Base<STuple<T1, T2>>();
        type.Field("Value3", &STuple::Value3);
    }

    T3 Value3{};
};

}  // namespace core
