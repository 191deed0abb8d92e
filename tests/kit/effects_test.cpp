/*
 * Drives views, effects, tweens, blinks and flights through short scenes written as text, then
 * checks what is visible, counted or heard at chosen moments. The tests spawn a scene, call a
 * component, let time pass with Wait and compare. Callbacks made by Note leave their text in the
 * shared heard list, so that list shows which callbacks ran and in what order. Waits add up within
 * a test and often end just before or just after a deadline, so changing one shifts the later
 * checks of that test.
 */
#include "engine/audio/audio_source.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderer.hpp"
#include "kit/effects/blinks.hpp"
#include "kit/effects/effect_player.hpp"
#include "kit/effects/effect_pools.hpp"
#include "kit/effects/move_fx.hpp"
#include "kit/effects/tween_effect.hpp"
#include "kit/kit_test.hpp"
#include "kit/views/video_loop.hpp"
#include "kit/views/view_presenter.hpp"

namespace kit {
namespace {

class Views : public KitTest {
protected:
    // The text passes through fmt::format, so doubled braces come out single and just the two {}
    // slots are filled. An empty presenter string leaves ViewPresenter without settings.
    ViewPresenter& SpawnBadge(std::string_view presenter, bool active = true) {
        Spawn(
            fmt::format("{{name: Badge, active: {}, components: {{ViewPresenter: {{{}}}, CanvasGroup: , "
                        "AlphaView: {{_canvasGroup: .}}}}}}",
                        active, presenter));
        return Get<ViewPresenter>("Badge");
    }

