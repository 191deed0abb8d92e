/*
 * Keeps a list of items as an asset and lets callers read, search and edit it like a container.
 * Once loaded, `Loaded` calls `Validate`, which hands over to the derived class's
 * `ValidateInternal`. Later edits do not trigger that check; whoever makes them has to call
 * `Validate` again.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/prelude.hpp"

namespace core {

class DataConfig : public Asset {
protected:
    // Protected, so that it serves only as a base.
    DataConfig() = default;
};

/// An asset that is a list. An index outside it is a `std::out_of_range`.
template <class T>
class GroupDataConfig : public DataConfig {
public:
    static void Describe(Class<GroupDataConfig>& type) { type.Field("items", &GroupDataConfig::items); }

    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    int Count() const { return static_cast<int>(items.size()); }
    bool IsReadOnly() const { return false; }
    T& operator[](int index) { return *Position(index, Count()); }
    // A negative index becomes a huge unsigned one, which `at` rejects too, though without the
    // asset's label in the message.
    const T& operator[](int index) const { return items.at(static_cast<std::size_t>(index)); }

    /// -1 when it is not there.
    int IndexOf(const T& item) const {
        const auto found = std::ranges::find(items, item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    void CopyTo(std::output_iterator<T> auto destination) const { std::ranges::copy(items, destination); }
    void ForEach(std::invocable<const T&> auto action) const { std::ranges::for_each(items, action); }

    void Add(T item) { items.push_back(std::move(item)); }
    // The limit is one above the count, so an index equal to the count appends: with 3 items, 0 to
    // 3 are accepted.
    void Insert(int index, T item) { items.insert(Position(index, Count() + 1), std::move(item)); }
    void RemoveAt(int index) { items.erase(Position(index, Count())); }
    /// The first equal item only.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    void Clear() { items.clear(); }

    void Validate() { ValidateInternal(); }

    std::vector<T> items;

protected:
    /// Checks or mends the items once they are loaded. Throw to reject them.
    virtual void ValidateInternal() {}

    void Loaded() override { Validate(); }

private:
    auto Position(int index, int limit) {
        // Checked before the addition, because merely forming an iterator outside the vector is
        // undefined behaviour.
        if (index < 0 || index >= limit)
            throw std::out_of_range(label() + " has no item " + std::to_string(index));
        return items.begin() + index;
    }
};

}  // namespace core
