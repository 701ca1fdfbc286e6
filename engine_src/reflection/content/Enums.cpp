// The enums, the last stretch of the registration: each with its values in
// declaration order (the database stores them reversed).
#include "reflection/Registration.h"
#include "reflection/content/Content.h"

namespace rtti::content {
namespace {

using reg::EnumRow;

// Hands the reflection database the value and name lists of the engine's enums. Each constexpr
// table holds one enum as number and name pairs, kEnums joins each table to the qualified type
// name it is registered under, and RegisterEnums passes that list on in one call. The numbers are
// literals, so nothing here checks them against the C++ enums: a changed enumerator must be
// changed by hand in its table too. A table without a row in kEnums never reaches the database. In
// this first table COMPONENT_NUM is 148 because the values 0 to 147 precede it, and INVALID
// follows at 149.
constexpr EnumPair kComponentType[] = {
    {0, "ScriptComponent"}, {1, "Sprite"}, {2, "Transform"}, {3, "RigidBody"}, {4, "Collider"},
    {5, "SpriteAnimation"}, {6, "ParticleSystemData"}, {7, "ParticleEmitter"}, {8, "LightComponent"},
    {9, "PlayerController"}, {10, "Bullet"}, {11, "AudioEmitter"}, {12, "AudioListener"}, {13, "BirdHead"},
    {14, "BirdNode"}, {15, "JackHead"}, {16, "UI_Manager"}, {17, "UI_CanvasLogic"}, {18, "UI_ButtonLogic"},
    {19, "TabManager"}, {20, "TabCanvas"}, {21, "SliderHandleManager"}, {22, "SliderFillManager"},
    {23, "CheckButtonManager"}, {24, "CanvasSwitchButton"}, {25, "CanvasSwitchAnimation"}, {26, "ButtonHighlight"},
    {27, "BindingInput"}, {28, "TabHighlight"}, {29, "Camera"}, {30, "CameraController"}, {31, "CameraTrigger"},
    {32, "Feedback"}, {33, "TestComponent"}, {34, "CheckMarkShow"}, {35, "Skeleton"},
    {36, "PlayerSkeletonController"}, {37, "MainMenuSkeletonController"}, {38, "TestSkeletonController"},
    {39, "SpriteText"}, {40, "ConfirmDestroyManager"}, {41, "SaveOptions"}, {42, "ConfirmDestroyResponse"},
    {43, "Parallax"}, {44, "ConstantRotation"}, {45, "Spider"}, {46, "HealthBuddies"}, {47, "Shooter"},
    {48, "Book"}, {49, "UI_SoundManager"}, {50, "PauseManager"}, {51, "QuitGameButton"}, {52, "CreditsManager"},
    {53, "FlickeringSprite"}, {54, "HazardCollider"}, {55, "HazardSprite"}, {56, "Checkpoint"}, {57, "GodRay"},
    {58, "FadeInEffect"}, {59, "FadeOutEffect"}, {60, "UnpauseButton"}, {61, "Fracturing"}, {62, "Construction"},
    {63, "MoveObject"}, {64, "MovingPlatform"}, {65, "Latch"}, {66, "CheatsController"}, {67, "WallDestruction"},
    {68, "FracturingTrigger"}, {69, "ApplyFracturedVelocity"}, {70, "ConstructionTrigger"}, {71, "FractureOnStart"},
    {72, "SpaceSwitchButton"}, {73, "AbilityPickUp"}, {74, "MakeOwnerGhost"}, {75, "LockDebrie"},
    {76, "FractureOnCollide"}, {77, "ParentOnInit"}, {78, "BossSpawner"}, {79, "ForceLoadLevel"},
    {80, "SkipSplash"}, {81, "MainMenuCreator"}, {82, "PlayerSpawner"}, {83, "TextPopUp"}, {84, "MakeSureNotGhost"},
    {85, "MakeStaticCollide"}, {86, "SetCollisionGroup"}, {87, "TextPopUpTrigger"}, {88, "TypingText"},
    {89, "BossMoveTrigger"}, {90, "HideMouse"}, {91, "VisualEffect"}, {92, "Tag"}, {93, "PlayerWeapon"},
    {94, "Explosion"}, {95, "Bomb"}, {96, "AmmoPickUp"}, {97, "Roller"}, {98, "Tank"}, {99, "Airplane"},
    {100, "WeakSpot"}, {101, "ElevatorTrigger"}, {102, "ElevatorBody"}, {103, "LevelMusic"},
    {104, "SoundScapeManager"}, {105, "SoundScapeTrigger"}, {106, "HealthBuddyHive"}, {107, "ArrowButtonLogic"},
    {108, "ControllerBindDisplay"}, {109, "BreakableObject"}, {110, "FractureDebrie"}, {111, "ShadowNode"},
    {112, "ShadowMover"}, {113, "ShadowTrigger"}, {114, "EnvironmentTrigger"}, {115, "EnvironmentSprite"},
    {116, "SewerWaterWheel"}, {117, "SewerPiston"}, {118, "EnemyHealth"}, {119, "HudTextManager"},
    {120, "DSPField"}, {121, "AudioCueTrigger"}, {122, "AudioScatter"}, {123, "MusicControl"},
    {124, "AirplaneSingle"}, {125, "BossDeath"}, {126, "Jumper"}, {127, "ControllerRumble"}, {128, "GrappleSwitch"},
    {129, "SwitchDoor"}, {130, "PistonImpact"}, {131, "LaserBeam"}, {132, "DeathChain"},
    {133, "LevelSwitchTrigger"}, {134, "Turrent"}, {135, "DashRedirect"}, {136, "ForceWalkTrigger"},
    {137, "FlyTowardTarget"}, {138, "GenericWeakPoint"}, {139, "NodeTrail"}, {140, "HoldCollisionInfo"},
    {141, "BirdSwarm"}, {142, "TitleManager"}, {143, "FractureFromBoss"}, {144, "LightFlicker"},
    {145, "KillAfterTime"}, {146, "BossReconstructSafe"}, {147, "SwitchMenuPicWithGamepad"}, {148, "COMPONENT_NUM"},
    {149, "INVALID"},
};

// ENUM_EVENT_NUM equals the number of events before it: 0 to 57 make 58. An event added just in
// front of it takes 58 and moves the count to 59, while one added in the middle also renumbers
// each row after it.
constexpr EnumPair kEventType[] = {
    {0, "LogicUpdateEvent"}, {1, "CollisionEvent"}, {2, "CameraTriggerEvent"}, {3, "InitializeComponentEvent"},
    {4, "TestEvent"}, {5, "ScriptEvent"}, {6, "KeyPressedEvent"}, {7, "KeyRepeatedEvent"}, {8, "KeyReleasedEvent"},
    {9, "ButtonEnterEvent"}, {10, "ButtonExitEvent"}, {11, "ButtonSwitchEvent"}, {12, "CanvasEnterEvent"},
    {13, "CanvasExitEvent"}, {14, "ButtonInitializationEvent"}, {15, "CanvasInitializationEvent"},
    {16, "UI_ButtonClickedEvent"}, {17, "CanvasLeaveAnimateEvent"}, {18, "CanvasEnterAnimateEvent"},
    {19, "TabEnterEvent"}, {20, "TabLeaveEvent"}, {21, "TabInitializationEvent"}, {22, "SliderFillChangeEvent"},
    {23, "CheckmarkEvent"}, {24, "TabHighlightMoveEvent"}, {25, "ChildAddedEvent"}, {26, "KillYourselfEvent"},
    {27, "ConfirmDestroyEvent"}, {28, "ConfirmDestroyResponseEvent"}, {29, "PickUpEvent"},
    {30, "TabHighlightHideOrShowEvent"}, {31, "PostBindingDisplayEvent"}, {32, "UISoundEvent"},
    {33, "ToggleInputEvent"}, {34, "HazardCollisionEvent"}, {35, "CheckpointCollisionEvent"},
    {36, "PostDestructionEvent"}, {37, "UnpauseEvent"}, {38, "FractureObjectEvent"}, {39, "ConstructObjectEvent"},
    {40, "CanvasLeaveAnimationOver"}, {41, "OpenOrCloseElevator"}, {42, "ElevatorActivateEvent"},
    {43, "ElevatorMoveEvent"}, {44, "EditorUpdateEvent"}, {45, "GotHitEvent"}, {46, "SoundScapeTriggerEvent"},
    {47, "ControllerChangedEvent"}, {48, "ShadowNodePassEvent"}, {49, "EnvironmentTriggerEvent"},
    {50, "HudPopUpEvent"}, {51, "PlayerSpawnedEvent"}, {52, "SwitchChangeEvent"}, {53, "HoldCollisionInfoEvent"},
    {54, "BossDeadEvent"}, {55, "WindowClosedEvent"}, {56, "KillBossOnCheatsEvent"},
    {57, "BossReconstructOverEvent"}, {58, "ENUM_EVENT_NUM"},
};

// NOELEMENTS is 7 because seven types, 0 to 6, come before it, so it has to stay last and grow
// with the list.
constexpr EnumPair kRenderType[] = {
    {0, "TEXTURE"}, {1, "COLOR"}, {2, "WIREFRAME"}, {3, "DEBUGBOX"}, {4, "DEBUGLINE"}, {5, "DEBUGPOINT"},
    {6, "DEBUGELLIPSE"}, {7, "NOELEMENTS"},
};

// No count closes this table, so the highest value, 4, is itself a blend type. A zero-initialised
// value reads as NORMAL.
constexpr EnumPair kBlendType[] = {
    {0, "NORMAL"}, {1, "ADDITIVE"}, {2, "SUBTRACTIVE"}, {3, "MULTIPLY"}, {4, "SILVER"},
};

// A single enumerator still goes in as an array, so its row in kEnums has the same form as that of
// the longer enums.
constexpr EnumPair kLightType[] = {
    {0, "Point"},
};

// Not interchangeable with QX::Difficulty, although both grade difficulty: the value 2 is RED here
// and NORMAL there.
constexpr EnumPair kEnemyDifficulty[] = {
    {0, "GREEN"}, {1, "YELLOW"}, {2, "RED"}, {3, "BLACK"},
};

// Tables starting with ktnt_ are registered under QX::tnt::. EITHER is a value of its own and not
// a bitwise mix of the other two: 0 | 1 gives 1, which is BASED_ON_TRIGGER and not EITHER.
constexpr EnumPair ktnt_TriggerType[] = {
    {0, "BASED_ON_DISTANCE"}, {1, "BASED_ON_TRIGGER"}, {2, "EITHER"},
};

// These are plain sequence numbers and not bit flags. X_AXIS is 0, so a bitwise test can never
// find it, and BOTH_AXES (2) shares no bit with Y_AXIS (1); code has to compare for equality.
constexpr EnumPair ktnt_Axis[] = {
    {0, "X_AXIS"}, {1, "Y_AXIS"}, {2, "BOTH_AXES"},
};

// A different enum from QX::Direction, with a different order. LEFT is 0 here but 2 there, and UP
// is 2 here but 0 there, so a number taken from one and read through the other turns left into up.
constexpr EnumPair ktnt_Direction[] = {
    {0, "LEFT"}, {1, "RIGHT"}, {2, "UP"}, {3, "DOWN"}, {4, "NEGATIVE"}, {5, "POSITIVE"}, {6, "FORWARD"},
    {7, "BACKWARD"},
};

constexpr EnumPair ktnt_CollisionGroup[] = {
    {0, "LAYER_DEFAULT"}, {1, "LAYER_GHOST"},
};

// NO_CANVAS holds 0, so a zero-initialised id names no canvas. MAINMENU is 1 here but 3 in
// QX::Switch_SpaceType, so the numbers can't be passed between the two.
constexpr EnumPair kCanvasID[] = {
    {0, "NO_CANVAS"}, {1, "MAINMENU"}, {2, "OPTIONS"}, {3, "PLAY"}, {4, "COD"}, {5, "CREDITS"}, {6, "PAUSE"},
    {7, "HOWTOPLAY"},
};

// Zero means that no answer has been given, which differs from the answer NO (2). Treating the
// value as a bool would therefore count NO as true.
constexpr EnumPair kCODResponse[] = {
    {0, "NO_RESPONSE"}, {1, "YES"}, {2, "NO"},
};

// A zero-initialised value reads as BUTTON_ENTER. NO_OPERATION sits at 3, so it has to be set
// explicitly.
constexpr EnumPair kUI_SoundType[] = {
    {0, "BUTTON_ENTER"}, {1, "BUTTON_CLICK"}, {2, "TAB_SWITCH"}, {3, "NO_OPERATION"}, {4, "CODOPEN"}, {5, "CODYES"},
};

constexpr EnumPair kArrowButtonType[] = {
    {0, "VOLUME"}, {1, "CONTROLLER"}, {2, "DIFFICULTY"}, {3, "RESOLUTION"},
};

// Show and hide entries share one enum, but their order follows no fixed rule: LOADING (15) comes
// before HIDE_LOADING (16), while HIDE_BLACK_SCREEN (17) comes before BLACK_SCREEN (18). The hide
// value can't be had by adding one to the show value.
constexpr EnumPair kHudPopUpType[] = {
    {0, "MARLOW"}, {1, "HIDETEXT"}, {2, "HIDESPRITE"}, {3, "TEXT_MOVE"}, {4, "TEXT_GRAPPLE"},
    {5, "TEXT_WEAPON_HOLD"}, {6, "TEXT_WEAPON_QUICK"}, {7, "TEXT_DASH"}, {8, "LEVEL_ASYLUM"}, {9, "LEVEL_SEWERS"},
    {10, "LEVEL_FOREST"}, {11, "BOSS_JACK"}, {12, "BOSS_CROW"}, {13, "BOSS_PLANES"}, {14, "BOSS_DEFEATED"},
    {15, "LOADING"}, {16, "HIDE_LOADING"}, {17, "HIDE_BLACK_SCREEN"}, {18, "BLACK_SCREEN"}, {19, "CHEATS"},
    {20, "HIDE_CHEATS"}, {21, "HIDE_EVERYTHING"},
};

// Each data type takes two neighbouring values, the even one static and the odd one non-static:
// StaticVec3 is 2 and NonStaticVec3 is 3. Eight such pairs fill 0 to 15, which makes VBO_TYPE_NUM
// 16. A new type needs both rows, in this order and before the count, to keep the pattern.
constexpr EnumPair kVBOType[] = {
    {0, "StaticVec2"}, {1, "NonStaticVec2"}, {2, "StaticVec3"}, {3, "NonStaticVec3"}, {4, "StaticVec4"},
    {5, "NonStaticVec4"}, {6, "Static2x2MatArray"}, {7, "NonStatic2x2MatArray"}, {8, "StaticInt"},
    {9, "NonStaticInt"}, {10, "StaticFloat"}, {11, "NonStaticFloat"}, {12, "Static3x3MatArray"},
    {13, "NonStatic3x3MatArray"}, {14, "Static4x4MatArray"}, {15, "NonStatic4x4MatArray"}, {16, "VBO_TYPE_NUM"},
};

// Unknown is the last value, 10, and not 0, so a zero-initialised type reads as Int. The matrices
// run from large to small here, Mat4x4 at 7 down to Mat2x2 at 9, the reverse of their order in
// kVBOType.
constexpr EnumPair kUniformType[] = {
    {0, "Int"}, {1, "UInt"}, {2, "Bool"}, {3, "Float"}, {4, "Vec2"}, {5, "Vec3"}, {6, "Vec4"}, {7, "Mat4x4"},
    {8, "Mat3x3"}, {9, "Mat2x2"}, {10, "Unknown"},
};

constexpr EnumPair kEBOUsageType[] = {
    {0, "Static"}, {1, "Dynamic"}, {2, "Stream"},
};

// STATE_NUM is 9 because the states 0 to 8 precede it, and INVALID comes after it at 10, the same
// ending as in kComponentType. A range check against STATE_NUM thus rejects both closing values,
// while one against INVALID would let STATE_NUM through.
constexpr EnumPair kAutoplayStateMachine_State_ID[] = {
    {0, "Idle"}, {1, "Jumping"}, {2, "RunningRight"}, {3, "RunningLeft"}, {4, "Grappling"}, {5, "DashingRight"},
    {6, "DashingLeft"}, {7, "SpazzingOut"}, {8, "BeingAwesome"}, {9, "STATE_NUM"}, {10, "INVALID"},
};

constexpr EnumPair kSettingsType[] = {
    {0, "GENERAL"}, {1, "SOUND"}, {2, "GAMEPAD"}, {3, "KEYBOARD"},
};

// The numbers are not positions in the list. The first three carry the rate that their name spells
// out, such as 30 for THIRTY, and the gaps mean that the value can't index an array. Zero matches
// no row, so a zero-initialised value has no name.
constexpr EnumPair kRefreshRate[] = {
    {30, "THIRTY"}, {60, "SIXTY"}, {90, "NINETY"}, {1000000, "FREE"},
};

// By its names the scale runs from hardest to easiest, so a larger number is an easier game:
// EXTREME is 0 and EASY is 3. Comparisons read the other way round from what one might expect, and
// a zero-initialised value means EXTREME. NUM is the count, 4.
constexpr EnumPair kDifficulty[] = {
    {0, "EXTREME"}, {1, "HARD"}, {2, "NORMAL"}, {3, "EASY"}, {4, "NUM"},
};

// The leading underscore is there because a C++ identifier can't begin with a digit. Width and
// height appear only in the name; the value is just a position, such as 6 for _1920x1080. Rows
// rise by width and, where widths tie, by height: _1600x900 is 4 and _1600x1000 is 5. NUM is the
// count, 9.
constexpr EnumPair kResolutionTypes[] = {
    {0, "_1000x800"}, {1, "_1024x768"}, {2, "_1280x720"}, {3, "_1440x900"}, {4, "_1600x900"}, {5, "_1600x1000"},
    {6, "_1920x1080"}, {7, "_2048x1080"}, {8, "_3840x2160"}, {9, "NUM"},
};

// NUM_ASSETTYPES is 5, the count of the asset kinds 0 to 4, so a new kind goes in front of it.
constexpr EnumPair kResourceManager_AssetIds[] = {
    {0, "ARCHETYPE"}, {1, "COLLIDER"}, {2, "PHYSICSMATERIAL"}, {3, "MATERIAL"}, {4, "TEXTURE"},
    {5, "NUM_ASSETTYPES"},
};

constexpr EnumPair kEmissionBehavior[] = {
    {0, "EXPLOSION"}, {1, "STATIC"}, {2, "CUSTOM"},
};

constexpr EnumPair kEmitterShape[] = {
    {0, "POINT_EMITTER"}, {1, "RECTANGLE_EMITTER"}, {2, "LINE_EMITTER"}, {3, "CIRCLE_EMITTER"},
};

constexpr EnumPair kLineEmitterOption[] = {
    {0, "HORIZONTAL_LINE"}, {1, "VERTICAL_LINE"},
};

constexpr EnumPair kParticleShapeType[] = {
    {0, "RECTANGLE"}, {1, "CIRCLE"},
};

// The underscore is part of each registered name, so a lookup for Player without it would not
// match the string _Player. _Default is the last entry, 54, and not the zero value: a
// zero-initialised type reads as _Player.
constexpr EnumPair kObjectPresets_ObjectType[] = {
    {0, "_Player"}, {1, "_Latch"}, {2, "_Wall"}, {3, "_BirdHead"}, {4, "_BirdNode"}, {5, "_Boulder"},
    {6, "_BoulderChild"}, {7, "_BoulderHexagon"}, {8, "_BoulderEllipse"}, {9, "_JackHead"}, {10, "_JackBox"},
    {11, "_JackHand"}, {12, "_JackBody"}, {13, "_JackBullet"}, {14, "_JackShirt"},
    {15, "_PrototypeLevel_Foreground"}, {16, "_PrototypeLevel_Midground"}, {17, "_PrototypeLevel_Background"},
    {18, "_CameraControl_Trigger"}, {19, "_CameraControl_Anchor"}, {20, "_Effects_Ring"}, {21, "_HealthBuddy"},
    {22, "_Spider"}, {23, "_CoverUp"}, {24, "_Book"}, {25, "_GenericTrigger"}, {26, "_Serializer"},
    {27, "_MovingPlatform"}, {28, "_Spear"}, {29, "_SpearPlayer"}, {30, "_Bomb"}, {31, "_Explosion"},
    {32, "_PlayerWeapon"}, {33, "_PlayerWeaponNode"}, {34, "_WeakSpot"}, {35, "_WeakSpot_OtherParticles"},
    {36, "_HealthPoint"}, {37, "_Beam"}, {38, "_Spear_Ammo"}, {39, "_Airplane_Pilot"}, {40, "_Missile"},
    {41, "_StaminaBar"}, {42, "_FlyingProjectile"}, {43, "_FlyingProjectile_NoHeart"}, {44, "_NodeGeneric"},
    {45, "_SpikeImage"}, {46, "_SpikeImageWithParticles"}, {47, "_BubbleParticles"}, {48, "_GenericParticles"},
    {49, "_GenericParticlesTemporary"}, {50, "_Spike"}, {51, "_SpikeBullet"}, {52, "_BreakableObject"},
    {53, "_DashParticles"}, {54, "_Default"},
};

constexpr EnumPair kBeam_BeamType[] = {
    {0, "BT_Hazardous"}, {1, "BT_Aiming"}, {2, "BT_AimGrapple"},
};

// Two rows of kEnums point at this same table, so both registrations of QX::Direction carry the
// same pairs, and an edit here reaches both.
constexpr EnumPair kDirection[] = {
    {0, "UP"}, {1, "DOWN"}, {2, "LEFT"}, {3, "RIGHT"},
};

// WS_NUM is 5, the count of the wing states 0 to 4. It is no state to switch to, and new states
// belong before it.
constexpr EnumPair kBirdNode_WingStates[] = {
    {0, "WS_NORMAL"}, {1, "WS_RUFFLE"}, {2, "WS_CHARGE"}, {3, "WS_TUNNELING"}, {4, "WS_ELEGANT"}, {5, "WS_NUM"},
};

constexpr EnumPair kBirdNode_NodeStates[] = {
    {0, "NS_NORMAL"}, {1, "NS_INGROUND"}, {2, "NS_CHASE_PLAYER"}, {3, "NS_NUM"},
};

// The number lags one behind the name: PHASE_ONE is 0 and PHASE_THREE is 2. PHASE_DEAD (3) is a
// phase and not a count.
constexpr EnumPair kBirdHead_Phases[] = {
    {0, "PHASE_ONE"}, {1, "PHASE_TWO"}, {2, "PHASE_THREE"}, {3, "PHASE_DEAD"},
};

// AS_IDLE (0) and AS_NO_STATE (4) are separate values, so a check for one doesn't cover the other.
constexpr EnumPair kBirdHead_AttackStates[] = {
    {0, "AS_IDLE"}, {1, "AS_DIG_THEN_SHOOT"}, {2, "AS_SHOOT_SPIKES"}, {3, "AS_CHARGING"}, {4, "AS_NO_STATE"},
};

constexpr EnumPair kJackHead_AttackType[] = {
    {0, "At_OuterShoot"}, {1, "At_InnerShoot"}, {2, "At_Roll"}, {3, "At_Jumping"}, {4, "At_ShootDown"},
    {5, "At_DisruptStage"},
};

// Only the first underscore of the table name stands for a scope: the enum is registered as
// QX::Feedback::Shake_Type.
constexpr EnumPair kFeedback_Shake_Type[] = {
    {0, "TRANSLATE"}, {1, "SCALE"}, {2, "ROTATE"},
};

constexpr EnumPair kButYTho[] = {
    {0, "I_Dont_Know"}, {1, "Pleas"},
};

// The four jump values, JUMPUP to JUMPLAND, are consecutive from 2 to 5. A range test for jumping
// depends on that, so a new animation should not be put between them.
constexpr EnumPair kPlayerAnimStates[] = {
    {0, "IDLE"}, {1, "RUN"}, {2, "JUMPUP"}, {3, "JUMPAIR"}, {4, "JUMPFALL"}, {5, "JUMPLAND"}, {6, "DASH"},
    {7, "WALLCLIMB"}, {8, "WALLSLIDE"},
};

constexpr EnumPair kTestAnimationModes[] = {
    {0, "IDLE"}, {1, "IDLEWITHLEGS"}, {2, "JUSTLEGS"}, {3, "JUMP"},
};

constexpr EnumPair kTextAlignment[] = {
    {0, "CENTER"}, {1, "LEFT"}, {2, "RIGHT"},
};

// The values follow one round trip, with the moving states between the end positions: UP,
// GOING_DOWN, DOWN, GOING_UP. After 3 the trip starts again at 0.
constexpr EnumPair kSpider_States[] = {
    {0, "UP"}, {1, "GOING_DOWN"}, {2, "DOWN"}, {3, "GOING_UP"},
};

constexpr EnumPair kHazardType[] = {
    {0, "_WavySpikes"}, {1, "_Acid"}, {2, "_Water"}, {3, "_Fire"},
};

constexpr EnumPair kMoveObjectType[] = {
    {0, "NO_TYPE"}, {1, "POSITION"}, {2, "AMOUNT"},
};

// Shares names with the direction enums but not their numbers, since NO_VELOCITY and RANDOM come
// first. UP is 2 here, as in QX::tnt::Direction, yet LEFT is 4 here and 0 there.
constexpr EnumPair kFractureVelocityType[] = {
    {0, "NO_VELOCITY"}, {1, "RANDOM"}, {2, "UP"}, {3, "DOWN"}, {4, "LEFT"}, {5, "RIGHT"},
};

// The underscore belongs to the enum's own name: it is registered as QX::Switch_SpaceType, with no
// Switch scope. The strings in kEnums, and not the table names, decide what is registered.
constexpr EnumPair kSwitch_SpaceType[] = {
    {0, "NO_TYPE"}, {1, "GAME"}, {2, "RESTART"}, {3, "MAINMENU"},
};

constexpr EnumPair kAbilityPickUpType[] = {
    {0, "NO_TYPE"}, {1, "GRAPPLE"}, {2, "DASH"}, {3, "WEAPON"},
};

// WT_None is the last value, 5, so a zero-initialised weapon reads as WT_Spear. In
// kAbilityPickUpType the empty choice is 0 instead, so "nothing" needs a different number in each.
constexpr EnumPair kWeaponType[] = {
    {0, "WT_Spear"}, {1, "WT_Bomb"}, {2, "WT_Sword"}, {3, "WT_Flower"}, {4, "WT_Eye"}, {5, "WT_None"},
};

constexpr EnumPair kPlayerWeapon_States[] = {
    {0, "IDLE"}, {1, "MELEE"}, {2, "THROWN"},
};

constexpr EnumPair kTank_States[] = {
    {0, "Idle"}, {1, "Moving"}, {2, "Shooting"}, {3, "Beam"},
};

// None is 2, not 0, so a zero-initialised pattern reads as Toward. AirplaneSingle has an enum with
// the same pairs, but each is registered under its own scope and needs its own edit.
constexpr EnumPair kAirplane_FlightPatterns[] = {
    {0, "Toward"}, {1, "Circle"}, {2, "None"},
};

constexpr EnumPair kAirplane_MovementPatterns[] = {
    {0, "Idle"}, {1, "PairUp"}, {2, "Charge"}, {3, "MovementPattern_Num"},
};

constexpr EnumPair kAirplane_PlaneStates[] = {
    {0, "BothAlive"}, {1, "CatchingPilot"}, {2, "OnlyPlane"},
};

// Only partly in step with the enum of the same name in AirplaneSingle. OP_ShootMissiles is 3 in
// both, but 2 is OP_DroppingPilots here and OP_Charging there, and 4 is the count OPStateNum here
// and the real state OP_Laser there.
constexpr EnumPair kAirplane_OPStates[] = {
    {0, "OP_Setup"}, {1, "OP_Idle"}, {2, "OP_DroppingPilots"}, {3, "OP_ShootMissiles"}, {4, "OPStateNum"},
};

constexpr EnumPair kAirplaneSingle_FlightPatterns[] = {
    {0, "Toward"}, {1, "Circle"}, {2, "None"},
};

constexpr EnumPair kAirplaneSingle_ArmType[] = {
    {0, "TopLeft"}, {1, "TopRight"}, {2, "BottomLeft"}, {3, "BottomRight"},
};

constexpr EnumPair kAirplaneSingle_OPStates[] = {
    {0, "OP_Setup"}, {1, "OP_Idle"}, {2, "OP_Charging"}, {3, "OP_ShootMissiles"}, {4, "OP_Laser"},
    {5, "OPStateNum"},
};

// The digits in the names are not the values: PHASE_ANGRY_1 is 1, but PHASE_ANGRY_2 is 3.
// PHASE_DEAD is 5 here and 3 in QX::BirdHead::Phases, so a test for death has to use the matching
// enum.
constexpr EnumPair kAirplaneSingle_Phases[] = {
    {0, "PHASE_HORISONTAL"}, {1, "PHASE_ANGRY_1"}, {2, "PHASE_VERTICAL"}, {3, "PHASE_ANGRY_2"},
    {4, "PHASE_SPINNING"}, {5, "PHASE_DEAD"},
};

constexpr EnumPair kForceWalkType[] = {
    {0, "DISTANCE"}, {1, "TIME"},
};

// LEFT and RIGHT have the same numbers as in QX::tnt::Direction, 0 and 1, but in QX::Direction
// those numbers mean UP and DOWN.
constexpr EnumPair kForceWalkDir[] = {
    {0, "LEFT"}, {1, "RIGHT"},
};

constexpr EnumPair kLevelMusic_MusicType[] = {
    {0, "Normal"}, {1, "LowPass"}, {2, "HighPass"},
};

// NUM is 3, the count of the options 0 to 2, and marks the point where stepping through them has
// to wrap or stop.
constexpr EnumPair kArrowButtonLogic_ControllerOptions[] = {
    {0, "DEFAULT"}, {1, "Flipped"}, {2, "SpeedRun"}, {3, "NUM"},
};

constexpr EnumPair kEnemyType[] = {
    {0, "SPIDER"}, {1, "DEFAULT"}, {2, "NONE"},
};

// The values are neither consecutive nor sorted: the list opens with 3, 9, 19 and later steps back
// from 6 to 5. The rows must not be sorted or renumbered, and a value is no index into this table:
// MY_ECHO is 6 but stands in the fourth row.
constexpr EnumPair kMY_DSP_TYPES[] = {
    {3, "MY_LOWPASS"}, {9, "MY_DISTORTION"}, {19, "MY_REVERB"}, {6, "MY_ECHO"}, {5, "MY_HIGHPASS"},
    {14, "MY_CHORUS"}, {8, "MY_FLANGE"}, {22, "MY_TREMOLO"}, {13, "MY_PITCHSHIFT"},
};

constexpr EnumPair kJumper_JumpStates[] = {
    {0, "NOT_JUMPING"}, {1, "SETUP"}, {2, "CROUCHING"}, {3, "LEAPING"}, {4, "RISING"}, {5, "FALLING"},
    {6, "LANDING"},
};

constexpr EnumPair kBossType[] = {
    {0, "DOCTOR"}, {1, "PLANE"}, {2, "SNAKE"},
};

constexpr EnumPair kBossDeath_DeathState[] = {
    {0, "ENTER"}, {1, "DURING"}, {2, "EXIT"},
};

// "QX::Direction" is registered twice; the second entry replaces the first.
const EnumRow kEnums[] = {
    {"QX::ComponentType", kComponentType},
    {"QX::EventType", kEventType},
    {"QX::RenderType", kRenderType},
    {"QX::BlendType", kBlendType},
    {"QX::LightType", kLightType},
    {"QX::EnemyDifficulty", kEnemyDifficulty},
    {"QX::tnt::TriggerType", ktnt_TriggerType},
    {"QX::tnt::Axis", ktnt_Axis},
    {"QX::tnt::Direction", ktnt_Direction},
    {"QX::tnt::CollisionGroup", ktnt_CollisionGroup},
    {"QX::CanvasID", kCanvasID},
    {"QX::CODResponse", kCODResponse},
    {"QX::UI_SoundType", kUI_SoundType},
    {"QX::ArrowButtonType", kArrowButtonType},
    {"QX::HudPopUpType", kHudPopUpType},
    {"QX::VBOType", kVBOType},
    {"QX::UniformType", kUniformType},
    {"QX::EBOUsageType", kEBOUsageType},
    {"QX::AutoplayStateMachine::State_ID", kAutoplayStateMachine_State_ID},
    {"QX::SettingsType", kSettingsType},
    {"QX::RefreshRate", kRefreshRate},
    {"QX::Difficulty", kDifficulty},
    {"QX::ResolutionTypes", kResolutionTypes},
    {"QX::ResourceManager::AssetIds", kResourceManager_AssetIds},
    {"QX::EmissionBehavior", kEmissionBehavior},
    {"QX::EmitterShape", kEmitterShape},
    {"QX::LineEmitterOption", kLineEmitterOption},
    {"QX::ParticleShapeType", kParticleShapeType},
    {"QX::ObjectPresets::ObjectType", kObjectPresets_ObjectType},
    {"QX::Beam::BeamType", kBeam_BeamType},
    {"QX::Direction", kDirection},
    {"QX::BirdNode::WingStates", kBirdNode_WingStates},
    {"QX::BirdNode::NodeStates", kBirdNode_NodeStates},
    {"QX::BirdHead::Phases", kBirdHead_Phases},
    {"QX::BirdHead::AttackStates", kBirdHead_AttackStates},
    {"QX::JackHead::AttackType", kJackHead_AttackType},
    {"QX::Feedback::Shake_Type", kFeedback_Shake_Type},
    {"QX::ButYTho", kButYTho},
    {"QX::PlayerAnimStates", kPlayerAnimStates},
    {"QX::TestAnimationModes", kTestAnimationModes},
    {"QX::TextAlignment", kTextAlignment},
    {"QX::Spider::States", kSpider_States},
    {"QX::HazardType", kHazardType},
    {"QX::MoveObjectType", kMoveObjectType},
    {"QX::FractureVelocityType", kFractureVelocityType},
    {"QX::Switch_SpaceType", kSwitch_SpaceType},
    {"QX::AbilityPickUpType", kAbilityPickUpType},
    {"QX::WeaponType", kWeaponType},
    {"QX::PlayerWeapon::States", kPlayerWeapon_States},
    {"QX::Tank::States", kTank_States},
    {"QX::Airplane::FlightPatterns", kAirplane_FlightPatterns},
    {"QX::Airplane::MovementPatterns", kAirplane_MovementPatterns},
    {"QX::Airplane::PlaneStates", kAirplane_PlaneStates},
    {"QX::Airplane::OPStates", kAirplane_OPStates},
    {"QX::AirplaneSingle::FlightPatterns", kAirplaneSingle_FlightPatterns},
    {"QX::AirplaneSingle::ArmType", kAirplaneSingle_ArmType},
    {"QX::AirplaneSingle::OPStates", kAirplaneSingle_OPStates},
    {"QX::AirplaneSingle::Phases", kAirplaneSingle_Phases},
    {"QX::ForceWalkType", kForceWalkType},
    {"QX::ForceWalkDir", kForceWalkDir},
    {"QX::LevelMusic::MusicType", kLevelMusic_MusicType},
    {"QX::ArrowButtonLogic::ControllerOptions", kArrowButtonLogic_ControllerOptions},
    {"QX::EnemyType", kEnemyType},
    {"QX::MY_DSP_TYPES", kMY_DSP_TYPES},
    {"QX::Jumper::JumpStates", kJumper_JumpStates},
    {"QX::BossType", kBossType},
    {"QX::BossDeath::DeathState", kBossDeath_DeathState},
    {"QX::Direction", kDirection},
};

}  // namespace

// The one function here visible outside the unnamed namespace, so the tables can be reached only
// through this call. The reg:: prefix names the two-argument function that does the work, as
// opposed to this wrapper of the same name. No row count is passed along, so a new row in kEnums
// needs no change here.
void RegisterEnums(rtti_container& db) { reg::RegisterEnums(db, kEnums); }

}  // namespace rtti::content
