/*
 * Reads curves and gradients from scene data that may be a map of keys, a list or a single value.
 * Both `ReadValue` overloads replace what their target held.
 */
#include "engine/assets/keys.hpp"

#include <charconv>

#include "engine/math/curve.hpp"
#include "engine/math/gradient.hpp"

namespace engine {
namespace {

// A single value becomes one key at time 0.
template <class T>
std::vector<std::pair<float, T>> ReadAnyKeys(const Data& data, std::string_view option) {
    if (data.isMap()) return ReadKeys<T>(data, option);
    if (data.isList()) return ReadEvenKeys<T>(data);
    return {{0, data.As<T>()}};
}

// False for a list or a single value, in which `Find` finds nothing, so these give smooth curves
// and blended gradients.
bool IsSet(const Data& data, std::string_view option) {
    const auto value = data.Find(option);
    return value && value->As<bool>();
}

}  // namespace

float KeyAsNumber(const Data& entry) {
    const std::string& key = entry.key();
    const char* end = key.data() + key.size();
    float number = 0;
    const auto result = std::from_chars(key.data(), end, number);
    // The whole key must be a number, so `0.5s` is refused, as is "inf", which `from_chars`
    // accepts.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number))
        entry.Fail("expected a number before the colon");
    return number;
}

void ReadValue(const Data& data, Curve& curve) {
    std::vector<Curve::Key> keys;
    for (const auto& [time, value] : ReadAnyKeys<float>(data, "linear")) keys.push_back({time, value});
    curve = Curve(std::move(keys), IsSet(data, "linear") ? Curve::Shape::Linear : Curve::Shape::Smooth);
}

void ReadValue(const Data& data, Gradient& gradient) {
    gradient = {.mode = IsSet(data, "fixed") ? Gradient::Mode::Fixed : Gradient::Mode::Blend};
    for (const auto& [time, color] : ReadAnyKeys<Color>(data, "fixed"))
        gradient.colorKeys.push_back({color, time});
}

}  // namespace engine
