// The run of the registration from the projectile through the fracturing
// trigger (projectile, audio components, boss parts, camera, feedback, test
// types, skeleton, sprite text, level objects, effects, movers, checkpoints),
// in registration order: each type with its methods, then its fields.
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "audio/AudioEmitter.h"
#include "audio/AudioListener.h"
#include "gameplay/enemies/Bullet.h"
#include "gameplay/enemies/JackHead.h"
#include "gameplay/enemies/Shooter.h"
#include "gameplay/enemies/Spider.h"
#include "gameplay/level/Book.h"
#include "gameplay/level/CheatsController.h"
#include "gameplay/level/Checkpoint.h"
#include "gameplay/level/ConstantRotation.h"
#include "gameplay/level/Construction.h"
#include "gameplay/level/FadeInEffect.h"
#include "gameplay/level/FadeOutEffect.h"
#include "gameplay/level/Feedback.h"
#include "gameplay/level/FlickeringSprite.h"
#include "gameplay/level/Fracturing.h"
#include "gameplay/level/FracturingTrigger.h"
#include "gameplay/level/FragmentData.h"
#include "gameplay/level/GodRay.h"
#include "gameplay/level/HazardCollider.h"
#include "gameplay/level/HazardSprite.h"
#include "gameplay/level/MainMenuSkeletonController.h"
#include "gameplay/level/MoveObject.h"
#include "gameplay/level/MovingPlatform.h"
#include "gameplay/level/Parallax.h"
#include "gameplay/level/SpriteText.h"
#include "gameplay/level/TestComponent.h"
#include "gameplay/level/TestSkeletonController.h"
#include "gameplay/level/WallDestruction.h"
#include "gameplay/player/Camera.h"
#include "gameplay/player/CameraController.h"
#include "gameplay/player/CameraTrigger.h"
#include "gameplay/player/HealthBuddies.h"
#include "gameplay/player/Latch.h"
#include "gameplay/player/PlayerSkeletonController.h"
#include "graphics/AnimationSequence.h"
#include "graphics/Skeleton.h"
#include "graphics/SkeletonController.h"
#include "gameplay/enemies/BirdHead.h"
#include "gameplay/enemies/BirdNode.h"
#include "ui/UI_CanvasLogic.h"
#include "ui/UI_ButtonLogic.h"
#include "ui/TabManager.h"
#include "ui/TabCanvas.h"
#include "ui/SliderHandleManager.h"
#include "ui/SliderFillManager.h"
#include "ui/CheckButtonManager.h"
#include "ui/CanvasSwitchButton.h"
#include "ui/CanvasSwitchAnimation.h"
#include "ui/ButtonHighlight.h"
#include "ui/BindingInput.h"
#include "ui/TabHighlight.h"
#include "ui/CheckMarkShow.h"
#include "ui/ConfirmDestroyManager.h"
#include "ui/SaveOptions.h"
#include "ui/ConfirmDestroyResponse.h"
#include "ui/UI_SoundManager.h"
#include "ui/PauseManager.h"
#include "ui/QuitGameButton.h"
#include "ui/CreditsManager.h"
#include "ui/UnpauseButton.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"

