/*
 * Turns scene data into plain values, vectors and colours, and reports what does not fit through
 * the data itself. Data::As makes an empty value and calls the matching overload here, and the
 * vector and colour readers call As again for their parts.
 */
#include "engine/assets/values.hpp"

#include <fmt/format.h>

#include "engine/assets/assets.hpp"

namespace engine {
namespace {

template <class Vector>
void ReadVector(const Data& data, Vector& value) {
    using Number = typename Vector::value_type;
    if (data.isScalar()) {
        value = Vector(data.As<Number>());
        return;
    }
    const auto items = data.items();
    // Checked before the loop, which indexes the items by axis.
    if (std::ssize(items) != Vector::length())
        data.Fail(fmt::format("expected {} numbers", Vector::length()));
    for (int axis = 0; axis < Vector::length(); ++axis) value[axis] = items[axis].As<Number>();
}

}  // namespace

void ReadValue(const Data& data, bool& value) {
    value = detail::ReadChoice(data, {"false", "true"}) == 1;
}

void ReadValue(const Data& data, int& value) {
    // 2.5 truncates to 2, which differs from the number read, and is refused; 3.0 passes as 3.
    value = Truncate(data.number());
    if (value != data.number()) data.Fail(fmt::format("expected a whole number, not \"{}\"", data.text()));
}

void ReadValue(const Data& data, float& value) {
    value = static_cast<float>(data.number());
}

void ReadValue(const Data& data, std::string& value) {
    value = data.text();
}

void ReadValue(const Data& data, Vec2& value) {
    ReadVector(data, value);
}

void ReadValue(const Data& data, Vec3& value) {
    ReadVector(data, value);
}

void ReadValue(const Data& data, Vec4& value) {
    ReadVector(data, value);
}

void ReadValue(const Data& data, Vec2Int& value) {
    ReadVector(data, value);
}

void ReadValue(const Data& data, Color& value) {
    if (data.isList()) {
        // Three numbers get an alpha of 1; any other count goes to Vec4, which refuses all but
        // four.
        const Vec4 channels = data.items().size() == 3 ? Vec4(data.As<Vec3>(), 1) : data.As<Vec4>();
        value = {channels.x, channels.y, channels.z, channels.w};
        return;
    }
    const auto color = data.isScalar() ? Color::Parse(data.text()) : std::nullopt;
    // The quotes matter: YAML takes an unquoted # after a space as the start of a comment.
    if (!color) data.Fail("expected a colour such as \"#ff8800\", in quotes");
    value = *color;
}

Asset& detail::ReadAsset(const Data& data, const ClassInfo& type) {
    return assets().Load(data, type);
}

// Gives the position in `names`, which callers map back to their own values, so the order of the
// names counts.
std::size_t detail::ReadChoice(const Data& data, const std::vector<std::string_view>& names) {
    const auto found = std::ranges::find(names, data.text());
    if (found == names.end())
        data.Fail(fmt::format("expected one of {}, not \"{}\"", fmt::join(names, ", "), data.text()));
    return found - names.begin();
}

}  // namespace engine
