#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/object.hpp"

namespace engine {

class Data;
struct ClassInfo;
template <class T>
class Class;

/// Shared data: a configuration, a mesh, a texture, a clip. One that is loaded lives as long as the runtime.
class Asset : public Object {
public:
    /// The last part of its path: "Crayon" for configs/items#Crayon, "coin" for sprites/coin.svg.
    const std::string& assetName() const { return _assetName; }
    /// Its path; empty for one that code has made.
    std::string label() const override { return _path; }
    /// Where it is written in YAML, as "levels/meadow/level.yaml:7"; empty for any other.
    const std::string& source() const { return _source; }

protected:
    /// From YAML. By default, its described fields; override to accept a shorter form as well.
    virtual void Read(const Data& data);
    /// From a file of its own format: any path with an extension. Throw to say what is wrong with it.
    virtual void LoadFile(const std::filesystem::path& file);
    /// After either. Assets that it refers to in a circle may still be unread. Throw to reject it.
    virtual void Loaded() {}

private:
    friend class Assets;

    std::string _assetName;
    std::string _path;
    std::string _source;
    const ClassInfo* _class = nullptr;
};

}  // namespace engine
