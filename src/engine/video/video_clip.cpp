/*
 * Reads a whole Ogg file into memory, splits its first stream into packets and keeps them
 * compressed, the first three as headers and the rest as frames. A temporary decoder then reads
 * the size and frame rate from the headers, so both packet lists must be filled before it is
 * built.
 */
#include "engine/video/video_clip.hpp"

#include <ogg/ogg.h>

#include <cstring>
#include <stdexcept>

#include "engine/storage/files.hpp"
#include "engine/video/video_decoder.hpp"

namespace engine {
namespace {

constexpr int headerCount = 3;

/// The packets of the file's first stream; none unless that stream is whole.
std::vector<VideoClip::Packet> Unpack(const std::string& bytes) {
    ogg_sync_state pages;
    ogg_sync_init(&pages);
    const auto size = static_cast<long>(bytes.size());
    std::memcpy(ogg_sync_buffer(&pages, size + 1), bytes.data(), bytes.size());
    ogg_sync_wrote(&pages, size);

    ogg_stream_state stream{};
    std::vector<VideoClip::Packet> packets;
    bool ended = false;
    for (ogg_page page; !ended && ogg_sync_pageout(&pages, &page) == 1;) {
        // The zeroed stream fails this check until the first page initialises it with that page's
        // serial number. Pages with another serial are then refused by ogg_stream_pagein and
        // skipped.
        if (ogg_stream_check(&stream) != 0) ogg_stream_init(&stream, ogg_page_serialno(&page));
        if (ogg_stream_pagein(&stream, &page) != 0) continue;
        for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;)
            packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        ended = ogg_page_eos(&page);
    }
    ogg_stream_clear(&stream);
    ogg_sync_clear(&pages);
    if (!ended) packets.clear();
    return packets;
}

}  // namespace

void VideoClip::LoadFile(const std::filesystem::path& file) {
    _frames = Unpack(TryReadFile(file).value_or(""));
    // An empty result, from an unreadable or cut-off file, ends here too. Three packets are
    // refused, four make a clip of one frame.
    if (std::ssize(_frames) <= headerCount) throw std::runtime_error("is no Ogg Theora clip, or is damaged");
    _headers.assign(_frames.begin(), _frames.begin() + headerCount);
    _frames.erase(_frames.begin(), _frames.begin() + headerCount);

    const VideoDecoder decoder(*this);
    _size = decoder.size();
    _frameRate = decoder.frameRate();
}

}  // namespace engine