    static constexpr std::string_view hidden = "_hideAtStart: true, _hideAtStartHidden: true";
};

TEST_F(Views, StayShownUntilEverySenderHasHiddenThem) {
    auto& badge = SpawnBadge(hidden);
    EXPECT_EQ(AlphaOf("Badge"), 0);
    badge.Show(this, Note("first show"));
    badge.Show(&mouse, Note("second show"));
    // The badge is now held by &mouse alone, so it stays visible. Neither "second show" nor "first
    // hide" is heard: the one found the badge already showing, the other did not hide it.
    badge.Hide(this, Note("first hide"));
    Wait(0.4f);
    EXPECT_EQ(AlphaOf("Badge"), 1);

    badge.Hide(&mouse, Note("cut short"));
    Wait(0.1f);
    // Comes 0.1 s into the fade, before the hide has finished, so "cut short" is dropped for good
    // and does not turn up after the later, complete hide.
    badge.Show(this);
    Wait(0.4f);
    badge.Hide(this, Note("last hide"));
    Wait(0.4f);
    EXPECT_EQ(AlphaOf("Badge"), 0);
    EXPECT_THAT(heard, ElementsAre("first show", "last hide"));
}

TEST_F(Views, ForgetAShowThatWasBlocked) {
    auto& badge = SpawnBadge("");
    badge.showBlocker.Add(this);
    // A show made while a blocker is present is not queued. Removing the blocker therefore brings
    // nothing back, although &mouse never called Hide.
    badge.Show(&mouse);
    badge.Hide(this);
    badge.showBlocker.Remove(this);
    EXPECT_FALSE(badge.showed());
}

TEST_F(Views, WaitBeforeTheyShowButNotBeforeTheyHide) {
    auto& badge = SpawnBadge("_hideAtStart: true, _showDelay: 0.5, _hideDelay: 1");
    Wait(0.4f);
    badge.Show(this);
    // Stops 0.01 s short of the 0.5 s show delay, so alpha must still be 0. The next wait reaches
    // 0.89 s, which leaves 0.39 s for the fade.
    Wait(0.49f);
    EXPECT_EQ(AlphaOf("Badge"), 0);
    Wait(0.4f);
    EXPECT_EQ(AlphaOf("Badge"), 1);

    // The hide delay holds back the callback, not the fade: alpha is 0 after 0.4 s, while "hidden"
    // is heard between 0.4 s and 1.01 s, around the 1 s delay.
    badge.Hide(this, Note("hidden"));
    Wait(0.4f);
    EXPECT_EQ(AlphaOf("Badge"), 0);
    EXPECT_THAT(heard, IsEmpty());
    Wait(0.61f);
    EXPECT_THAT(heard, ElementsAre("hidden"));
}

TEST_F(Views, KeepAShowThatCameBeforeTheyWoke) {
    auto& badge = SpawnBadge(hidden, false);
    // The object is still inactive here, so its start-up has not run. The start-hidden settings
    // applied on activation must not override this earlier show.
    badge.Show(this);
    At("Badge").SetActive(true);
    Wait(0.4f);
    EXPECT_TRUE(badge.showed());
    EXPECT_EQ(AlphaOf("Badge"), 1);
}

TEST_F(Views, OfEveryKindFollowALinkedPresenter) {
    Spawn(R"(
name: Root
children:
  - {name: Main, components: {ViewPresenter: {_linkedViews: [Kinds], _hideAtStart: true, _hideAtStartHidden: true}}}
  - name: Kinds
    components: {ViewPresenter: {_hideAtStart: true, _hideAtStartHidden: true}}
    children:
      - {name: Zoom, components: {ZoomView: {_targetCurrentTransform: true, _duration: 1, _ease: Linear, _useDelay: true, _showDelay: 0.25}}}
      - {name: Wide, components: {ZoomView: {_target: ., _duration: 1, _ease: Linear, _customAxis: true, _startScale: 1, _endScale: [3, 1, 1]}}}
      - {name: Turn, components: {RotateView: {_target: ., _duration: 1, _ease: Linear, _customAxis: true, _endRotation: [0, 80, 0]}}}
      - {name: Solid, components: {BoxCollider: , ColliderView: {_collider: ., _showDelay: 0.75}}}
      - {name: Dust, components: {ParticleSystem: {rate: 20, loop: true}, ParticleView: {_getFromComponent: true}}}
      - {name: Cut, components: {EventCameraView: {_showDelay: 0.25, _hideDelay: 0.5, _triggerOnShow: true}}}
)");
    // Gathers the three on/off states in the order collider, particles, camera event, read afresh
    // at each call.
    const auto switches = [this] {
        return std::array{Get<Collider>("Root/Kinds/Solid").enabled(),
                          Get<ParticleSystem>("Root/Kinds/Dust").isEmitting(), IsActive("Root/Kinds/Cut")};
    };
    EXPECT_THAT(switches(), ElementsAre(false, false, false));

    Get<ViewPresenter>("Root/Main").Show(this);
    // At 0.5 s Zoom has run 0.25 s of its 1 s after its delay, giving 0.25. Wide is halfway from 1
    // to 3, giving 2, and Turn is halfway to 80 degrees, giving 40. Solid still waits for 0.75 s.
    Wait(0.5f);
    EXPECT_THAT(ScaleOf("Root/Kinds/Zoom"), IsNear(Vec3(0.25f)));
    EXPECT_THAT(ScaleOf("Root/Kinds/Wide"), IsAt(2, 1, 1));
    EXPECT_THAT(AnglesOf("Root/Kinds/Turn"), IsNear({0, 40, 0}, 0.1f));
    EXPECT_THAT(switches(), ElementsAre(false, true, true));
    // At 1.5 s the collider is on. Cut is off again without any Hide: it came on at 0.25 s and its
    // 0.5 s hide delay ended at about 0.75 s.
    Wait(1);
    EXPECT_THAT(switches(), ElementsAre(true, true, false));

    Get<ViewPresenter>("Root/Main").Hide(this);
    Wait(1.1f);
    EXPECT_THAT(ScaleOf("Root/Kinds/Zoom"), IsAt(0, 0, 0));
    EXPECT_THAT(ScaleOf("Root/Kinds/Wide"), IsAt(1, 1, 1));
    EXPECT_THAT(switches(), ElementsAre(false, false, false));
}

TEST_F(Views, InASequenceStartOneAfterAnother) {
    Spawn(R"(
name: Row
components: {SequenceViewPresenter: {_hideAtStart: true, _hideAtStartHidden: true}}
children:
  - {name: A, components: {CanvasGroup: , AlphaView: {_canvasGroup: .}, ViewDelay: {_showDelay: 0.2}}}
  - {name: B, components: {CanvasGroup: , AlphaView: {_canvasGroup: .}, ViewDelay: {_showDelay: 0.2}}}
)");
    Get<ViewPresenter>("Row").Show(this, Note("started all"));
    // The delays add up along the row: A starts at 0.2 s and B at 0.4 s. At 0.35 s A is fading in
    // and B is untouched; at 0.45 s B has just begun.
    Wait(0.35f);
    EXPECT_GT(AlphaOf("Row/A"), 0);
    EXPECT_EQ(AlphaOf("Row/B"), 0);
    Wait(0.1f);
    // The callback of a sequence marks the start of its last view, not the end of the fades: B is
    // still below half alpha when it is heard.
    EXPECT_THAT(heard, ElementsAre("started all"));
    EXPECT_LT(AlphaOf("Row/B"), 0.5f);
}

TEST_F(Views, LoopAVideoWhileEnabled) {
    Spawn("{name: Film, components: {VideoPlayer: {clip: ramp.ogv}, VideoLoop: }}");
    auto& player = Get<VideoPlayer>("Film");
    EXPECT_TRUE(player.isPrepared());
    player.Play();
    Run(10, 0.1f);
    EXPECT_TRUE(player.isPlaying());
    // Disabling VideoLoop leaves the player component itself enabled; what ends is the repeating,
    // so the player is no longer playing after the second run.
    Get<VideoLoop>("Film").SetEnabled(false);
    Run(10, 0.1f);
    EXPECT_FALSE(player.isPlaying());
}

// Counts the calls it receives and never reports itself completed. Completion is signalled by
// hand, by dispatching onComplete from a test.
class Tally : public Component, public IEffect, public ICompletable {
public:
    void Play() override { ++plays; }
    void Stop() override { ++stops; }
    bool completed() const override { return false; }

