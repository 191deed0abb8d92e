/*
 * Passes the engine's built-in types to the registry as template arguments, grouped by area:
 * physics, rendering, sound and video, animation and effects, then UI. Nothing is kept here; the
 * result lives in the registry that the caller hands in. The includes above exist to supply these
 * types.
 */
#include "engine/classes.hpp"

#include "engine/animation/animator.hpp"
#include "engine/assets/class.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/tween/tween_starter.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/joystick.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/video/video_player.hpp"

namespace engine {

void RegisterClasses(ClassRegistry& classes) {
    classes.Add<BoxCollider, SphereCollider, CapsuleCollider, CharacterController, RigidBody>();
    classes.Add<Camera, Light, MeshRenderer, SpriteRenderer, TrailRenderer, RenderTexture>();
    // `AudioGroup` and `AudioMixer` come in through `audio_source.hpp`, so that include serves
    // more than `AudioSource`. A new field on `AudioSource` belongs in its `Describe`, not here.
    classes.Add<AudioClip, AudioGroup, AudioMixer, AudioSource, VideoClip, VideoPlayer>();
    classes.Add<TweenStarter, AnimationClip, AnimationGraph, Animator, ParticleSystem>();
    classes.Add<RectTransform, Canvas, CanvasGroup, Mask, HorizontalLayout, VerticalLayout>();
    classes.Add<Image, ShapeImage, CutOut, Text, Button, Slider, ScrollView, Joystick>();
}

}  // namespace engine
