#include "engine/audio/audio_clip.hpp"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <stdexcept>

#include "engine/storage/files.hpp"

namespace engine {
namespace {

/// Whether every page is sound and the last is there. The decoder would pass over a hole in silence.
bool IsWhole(const std::string& bytes) {
    const auto size = static_cast<long>(bytes.size());
    ogg_sync_state pages;
    ogg_sync_init(&pages);
    std::ranges::copy(bytes, ogg_sync_buffer(&pages, size));
    ogg_sync_wrote(&pages, size);
    bool ended = false;
    for (ogg_page page; !ended && ogg_sync_pageout(&pages, &page) == 1;) ended = ogg_page_eos(&page);
    ogg_sync_clear(&pages);
    return ended;
}

}  // namespace

void AudioClip::LoadFile(const std::filesystem::path& file) {
    OggVorbis_File vorbis;
    if (!IsWhole(TryReadFile(file).value_or("")) || ov_fopen(file.c_str(), &vorbis) != 0)
        throw std::runtime_error("is no Ogg Vorbis sound, or is damaged");
    _length = static_cast<float>(ov_time_total(&vorbis, -1));
    ov_clear(&vorbis);
    if (!(_length > 0)) throw std::runtime_error("holds no sound");
    _file = file;
}

}  // namespace engine
