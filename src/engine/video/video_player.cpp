/*
 * Advances a fractional frame position by game time and has the decoder write the current whole
 * frame into the texture. A new clip drops the decoder, and Prepare builds another and resizes the
 * texture to match.
 */
#include "engine/video/video_player.hpp"

#include "engine/assets/class.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/runtime/application.hpp"
#include "engine/time/time.hpp"
#include "engine/video/video_decoder.hpp"

namespace engine {

void VideoPlayer::Describe(Class<VideoPlayer>& type) {
    type.Field("clip", &VideoPlayer::_clip);
    type.Field("target", &VideoPlayer::_target);
    type.Action("Play", &VideoPlayer::Play);
}

VideoPlayer::VideoPlayer() = default;
// Defined here, where VideoDecoder is complete, because the unique_ptr must be able to delete it.
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetClip(Ref<VideoClip> clip) {
    _clip = clip;
    _decoder.reset();
    _position = 0;
    _playing = false;
}

void VideoPlayer::Prepare() {
    if (!_clip || _decoder) return;
    _decoder = std::make_unique<VideoDecoder>(*_clip);
    _texture.Resize(_clip->size());
    if (_target) _target->sprite = _texture;
}

void VideoPlayer::Play() {
    Prepare();
    if (hasEnded()) _position = 0;
    _playing = isPrepared();
}

void VideoPlayer::StepForward() {
    _playing = false;
    SetFrame(frame() + 1);
}

int VideoPlayer::frame() const {
    // The position can run past the end: with 50 frames, 50.3 still gives frame 49.
    return hasEnded() ? _clip->frameCount() - 1 : static_cast<int>(_position);
}

void VideoPlayer::SetFrame(int frame) {
    _position = _clip ? std::clamp(frame, 0, _clip->frameCount() - 1) : 0;
}

void VideoPlayer::LateTick() {
    if (_playing) {
        _position += Time::deltaTime() * _clip->frameRate();
        _playing = !hasEnded();
        // `_playing` is already false here, so a handler may call Play to loop: it rewinds to 0
        // and playback goes on.
        if (!_playing) onLoopPoint.Invoke(*this);
    }
    if (_decoder && screen().isDrawn) _decoder->Decode(frame(), _texture);
}

}  // namespace engine