namespace rtti::content {

using namespace QX;

namespace {

// The values the shorter overloads pass, made fresh for each call.
constexpr float CueVolume() { return 0.7f; }
// One argument to glm::vec2 fills both components, so the value is (0, 0). It stands in for a
// position left out of a call: "CreateExplosion (float,float)" called with 3 and 5 passes on 3, 5
// and (0, 0). CreateRings uses it the same way in the rows that end before the glm::vec2.
glm::vec2 ZeroPosition() { return glm::vec2(0.0f); }
// The shorter Shake, ShakeScale, ShakeRotate and Flash rows use this for the text parameter their
// callers leave out. A std::string cannot itself be a template argument, but the address of a
// function that returns one can, which is why the rows name &WholeObject instead of the text.
// Changing the text here changes all of those rows at once, while the longest form of each method
// still takes whatever the caller passes.
std::string WholeObject() { return "WHOLE_OBJECT"; }
// The braces select the list constructor, so this is one element with the value 1. Written as
// std::vector<int>(1) it would be one element with the value 0. CreateRings takes the list as its
// last parameter, but Flash takes it before the text, so in the shortest Flash row LayerOne has to
// stand before WholeObject.
std::vector<int> LayerOne() { return {1}; }

}  // namespace

// Adds the types to db one block after another, so the order of the blocks is the order of
// registration, and a block that is moved or inserted shifts the ones behind it. The braces give
// each block its own C, methods and fields, which lets the same three names be reused throughout.
// Rows give types as text, so a row may name a type whose block comes later, or one such as
// QX::VBOType that has no block in this function.
void RegisterBulletThroughFracturingTrigger(rtti_container& db) {
  {  // QX::Bullet
    using C = QX::Bullet;
    // A method row holds the signature as text, the return type as text, and the callable. The
    // text has one space before the bracket and no space after a comma, as in "SetPosition
    // (FMOD_VECTOR,FMOD_VECTOR)". The signature is written a second time as a template argument of
    // BindMethodAs, so when a method changes, the two texts and the template argument have to
    // change together.
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    };
    // A field row holds the name, the type as text, and an accessor built from the member pointer.
    // Two optional parts may follow, a list of attributes and a bool; no row of this type uses
    // them. The spelling of the type text is part of the data: handles are written without a
    // namespace, as "TransformHandle", while nested types carry their full path, as in
    // "QX::Bullet::ItemSpawn".
    const reg::FieldRow fields[] = {
      {"speed", "float", reg::FieldOf<C, float>(&C::speed)},
      {"direction", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::direction)},
      {"spinSpeed", "float", reg::FieldOf<C, float>(&C::spinSpeed)},
      {"scaleDirection", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::scaleDirection)},
      {"scaleSpeed", "float", reg::FieldOf<C, float>(&C::scaleSpeed)},
      {"lifetime", "float", reg::FieldOf<C, float>(&C::lifetime)},
      {"parent", "TransformHandle", reg::FieldOf<C, TransformHandle>(&C::parent)},
      {"fadeRate", "float", reg::FieldOf<C, float>(&C::fadeRate)},
      {"damage", "int", reg::FieldOf<C, int>(&C::damage)},
      {"turnTowardDirection", "bool", reg::FieldOf<C, bool>(&C::turnTowardDirection)},
      {"IsSpear", "bool", reg::FieldOf<C, bool>(&C::IsSpear)},
      {"itemSpawn", "QX::Bullet::ItemSpawn", reg::FieldOf<C, QX::Bullet::ItemSpawn>(&C::itemSpawn)},
      {"changeDirection", "QX::Bullet::ChangeDirection", reg::FieldOf<C, QX::Bullet::ChangeDirection>(&C::changeDirection)},
      {"DamageTags", "std::vector<std::string>", reg::FieldOf<C, std::vector<std::string>>(&C::DamageTags)},
      {"StopperTags", "std::vector<std::string>", reg::FieldOf<C, std::vector<std::string>>(&C::StopperTags)},
    };
    // C supplies the real type and the string supplies the name it is registered under. They agree
    // here, but the string is independent of C, and the blocks for QX::Cancer and QX::TestStruct
    // rely on that. The two arrays are locals of this block and are gone at its closing brace, so
    // no pointer into them may be kept beyond that point.
    reg::RegisterClass<C>(db, "QX::Bullet", methods, fields);
  }
  {  // QX::UI_CanvasLogic
    using C = QX::UI_CanvasLogic;
    // Event handlers take a pointer to a const event, and the text repeats this in full, with a
    // space before the star. GetCurrButton returns a QX::UI_ButtonLogic pointer although the block
    // for that type comes further down; this works at this point because the return type is given
    // as text and the C++ type comes from its header.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"OnButtonSwitch (const QX::ButtonSwitchEvent *)", "void", reg::BindMethodAs<C, void(const QX::ButtonSwitchEvent *), &C::OnButtonSwitch>()},
      {"OnEnter (const QX::CanvasEnterEvent *)", "void", reg::BindMethodAs<C, void(const QX::CanvasEnterEvent *), &C::OnEnter>()},
      {"OnExit (const QX::CanvasExitEvent *)", "void", reg::BindMethodAs<C, void(const QX::CanvasExitEvent *), &C::OnExit>()},
      {"ButtonClick (const QX::UI_ButtonClickedEvent *)", "void", reg::BindMethodAs<C, void(const QX::UI_ButtonClickedEvent *), &C::ButtonClick>()},
      {"OnWindowClosed (const QX::WindowClosedEvent *)", "void", reg::BindMethodAs<C, void(const QX::WindowClosedEvent *), &C::OnWindowClosed>()},
      {"GetNumButtons ()", "unsigned int", reg::BindMethodAs<C, unsigned int(), &C::GetNumButtons>()},
      {"GetCurrButton ()", "QX::UI_ButtonLogic *", reg::BindMethodAs<C, QX::UI_ButtonLogic *(), &C::GetCurrButton>()},
      {"GetCurrentButtonIndex ()", "unsigned int", reg::BindMethodAs<C, unsigned int(), &C::GetCurrentButtonIndex>()},
      {"GetCanvasID ()", "QX::CanvasID", reg::BindMethodAs<C, QX::CanvasID(), &C::GetCanvasID>()},
      {"AddButton (const QX::ButtonInitializationEvent *)", "void", reg::BindMethodAs<C, void(const QX::ButtonInitializationEvent *), &C::AddButton>()},
      {"PrintButtonsInOrder ()", "void", reg::BindMethodAs<C, void(), &C::PrintButtonsInOrder>()},
    };
    // The empty braces say that the type has no registered fields. A C++ array cannot have zero
    // elements, so there is no empty fields array to pass; once the first field row is added,
    // declare the array and pass it in place of the braces.
    reg::RegisterClass<C>(db, "QX::UI_CanvasLogic", methods, {});
  }
  {  // QX::AudioListener
    using C = QX::AudioListener;
    // The order of the rows says nothing about the order in which the methods run. This type and
    // QX::Bullet list Update before Initialize, while QX::UI_CanvasLogic starts with Initialize.
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    };
    const reg::FieldRow fields[] = {
      {"disable", "bool", reg::FieldOf<C, bool>(&C::disable)},
    };
    reg::RegisterClass<C>(db, "QX::AudioListener", methods, fields);
  }
  {  // QX::AudioEmitter
    using C = QX::AudioEmitter;
    // Overloaded names go through QX_REFLECT_METHOD because an overloaded name has no single
    // address to give as a template argument; the signature then selects the form to call. Values
    // written after it fill the parameters the caller leaves out. "Play ()" ends up as
    // Play(false), and "SetCue (const char *)" called with "hit" becomes SetCue("hit", 0.7f,
    // true). Given a volume of 0.5 as well, the next row passes "hit", 0.5 and true. "Stop ()" has
    // no such values, so it calls a form of Stop that takes no arguments.
    const reg::MethodRow methods[] = {
      {"SetPosition (FMOD_VECTOR,FMOD_VECTOR)", "void", reg::BindMethodAs<C, void(FMOD_VECTOR, FMOD_VECTOR), &C::SetPosition>()},
      {"SetPositional (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetPositional>()},
      {"Play ()", "FMOD::ChannelGroup *", reg::BindMethodAs<C, FMOD::ChannelGroup *(), QX_REFLECT_METHOD(Play), false>()},
      {"Play (bool)", "FMOD::ChannelGroup *", reg::BindMethodAs<C, FMOD::ChannelGroup *(bool), QX_REFLECT_METHOD(Play)>()},
      {"SetCue (const char *)", "void", reg::BindMethodAs<C, void(const char *), QX_REFLECT_METHOD(SetCue), &CueVolume, true>()},
      {"SetCue (const char *,float)", "void", reg::BindMethodAs<C, void(const char *, float), QX_REFLECT_METHOD(SetCue), true>()},
      {"SetCue (const char *,float,bool)", "void", reg::BindMethodAs<C, void(const char *, float, bool), QX_REFLECT_METHOD(SetCue)>()},
      {"Stop (unsigned long long)", "void", reg::BindMethodAs<C, void(unsigned long long), QX_REFLECT_METHOD(Stop)>()},
      {"ForceStop ()", "void", reg::BindMethodAs<C, void(), &C::ForceStop>()},
      {"Stop ()", "void", reg::BindMethodAs<C, void(), QX_REFLECT_METHOD(Stop)>()},
      {"Pause ()", "void", reg::BindMethodAs<C, void(), &C::Pause>()},
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    // Six of these fields carry reg::Property: _positional, _lowpassCull, playOnStart, loop,
    // isFilenameAndNotCue and CueName. The others are registered without attributes. For
    // _currentCue and channelController the field is the pointer itself, so its value is an
    // address and not the object behind it.
    const reg::FieldRow fields[] = {
      {"_currentCue", "QX::CueData *", reg::FieldOf<C, QX::CueData *>(&C::_currentCue)},
      {"_positional", "bool", reg::FieldOf<C, bool>(&C::_positional), {reg::Property}},
      {"_lowpassCull", "bool", reg::FieldOf<C, bool>(&C::_lowpassCull), {reg::Property}},
      {"_lifetime", "float", reg::FieldOf<C, float>(&C::_lifetime)},
      {"playOnStart", "bool", reg::FieldOf<C, bool>(&C::playOnStart), {reg::Property}},
      {"loop", "bool", reg::FieldOf<C, bool>(&C::loop), {reg::Property}},
      {"isFilenameAndNotCue", "bool", reg::FieldOf<C, bool>(&C::isFilenameAndNotCue), {reg::Property}},
      {"CueName", "std::string", reg::FieldOf<C, std::string>(&C::CueName), {reg::Property}},
      {"foundPlayer", "bool", reg::FieldOf<C, bool>(&C::foundPlayer)},
      {"isPlaying", "bool", reg::FieldOf<C, bool>(&C::isPlaying)},
      {"distanceTrigger", "bool", reg::FieldOf<C, bool>(&C::distanceTrigger)},
      {"_vel", "FMOD_VECTOR", reg::FieldOf<C, FMOD_VECTOR>(&C::_vel)},
      {"_pos", "FMOD_VECTOR", reg::FieldOf<C, FMOD_VECTOR>(&C::_pos)},
      {"_oldPos", "FMOD_VECTOR", reg::FieldOf<C, FMOD_VECTOR>(&C::_oldPos)},
      {"initialized", "bool", reg::FieldOf<C, bool>(&C::initialized)},
      {"player", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::player)},
      {"channelController", "FMOD::ChannelGroup *", reg::FieldOf<C, FMOD::ChannelGroup *>(&C::channelController)},
    };
    reg::RegisterClass<C>(db, "QX::AudioEmitter", methods, fields);
  }
  {  // QX::UI_ButtonLogic
    using C = QX::UI_ButtonLogic;
    // The accessor names do not follow one pattern: GetActiveState and GetLockedState sit beside
    // SetActiveState and SetLockedState, but GetCurrentState sits beside SetState. They are plain
    // rows without the Getter and Setter attributes that QX::Cancer uses. AddConnectedObject is
    // registered with a GameObjHandle by value, not a pointer or a reference.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"OnButtonEnter (const QX::ButtonEnterEvent *)", "void", reg::BindMethodAs<C, void(const QX::ButtonEnterEvent *), &C::OnButtonEnter>()},
      {"OnButtonExit (const QX::ButtonExitEvent *)", "void", reg::BindMethodAs<C, void(const QX::ButtonExitEvent *), &C::OnButtonExit>()},
      {"GetCurrentState ()", "bool", reg::BindMethodAs<C, bool(), &C::GetCurrentState>()},
      {"GetActiveState ()", "bool", reg::BindMethodAs<C, bool(), &C::GetActiveState>()},
      {"GetLockedState ()", "bool", reg::BindMethodAs<C, bool(), &C::GetLockedState>()},
      {"ConnectedObjectSize ()", "int", reg::BindMethodAs<C, int(), &C::ConnectedObjectSize>()},
      {"UpdateConnectedObjects ()", "void", reg::BindMethodAs<C, void(), &C::UpdateConnectedObjects>()},
      {"SetState (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetState>()},
      {"SetActiveState (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetActiveState>()},
      {"SetLockedState (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetLockedState>()},
      {"AddConnectedObject (GameObjHandle)", "void", reg::BindMethodAs<C, void(GameObjHandle), &C::AddConnectedObject>()},
      {"OnButtonPressed (const QX::UI_ButtonClickedEvent *)", "void", reg::BindMethodAs<C, void(const QX::UI_ButtonClickedEvent *), &C::OnButtonPressed>()},
    };
    reg::RegisterClass<C>(db, "QX::UI_ButtonLogic", methods, {});
  }
  {  // QX::TabManager
    using C = QX::TabManager;
    // OnCanvasLeave takes a CanvasLeaveAnimationOver event, while the method of the same name in
    // QX::CreditsManager takes a CanvasExitEvent. Read the event type from the signature, since
    // the method's name does not settle it. GetCurrentTab names QX::TabCanvas, which is registered
    // in the block after this one.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"OnCanvasLeave (const QX::CanvasLeaveAnimationOver *)", "void", reg::BindMethodAs<C, void(const QX::CanvasLeaveAnimationOver *), &C::OnCanvasLeave>()},
      {"OnCanvasEnter (const QX::CanvasEnterEvent *)", "void", reg::BindMethodAs<C, void(const QX::CanvasEnterEvent *), &C::OnCanvasEnter>()},
      {"OnHidingTabs (const QX::TabHighlightHideOrShowEvent *)", "void", reg::BindMethodAs<C, void(const QX::TabHighlightHideOrShowEvent *), &C::OnHidingTabs>()},
      {"GetCurrentTab ()", "QX::TabCanvas *", reg::BindMethodAs<C, QX::TabCanvas *(), &C::GetCurrentTab>()},
    };
    reg::RegisterClass<C>(db, "QX::TabManager", methods, {});
  }
  {  // QX::TabCanvas
    using C = QX::TabCanvas;
    // SwitchStatuses takes a bool before the handle, whereas LeaveStatusSwitch and
    // EnterStatusSwitch take the handle alone. In the text of a signature the parameters are
    // joined by a bare comma, "(bool,GameObjHandle)", even though the template argument beside it
    // has a space there.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"OnEnter (const QX::TabEnterEvent *)", "void", reg::BindMethodAs<C, void(const QX::TabEnterEvent *), &C::OnEnter>()},
      {"OnLeave (const QX::TabLeaveEvent *)", "void", reg::BindMethodAs<C, void(const QX::TabLeaveEvent *), &C::OnLeave>()},
      {"OnChildAdded (const QX::ChildAddedEvent *)", "void", reg::BindMethodAs<C, void(const QX::ChildAddedEvent *), &C::OnChildAdded>()},
      {"LeaveStatusSwitch (GameObjHandle)", "void", reg::BindMethodAs<C, void(GameObjHandle), &C::LeaveStatusSwitch>()},
      {"EnterStatusSwitch (GameObjHandle)", "void", reg::BindMethodAs<C, void(GameObjHandle), &C::EnterStatusSwitch>()},
      {"SwitchStatuses (bool,GameObjHandle)", "void", reg::BindMethodAs<C, void(bool, GameObjHandle), &C::SwitchStatuses>()},
      {"AddToIgnoreList (GameObjHandle)", "void", reg::BindMethodAs<C, void(GameObjHandle), &C::AddToIgnoreList>()},
    };
    reg::RegisterClass<C>(db, "QX::TabCanvas", methods, {});
  }
  {  // QX::SliderHandleManager
    using C = QX::SliderHandleManager;
    // Several types in this function register nothing but Initialize and Destroy, and their rows
    // read the same. They still cannot share one array: &C::Initialize and &C::Destroy are
    // resolved against the C of the enclosing block, so each array calls into a different class.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    };
    reg::RegisterClass<C>(db, "QX::SliderHandleManager", methods, {});
  }
  {  // QX::SliderFillManager
    using C = QX::SliderFillManager;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    };
    reg::RegisterClass<C>(db, "QX::SliderFillManager", methods, {});
  }
  {  // QX::CheckButtonManager
    using C = QX::CheckButtonManager;
    // ConfigureBinding here takes no argument. QX::BindingInput has the similar
    // ConfiguringBinding, which takes an int, so a caller that looks methods up by text must keep
    // the two names and signatures apart. Both types handle PostBindingDisplayEvent, so a change
    // to that event's type name touches a row in each block.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"OnPostBindingEvent (const QX::PostBindingDisplayEvent *)", "void", reg::BindMethodAs<C, void(const QX::PostBindingDisplayEvent *), &C::OnPostBindingEvent>()},
      {"ConfigureBinding ()", "void", reg::BindMethodAs<C, void(), &C::ConfigureBinding>()},
    };
    reg::RegisterClass<C>(db, "QX::CheckButtonManager", methods, {});
  }
  {  // QX::CanvasSwitchButton
    using C = QX::CanvasSwitchButton;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    };
    reg::RegisterClass<C>(db, "QX::CanvasSwitchButton", methods, {});
  }
  {  // QX::CanvasSwitchAnimation
    using C = QX::CanvasSwitchAnimation;
    // No field is registered for the fade time, so within these rows it is reached through
    // SetFadeTime and there is no matching getter.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"SetFadeTime (float)", "void", reg::BindMethodAs<C, void(float), &C::SetFadeTime>()},
    };
    reg::RegisterClass<C>(db, "QX::CanvasSwitchAnimation", methods, {});
  }
  {  // QX::ButtonHighlight
    using C = QX::ButtonHighlight;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    };
    reg::RegisterClass<C>(db, "QX::ButtonHighlight", methods, {});
  }
  {  // QX::BindingInput
    using C = QX::BindingInput;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"OnPostBindingEvent (const QX::PostBindingDisplayEvent *)", "void", reg::BindMethodAs<C, void(const QX::PostBindingDisplayEvent *), &C::OnPostBindingEvent>()},
      {"ConfiguringBinding (int)", "void", reg::BindMethodAs<C, void(int), &C::ConfiguringBinding>()},
    };
    reg::RegisterClass<C>(db, "QX::BindingInput", methods, {});
  }
  {  // QX::TabHighlight
    using C = QX::TabHighlight;
    // TabShow takes the same TabHighlightHideOrShowEvent as TabManager::OnHidingTabs. One event
    // type thus covers hiding and showing, and each of the two handlers is named after one half of
    // it.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"MoveHighlight (const QX::TabHighlightMoveEvent *)", "void", reg::BindMethodAs<C, void(const QX::TabHighlightMoveEvent *), &C::MoveHighlight>()},
      {"TabShow (const QX::TabHighlightHideOrShowEvent *)", "void", reg::BindMethodAs<C, void(const QX::TabHighlightHideOrShowEvent *), &C::TabShow>()},
    };
    reg::RegisterClass<C>(db, "QX::TabHighlight", methods, {});
  }
  {  // QX::BirdNode
    using C = QX::BirdNode;
    // This type registers FakeDestroy but no Destroy and no Initialize, so code that looks for
    // those usual names among its rows will not find them. The two spike getters return a
    // TransformHandle, as do the handle fields below, and not a raw pointer.
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"FakeDestroy ()", "void", reg::BindMethodAs<C, void(), &C::FakeDestroy>()},
      {"GetLeftSpike ()", "TransformHandle", reg::BindMethodAs<C, TransformHandle(), &C::GetLeftSpike>()},
      {"GetRightSpike ()", "TransformHandle", reg::BindMethodAs<C, TransformHandle(), &C::GetRightSpike>()},
    };
    // WingState and NodeState use the last, optional part of a row, the bool. It comes after the
    // attribute list, so a field without attributes has to write {} first to reach it. HasSpikes
    // and HasSpikesAtAll are separate members, and so are speed and the chase_ speeds; none of the
    // fields in this type carries reg::Property.
    const reg::FieldRow fields[] = {
      {"IAmDead", "bool", reg::FieldOf<C, bool>(&C::IAmDead)},
      {"nodeNumber", "int", reg::FieldOf<C, int>(&C::nodeNumber)},
      {"maxSpeedQuotient", "float", reg::FieldOf<C, float>(&C::maxSpeedQuotient)},
      {"speed", "float", reg::FieldOf<C, float>(&C::speed)},
      {"desiredDistance", "float", reg::FieldOf<C, float>(&C::desiredDistance)},
      {"DisableBehavior", "bool", reg::FieldOf<C, bool>(&C::DisableBehavior)},
      {"head", "TransformHandle", reg::FieldOf<C, TransformHandle>(&C::head)},
      {"Next", "TransformHandle", reg::FieldOf<C, TransformHandle>(&C::Next)},
      {"Previous", "TransformHandle", reg::FieldOf<C, TransformHandle>(&C::Previous)},
      {"leg_Left", "TransformHandle", reg::FieldOf<C, TransformHandle>(&C::leg_Left)},
      {"leg_Right", "TransformHandle", reg::FieldOf<C, TransformHandle>(&C::leg_Right)},
      {"leg_spread", "float", reg::FieldOf<C, float>(&C::leg_spread)},
      {"leg_length", "float", reg::FieldOf<C, float>(&C::leg_length)},
      {"leg_rotation", "float", reg::FieldOf<C, float>(&C::leg_rotation)},
      {"HasWings", "bool", reg::FieldOf<C, bool>(&C::HasWings)},
      {"HasSpikes", "bool", reg::FieldOf<C, bool>(&C::HasSpikes)},
      {"HasSpikesAtAll", "bool", reg::FieldOf<C, bool>(&C::HasSpikesAtAll)},
      {"SpikeDistanceOffset", "float", reg::FieldOf<C, float>(&C::SpikeDistanceOffset)},
      {"WingState", "QX::BirdNode::WingStates", reg::FieldOf<C, QX::BirdNode::WingStates>(&C::WingState), {}, true},
      {"NodeState", "QX::BirdNode::NodeStates", reg::FieldOf<C, QX::BirdNode::NodeStates>(&C::NodeState), {}, true},
      {"ReverseMovement", "bool", reg::FieldOf<C, bool>(&C::ReverseMovement)},
      {"chase_minSpeed", "float", reg::FieldOf<C, float>(&C::chase_minSpeed)},
      {"chase_maxSpeed", "float", reg::FieldOf<C, float>(&C::chase_maxSpeed)},
      {"chase_acceleration", "float", reg::FieldOf<C, float>(&C::chase_acceleration)},
    };
    reg::RegisterClass<C>(db, "QX::BirdNode", methods, fields);
  }
  {  // QX::BirdHead
    using C = QX::BirdHead;
    // Destroy is registered without a matching Initialize row, so the two should not be assumed to
    // come in pairs when walking the methods of a type.
    const reg::MethodRow methods[] = {
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    // QX::JackHead has fields with these same three names and types. There they carry
    // reg::Property and here they do not, so copying rows from one block to the other would change
    // what is registered.
    const reg::FieldRow fields[] = {
      {"speed", "float", reg::FieldOf<C, float>(&C::speed)},
      {"acceleration", "float", reg::FieldOf<C, float>(&C::acceleration)},
      {"minimumSpeed", "float", reg::FieldOf<C, float>(&C::minimumSpeed)},
    };
    reg::RegisterClass<C>(db, "QX::BirdHead", methods, fields);
  }
  {  // QX::JackHead
    using C = QX::JackHead;
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    // Names are case sensitive, and this type has both rightPosition and RightPosition. They are
    // different members: the first carries reg::Property and the second does not. The _moving
    // variants are two more members of their own. A lookup that ignores case would mix up the
    // first pair.
    const reg::FieldRow fields[] = {
      {"GravityDirection", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::GravityDirection)},
      {"speed", "float", reg::FieldOf<C, float>(&C::speed), {reg::Property}},
      {"acceleration", "float", reg::FieldOf<C, float>(&C::acceleration), {reg::Property}},
      {"minimumSpeed", "float", reg::FieldOf<C, float>(&C::minimumSpeed), {reg::Property}},
      {"groundPosition", "float", reg::FieldOf<C, float>(&C::groundPosition), {reg::Property}},
      {"leftPosition", "float", reg::FieldOf<C, float>(&C::leftPosition), {reg::Property}},
      {"rightPosition", "float", reg::FieldOf<C, float>(&C::rightPosition), {reg::Property}},
      {"dropPositionY", "float", reg::FieldOf<C, float>(&C::dropPositionY), {reg::Property}},
      {"dropPositionX", "float", reg::FieldOf<C, float>(&C::dropPositionX), {reg::Property}},
      {"rubbleMinPosition", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::rubbleMinPosition), {reg::Property}},
      {"rubbleMaxPosition", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::rubbleMaxPosition), {reg::Property}},
      {"state", "int", reg::FieldOf<C, int>(&C::state), {reg::Property}},
      {"leftPosition_moving", "float", reg::FieldOf<C, float>(&C::leftPosition_moving)},
      {"rightPosition_moving", "float", reg::FieldOf<C, float>(&C::rightPosition_moving)},
      {"RightPosition", "float", reg::FieldOf<C, float>(&C::RightPosition)},
    };
    reg::RegisterClass<C>(db, "QX::JackHead", methods, fields);
  }
  {  // QX::Camera
    using C = QX::Camera;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    reg::RegisterClass<C>(db, "QX::Camera", methods, {});
  }
  {  // QX::CameraTrigger
    using C = QX::CameraTrigger;
    // UpdateAnchorInfo ends in two floats, so swapping them in a call still matches the signature
    // and compiles. Check the order of those arguments against the method itself, because neither
    // the text nor the types can tell them apart.
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"UpdateAnchorInfo (tnt::Direction,TransformHandle,float,float)", "void", reg::BindMethodAs<C, void(tnt::Direction, TransformHandle, float, float), &C::UpdateAnchorInfo>()},
    };
    // Settings come in positive and negative pairs for anchor name, weight, zoom and tilt, and
    // each half is its own row. The anchors are held here as names in strings, whereas
    // UpdateAnchorInfo takes a TransformHandle. ResetTrigger is the one field of this type without
    // reg::Property. The two anchor names begin with a small letter and the other pairs with a
    // capital, and the registered text has to follow that.
    const reg::FieldRow fields[] = {
      {"DestroyAfterUse", "bool", reg::FieldOf<C, bool>(&C::DestroyAfterUse), {reg::Property}},
      {"MainAxis", "int", reg::FieldOf<C, int>(&C::MainAxis), {reg::Property}},
      {"positiveAnchorName", "std::string", reg::FieldOf<C, std::string>(&C::positiveAnchorName), {reg::Property}},
      {"negativeAnchorName", "std::string", reg::FieldOf<C, std::string>(&C::negativeAnchorName), {reg::Property}},
      {"PositiveWeight", "float", reg::FieldOf<C, float>(&C::PositiveWeight), {reg::Property}},
      {"NegativeWeight", "float", reg::FieldOf<C, float>(&C::NegativeWeight), {reg::Property}},
      {"PositiveZoom", "float", reg::FieldOf<C, float>(&C::PositiveZoom), {reg::Property}},
      {"NegativeZoom", "float", reg::FieldOf<C, float>(&C::NegativeZoom), {reg::Property}},
      {"PositiveTilt", "float", reg::FieldOf<C, float>(&C::PositiveTilt), {reg::Property}},
      {"NegativeTilt", "float", reg::FieldOf<C, float>(&C::NegativeTilt), {reg::Property}},
      {"ChangeBasedOnTime", "bool", reg::FieldOf<C, bool>(&C::ChangeBasedOnTime), {reg::Property}},
      {"theTime", "float", reg::FieldOf<C, float>(&C::theTime), {reg::Property}},
      {"TargetAxis", "int", reg::FieldOf<C, int>(&C::TargetAxis), {reg::Property}},
      {"ResetTrigger", "bool", reg::FieldOf<C, bool>(&C::ResetTrigger)},
    };
    reg::RegisterClass<C>(db, "QX::CameraTrigger", methods, fields);
  }
  {  // QX::CameraController
    using C = QX::CameraController;
    // "Shake (float,float,float)" is the same text as a row of QX::Feedback, so a lookup needs the
    // class as well as the signature. Here it binds a method that takes three floats, with nothing
    // filled in. OnCheckPointCollision has a capital P that its event, CheckpointCollisionEvent,
    // lacks.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"OnCheckPointCollision (const QX::CheckpointCollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CheckpointCollisionEvent *), &C::OnCheckPointCollision>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"Shake (float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float), &C::Shake>()},
      {"SetDisabledCamera (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetDisabledCamera>()},
    };
    // defaultZoom and DefaultZoom are two members that differ only in the case of the first
    // letter. The small one carries reg::Property, the only field of this type that does, so an
    // edit to that property leaves DefaultZoom as it was unless code in the class carries the
    // value over. Take care to pick the right one when adding or renaming rows.
    const reg::FieldRow fields[] = {
      {"editorVisibleFlag", "bool", reg::FieldOf<C, bool>(&C::editorVisibleFlag)},
      {"speed", "float", reg::FieldOf<C, float>(&C::speed)},
      {"zoomSpeed", "float", reg::FieldOf<C, float>(&C::zoomSpeed)},
      {"defaultZoom", "float", reg::FieldOf<C, float>(&C::defaultZoom), {reg::Property}},
      {"defaultTilt", "float", reg::FieldOf<C, float>(&C::defaultTilt)},
      {"GoalTilt", "float", reg::FieldOf<C, float>(&C::GoalTilt)},
      {"CurrentTilt", "float", reg::FieldOf<C, float>(&C::CurrentTilt)},
      {"tiltSpeed", "float", reg::FieldOf<C, float>(&C::tiltSpeed)},
      {"PlayerTilt", "float", reg::FieldOf<C, float>(&C::PlayerTilt)},
      {"DefaultZoom", "float", reg::FieldOf<C, float>(&C::DefaultZoom)},
      {"GoalZoom", "float", reg::FieldOf<C, float>(&C::GoalZoom)},
    };
    reg::RegisterClass<C>(db, "QX::CameraController", methods, fields);
  }
  {  // QX::Feedback
    using C = QX::Feedback;
    // The shorter forms supply their missing last arguments in parameter order. "Shake
    // (float,float,float)" called with 1, 2 and 3 passes 1, 2, 3, 2 and "WHOLE_OBJECT"; with an
    // int of 4 added, the next row passes 1, 2, 3, 4 and the same text. ShakeScale follows the
    // same pattern. ShakeRotate has no int, so its short form adds the text alone. Flash adds the
    // list {1} and then the text, and its middle form, which already has a list, adds just the
    // text.
    const reg::MethodRow methods[] = {
      {"Start ()", "void", reg::BindMethodAs<C, void(), &C::Start>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"Shake (float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float), QX_REFLECT_METHOD(Shake), 2, &WholeObject>()},
      {"Shake (float,float,float,int)", "void", reg::BindMethodAs<C, void(float, float, float, int), QX_REFLECT_METHOD(Shake), &WholeObject>()},
      {"Shake (float,float,float,int,std::string)", "void", reg::BindMethodAs<C, void(float, float, float, int, std::string), QX_REFLECT_METHOD(Shake)>()},
      {"ShakeScale (float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float), QX_REFLECT_METHOD(ShakeScale), 2, &WholeObject>()},
      {"ShakeScale (float,float,float,int)", "void", reg::BindMethodAs<C, void(float, float, float, int), QX_REFLECT_METHOD(ShakeScale), &WholeObject>()},
      {"ShakeScale (float,float,float,int,std::string)", "void", reg::BindMethodAs<C, void(float, float, float, int, std::string), QX_REFLECT_METHOD(ShakeScale)>()},
      {"ShakeRotate (float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float), QX_REFLECT_METHOD(ShakeRotate), &WholeObject>()},
      {"ShakeRotate (float,float,float,std::string)", "void", reg::BindMethodAs<C, void(float, float, float, std::string), QX_REFLECT_METHOD(ShakeRotate)>()},
      {"Flash (float,glm::vec4,float)", "void", reg::BindMethodAs<C, void(float, glm::vec4, float), QX_REFLECT_METHOD(Flash), &LayerOne, &WholeObject>()},
      {"Flash (float,glm::vec4,float,std::vector<int>)", "void", reg::BindMethodAs<C, void(float, glm::vec4, float, std::vector<int>), QX_REFLECT_METHOD(Flash), &WholeObject>()},
      {"Flash (float,glm::vec4,float,std::vector<int>,std::string)", "void", reg::BindMethodAs<C, void(float, glm::vec4, float, std::vector<int>, std::string), QX_REFLECT_METHOD(Flash)>()},
      {"CreateRings (float,float,float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float, float, float), QX_REFLECT_METHOD(CreateRings), &reg::FixedZero, true, &ZeroPosition, false, &LayerOne>()},
      {"CreateRings (float,float,float,float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float, float, float, float), QX_REFLECT_METHOD(CreateRings), true, &ZeroPosition, false, &LayerOne>()},
      {"CreateRings (float,float,float,float,float,float,bool)", "void", reg::BindMethodAs<C, void(float, float, float, float, float, float, bool), QX_REFLECT_METHOD(CreateRings), &ZeroPosition, false, &LayerOne>()},
      {"CreateRings (float,float,float,float,float,float,bool,glm::vec2)", "void", reg::BindMethodAs<C, void(float, float, float, float, float, float, bool, glm::vec2), QX_REFLECT_METHOD(CreateRings), false, &LayerOne>()},
      {"CreateRings (float,float,float,float,float,float,bool,glm::vec2,bool)", "void", reg::BindMethodAs<C, void(float, float, float, float, float, float, bool, glm::vec2, bool), QX_REFLECT_METHOD(CreateRings), &LayerOne>()},
      {"CreateRings (float,float,float,float,float,float,bool,glm::vec2,bool,std::vector<int>)", "void", reg::BindMethodAs<C, void(float, float, float, float, float, float, bool, glm::vec2, bool, std::vector<int>), QX_REFLECT_METHOD(CreateRings)>()},
      {"CreateExplosion (float,float)", "void", reg::BindMethodAs<C, void(float, float), QX_REFLECT_METHOD(CreateExplosion), &ZeroPosition>()},
      {"CreateExplosion (float,float,glm::vec2)", "void", reg::BindMethodAs<C, void(float, float, glm::vec2), QX_REFLECT_METHOD(CreateExplosion)>()},
    };
    // CreateRings takes ten values in full, and each shorter form fills in the rest. With five
    // floats the row adds zero, true, (0, 0), false and {1}, which makes ten; with six floats it
    // adds the last four of these, and so on down to the full form, which adds none. The same
    // defaults are therefore repeated from row to row. To change one, or to give CreateRings
    // another parameter, update every shorter row, or two forms of the same call will behave
    // differently.
    reg::RegisterClass<C>(db, "QX::Feedback", methods, {});
  }
  {  // QX::Cancer
    using C = QX::TestInner;  // registered by its test name
    // The fourth part of a method row is its list of attributes. The getter and the setter carry
    // the same label text, so rename both together or the two rows no longer share one label. The
    // float that vpr_get returns is also the type that vpr_set takes.
    const reg::MethodRow methods[] = {
      {"vpr_get ()", "float", reg::BindMethodAs<C, float(), &C::vpr_get>(), {reg::Getter<"Im going to kek myself">}},
      {"vpr_set (float)", "void", reg::BindMethodAs<C, void(float), &C::vpr_set>(), {reg::Setter<"Im going to kek myself">}},
    };
    const reg::FieldRow fields[] = {
      {"randomInt", "int", reg::FieldOf<C, int>(&C::randomInt), {reg::Property}},
    };
    // The registered name and the C++ name differ here: the class is QX::TestInner, but db knows
    // it as "QX::Cancer". Text that refers to this type has to use the registered name, as the
    // memes row of QX::TestStruct does.
    reg::RegisterClass<C>(db, "QX::Cancer", methods, fields);
  }
  {  // QX::TestStruct
    using C = QX::TestRecord;  // registered by its test name
    // All four registered field names except reason differ from the members behind them: lol is
    // value, kek is count and memes is inner. The type texts differ as well, with QX::TestReason
    // written as "QX::ButYTho" and QX::TestInner as "QX::Cancer". Renaming a C++ member changes
    // just the accessor, while changing the text changes what a lookup by name can find.
    const reg::FieldRow fields[] = {
      {"lol", "float", reg::FieldOf<C, float>(&C::value), {reg::Property}},
      {"kek", "int", reg::FieldOf<C, int>(&C::count), {reg::Property}},
      {"reason", "QX::ButYTho", reg::FieldOf<C, QX::TestReason>(&C::reason), {reg::Property}, true},
      {"memes", "QX::Cancer", reg::FieldOf<C, QX::TestInner>(&C::inner), {reg::Property}},
    };
    // Empty braces in third place mean no methods, just as in fourth place they mean no fields.
    // The order is methods, then fields, so putting the array in the wrong place would offer field
    // rows as method rows.
    reg::RegisterClass<C>(db, "QX::TestStruct", {}, fields);
  }
  {  // QX::TestComponent
    using C = QX::TestComponent;
    // The three TestEventHandler methods take the same event type and differ in name alone. Crash
    // carries a Button attribute whose label is a template argument; passing a string literal that
    // way needs C++20. The row binds the real method, so invoking it through the registration runs
    // C::Crash just as a direct call would.
    const reg::MethodRow methods[] = {
      {"TestEventHandler (const QX::TestEvent *)", "void", reg::BindMethodAs<C, void(const QX::TestEvent *), &C::TestEventHandler>()},
      {"TestEventHandlerObject (const QX::TestEvent *)", "void", reg::BindMethodAs<C, void(const QX::TestEvent *), &C::TestEventHandlerObject>()},
      {"TestEventHandlerSpace (const QX::TestEvent *)", "void", reg::BindMethodAs<C, void(const QX::TestEvent *), &C::TestEventHandlerSpace>()},
      {"ConnectTestEventHandler ()", "void", reg::BindMethodAs<C, void(), &C::ConnectTestEventHandler>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"EditorUpdate ()", "void", reg::BindMethodAs<C, void(), &C::EditorUpdate>()},
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Crash ()", "void", reg::BindMethodAs<C, void(), &C::Crash>(), {reg::Button<"If you click this we crash">}},
    };
    // The last field completes a chain of nested types: this component holds a QX::TestStruct,
    // which in turn holds a QX::Cancer. The blocks run from the inside out, so both inner types
    // are already in db when this one is added. The field's C++ type is QX::TestRecord and its
    // member is nested, with the long name existing as text alone. Only var and this last field
    // carry reg::Property.
    const reg::FieldRow fields[] = {
      {"speed", "float", reg::FieldOf<C, float>(&C::speed)},
      {"radius_ci1", "float", reg::FieldOf<C, float>(&C::radius_ci1)},
      {"radius_ci2", "float", reg::FieldOf<C, float>(&C::radius_ci2)},
      {"radius_cspd", "float", reg::FieldOf<C, float>(&C::radius_cspd)},
      {"bright1", "float", reg::FieldOf<C, float>(&C::bright1)},
      {"bright2", "float", reg::FieldOf<C, float>(&C::bright2)},
      {"bright_spd", "float", reg::FieldOf<C, float>(&C::bright_spd)},
      {"rad1", "float", reg::FieldOf<C, float>(&C::rad1)},
      {"rad2", "float", reg::FieldOf<C, float>(&C::rad2)},
      {"rad_spd", "float", reg::FieldOf<C, float>(&C::rad_spd)},
      {"col1", "glm::vec4", reg::FieldOf<C, glm::vec4>(&C::col1)},
      {"col2", "glm::vec4", reg::FieldOf<C, glm::vec4>(&C::col2)},
      {"col_spd", "float", reg::FieldOf<C, float>(&C::col_spd)},
      {"t", "float", reg::FieldOf<C, float>(&C::t)},
      {"var", "QX::VBOType", reg::FieldOf<C, QX::VBOType>(&C::var), {reg::Property}, true},
      {"SweetJesusPoohThatsRecursion", "QX::TestStruct", reg::FieldOf<C, QX::TestRecord>(&C::nested), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::TestComponent", methods, fields);
  }
  {  // QX::CheckMarkShow
    using C = QX::CheckMarkShow;
    // OnCanvasEnter takes a TabEnterEvent here, not the CanvasEnterEvent that the methods of the
    // same name in QX::TabManager and QX::CreditsManager take. The binding follows the parameter
    // type, so do not change it to match the method's name.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"OnCanvasEnter (const QX::TabEnterEvent *)", "void", reg::BindMethodAs<C, void(const QX::TabEnterEvent *), &C::OnCanvasEnter>()},
    };
    reg::RegisterClass<C>(db, "QX::CheckMarkShow", methods, {});
  }
  {  // QX::Skeleton
    using C = QX::Skeleton;
    // SetIKMixTarget and GetSubobject are bound through lambdas, which pass the text argument
    // through reg::CheckedText, along with the method's full name, before the method sees it.
    // Replacing a lambda with a plain member pointer would drop that step. The lambdas capture
    // nothing, which lets them be template arguments. GetFlip is registered as returning int
    // although SetFlip takes a bool. The SetDelayedUpdate methods take the bool first and the text
    // second, the reverse of the ScaleBone methods, where the text comes first.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"EditorUpdate ()", "void", reg::BindMethodAs<C, void(), &C::EditorUpdate>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"ResetPose ()", "void", reg::BindMethodAs<C, void(), &C::ResetPose>()},
      {"GetAnimationState ()", "spAnimationState *", reg::BindMethodAs<C, spAnimationState *(), &C::GetAnimationState>()},
      {"GetInternalSkeleton ()", "spSkeleton *", reg::BindMethodAs<C, spSkeleton *(), &C::GetInternalSkeleton>()},
      {"SetIKTarget (const char *,float,float,bool,bool)", "void", reg::BindMethodAs<C, void(const char *, float, float, bool, bool), &C::SetIKTarget>()},
      {"SetIKMixTarget (const char *,float,float,bool,bool,float)", "void", reg::BindMethodAs<C, void(const char *, float, float, bool, bool, float), [](C& self, const char* name, float x, float y, bool a, bool b, float mix) { self.SetIKMixTarget(reg::CheckedText(name, "QX::Skeleton::SetIKMixTarget"), x, y, a, b, mix); }>()},
      {"ScaleBoneX (const char *,float)", "void", reg::BindMethodAs<C, void(const char *, float), &C::ScaleBoneX>()},
      {"ScaleBoneY (const char *,float)", "void", reg::BindMethodAs<C, void(const char *, float), &C::ScaleBoneY>()},
      {"DrawDebugBones ()", "void", reg::BindMethodAs<C, void(), &C::DrawDebugBones>()},
      {"SetDrawDebugBones (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetDrawDebugBones>()},
      {"SetFlip (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetFlip>()},
      {"GetFlip ()", "int", reg::BindMethodAs<C, int(), &C::GetFlip>()},
      {"DidInitializationFail ()", "bool", reg::BindMethodAs<C, bool(), &C::DidInitializationFail>()},
      {"SetOffset (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::SetOffset>()},
      {"GetSubobject (const char *)", "GameObjHandle", reg::BindMethodAs<C, GameObjHandle(const char *), [](C& self, const char* slot) { return self.GetSubobject(reg::CheckedText(slot, "QX::Skeleton::GetSubobject")); }>()},
      {"GetSubobjectList ()", "std::vector<GameObjHandle>", reg::BindMethodAs<C, std::vector<GameObjHandle>(), &C::GetSubobjectList>()},
      {"SetDelayedUpdateOnBone (bool,const char *)", "void", reg::BindMethodAs<C, void(bool, const char *), &C::SetDelayedUpdateOnBone>()},
      {"SetDelayedUpdateOnIkConstraint (bool,const char *)", "void", reg::BindMethodAs<C, void(bool, const char *), &C::SetDelayedUpdateOnIkConstraint>()},
      {"SetDelayedUpdateOnTransformConstraint (bool,const char *)", "void", reg::BindMethodAs<C, void(bool, const char *), &C::SetDelayedUpdateOnTransformConstraint>()},
      {"SetDelayedUpdateOnPathConstraint (bool,const char *)", "void", reg::BindMethodAs<C, void(bool, const char *), &C::SetDelayedUpdateOnPathConstraint>()},
      {"GetSkeletonZLayer ()", "int", reg::BindMethodAs<C, int(), &C::GetSkeletonZLayer>()},
    };
    // The layer can be read in two ways, through this field or through GetSkeletonZLayer. No
    // setter is registered, so within these rows a new value goes in through the field.
    const reg::FieldRow fields[] = {
      {"SkeletonZLayer", "int", reg::FieldOf<C, int>(&C::SkeletonZLayer), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::Skeleton", methods, fields);
  }
  {  // QX::AnimationElement
    using C = QX::AnimationElement;
    // A type with neither methods nor fields is still registered, which puts its name, and the C++
    // type given by C, into db.
    reg::RegisterClass<C>(db, "QX::AnimationElement", {}, {});
  }
  {  // QX::AnimationSequence
    using C = QX::AnimationSequence;
    // The three forms of Load differ in their first parameter alone, so the name "Load" by itself
    // does not identify a row; the full signature text does. None of them fills in a value, which
    // means the caller always supplies the float. QX::Skeleton has its block before this one,
    // while spAnimationState is a type of the Spine runtime and has no block here.
    const reg::MethodRow methods[] = {
      {"Load (spAnimationState *,float)", "void", reg::BindMethodAs<C, void(spAnimationState *, float), QX_REFLECT_METHOD(Load)>()},
      {"Load (QX::Skeleton *,float)", "void", reg::BindMethodAs<C, void(QX::Skeleton *, float), QX_REFLECT_METHOD(Load)>()},
      {"Load (GameObjHandle,float)", "void", reg::BindMethodAs<C, void(GameObjHandle, float), QX_REFLECT_METHOD(Load)>()},
      {"Clear ()", "void", reg::BindMethodAs<C, void(), &C::Clear>()},
      {"SetErrorReporting (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetErrorReporting>()},
    };
    reg::RegisterClass<C>(db, "QX::AnimationSequence", methods, {});
  }
  {  // QX::SkeletonControllerBase
    using C = QX::SkeletonControllerBase;
    // The base is registered bare. The controllers that follow list their own Initialize and
    // Destroy, and their rows and names do not mention this type.
    reg::RegisterClass<C>(db, "QX::SkeletonControllerBase", {}, {});
  }
  {  // QX::PlayerSkeletonController
    using C = QX::PlayerSkeletonController;
    // Each tentacle setter has two forms, one with two floats and one with a glm::vec2, so a
    // target of (3, 4) can be passed as 3 and 4 or as one vector. The getters have one form, which
    // returns a glm::vec2, and can be bound by plain address. Adding an overload to a method bound
    // that way makes its address ambiguous, and the row then has to switch to QX_REFLECT_METHOD.
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"SetLeftTentacleTarget (float,float)", "void", reg::BindMethodAs<C, void(float, float), QX_REFLECT_METHOD(SetLeftTentacleTarget)>()},
      {"SetLeftTentacleTarget (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), QX_REFLECT_METHOD(SetLeftTentacleTarget)>()},
      {"SetRightTentacleTarget (float,float)", "void", reg::BindMethodAs<C, void(float, float), QX_REFLECT_METHOD(SetRightTentacleTarget)>()},
      {"SetRightTentacleTarget (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), QX_REFLECT_METHOD(SetRightTentacleTarget)>()},
      {"GetLeftTentacleTarget ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::GetLeftTentacleTarget>()},
      {"GetRightTentacleTarget ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::GetRightTentacleTarget>()},
      {"Jump ()", "void", reg::BindMethodAs<C, void(), &C::Jump>()},
      {"Dash (bool)", "void", reg::BindMethodAs<C, void(bool), &C::Dash>()},
      {"Idle ()", "void", reg::BindMethodAs<C, void(), &C::Idle>()},
      {"SetFlip (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetFlip>()},
    };
    reg::RegisterClass<C>(db, "QX::PlayerSkeletonController", methods, {});
  }
  {  // QX::MainMenuSkeletonController
    using C = QX::MainMenuSkeletonController;
    // Unlike the player and test controllers, this one registers no Update.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    };
    reg::RegisterClass<C>(db, "QX::MainMenuSkeletonController", methods, {});
  }
  {  // QX::TestSkeletonController
    using C = QX::TestSkeletonController;
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    };
    reg::RegisterClass<C>(db, "QX::TestSkeletonController", methods, {});
  }
  {  // QX::SpriteText
    using C = QX::SpriteText;
    // The text can be changed through SetText or through the m_DisplayText field below. The field
    // row points straight at the member, so writing through it does not run SetText, and anything
    // that method does beyond storing the text is left out. SetText takes its string by value.
    const reg::MethodRow methods[] = {
      {"SetText (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::SetText>()},
      {"GetText ()", "std::string", reg::BindMethodAs<C, std::string(), &C::GetText>()},
      {"SetZOrder (int)", "void", reg::BindMethodAs<C, void(int), &C::SetZOrder>()},
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    };
    // m_Alignment uses both optional parts of a row, the attribute list and the bool behind it.
    // Compare QX::Parallax, where component_id sets the bool but leaves the attribute list empty.
    const reg::FieldRow fields[] = {
      {"m_DisplayText", "std::string", reg::FieldOf<C, std::string>(&C::m_DisplayText), {reg::Property}},
      {"m_TextColor", "glm::vec4", reg::FieldOf<C, glm::vec4>(&C::m_TextColor), {reg::Property}},
      {"m_Alignment", "QX::TextAlignment", reg::FieldOf<C, QX::TextAlignment>(&C::m_Alignment), {reg::Property}, true},
    };
    reg::RegisterClass<C>(db, "QX::SpriteText", methods, fields);
  }
  {  // QX::ConfirmDestroyManager
    using C = QX::ConfirmDestroyManager;
    // Three similar names meet here. ConfirmDestroyEvent and ConfirmDestroyResponseEvent are the
    // events this type handles, and QX::ConfirmDestroyResponse, without the Event ending, is a
    // separate class with its own block further down.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"OnConfirmationPopUp (const QX::ConfirmDestroyEvent *)", "void", reg::BindMethodAs<C, void(const QX::ConfirmDestroyEvent *), &C::OnConfirmationPopUp>()},
      {"OnConfirmationResponse (const QX::ConfirmDestroyResponseEvent *)", "void", reg::BindMethodAs<C, void(const QX::ConfirmDestroyResponseEvent *), &C::OnConfirmationResponse>()},
    };
    reg::RegisterClass<C>(db, "QX::ConfirmDestroyManager", methods, {});
  }
  {  // QX::SaveOptions
    using C = QX::SaveOptions;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"WriteChanges (const QX::UI_ButtonClickedEvent *)", "void", reg::BindMethodAs<C, void(const QX::UI_ButtonClickedEvent *), &C::WriteChanges>()},
      {"OnCanvasLeftEvent (const QX::CanvasExitEvent *)", "void", reg::BindMethodAs<C, void(const QX::CanvasExitEvent *), &C::OnCanvasLeftEvent>()},
    };
    // Each field is a whole settings object and is registered as one value. The four settings
    // types have no block in this function, so their own members are not described here, and the
    // rows give nothing but the type names.
    const reg::FieldRow fields[] = {
      {"m_General", "QX::GeneralSettings", reg::FieldOf<C, QX::GeneralSettings>(&C::m_General)},
      {"m_Sound", "QX::SoundSettings", reg::FieldOf<C, QX::SoundSettings>(&C::m_Sound)},
      {"m_Gamepad", "QX::GamePadControlSettings", reg::FieldOf<C, QX::GamePadControlSettings>(&C::m_Gamepad)},
      {"m_Keyboard", "QX::KeyControlSettings", reg::FieldOf<C, QX::KeyControlSettings>(&C::m_Keyboard)},
    };
    reg::RegisterClass<C>(db, "QX::SaveOptions", methods, fields);
  }
  {  // QX::ConfirmDestroyResponse
    using C = QX::ConfirmDestroyResponse;
    // UI_ButtonClickedEvent reaches methods with different names: OnClick here and in
    // QX::QuitGameButton, ButtonClick in QX::UI_CanvasLogic, OnButtonPressed in QX::UI_ButtonLogic
    // and WriteChanges in QX::SaveOptions. Search by the event type, not by the method name, to
    // find every handler that a change to the event affects.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"OnClick (const QX::UI_ButtonClickedEvent *)", "void", reg::BindMethodAs<C, void(const QX::UI_ButtonClickedEvent *), &C::OnClick>()},
    };
    reg::RegisterClass<C>(db, "QX::ConfirmDestroyResponse", methods, {});
  }
  {  // QX::Parallax
    using C = QX::Parallax;
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    };
    // component_id has the bool set but no attributes, so the {} before true is needed to keep the
    // bool in its place. QX::Shooter and QX::Book register a field of the same name in exactly
    // this way, while most types in this function register none.
    const reg::FieldRow fields[] = {
      {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
      {"x_scroll_speed", "float", reg::FieldOf<C, float>(&C::x_scroll_speed), {reg::Property}},
      {"y_scroll_speed", "float", reg::FieldOf<C, float>(&C::y_scroll_speed), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::Parallax", methods, fields);
  }
  {  // QX::Spider
    using C = QX::Spider;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    const reg::FieldRow fields[] = {
      {"Attacks", "bool", reg::FieldOf<C, bool>(&C::Attacks), {reg::Property}},
      {"StringScale", "float", reg::FieldOf<C, float>(&C::StringScale), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::Spider", methods, fields);
  }
  {  // QX::HealthBuddies
    using C = QX::HealthBuddies;
    // The two state queries return bool and have no setters beside them, and the type registers no
    // fields, so these rows let a caller read that state but not write it.
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"IsOnPlayer ()", "bool", reg::BindMethodAs<C, bool(), &C::IsOnPlayer>()},
      {"GetStarted ()", "bool", reg::BindMethodAs<C, bool(), &C::GetStarted>()},
    };
    reg::RegisterClass<C>(db, "QX::HealthBuddies", methods, {});
  }
  {  // QX::Shooter
    using C = QX::Shooter;
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"Start ()", "void", reg::BindMethodAs<C, void(), &C::Start>()},
    };
    // None of these fields carries reg::Property. The target is held as a tag in a std::string,
    // not as a handle, and the delay and its variance are two separate floats.
    const reg::FieldRow fields[] = {
      {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
      {"shootDelay", "float", reg::FieldOf<C, float>(&C::shootDelay)},
      {"shootDelayVariance", "float", reg::FieldOf<C, float>(&C::shootDelayVariance)},
      {"bulletSpeed", "float", reg::FieldOf<C, float>(&C::bulletSpeed)},
      {"direction", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::direction)},
      {"targetTag", "std::string", reg::FieldOf<C, std::string>(&C::targetTag)},
    };
    reg::RegisterClass<C>(db, "QX::Shooter", methods, fields);
  }
  {  // QX::Book
    using C = QX::Book;
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"Start ()", "void", reg::BindMethodAs<C, void(), &C::Start>()},
    };
    // The element type is part of the text, "std::vector<std::string>", and the same spelling is
    // used for the tag lists of QX::Bullet. Keep it exact: the text is plain data, so a variant
    // with other spacing would be a different type name.
    const reg::FieldRow fields[] = {
      {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
      {"pageTextures", "std::vector<std::string>", reg::FieldOf<C, std::vector<std::string>>(&C::pageTextures)},
    };
    reg::RegisterClass<C>(db, "QX::Book", methods, fields);
  }
  {  // QX::ConstantRotation
    using C = QX::ConstantRotation;
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    const reg::FieldRow fields[] = {
      {"rotationSpeed", "float", reg::FieldOf<C, float>(&C::rotationSpeed), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::ConstantRotation", methods, fields);
  }
  {  // QX::UI_SoundManager
    using C = QX::UI_SoundManager;
    // The class is spelled with an underscore, UI_SoundManager, but its event is UISoundEvent and
    // its handler OnUISoundPlayEvent, without one. The registered text keeps each spelling as it
    // is in the code.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"OnUISoundPlayEvent (const QX::UISoundEvent *)", "void", reg::BindMethodAs<C, void(const QX::UISoundEvent *), &C::OnUISoundPlayEvent>()},
    };
    reg::RegisterClass<C>(db, "QX::UI_SoundManager", methods, {});
  }
  {  // QX::PauseManager
    using C = QX::PauseManager;
    // Initialize and Start are both registered here, so they are two separate methods and neither
    // name stands for the other. QX::Feedback, QX::Shooter and QX::Book register Start without
    // Initialize, while many other types do the reverse.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"OnKeyDown (const QX::KeyPressedEvent *)", "void", reg::BindMethodAs<C, void(const QX::KeyPressedEvent *), &C::OnKeyDown>()},
      {"Start ()", "void", reg::BindMethodAs<C, void(), &C::Start>()},
    };
    reg::RegisterClass<C>(db, "QX::PauseManager", methods, {});
  }
  {  // QX::QuitGameButton
    using C = QX::QuitGameButton;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"OnClick (const QX::UI_ButtonClickedEvent *)", "void", reg::BindMethodAs<C, void(const QX::UI_ButtonClickedEvent *), &C::OnClick>()},
    };
    reg::RegisterClass<C>(db, "QX::QuitGameButton", methods, {});
  }
  {  // QX::CreditsManager
    using C = QX::CreditsManager;
    // GetListSize is registered as returning int, whereas GetNumButtons in QX::UI_CanvasLogic
    // returns unsigned int. The return type text and the template signature both have to keep this
    // difference. Scroll speed has a setter here but neither a getter nor a field.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"SetScrollSpeed (float)", "void", reg::BindMethodAs<C, void(float), &C::SetScrollSpeed>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"OnCanvasEnter (const QX::CanvasEnterEvent *)", "void", reg::BindMethodAs<C, void(const QX::CanvasEnterEvent *), &C::OnCanvasEnter>()},
      {"OnCanvasLeave (const QX::CanvasExitEvent *)", "void", reg::BindMethodAs<C, void(const QX::CanvasExitEvent *), &C::OnCanvasLeave>()},
      {"AddChildToCredits (GameObjHandle)", "void", reg::BindMethodAs<C, void(GameObjHandle), &C::AddChildToCredits>()},
      {"GetListSize ()", "int", reg::BindMethodAs<C, int(), &C::GetListSize>()},
    };
    reg::RegisterClass<C>(db, "QX::CreditsManager", methods, {});
  }
  {  // QX::FlickeringSprite
    using C = QX::FlickeringSprite;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"StartFlicker ()", "void", reg::BindMethodAs<C, void(), &C::StartFlicker>()},
      {"StopFlicker ()", "void", reg::BindMethodAs<C, void(), &C::StopFlicker>()},
    };
    // Both ranges, delay and start time, are stored as separate minimum and maximum floats. Each
    // end is its own row, so changing one does not move the other; raising a minimum above its
    // maximum means the maximum has to be raised too.
    const reg::FieldRow fields[] = {
      {"startActive", "bool", reg::FieldOf<C, bool>(&C::startActive), {reg::Property}},
      {"minFlickerDelay", "float", reg::FieldOf<C, float>(&C::minFlickerDelay), {reg::Property}},
      {"maxFlickerDelay", "float", reg::FieldOf<C, float>(&C::maxFlickerDelay), {reg::Property}},
      {"minFlickerStartTime", "float", reg::FieldOf<C, float>(&C::minFlickerStartTime), {reg::Property}},
      {"maxFlickerStartTime", "float", reg::FieldOf<C, float>(&C::maxFlickerStartTime), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::FlickeringSprite", methods, fields);
  }
  {  // QX::HazardCollider
    using C = QX::HazardCollider;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    };
    reg::RegisterClass<C>(db, "QX::HazardCollider", methods, {});
  }
  {  // QX::HazardSprite
    using C = QX::HazardSprite;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    // The registered name is "Type" and the type text is "QX::HazardType". The row also sets the
    // bool after its attributes, as m_Alignment does in QX::SpriteText.
    const reg::FieldRow fields[] = {
      {"Type", "QX::HazardType", reg::FieldOf<C, QX::HazardType>(&C::Type), {reg::Property}, true},
    };
    reg::RegisterClass<C>(db, "QX::HazardSprite", methods, fields);
  }
  {  // QX::GodRay
    using C = QX::GodRay;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    // As in QX::FlickeringSprite, the two ranges are held as pairs of floats with one row for each
    // end. All four carry reg::Property.
    const reg::FieldRow fields[] = {
      {"minDelay", "float", reg::FieldOf<C, float>(&C::minDelay), {reg::Property}},
      {"maxDelay", "float", reg::FieldOf<C, float>(&C::maxDelay), {reg::Property}},
      {"minFadeTime", "float", reg::FieldOf<C, float>(&C::minFadeTime), {reg::Property}},
      {"maxFadeTime", "float", reg::FieldOf<C, float>(&C::maxFadeTime), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::GodRay", methods, fields);
  }
  {  // QX::FadeInEffect
    using C = QX::FadeInEffect;
    // "StartFadeIn ()" supplies no values after the method, so it calls a form without parameters;
    // the numbers it works with are not set in this row. That differs from "Play ()" in
    // QX::AudioEmitter, where the row itself supplies false. QX::FadeOutEffect registers just the
    // form with four parameters, bound by plain address.
    const reg::MethodRow methods[] = {
      {"StartFadeIn (float,float,float,bool)", "void", reg::BindMethodAs<C, void(float, float, float, bool), QX_REFLECT_METHOD(StartFadeIn)>()},
      {"StartFadeIn ()", "void", reg::BindMethodAs<C, void(), QX_REFLECT_METHOD(StartFadeIn)>()},
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"CancelFade ()", "void", reg::BindMethodAs<C, void(), &C::CancelFade>()},
    };
    // The first five fields carry reg::Property and the last three, m_Timer, m_InitIntensity and
    // FirstFadeFrame, do not.
    const reg::FieldRow fields[] = {
      {"goalAlpha", "float", reg::FieldOf<C, float>(&C::goalAlpha), {reg::Property}},
      {"fadeTime", "float", reg::FieldOf<C, float>(&C::fadeTime), {reg::Property}},
      {"fadeDelay", "float", reg::FieldOf<C, float>(&C::fadeDelay), {reg::Property}},
      {"killWhenFadedIn", "bool", reg::FieldOf<C, bool>(&C::killWhenFadedIn), {reg::Property}},
      {"IsLightFade", "bool", reg::FieldOf<C, bool>(&C::IsLightFade), {reg::Property}},
      {"m_Timer", "float", reg::FieldOf<C, float>(&C::m_Timer)},
      {"m_InitIntensity", "float", reg::FieldOf<C, float>(&C::m_InitIntensity)},
      {"FirstFadeFrame", "bool", reg::FieldOf<C, bool>(&C::FirstFadeFrame)},
    };
    reg::RegisterClass<C>(db, "QX::FadeInEffect", methods, fields);
  }
  {  // QX::FadeOutEffect
    using C = QX::FadeOutEffect;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"StartFadeOut (float,float,float,bool)", "void", reg::BindMethodAs<C, void(float, float, float, bool), &C::StartFadeOut>()},
      {"CancelFade ()", "void", reg::BindMethodAs<C, void(), &C::CancelFade>()},
    };
    // These fields mirror those of QX::FadeInEffect, with two differences. The flag is
    // killWhenFadedOut instead of killWhenFadedIn, and FirstFadeFrame comes before the timer
    // instead of last. Code that treats both effects alike has to match fields by name and not by
    // position.
    const reg::FieldRow fields[] = {
      {"goalAlpha", "float", reg::FieldOf<C, float>(&C::goalAlpha), {reg::Property}},
      {"fadeTime", "float", reg::FieldOf<C, float>(&C::fadeTime), {reg::Property}},
      {"fadeDelay", "float", reg::FieldOf<C, float>(&C::fadeDelay), {reg::Property}},
      {"killWhenFadedOut", "bool", reg::FieldOf<C, bool>(&C::killWhenFadedOut), {reg::Property}},
      {"IsLightFade", "bool", reg::FieldOf<C, bool>(&C::IsLightFade), {reg::Property}},
      {"FirstFadeFrame", "bool", reg::FieldOf<C, bool>(&C::FirstFadeFrame)},
      {"m_Timer", "float", reg::FieldOf<C, float>(&C::m_Timer)},
      {"m_InitIntensity", "float", reg::FieldOf<C, float>(&C::m_InitIntensity)},
    };
    reg::RegisterClass<C>(db, "QX::FadeOutEffect", methods, fields);
  }
  {  // QX::UnpauseButton
    using C = QX::UnpauseButton;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    };
    reg::RegisterClass<C>(db, "QX::UnpauseButton", methods, {});
  }
  {  // QX::Fracturing
    using C = QX::Fracturing;
    // Several setter names do not line up with the field names below: SetGravMull beside
    // _GravityMull, SetArchetypeSpawn beside _SpawnArchetype, SetFadeDebrieFlag beside
    // _FadeDebrie, and SetKillOwnerOnFracture beside _KillOwnerOnDestruct. A setter therefore
    // cannot be derived from a field's name. SetSound and SetWithSound are two methods with the
    // same parameter type. SetSlices has a form with one int and a form with two, and since
    // neither row supplies a default, both forms exist in the class itself.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"CheckCameraEnter ()", "void", reg::BindMethodAs<C, void(), &C::CheckCameraEnter>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"ApplyFadingEffect (float)", "void", reg::BindMethodAs<C, void(float), &C::ApplyFadingEffect>()},
      {"ApplyFractureVelocities ()", "void", reg::BindMethodAs<C, void(), &C::ApplyFractureVelocities>()},
      {"SetSlices (int)", "void", reg::BindMethodAs<C, void(int), QX_REFLECT_METHOD(SetSlices)>()},
      {"SetSlices (int,int)", "void", reg::BindMethodAs<C, void(int, int), QX_REFLECT_METHOD(SetSlices)>()},
      {"SetGravMull (float)", "void", reg::BindMethodAs<C, void(float), &C::SetGravMull>()},
      {"SetHasColliders (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetHasColliders>()},
      {"SetCollidesWithPlayer (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetCollidesWithPlayer>()},
      {"SetCollidesWithSelves (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetCollidesWithSelves>()},
      {"SetWithSound (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::SetWithSound>()},
      {"SetFadeDebrieFlag (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetFadeDebrieFlag>()},
      {"SetDestroyAfterFade (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetDestroyAfterFade>()},
      {"SetFadeTime (float)", "void", reg::BindMethodAs<C, void(float), &C::SetFadeTime>()},
      {"SetFadeDelay (float)", "void", reg::BindMethodAs<C, void(float), &C::SetFadeDelay>()},
      {"SetKillOwnerOnFadeDone (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetKillOwnerOnFadeDone>()},
      {"SetAlreadyFractured (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetAlreadyFractured>()},
      {"SetVelMagRange (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::SetVelMagRange>()},
      {"SetVelAngleRange (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::SetVelAngleRange>()},
      {"SetFractureOnStart (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetFractureOnStart>()},
      {"SetKillOwnerOnFracture (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetKillOwnerOnFracture>()},
      {"SetMoveOwnerOnDestruct (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetMoveOwnerOnDestruct>()},
      {"SetHideOwnerOnDestruct (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetHideOwnerOnDestruct>()},
      {"SetArchetypeSpawn (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::SetArchetypeSpawn>()},
      {"PerformDestruction (const QX::FractureObjectEvent *)", "void", reg::BindMethodAs<C, void(const QX::FractureObjectEvent *), &C::PerformDestruction>()},
      {"SetSound (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::SetSound>()},
    };
    // Every field of this type carries reg::Property. _NumSlices is a glm::vec2, so it holds two
    // floats, although SetSlices takes ints. _FracturePercent, _ResetFracturedFlagAfterTime,
    // _ApplyPhysicsMaterial and _FractureOnEnterCamera have no setter of a matching name above, so
    // these rows are the way to reach them. Spellings such as "Debrie" and "Mull" are part of the
    // registered names, and correcting them in the text alone would break lookups that use the
    // current form.
    const reg::FieldRow fields[] = {
      {"_NumSlices", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::_NumSlices), {reg::Property}},
      {"_FracturePercent", "float", reg::FieldOf<C, float>(&C::_FracturePercent), {reg::Property}},
      {"_ResetFracturedFlagAfterTime", "bool", reg::FieldOf<C, bool>(&C::_ResetFracturedFlagAfterTime), {reg::Property}},
      {"_GravityMull", "float", reg::FieldOf<C, float>(&C::_GravityMull), {reg::Property}},
      {"_HasColliders", "bool", reg::FieldOf<C, bool>(&C::_HasColliders), {reg::Property}},
      {"_CollidesWithPlayer", "bool", reg::FieldOf<C, bool>(&C::_CollidesWithPlayer), {reg::Property}},
      {"_CollidesWithSelves", "bool", reg::FieldOf<C, bool>(&C::_CollidesWithSelves), {reg::Property}},
      {"_SoundName", "std::string", reg::FieldOf<C, std::string>(&C::_SoundName), {reg::Property}},
      {"_SpawnArchetype", "std::string", reg::FieldOf<C, std::string>(&C::_SpawnArchetype), {reg::Property}},
      {"_ApplyPhysicsMaterial", "std::string", reg::FieldOf<C, std::string>(&C::_ApplyPhysicsMaterial), {reg::Property}},
      {"_FadeDebrie", "bool", reg::FieldOf<C, bool>(&C::_FadeDebrie), {reg::Property}},
      {"_DestroyAfterFade", "bool", reg::FieldOf<C, bool>(&C::_DestroyAfterFade), {reg::Property}},
      {"_KillOwnerOnFadeDone", "bool", reg::FieldOf<C, bool>(&C::_KillOwnerOnFadeDone), {reg::Property}},
      {"_FadeDelay", "float", reg::FieldOf<C, float>(&C::_FadeDelay), {reg::Property}},
      {"_FadeTime", "float", reg::FieldOf<C, float>(&C::_FadeTime), {reg::Property}},
      {"_VelMagRange", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::_VelMagRange), {reg::Property}},
      {"_VelAngleRange", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::_VelAngleRange), {reg::Property}},
      {"_FractureOnStart", "bool", reg::FieldOf<C, bool>(&C::_FractureOnStart), {reg::Property}},
      {"_HideOwnerOnDestruct", "bool", reg::FieldOf<C, bool>(&C::_HideOwnerOnDestruct), {reg::Property}},
      {"_KillOwnerOnDestruct", "bool", reg::FieldOf<C, bool>(&C::_KillOwnerOnDestruct), {reg::Property}},
      {"_MoveOwnerOnDestruct", "bool", reg::FieldOf<C, bool>(&C::_MoveOwnerOnDestruct), {reg::Property}},
      {"_FractureOnEnterCamera", "bool", reg::FieldOf<C, bool>(&C::_FractureOnEnterCamera), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::Fracturing", methods, fields);
  }
  {  // QX::FragmentData
    using C = QX::FragmentData;
    // An operator is registered like any other method, with "operator/" as its name. It is
    // overloaded on int and float, so both rows go through QX_REFLECT_METHOD and the signature
    // picks the form; an int divisor goes to the int overload and is not first turned into a
    // float. The result is a QX::FragmentData returned by value.
    const reg::MethodRow methods[] = {
      {"operator/ (int)", "QX::FragmentData", reg::BindMethodAs<C, QX::FragmentData(int), QX_REFLECT_METHOD(operator/)>()},
      {"operator/ (float)", "QX::FragmentData", reg::BindMethodAs<C, QX::FragmentData(float), QX_REFLECT_METHOD(operator/)>()},
    };
    // rotation is a single float, while position and scale have two components and objColor has
    // four. None of the four carries reg::Property.
    const reg::FieldRow fields[] = {
      {"objColor", "glm::vec4", reg::FieldOf<C, glm::vec4>(&C::objColor)},
      {"position", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::position)},
      {"rotation", "float", reg::FieldOf<C, float>(&C::rotation)},
      {"scale", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::scale)},
    };
    reg::RegisterClass<C>(db, "QX::FragmentData", methods, fields);
  }
  {  // QX::Construction
    using C = QX::Construction;
    // SetConstuctTimeMultiplier lacks an r, both in the class and in the text. The compiler checks
    // the member name in the binding but not the text, so renaming the method has to include the
    // text by hand. OnDestruction takes the same PostDestructionEvent as OnPostFracturedEvent in
    // QX::WallDestruction.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"OnDestruction (const QX::PostDestructionEvent *)", "void", reg::BindMethodAs<C, void(const QX::PostDestructionEvent *), &C::OnDestruction>()},
      {"ConstructObject (const QX::ConstructObjectEvent *)", "void", reg::BindMethodAs<C, void(const QX::ConstructObjectEvent *), &C::ConstructObject>()},
      {"SetRecordTime (float)", "void", reg::BindMethodAs<C, void(float), &C::SetRecordTime>()},
      {"SetRecordInterval (int)", "void", reg::BindMethodAs<C, void(int), &C::SetRecordInterval>()},
      {"SetConstuctTimeMultiplier (float)", "void", reg::BindMethodAs<C, void(float), &C::SetConstuctTimeMultiplier>()},
      {"StopRecording ()", "void", reg::BindMethodAs<C, void(), &C::StopRecording>()},
    };
    // The interval is an int and the recording time a float, which matches the parameter types of
    // SetRecordInterval and SetRecordTime. Prefixes are mixed in this type, with m_ on some
    // members and a bare underscore on others, and the registered names keep them.
    const reg::FieldRow fields[] = {
      {"m_RecordInterval", "int", reg::FieldOf<C, int>(&C::m_RecordInterval), {reg::Property}},
      {"m_RecordTime", "float", reg::FieldOf<C, float>(&C::m_RecordTime), {reg::Property}},
      {"_ConstructOnEnterCamera", "bool", reg::FieldOf<C, bool>(&C::_ConstructOnEnterCamera), {reg::Property}},
      {"m_ConstructMultiplier", "float", reg::FieldOf<C, float>(&C::m_ConstructMultiplier), {reg::Property}},
      {"_ConstToDiffLocation", "bool", reg::FieldOf<C, bool>(&C::_ConstToDiffLocation), {reg::Property}},
      {"_DiffLocation", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::_DiffLocation), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::Construction", methods, fields);
  }
  {  // QX::MoveObject
    using C = QX::MoveObject;
    // Cancel, pause and resume are three separate methods without parameters. No query for the
    // current state is registered beside them, so a caller working from these rows has to keep
    // track of it alone.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"CancelMovement ()", "void", reg::BindMethodAs<C, void(), &C::CancelMovement>()},
      {"PauseMovement ()", "void", reg::BindMethodAs<C, void(), &C::PauseMovement>()},
      {"ResumeMovement ()", "void", reg::BindMethodAs<C, void(), &C::ResumeMovement>()},
    };
    // The steps are held in numbered members, not in a list: move_1 to move_5 and time_1 to
    // time_5, with movements_amount as a separate int. A sixth step would need a new member and a
    // new row for both the move and the time. The rows put no limit on movements_amount, so its
    // relation to the five slots has to be kept elsewhere.
    const reg::FieldRow fields[] = {
      {"Triggered", "bool", reg::FieldOf<C, bool>(&C::Triggered), {reg::Property}},
      {"RequireConstantTrigger", "bool", reg::FieldOf<C, bool>(&C::RequireConstantTrigger), {reg::Property}},
      {"TriggerName", "std::string", reg::FieldOf<C, std::string>(&C::TriggerName), {reg::Property}},
      {"_DelayOnceTriggered", "float", reg::FieldOf<C, float>(&C::_DelayOnceTriggered), {reg::Property}},
      {"movements_amount", "int", reg::FieldOf<C, int>(&C::movements_amount), {reg::Property}},
      {"move_1", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::move_1), {reg::Property}},
      {"move_2", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::move_2), {reg::Property}},
      {"move_3", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::move_3), {reg::Property}},
      {"move_4", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::move_4), {reg::Property}},
      {"move_5", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::move_5), {reg::Property}},
      {"time_1", "float", reg::FieldOf<C, float>(&C::time_1), {reg::Property}},
      {"time_2", "float", reg::FieldOf<C, float>(&C::time_2), {reg::Property}},
      {"time_3", "float", reg::FieldOf<C, float>(&C::time_3), {reg::Property}},
      {"time_4", "float", reg::FieldOf<C, float>(&C::time_4), {reg::Property}},
      {"time_5", "float", reg::FieldOf<C, float>(&C::time_5), {reg::Property}},
      {"m_IsLooping", "bool", reg::FieldOf<C, bool>(&C::m_IsLooping), {reg::Property}},
      {"m_IsReverseLoop", "bool", reg::FieldOf<C, bool>(&C::m_IsReverseLoop), {reg::Property}},
      {"m_MovementType", "QX::MoveObjectType", reg::FieldOf<C, QX::MoveObjectType>(&C::m_MovementType), {reg::Property}, true},
    };
    reg::RegisterClass<C>(db, "QX::MoveObject", methods, fields);
  }
  {  // QX::MovingPlatform
    using C = QX::MovingPlatform;
    // OnCollision takes a CollisionEvent, as do OnCollision in QX::WallDestruction and
    // OnCollisionTrigger in QX::FracturingTrigger. A change to that event's name or type has to
    // reach the rows of all three blocks.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"OnCollision (const QX::CollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CollisionEvent *), &C::OnCollision>()},
    };
    reg::RegisterClass<C>(db, "QX::MovingPlatform", methods, {});
  }
  {  // QX::Latch
    using C = QX::Latch;
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    };
    // Only IsStationary carries reg::Property. OnPlayer and WasOnPlayer are two members, so the
    // present and the earlier value can differ, and setting one through its row does not set the
    // other.
    const reg::FieldRow fields[] = {
      {"IsStationary", "bool", reg::FieldOf<C, bool>(&C::IsStationary), {reg::Property}},
      {"Activated", "bool", reg::FieldOf<C, bool>(&C::Activated)},
      {"OnPlayer", "bool", reg::FieldOf<C, bool>(&C::OnPlayer)},
      {"WasOnPlayer", "bool", reg::FieldOf<C, bool>(&C::WasOnPlayer)},
      {"LaunchPast", "bool", reg::FieldOf<C, bool>(&C::LaunchPast)},
      {"VisibleLatch", "bool", reg::FieldOf<C, bool>(&C::VisibleLatch)},
      {"Particles", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::Particles)},
    };
    reg::RegisterClass<C>(db, "QX::Latch", methods, fields);
  }
  {  // QX::Checkpoint
    using C = QX::Checkpoint;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    // All five fields carry reg::Property. The respawn location is a value of its own in the row,
    // a glm::vec2, and the sound is given as a name in a std::string.
    const reg::FieldRow fields[] = {
      {"IsActive", "bool", reg::FieldOf<C, bool>(&C::IsActive), {reg::Property}},
      {"OnlyOnce", "bool", reg::FieldOf<C, bool>(&C::OnlyOnce), {reg::Property}},
      {"CheckpointID", "int", reg::FieldOf<C, int>(&C::CheckpointID), {reg::Property}},
      {"RespawnLocation", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::RespawnLocation), {reg::Property}},
      {"SFXName", "std::string", reg::FieldOf<C, std::string>(&C::SFXName), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::Checkpoint", methods, fields);
  }
  {  // QX::CheatsController
    using C = QX::CheatsController;
    // OnKeyDown takes the same KeyPressedEvent as OnKeyDown in QX::PauseManager. The two rows have
    // identical text and differ in the class they bind, so a lookup has to start from the class.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"OnKeyDown (const QX::KeyPressedEvent *)", "void", reg::BindMethodAs<C, void(const QX::KeyPressedEvent *), &C::OnKeyDown>()},
    };
    reg::RegisterClass<C>(db, "QX::CheatsController", methods, {});
  }
  {  // QX::WallDestruction
    using C = QX::WallDestruction;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"OnCollision (const QX::CollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CollisionEvent *), &C::OnCollision>()},
      {"OnPostFracturedEvent (const QX::PostDestructionEvent *)", "void", reg::BindMethodAs<C, void(const QX::PostDestructionEvent *), &C::OnPostFracturedEvent>()},
      {"SetFadeTime (float)", "void", reg::BindMethodAs<C, void(float), &C::SetFadeTime>()},
      {"SetCollidingTime (float)", "void", reg::BindMethodAs<C, void(float), &C::SetCollidingTime>()},
    };
    // Both members also have setters above, SetFadeTime and SetCollidingTime. Writing through a
    // field row goes straight to the member and does not run its setter.
    const reg::FieldRow fields[] = {
      {"m_FadeTime", "float", reg::FieldOf<C, float>(&C::m_FadeTime), {reg::Property}},
      {"m_CollidingTime", "float", reg::FieldOf<C, float>(&C::m_CollidingTime), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::WallDestruction", methods, fields);
  }
  {  // QX::FracturingTrigger
    using C = QX::FracturingTrigger;
    // SetTargetName matches neither field name below, which are m_ObjectName and
    // _ThroughSpaceName, so look at the method itself to see which one it changes. Its string is
    // taken by value.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"SetTargetName (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::SetTargetName>()},
      {"OnCollisionTrigger (const QX::CollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CollisionEvent *), &C::OnCollisionTrigger>()},
    };
    const reg::FieldRow fields[] = {
      {"m_ObjectName", "std::string", reg::FieldOf<C, std::string>(&C::m_ObjectName), {reg::Property}},
      {"_ThroughSpaceName", "std::string", reg::FieldOf<C, std::string>(&C::_ThroughSpaceName), {reg::Property}},
    };
    // This is the last registration in the function. A type added behind it becomes the new end of
    // this run, and one added before it moves this type one place back.
    reg::RegisterClass<C>(db, "QX::FracturingTrigger", methods, fields);
  }
}

}  // namespace rtti::content
