#pragma once

#include <memory>

#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/event.hpp"
#include "engine/video/video_clip.hpp"

namespace engine {

class SpriteRenderer;
class VideoDecoder;

/// Plays a clip into its texture, in game time and while enabled. Only frames that get drawn are decoded.
class VideoPlayer : public Component {
public:
    static void Describe(Class<VideoPlayer>& type);

    VideoPlayer();
    ~VideoPlayer() override;

    /// Stops, rewinds, and needs preparing again.
    void SetClip(Ref<VideoClip> clip);

    /// Without a clip it is never prepared.
    void Prepare();
    bool isPrepared() const { return _decoder != nullptr; }

    /// Prepares if need be. After the end, starts over.
    void Play();
    bool isPlaying() const { return _playing; }
    /// Pauses on the next frame.
    void StepForward();

    int frame() const;
    void SetFrame(int frame);

    /// Once prepared, it has the clip's size and is the sprite of the `target`, if there is one.
    Texture& texture() { return _texture; }

    /// The clip has ended. The player has stopped on the last frame.
    Event<VideoPlayer&> onLoopPoint;

protected:
    void LateTick() override;

private:
    bool hasEnded() const { return _clip && _position >= _clip->frameCount(); }

    Ref<VideoClip> _clip;
    Ref<SpriteRenderer> _target;
    std::unique_ptr<VideoDecoder> _decoder;
    Texture _texture;
    double _position = 0;  ///< in frames
    bool _playing = false;
};

}  // namespace engine
