#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "core/extensions/scene_object_extensions.hpp"

/// Each predicate and key selector here runs at most once for an element, and ties keep the earlier one.
namespace core::IEnumerableExtensions {

namespace detail {

template <class Range, class KeySelector, class Beats>
auto BestBy(Range&& source, KeySelector keySelector, Beats beats) {
    if constexpr (std::is_pointer_v<KeySelector> || requires { keySelector.target_type(); })
        if (!keySelector) throw std::invalid_argument("keySelector");
    auto next = std::ranges::begin(source);
    if (next == std::ranges::end(source)) throw std::logic_error("Sequence contains no elements");

    std::ranges::range_value_t<Range> best = *next;
    auto bestKey = std::invoke(keySelector, best);
    while (++next != std::ranges::end(source)) {
        auto key = std::invoke(keySelector, *next);
        if (!beats(key, bestKey)) continue;
        best = *next;
        bestKey = std::move(key);
    }
    return best;
}

template <class Range, class Compare>
auto SortedByDistance(Range&& components, Vec3 point, Compare compare) {
    std::vector<std::ranges::range_value_t<Range>> sorted;
    std::ranges::copy(components, std::back_inserter(sorted));
    std::ranges::stable_sort(sorted, compare, [point](const auto& component) {
        return SqrLength(component->transform().position() - point);
    });
    return sorted;
}

}  // namespace detail

bool Has(std::ranges::input_range auto&& source, auto predicate) {
    return std::ranges::any_of(source, predicate);
}

/// `item` becomes the first match, or its type's default.
template <class Item>
bool Has(std::ranges::input_range auto&& source, auto predicate, Item& item) {
    const auto found = std::ranges::find_if(source, predicate);
    const bool has = found != std::ranges::end(source);
    item = has ? Item(*found) : Item();
    return has;
}

/// Throws for an empty source.
auto MaxBy(std::ranges::forward_range auto&& source, auto keySelector) {
    return detail::BestBy(source, keySelector, std::greater());
}

auto MinBy(std::ranges::forward_range auto&& source, auto keySelector) {
    return detail::BestBy(source, keySelector, std::less());
}

/// A new vector of these references to components, nearest first.
auto OrderByDistance(std::ranges::input_range auto&& components, Vec3 point) {
    return detail::SortedByDistance(components, point, std::less());
}

auto OrderByDistanceDescending(std::ranges::input_range auto&& components, Vec3 point) {
    return detail::SortedByDistance(components, point, std::greater());
}

/// The type's default for an empty list. Draws a number only when there is a choice.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> Random(const List& list) {
    const int count = static_cast<int>(std::ranges::size(list));
    if (count == 0) return {};
    return std::ranges::begin(list)[count == 1 ? 0 : engine::Random::Range(0, count)];
}

auto ToEnumerable(auto item) {
    return std::views::single(std::move(item));
}

void ChangeActive(std::ranges::input_range auto&& objects, bool active) {
    SceneObjectExtensions::SetActive(objects, active);
}

template <class Dictionary>
Dictionary Copy(const Dictionary& dictionary) {
    return dictionary;
}

/// For a dictionary of shared pointers to values that have a `Clone()`.
template <class Dictionary>
Dictionary CloneDictionary(Dictionary dictionary) {
    for (auto& [key, value] : dictionary) value = value->Clone();
    return dictionary;
}

}  // namespace core::IEnumerableExtensions
