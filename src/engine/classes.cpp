#include "engine/classes.hpp"

#include "engine/assets/class.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/video/video_player.hpp"

namespace engine {

void RegisterClasses(ClassRegistry& classes) {
    classes.Add<AudioClip, AudioGroup, AudioMixer, AudioSource, VideoClip, VideoPlayer>();
}

}  // namespace engine
