#pragma once

#include <string>

#include "engine/runtime/service.hpp"
#include "engine/storage/serializer.hpp"

namespace core {

/// Reaches one save file as its properties do: through the copy in memory.
struct SaveSettings {
    template <class T>
    T Load(std::string_view key, T fallback) const {
        return engine::Service<engine::Serializer>().Load(key, path, std::move(fallback));
    }

    /// Goes out with the file's next store.
    template <class T>
    void Save(std::string_view key, const T& value) const {
        engine::Service<engine::Serializer>().Save(key, path, value);
    }

    /// Empty for the default file.
    std::string path;
};

}  // namespace core
