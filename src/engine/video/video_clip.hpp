/*
 * Holds a clip as compressed packets, with headers apart from frames, so the frame count is simply
 * the number of frame packets. Pixels come from VideoDecoder, a friend that reads both lists
 * directly.
 */
#pragma once

#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/math/math.hpp"

namespace engine {

/// An Ogg Theora file without sound, held compressed.
class VideoClip : public Asset {
public:
    using Packet = std::vector<unsigned char>;

    Vec2Int size() const { return _size; }
    double frameRate() const { return _frameRate; }
    int frameCount() const { return static_cast<int>(_frames.size()); }

protected:
    void LoadFile(const std::filesystem::path& file) override;

private:
    friend class VideoDecoder;

    std::vector<Packet> _headers;
    std::vector<Packet> _frames;
    Vec2Int _size;
    double _frameRate = 0;
};

}  // namespace engine
