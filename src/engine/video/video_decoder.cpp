/*
 * Decodes Theora packets with libtheora and converts the resulting YCbCr planes to texels. The
 * constructor feeds in the clip's headers and keeps the decoding context; Decode then feeds frame
 * packets up to the wanted one, and CopyTo writes the picture. The context remembers the last
 * decoded picture, which is why the order of packets matters and the last frame number is kept.
 */
#include "engine/video/video_decoder.hpp"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/render/texture.hpp"

namespace engine {
namespace {

ogg_packet Wrap(const VideoClip::Packet& bytes) {
    return {.packet = const_cast<unsigned char*>(bytes.data()),
            .bytes = static_cast<long>(bytes.size()),
            .granulepos = -1};
}

bool IsKeyFrame(const VideoClip::Packet& bytes) {
    ogg_packet packet = Wrap(bytes);
    return th_packet_iskeyframe(&packet) == 1;
}

/// BT.601 with studio swing, in 8 fractional bits.
std::uint8_t Channel(int y, int chroma = 0) {
    // 298/256 stretches the range 16 to 235 over 0 to 255, and 128 rounds: y = 16 gives 128 >> 8 =
    // 0, y = 235 gives 65390 >> 8 = 255. Values outside that range are clamped.
    return static_cast<std::uint8_t>(std::clamp((298 * (y - 16) + 128 + chroma) >> 8, 0, 255));
}

Texel ToTexel(int y, int cb, int cr) {
    cb -= 128;
    cr -= 128;
    return {Channel(y, 409 * cr), Channel(y, -100 * cb - 208 * cr), Channel(y, 516 * cb), 255};
}

}  // namespace

VideoDecoder::VideoDecoder(const VideoClip& clip) : _clip(clip) {
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_info_init(&_info);
    th_comment_init(&comment);
    const bool understood = std::ranges::all_of(clip._headers, [&](const VideoClip::Packet& header) {
        ogg_packet packet = Wrap(header);
        // libtheora takes the first header only when it is flagged as the beginning of the stream.
        // Comparing addresses works because the lambda receives each header by reference.
        packet.b_o_s = &header == &clip._headers.front();
        return th_decode_headerin(&_info, &comment, &setup, &packet) > 0;
    });
    if (understood) _context.reset(th_decode_alloc(&_info, setup));
    char tag[] = "ALPHA";
    const char* alpha = understood ? th_comment_query(&comment, tag, 0) : nullptr;
    // The found text belongs to `comment`, so it is compared before the comment is cleared.
    _hasAlpha = alpha && std::string_view(alpha) == "below";
    th_setup_free(setup);
    th_comment_clear(&comment);
    // Thrown only after the setup and comment are freed, as neither has an owner that would free
    // them.
    if (!_context) throw std::runtime_error("is no Ogg Theora clip");
}

void VideoDecoder::Decode(int frame, Texture& texture) {
    if (frame == _decoded) return;
    // A frame builds on those before it, back to a key frame.
    int next = frame;
    while (next > 0 && next != _decoded + 1 && !IsKeyFrame(_clip._frames[next])) --next;
    // After frame 7, asking for 8 feeds one packet. Asking for 12 with a key frame at 10 feeds 10,
    // 11 and 12.
    for (; next <= frame; ++next) {
        const ogg_packet packet = Wrap(_clip._frames[next]);
        if (th_decode_packetin(_context.get(), &packet, nullptr) < 0)
            throw std::runtime_error(_clip.label() + " has a damaged frame");
    }
    _decoded = frame;
    CopyTo(texture);
}

void VideoDecoder::CopyTo(Texture& texture) const {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(_context.get(), planes);
    const auto rowOf = [&](int plane, int y) { return planes[plane].data + y * planes[plane].stride; };
    const int halvedX = planes[1].width < planes[0].width;
    const int halvedY = planes[1].height < planes[0].height;
    const Vec2Int first(_info.pic_x, _info.pic_y);
    const Vec2Int end = first + size();

    Texel* texel = texture.texels().data();
    // The picture's last row is written first, so the texture's rows run opposite to the planes'.
    for (int y = end.y - 1; y >= first.y; --y) {
        const unsigned char* luma = rowOf(0, y);
        // Chroma planes may have half the resolution: with both directions halved, the luma at (5,
        // 3) takes its colour from (2, 1).
        const unsigned char* blue = rowOf(1, y >> halvedY);
        const unsigned char* red = rowOf(2, y >> halvedY);
        // In a stored picture 200 rows high, size().y is 100, so the alpha for row 0 is in row
        // 100.
        const unsigned char* alpha = _hasAlpha ? rowOf(0, y + size().y) : nullptr;
        for (int x = first.x; x < end.x; ++x, ++texel) {
            *texel = ToTexel(luma[x], blue[x >> halvedX], red[x >> halvedX]);
            if (alpha) texel->a = Channel(alpha[x]);
        }
    }
    texture.Apply();
}

}  // namespace engine
