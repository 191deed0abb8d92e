#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/assets/class_info.hpp"
#include "engine/math/color.hpp"
#include "engine/scene/cloner.hpp"
#include "engine/scene/component.hpp"

// How each type of field is read from scene data and copied into a clone. A type of your own can be a field:
//  - an enum, with `EnumNames<E> NamesOf(E)` declared beside it;
//  - a record, with `static void Describe(Class<T>&)`;
//  - anything with `void Read(const Data&)`, and `void CopyFrom(const T&, const Cloner&)` unless assignment
//    or its `Describe` copies it properly.
namespace engine {

template <class Enum>
using EnumNames = std::vector<std::pair<std::string_view, Enum>>;

/// A YAML map whose keys are the author's own, in the order written.
template <class T>
struct NamedList : std::vector<std::pair<std::string, T>> {};

void ReadValue(const Data& data, bool& value);
void ReadValue(const Data& data, int& value);
void ReadValue(const Data& data, float& value);
void ReadValue(const Data& data, std::string& value);
/// A list of numbers, or one number for every axis.
void ReadValue(const Data& data, Vec2& value);
void ReadValue(const Data& data, Vec3& value);
void ReadValue(const Data& data, Vec4& value);
void ReadValue(const Data& data, Vec2Int& value);
/// "#rrggbb", "#rrggbbaa", or three or four numbers from 0 to 1.
void ReadValue(const Data& data, Color& value);

namespace detail {
Asset& ReadAsset(const Data& data, const ClassInfo& type);
std::size_t ReadChoice(const Data& data, const std::vector<std::string_view>& names);
}  // namespace detail

template <class T>
concept Described = requires {
    &T::Describe;
};

template <class T>
void ReadValue(const Data& data, T& value) {
    if constexpr (std::is_enum_v<T>) {
        const EnumNames<T> choices = NamesOf(value);
        std::vector<std::string_view> names;
        for (const auto& choice : choices) names.push_back(choice.first);
        value = choices[detail::ReadChoice(data, names)].second;
    } else if constexpr (requires { value.Read(data); }) {
        value.Read(data);
    } else {
        static_assert(Described<T>, "a field's type needs a Describe or a Read");
        ClassOf<T>().Read(data, &value);
    }
}

template <class T>
void ReadValue(const Data& data, Ref<T>& value) {
    if (data.isNull()) {
        value = nullptr;
    } else if constexpr (std::derived_from<T, Asset>) {
        value = static_cast<T&>(detail::ReadAsset(data, ClassOf<std::remove_const_t<T>>()));
    } else if constexpr (std::same_as<T, SceneObject>) {
        value = data.FindObject(data.text());
    } else if constexpr (std::same_as<T, Transform>) {
        value = data.FindObject(data.text()).transform();
    } else {
        value = data.FindObject(data.text()).template FindOwn<T>();
        if (!value) data.Fail("\"" + data.text() + "\" has no " + TypeName(typeid(T)));
    }
}

template <class T>
void ReadValue(const Data& data, std::optional<T>& value) {
    data.isNull() ? value.reset() : ReadValue(data, value.emplace());
}

template <class T>
void ReadValue(const Data& data, std::vector<T>& values) {
    values.clear();
    for (const Data& item : data.items()) {
        if (item.isNull()) item.Fail("has an empty entry");
        ReadValue(item, values.emplace_back());
    }
}

template <class T>
void ReadValue(const Data& data, NamedList<T>& values) {
    values.clear();
    for (const Data& entry : data.entries()) ReadValue(entry, values.emplace_back(entry.key(), T{}).second);
}

template <class T>
T Data::As() const {
    T value{};
    ReadValue(*this, value);
    return value;
}

template <class T>
void CopyValue(const T& from, T& to, [[maybe_unused]] const Cloner& cloner) {
    if constexpr (requires { to.CopyFrom(from, cloner); })
        to.CopyFrom(from, cloner);
    else if constexpr (Described<T>)
        ClassOf<T>().Copy(&from, &to, cloner);
    else
        to = from;
}

template <class T>
void CopyValue(const Ref<T>& from, Ref<T>& to, const Cloner& cloner) {
    to = cloner.Remap(from);
}

template <class T>
void CopyValue(const std::optional<T>& from, std::optional<T>& to, const Cloner& cloner) {
    from ? CopyValue(*from, to.emplace(), cloner) : to.reset();
}

template <class T>
void CopyValue(const std::vector<T>& from, std::vector<T>& to, const Cloner& cloner) {
    to.clear();
    for (const T& item : from) CopyValue(item, to.emplace_back(), cloner);
}

template <class T>
void CopyValue(const NamedList<T>& from, NamedList<T>& to, const Cloner& cloner) {
    to.clear();
    for (const auto& [name, item] : from) CopyValue(item, to.emplace_back(name, T{}).second, cloner);
}

}  // namespace engine
