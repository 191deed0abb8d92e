#pragma once

#include <theora/theoradec.h>

#include <memory>

#include "engine/video/video_clip.hpp"

namespace engine {

class Texture;

/// Turns a clip's frames into texels, in any order; the next frame is the cheapest.
///
/// A clip whose comment says `ALPHA=below` is see-through: the lower half of each frame is the alpha of the
/// upper half, in grey, and only the upper half is its picture.
class VideoDecoder {
public:
    /// Throws when the clip is no Theora. The clip must outlive the decoder.
    explicit VideoDecoder(const VideoClip& clip);

    Vec2Int size() const {
        return {static_cast<int>(_info.pic_width), static_cast<int>(_info.pic_height) >> _hasAlpha};
    }
    double frameRate() const { return double(_info.fps_numerator) / _info.fps_denominator; }

    /// `texture` has the clip's size. It is left alone when it was given this frame last time.
    void Decode(int frame, Texture& texture);

private:
    void CopyTo(Texture& texture) const;

    const VideoClip& _clip;
    th_info _info{};
    std::unique_ptr<th_dec_ctx, decltype(&th_decode_free)> _context{nullptr, th_decode_free};
    int _decoded = -1;
    bool _hasAlpha = false;
};

}  // namespace engine
