/*
 * Enters the classes of this library into the registry, after those of the kit it builds on. The
 * lists hold classes that can be created as they are. Shared bases such as `InputHandler` and
 * `SizeModule` are left out, because their pure virtual methods rule out objects of their own.
 */
#include "idle/classes.hpp"

#include "idle/entities/entities_movement.hpp"
#include "idle/entities/gizmo_painters.hpp"
#include "idle/input/input_handlers.hpp"
#include "idle/input/input_system.hpp"
#include "idle/movement/character_controller_movement.hpp"
#include "idle/movement/movement_animation_module.hpp"
#include "idle/player/animation_control.hpp"
#include "idle/player/trask_movement.hpp"
#include "idle/player/trask_rotate_model.hpp"
#include "idle/upgrades/upgrades_controller.hpp"
#include "idle/walker_extras/audio_control.hpp"
#include "idle/walker_extras/camera_distance_raycaster.hpp"
#include "idle/walker_extras/ceiling_detector.hpp"
#include "idle/walker_extras/character_input.hpp"
#include "idle/walker_extras/click_to_move_controller.hpp"
#include "idle/walker_extras/demo_menu.hpp"
#include "idle/walker_extras/gravity_pieces.hpp"
#include "idle/walker_extras/moving_platform.hpp"
#include "idle/walker_extras/smoothing.hpp"
#include "idle/walker_extras/turners.hpp"
#include "kit/classes.hpp"

namespace idle {

void RegisterClasses(ClassRegistry& classes) {
    kit::RegisterClasses(classes);
    // `GizmoPainter` is left out as well: its constructor is protected, so it exists only as part
    // of a derived painter.
    classes.Add<EntitiesMovement, BoxColliderGizmoPainter>();
    classes.Add<Upgrade, UpgradesCollection, UpgradesController>();
    // These three handlers each define `GetInput`, which `InputHandler` and `AxesInputHandler`
    // leave open. The fields of those bases still get described, as each `Describe` names its base
    // through `type.Base`. The keyboard handler and the stick-or-keys handler add no fields and
    // declare no `Describe` of their own.
    classes.Add<InputSystem, KeyboardInputHandler, SimpleJoystickDynamicHandler, StickOrKeysInputHandler>();
    classes.Add<CharacterControllerMovement, MovementAnimationModule>();
    classes.Add<MovementConfiguration, TraskMovement, TraskRotateModel, AnimationControl>();

    // The walker kit.
    classes.Add<Mover, CeilingDetector, SimpleWalkerController, ClickToMoveController, AudioControl>();
    classes.Add<CharacterKeyboardInput, CharacterJoystickInput, CameraMouseInput, CameraJoystickInput>();
    classes.Add<CameraController, ThirdPersonCameraController, CameraDistanceRaycaster>();
    classes.Add<TurnTowardControllerVelocity, TurnTowardCameraDirection, TurnTowardTransformDirection>();
    classes.Add<SmoothPosition, SmoothRotation, MovingPlatform, TriggerArea>();
    classes.Add<GravityTunnel, FlipAtRightAngle, AlignRigidbodyToTarget>();
    classes.Add<DemoMenu, DisableShadows, FPSCounter, MouseCursorLock, RotateObject>();
}

}  // namespace idle
