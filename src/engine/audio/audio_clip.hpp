#pragma once

#include "engine/assets/asset.hpp"

namespace engine {

/// An Ogg Vorbis file. Loading only checks and measures it: decoding is the output device's work.
class AudioClip : public Asset {
public:
    /// In seconds.
    float length() const { return _length; }
    const std::filesystem::path& file() const { return _file; }

protected:
    void LoadFile(const std::filesystem::path& file) override;

private:
    std::filesystem::path _file;
    float _length = 0;
};

}  // namespace engine