    int plays = 0;
    int stops = 0;
};

class Effects : public KitTest {
protected:
    // Registration must come before any Spawn whose scene text names Tally, so it sits in the
    // fixture's constructor.
    Effects() { Register<Tally>(); }

    int PlaysOf(std::string_view path) { return Get<Tally>(path).plays; }
    // Looks at the direct children of the object at path, not at deeper descendants.
    int ActiveIn(std::string_view path) {
        return static_cast<int>(std::ranges::count_if(At(path).children(), &SceneObject::isSwitchedOn));
    }
};

TEST_F(Effects, ArePlayedByEveryPlayerThatReachesThem) {
    Spawn(R"(
name: Root
children:
  - name: Outer
    components: {EffectPlayer: {_effectContainers: [Far]}}
    children:
      - {name: Asleep, active: false, components: {Tally: }}
      - {name: Inner, components: {EffectPlayer: , Tally: }}
  - {name: Far, components: {Tally: , CompleteEffectPlayer: {_effects: Outer}}}
)");
    // Far's completion makes its CompleteEffectPlayer play Outer. Outer reaches the inactive
    // Asleep, the Tally on Inner and, through _effectContainers, Far. Inner's count is 2 because
    // Outer also plays Inner's own EffectPlayer, which plays the same Tally again.
    Get<Tally>("Root/Far").onComplete.Dispatch();
    EXPECT_EQ(PlaysOf("Root/Outer/Asleep"), 1);
    EXPECT_EQ(PlaysOf("Root/Outer/Inner"), 2);
    EXPECT_EQ(PlaysOf("Root/Far"), 1);
    Get<EffectPlayer>("Root/Outer").Stop();
    EXPECT_EQ(Get<Tally>("Root/Far").stops, 1);
}

TEST_F(Effects, RestartTheirDelayAtEachPlayAndDropItAtAStop) {
    Spawn(
        "{name: Late, components: {EffectPlayer: {_playerOnEnable: true, _delay: true, _delayDuration: 0.5}, "
        "Tally: }}");
    auto& player = Get<EffectPlayer>("Late");
    Wait(0.2f);
    // The play on enabling would have fired at 0.5 s. This call restarts the delay, moving it to
    // 0.7 s, so nothing has played at 0.65 s and one play has happened by 0.75 s.
    player.Play();
    Wait(0.45f);
    EXPECT_EQ(PlaysOf("Late"), 0);
    Wait(0.1f);
    player.Play();
    // Cancels the play requested just before it. The count stays at 1 although the following wait
    // is twice the delay.
    player.Stop();
    Wait(1);
    EXPECT_EQ(PlaysOf("Late"), 1);
}

TEST_F(Effects, AreHeardOnEnablingWhereverTheirSourceStands) {
    // The audio source is listed after the component that plays it, in A and B alike, so playing
    // on enable must work even when the source comes later on the object.
    Spawn("{name: A, components: {OnEnablePlayAudio: , AudioSource: {clip: beep.ogg}}}");
    Spawn(
        "{name: B, components: {EffectPlayer: {_playerOnEnable: true}, SoundEffect: , AudioSource: {clip: "
        "drone.ogg}}}");
    EXPECT_TRUE(Get<AudioSource>("A").isPlaying());
    EXPECT_TRUE(Get<AudioSource>("B").isPlaying());
}

TEST_F(Effects, SelectOneObjectOrNoneEquallyOften) {
    Spawn(
        "{name: Hats, components: {SelectObjectEffect: {_objects: [A, B, C]}}, children: [name: A, name: B, "
        "name: C]}");
    std::array<int, 4> counts{};
    for (int draw = 0; draw < 2000; ++draw) {
        Get<IPlayEffect>("Hats").Play();
        // Also guards the index below. With at most one hat active the sum is 0 for none, 1 for A,
        // 2 for B or 3 for C; B and C together would give 5, past the end of counts. ASSERT leaves
        // the test at once on failure.
        ASSERT_LE(ActiveIn("Hats"), 1);
        ++counts[IsActive("Hats/A") + 2 * IsActive("Hats/B") + 3 * IsActive("Hats/C")];
    }
    // Four equally likely outcomes over 2000 draws give 500 each, with a standard deviation near
    // 19. The limits lie 70 away, which leaves room for chance but catches a skewed choice.
    EXPECT_THAT(counts, testing::Each(testing::AllOf(testing::Gt(430), testing::Lt(570))));
}

TEST_F(Effects, TintEveryParticleSystemAndLastAsLongAsTheLongest) {
    Spawn(R"(
name: Splash
components: {ParticleSystem: {duration: 1}, ColoredParticleEffect: }
children: [{name: Drops, components: {ParticleSystem: {duration: 2}}}]
)");
    auto& splash = Get<ColoredParticleEffect>("Splash");
    splash.Play(Colors::red);
    EXPECT_EQ(Get<ParticleSystem>("Splash/Drops").startColor(), Colors::red);
    EXPECT_TRUE(splash.particle().isEmitting());
    // The longest system decides: the root lasts 1 and the child Drops lasts 2.
    EXPECT_EQ(splash.duration(), 2);
}

TEST_F(Effects, ComeFromPoolsThatGrowAndTakeThemBack) {
    OpenPlayground();
    // Ten plays without any wait between them keep ten objects of each pool in use at once, so
    // none can be reused.
    for (int i = 0; i < 10; ++i) {
        Modules::Get<SmokeParticle>()->Play({3, 0, 0});
        Modules::Get<PopSound>()->Play();
    }
    EXPECT_THAT(PlaceOf("Smoke/Puff"), IsAt(3, 1, 0));

    // A pop stays out for one and a half times its clip's length. The two waits check 0.02 s
    // before and 0.02 s after that moment.
    const float soundTime = 1.5f * Get<AudioSource>("Pops/Pop").clip->length();
    Wait(soundTime - 0.02f);
    EXPECT_EQ(ActiveIn("Pops"), 10);
    Wait(0.04f);
    EXPECT_EQ(ActiveIn("Pops"), 0);

    // Subtracting soundTime cancels the earlier waits, which brings the total to 1.97 s, with
    // every puff still active. One puff is then destroyed while in use, and the pool must still
    // take back the others by 2.07 s.
    Wait(1.95f - soundTime);
    EXPECT_EQ(ActiveIn("Smoke"), 10);
    Destroy(At("Smoke/Puff"));
    Wait(0.1f);
    EXPECT_EQ(ActiveIn("Smoke"), 0);
}

class TweenEffects : public KitTest {
protected:
    // Builds a 0.5 s tween repeated twice, 1 s in all, and logs both endings. The default empty
    // target ties the effect to no object.
    std::shared_ptr<TweenEffect> Start(const Ref<Transform>& target = {}) {
        auto effect = TweenEffect::Start(tween::Value(0.0f, 1.0f, 0.5f, {}).Repeat(2), target);
        effect->onComplete.On(Note("complete"));
        effect->onKill.On(Note("kill"));
        return effect;
    }
};

TEST_F(TweenEffects, ReportProgressOverAllLoopsAndNeedNoOwner) {
    float progress = 0;
    // The returned shared_ptr dies at the end of this statement, so the test owns nothing. That
    // lock() still succeeds, and that the pointer expires after completion, shows the running
    // effect keeps itself alive exactly until it ends.
    const std::weak_ptr effect = Start();
    effect.lock()->onTimeProgress.On([&](TimeProgressData data) { progress = data.progress(); });
    Wait(0.75f);
    // At 0.75 s the second loop is half done, yet progress is 0.75 because it is measured over the
    // full 1 s.
    EXPECT_NEAR(progress, 0.75f, 0.001f);
    Wait(0.3f);
    EXPECT_EQ(progress, 1);
    EXPECT_THAT(heard, ElementsAre("complete"));
    EXPECT_TRUE(effect.expired());
}

TEST_F(TweenEffects, CountAKillAsCompletionOnlyWhenAsked) {
    const auto asked = Start();
    // Captures a raw pointer: a shared_ptr stored in the effect's own callback would form a cycle
    // and keep it alive. Completion is reported while the effect still runs, so "running" is
    // logged, and calling Kill from inside the callback must not cause a second "complete" or
    // "kill".
    asked->onComplete.On([&, effect = asked.get()] {
        heard.push_back(effect->finished() || !effect->tween.isActive() ? "ended" : "running");
        effect->Kill();
    });
    asked->CompleteOnKill(true).Stop();
    EXPECT_THAT(TakeHeard(), ElementsAre("complete", "running", "kill"));
    EXPECT_TRUE(asked->finished());
    EXPECT_FALSE(asked->tween.isActive());

    const auto effect = Start(Spawn("name: Target").transform());
    // Destroying the target ends the effect without completion. Even after 2 s, twice the tween's
    // length, and an explicit Kill, a single "kill" is heard.
    Destroy(At("Target"));
    Wait(2);
    effect->Kill();
    EXPECT_THAT(TakeHeard(), ElementsAre("kill"));
    // Asking for completion after the kill delivers it at once, and repeating the request does not
    // deliver it twice.
    effect->CompleteOnKill(true).CompleteOnKill(true);
    EXPECT_THAT(TakeHeard(), ElementsAre("complete"));
    EXPECT_TRUE(TweenEffect::empty()->completed());
}

using Blinks = KitTest;

TEST_F(Blinks, FlashEachEnabledRendererToWhiteAndBack) {
    Spawn(R"(
name: Robot
components: {EmissionBlinker: {_renderersParent: .}}
children:
  - {name: Body, components: {MeshRenderer: {mesh: {box: 1}, material: {emission: "#ff0000"}}}}
  - {name: Spare, components: {MeshRenderer: {mesh: {box: 1}, enabled: false}}}
)");
    auto& blinker = Get<EmissionBlinker>("Robot");
    auto& body = Get<MeshRenderer>("Robot/Body");
    const auto glow = [&] { return body.material()->GetColor("_EmissionColor"); };
    // Spare's renderer is disabled, so Body alone gets a model.
    EXPECT_EQ(blinker.models().size(), 1u);

    blinker.ApplyBlink();
    Wait(0.1f);
    // Green measures the blink, since it is 0 in red and 1 in white. The shared material stays
    // red, so the flash is applied to the renderer's own material.
    EXPECT_NEAR(glow().g, 1, 0.01f);
    EXPECT_EQ(body.sharedMaterials()[0]->GetColor("_EmissionColor"), Colors::red);
    blinker.ApplyBlink();
    Wait(0.05f);
    EXPECT_NEAR(glow().g, 0.75f, 0.01f);
    Wait(0.16f);
    EXPECT_EQ(glow(), Colors::red);

    blinker.ApplyBlink();
    Wait(0.05f);
    // Resetting must stop the blink as well as restore the colour: 0.05 s later the glow would
    // otherwise have moved away from red again.
    blinker.ResetModels();
    Wait(0.05f);
    EXPECT_EQ(glow(), Colors::red);
}

TEST_F(Blinks, EndWithTheLabelTheyColour) {
    auto& label = Spawn("components: {Text: }");
    TextBlinkModel model(label.FindOwn<Text>(), Colors::black, Colors::white);
    const Tween blink = model.ApplyBlink();
    EXPECT_FLOAT_EQ(blink.duration(), 0.375f);
    Wait(0.15f);
    EXPECT_NEAR(model.text->color.r, 1, 0.01f);
    // Only 0.2 s of the 0.375 s blink has passed at the final check, so it is the label's
    // destruction that ends the tween, not its running out.
    Destroy(label);
    Wait(0.05f);
    EXPECT_FALSE(blink.isActive());
}

class Flights : public KitTest {
protected:
    Flights() {
        Spawn(R"(
name: Fx
components:
  MoveFx: {_duration: 1, _slideCurve: {0: 0, 1: 1, linear: true}, _yCurve: [0, 1, 0],
           _yDecreaseCurve: [1, 0.5], _xOffset: 1, _yOffset: 4, _rotate: true}
children: [{name: Parcel}, {name: Shelf, position: [0, 0, 10], rotation: [0, 90, 0]}]
)");
        parcel = At("Fx/Parcel").transform();
        shelf = At("Fx/Shelf").transform();
    }

