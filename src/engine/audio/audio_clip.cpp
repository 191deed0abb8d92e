#include "engine/audio/audio_clip.hpp"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <stdexcept>

namespace engine {

void AudioClip::LoadFile(const std::filesystem::path& file) {
    OggVorbis_File vorbis;
    if (ov_fopen(file.c_str(), &vorbis) != 0)
        throw std::runtime_error("is no Ogg Vorbis sound, or is damaged");
    _length = static_cast<float>(ov_time_total(&vorbis, -1));
    ov_clear(&vorbis);
    if (!(_length > 0)) throw std::runtime_error("holds no sound");
    _file = file;
}

}  // namespace engine
