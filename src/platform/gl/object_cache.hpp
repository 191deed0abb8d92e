#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/scene/object.hpp"

namespace platform {

/// Keeps a `Copy` on the graphics device for each engine object that is asked for.
template <class Copy>
class ObjectCache {
public:
    Copy& operator[](const engine::Object& object) {
        const engine::Handle handle = object.handle();
        return _entries[std::uint64_t{handle.slot} << 32 | handle.generation];
    }

    /// Frees the copies of destroyed objects.
    void Sweep() {
        std::erase_if(_entries, [](const auto& entry) {
            const auto key = entry.first;
            return !engine::Handle{static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key)}
                        .isAlive();
        });
    }

private:
    std::unordered_map<std::uint64_t, Copy> _entries;
};

}  // namespace platform
