#pragma once

#include <any>
#include <string>

#include "core/prelude.hpp"

namespace core {

template <class T = void>
class ValueProvider;

/// A component that hands out one value, of any type.
template <>
class ValueProvider<> : public Component {
public:
    virtual std::any valueRaw() const = 0;
};

template <class T>
class ValueProvider : public ValueProvider<> {
public:
    std::any valueRaw() const override { return value(); }
    virtual T value() const = 0;
};

class IntValueProvider : public ValueProvider<int> {};
class FloatValueProvider : public ValueProvider<float> {};
class StringValueProvider : public ValueProvider<std::string> {};

class TransformProvider : public ValueProvider<Ref<Transform>> {
public:
    static void Describe(Class<TransformProvider>& type) {
        type.Field("_transform", &TransformProvider::_transform);
    }

    Ref<Transform> value() const override { return _transform; }

private:
    Ref<Transform> _transform;
};

/// Zero or empty when the provider is missing or destroyed.
template <std::derived_from<ValueProvider<>> Provider>
auto ValueOf(const Ref<Provider>& provider) {
    return provider ? provider->value() : decltype(provider->value()){};
}

}  // namespace core