    // The offset {0, 0, 2} is in the shelf's space. The shelf is turned 90 degrees about y, so it
    // becomes {2, 0, 0} in the world and the first destination is (2, 0, 10).
    std::shared_ptr<MoveTween> Fly(bool changeParent) {
        return Get<MoveFx>("Fx").Move(parcel, shelf, {0, 0, 2}, changeParent, 1, true);
    }

    Ref<Transform> parcel;
    Ref<Transform> shelf;
};

TEST_F(Flights, ArcToAMovingDestinationAndLandInIt) {
    Fly(true)->OnComplete(Note("landed"));
    Wait(0.5f);
    // Halfway, x is 1 along the path plus the x offset of 1, y is the offset 4 scaled by 0.5, and
    // z is 5. The rotation is half of the shelf's 90 degrees.
    EXPECT_THAT(parcel->position(), IsAt(2, 2, 5));
    EXPECT_THAT(parcel->worldAngles(), IsNear({0, 45, 0}, 0.1f));
    // The destination is followed during the flight: the parcel lands at the shelf's new place
    // plus the same turned offset, (2, 5, 0).
    shelf->SetPosition({0, 5, 0});
    Wait(0.51f);
    EXPECT_THAT(parcel->position(), IsAt(2, 5, 0));
    EXPECT_EQ(parcel->parent().get(), shelf.get());
    EXPECT_THAT(heard, ElementsAre("landed"));
}

TEST_F(Flights, GoStraightWithoutOffsetsAndCompleteWithoutTheirTarget) {
    Fly(true)->DisableOffsets().OnComplete(Note("landed"));
    Wait(0.5f);
    EXPECT_THAT(parcel->position(), IsAt(1, 0, 5));
    // The parcel disappears in mid-flight, but the flight still runs its full second and reports
    // "landed", so code waiting for the landing is not left hanging.
    Destroy(parcel->sceneObject());
    Wait(0.51f);
    EXPECT_THAT(heard, ElementsAre("landed"));
}

}  // namespace
}  // namespace kit
