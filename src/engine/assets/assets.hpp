#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/class.hpp"
#include "engine/runtime/service.hpp"

namespace engine {

/// Loads what is in the assets folder, each thing once. A path leaves out ".yaml", and "file#Name" names
/// one entry of a file that holds several. Every failure is a `DataError`, and leaves nothing half loaded.
class Assets {
public:
    template <std::derived_from<Asset> T>
    T& Load(const std::string& path) {
        return static_cast<T&>(Load(path, ClassOf<T>()));
    }
    /// Null when there is no such file.
    template <std::derived_from<Asset> T>
    Ref<T> Find(const std::string& path) {
        return Exists(path) ? &Load<T>(path) : nullptr;
    }
    Asset& Load(const std::string& path, const ClassInfo& type);
    /// The asset that a field names, or spells out in place.
    Asset& Load(const Data& data, const ClassInfo& type);

    /// A tree of objects that never wakes, to be copied with `Instantiate`.
    SceneObject& LoadTemplate(const std::string& path);
    /// A template whose root only holds the scene's roots.
    SceneObject& LoadScene(const std::string& path);

    bool Exists(const std::string& path) const;
    /// Where the file of a path that exists lies.
    std::filesystem::path FileOf(const std::string& path) const;
    const DataNode& Document(const std::string& path);

    /// What stands before and after the '#'.
    static std::pair<std::string, std::string> Split(const std::string& path);

private:
    class Transaction;
    class Nesting;

    Object* Cached(const std::string& path) const;
    Object& Store(const std::string& path, std::unique_ptr<Object> object);
    Asset& Make(const std::string& path, const ClassInfo& type);
    Asset& Read(const std::string& path, const Data& data, const ClassInfo& type);

    std::map<std::string, DataNode> _documents;
    /// In the order their loading began.
    std::vector<std::unique_ptr<Object>> _loaded;
    std::map<std::string, Ref<Object>> _byPath;
    int _nesting = 0;
};

inline Assets& assets() {
    return Service<Assets>();
}

}  // namespace engine
