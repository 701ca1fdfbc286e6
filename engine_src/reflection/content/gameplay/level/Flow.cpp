// The registration of the classes of engine_src/gameplay/level/flow/, one function a class;
// RegisterAll runs them in the order of registration.
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Events.h"
#include "gameplay/level/flow/CheatsController.h"
#include "gameplay/level/flow/Checkpoint.h"
#include "gameplay/level/flow/ElevatorBody.h"
#include "gameplay/level/flow/ElevatorTrigger.h"
#include "gameplay/level/flow/ForceLoadLevel.h"
#include "gameplay/level/flow/LevelSwitchManager.h"
#include "gameplay/level/flow/LevelSwitchTrigger.h"
#include "gameplay/level/flow/MainMenuCreator.h"
#include "gameplay/level/flow/MainMenuSkeletonController.h"
#include "gameplay/level/flow/SkipSplash.h"
#include "gameplay/level/flow/SpriteText.h"
#include "gameplay/level/flow/TestComponent.h"
#include "gameplay/level/flow/TestSkeletonController.h"
#include "gameplay/level/flow/TextPopUp.h"
#include "gameplay/level/flow/TextPopUpTrigger.h"
#include "gameplay/level/flow/TitleManager.h"
#include "gameplay/level/flow/TypingText.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"

namespace rtti::content {

using namespace QX;

// Registers LevelSwitchManager: the calls that load or reload a level, the calls that record what
// a reload should restore, and the state queries. The bindings pass arguments on in the order
// given, so the rules on when a call is valid stay with the class.
void RegisterLevelSwitchManager(rtti_container& db) {
  using C = QX::LevelSwitchManager;
  // Parameters are told apart by position alone. UpdatePlayerReloadInfo takes three bools and
  // LoadLevel two strings, so swapped arguments still fit the signature and raise no type error.
  // The names are kept as the class spells them, GetIsSwitchintg included: changing that text
  // alone would still compile, but callers that look it up by the old text would no longer find
  // it.
  const reg::MethodRow methods[] = {
    {"QuickLoadLevel (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::QuickLoadLevel>()},
    {"LoadLevel (std::string,std::string)", "void", reg::BindMethodAs<C, void(std::string, std::string), &C::LoadLevel>()},
    {"ReloadLevel (glm::vec2,int)", "void", reg::BindMethodAs<C, void(glm::vec2, int), &C::ReloadLevel>()},
    {"AddSwitchStateToReload (std::string,bool)", "void", reg::BindMethodAs<C, void(std::string, bool), &C::AddSwitchStateToReload>()},
    {"AddObjectPositionToReload (std::string,glm::vec2)", "void", reg::BindMethodAs<C, void(std::string, glm::vec2), &C::AddObjectPositionToReload>()},
    {"UpdatePlayerReloadInfo (bool,bool,bool)", "void", reg::BindMethodAs<C, void(bool, bool, bool), &C::UpdatePlayerReloadInfo>()},
    {"SetLastLevelLoaded (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::SetLastLevelLoaded>()},
    {"MoveObjectsIntoPlace ()", "void", reg::BindMethodAs<C, void(), &C::MoveObjectsIntoPlace>()},
    {"SetReloadCameraZoom (float)", "void", reg::BindMethodAs<C, void(float), &C::SetReloadCameraZoom>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"GetIsSwitchintg ()", "bool", reg::BindMethodAs<C, bool(), &C::GetIsSwitchintg>()},
    {"GetIsReloading ()", "bool", reg::BindMethodAs<C, bool(), &C::GetIsReloading>()},
    {"GetIsQuickSwitching ()", "bool", reg::BindMethodAs<C, bool(), &C::GetIsQuickSwitching>()},
  };
  // IsRespawn is registered without the Property mark, so it can be found by name but is not
  // listed as an editable setting.
  const reg::FieldRow fields[] = {
    {"IsRespawn", "bool", reg::FieldOf<C, bool>(&C::IsRespawn)},
  };
  reg::RegisterClass<C>(db, "QX::LevelSwitchManager", methods, fields);
}

// The C++ type and the registered name differ here. Other rows refer to this class by the text
// "QX::Cancer", as the memes row in RegisterTestStruct does, so the text has to be changed in both
// places together or the reference points at a name that isn't registered.
void RegisterCancer(rtti_container& db) {
  using C = QX::TestInner;  // registered by its test name
  // One float value is offered through a getter and a setter joined by the same text. The text
  // contains spaces, which works because it is a string argument and not an identifier, but both
  // copies must match to the letter.
  const reg::MethodRow methods[] = {
    {"vpr_get ()", "float", reg::BindMethodAs<C, float(), &C::vpr_get>(), {reg::Getter<"Im going to kek myself">}},
    {"vpr_set (float)", "void", reg::BindMethodAs<C, void(float), &C::vpr_set>(), {reg::Setter<"Im going to kek myself">}},
  };
  // randomInt is a plain field and sits beside the accessor value, so this class shows both ways
  // of exposing a value: direct access to a member, and access through a pair of methods.
  const reg::FieldRow fields[] = {
    {"randomInt", "int", reg::FieldOf<C, int>(&C::randomInt), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::Cancer", methods, fields);
}

// Describes a record whose members include another registered class, which gives a reader of the
// tables one level of nesting to follow.
void RegisterTestStruct(rtti_container& db) {
  using C = QX::TestRecord;  // registered by its test name
  // The registered names are independent of the member names: "lol" leads to value, "kek" to count
  // and "memes" to inner. Renaming a member breaks the build here until the pointer is updated,
  // whereas editing the text breaks nothing at compile time and shows up only in a lookup. The
  // reason row has an extra true at the end; the nested memes row, whose type is registered as a
  // class of its own, does not.
  const reg::FieldRow fields[] = {
    {"lol", "float", reg::FieldOf<C, float>(&C::value), {reg::Property}},
    {"kek", "int", reg::FieldOf<C, int>(&C::count), {reg::Property}},
    {"reason", "QX::ButYTho", reg::FieldOf<C, QX::TestReason>(&C::reason), {reg::Property}, true},
    {"memes", "QX::Cancer", reg::FieldOf<C, QX::TestInner>(&C::inner), {reg::Property}},
  };
  // The record has no methods to bind, so the empty braces take the first table's place. They
  // can't be left out, because the field table would then slide into the method position.
  reg::RegisterClass<C>(db, "QX::TestStruct", {}, fields);
}

// Registers TestComponent, which covers event handlers, a button, plain values and nested records
// in one class, and so exercises more of the row forms than its neighbours do.
void RegisterTestComponent(rtti_container& db) {
  using C = QX::TestComponent;
  // The three handlers share the parameter type const QX::TestEvent *, and the pointer and the
  // const belong to the bound signature as well as to the text. Crash carries a Button mark with a
  // label; it takes no arguments and returns nothing, so a press has no values to supply and no
  // result to handle.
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
  // The first fourteen rows, from speed to t, have no Property mark; var and the nested record
  // have it. Following the record by its type texts gives "QX::TestStruct", then its memes row of
  // type "QX::Cancer", then randomInt. A rename anywhere along that chain has to be repeated in
  // the row that points to it.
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

// Registers MainMenuSkeletonController with its start and end calls. It has no Update row, so a
// per-step call can't be found under this class's own rows.
void RegisterMainMenuSkeletonController(rtti_container& db) {
  using C = QX::MainMenuSkeletonController;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
  };
  reg::RegisterClass<C>(db, "QX::MainMenuSkeletonController", methods, {});
}

// Registers TestSkeletonController, which differs from the main menu controller in also offering
// Update.
void RegisterTestSkeletonController(rtti_container& db) {
  using C = QX::TestSkeletonController;
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
  };
  reg::RegisterClass<C>(db, "QX::TestSkeletonController", methods, {});
}

// Registers SpriteText, whose shown text can be reached both through methods and directly through
// a field.
void RegisterSpriteText(rtti_container& db) {
  using C = QX::SpriteText;
  // SetText and GetText carry no Getter or Setter mark, so nothing in the rows presents them as
  // one property. SetZOrder has no matching getter or field row, which makes the order something
  // that can be set by name but not read back here.
  const reg::MethodRow methods[] = {
    {"SetText (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::SetText>()},
    {"GetText ()", "std::string", reg::BindMethodAs<C, std::string(), &C::GetText>()},
    {"SetZOrder (int)", "void", reg::BindMethodAs<C, void(int), &C::SetZOrder>()},
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
  };
  // Writing m_DisplayText through its row goes to the member by pointer and does not run SetText.
  // Work that SetText does beyond storing the string would be skipped, so a caller changing the
  // text of a live object should know which route it takes. The alignment row ends with true,
  // which the string and colour rows don't.
  const reg::FieldRow fields[] = {
    {"m_DisplayText", "std::string", reg::FieldOf<C, std::string>(&C::m_DisplayText), {reg::Property}},
    {"m_TextColor", "glm::vec4", reg::FieldOf<C, glm::vec4>(&C::m_TextColor), {reg::Property}},
    {"m_Alignment", "QX::TextAlignment", reg::FieldOf<C, QX::TextAlignment>(&C::m_Alignment), {reg::Property}, true},
  };
  reg::RegisterClass<C>(db, "QX::SpriteText", methods, fields);
}

// Registers Checkpoint with its settings. No collision handler is among its rows, so a contact
// can't be delivered to it by a method name from this table.
void RegisterCheckpoint(rtti_container& db) {
  using C = QX::Checkpoint;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // CheckpointID is a plain int and the row does nothing to keep it unique, so two checkpoints may
  // be given the same number. RespawnLocation is stored as its own glm::vec2, separate from any
  // position the object has.
  const reg::FieldRow fields[] = {
    {"IsActive", "bool", reg::FieldOf<C, bool>(&C::IsActive), {reg::Property}},
    {"OnlyOnce", "bool", reg::FieldOf<C, bool>(&C::OnlyOnce), {reg::Property}},
    {"CheckpointID", "int", reg::FieldOf<C, int>(&C::CheckpointID), {reg::Property}},
    {"RespawnLocation", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::RespawnLocation), {reg::Property}},
    {"SFXName", "std::string", reg::FieldOf<C, std::string>(&C::SFXName), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::Checkpoint", methods, fields);
}

// Registers CheatsController, which has no settings.
void RegisterCheatsController(rtti_container& db) {
  using C = QX::CheatsController;
  // OnKeyDown receives its event as a const pointer, so the handler can read the key event but not
  // change it through that pointer. The caller keeps the event alive for the length of the call,
  // since a raw pointer carries no ownership.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"OnKeyDown (const QX::KeyPressedEvent *)", "void", reg::BindMethodAs<C, void(const QX::KeyPressedEvent *), &C::OnKeyDown>()},
  };
  reg::RegisterClass<C>(db, "QX::CheatsController", methods, {});
}

// Registers ForceLoadLevel, which is driven by Update and configured by a delay and a level name.
void RegisterForceLoadLevel(rtti_container& db) {
  using C = QX::ForceLoadLevel;
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  const reg::FieldRow fields[] = {
    {"Delay", "float", reg::FieldOf<C, float>(&C::Delay), {reg::Property}},
    {"LevelName", "std::string", reg::FieldOf<C, std::string>(&C::LevelName), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::ForceLoadLevel", methods, fields);
}

// Registers SkipSplash. Its settings resemble those of ForceLoadLevel but use other names,
// NextLevel and InputDelay, so data saved for one class does not fit the other by field name.
void RegisterSkipSplash(rtti_container& db) {
  using C = QX::SkipSplash;
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  const reg::FieldRow fields[] = {
    {"NextLevel", "std::string", reg::FieldOf<C, std::string>(&C::NextLevel), {reg::Property}},
    {"InputDelay", "float", reg::FieldOf<C, float>(&C::InputDelay), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::SkipSplash", methods, fields);
}

// Registers MainMenuCreator, whose two fields are running state and not settings.
void RegisterMainMenuCreator(rtti_container& db) {
  using C = QX::MainMenuCreator;
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // Neither row has the Property mark. The text "framCount" follows the member's spelling, and
  // callers must use that same spelling to find it.
  const reg::FieldRow fields[] = {
    {"framCount", "int", reg::FieldOf<C, int>(&C::framCount)},
    {"IsStarted", "bool", reg::FieldOf<C, bool>(&C::IsStarted)},
  };
  reg::RegisterClass<C>(db, "QX::MainMenuCreator", methods, fields);
}

// Registers TextPopUp with its fade methods and the timings that shape one showing of the text.
void RegisterTextPopUp(rtti_container& db) {
  using C = QX::TextPopUp;
  const reg::MethodRow methods[] = {
    {"StartFadeOut ()", "void", reg::BindMethodAs<C, void(), &C::StartFadeOut>()},
    {"SetText (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::SetText>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"FadeIn (float)", "void", reg::BindMethodAs<C, void(float), &C::FadeIn>()},
    {"FadeOut (float)", "void", reg::BindMethodAs<C, void(float), &C::FadeOut>()},
    {"ResetEffect (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::ResetEffect>()},
  };
  // The timings are separate values, listed in the order delay, fade-in, hold and fade-out. With
  // 1, 0.5, 3 and 0.5 they add up to 5 in whatever unit Update counts. TextToShow is written
  // directly by its row, without passing through SetText or ResetEffect.
  const reg::FieldRow fields[] = {
    {"Active", "bool", reg::FieldOf<C, bool>(&C::Active), {reg::Property}},
    {"TextToShow", "std::string", reg::FieldOf<C, std::string>(&C::TextToShow), {reg::Property}},
    {"GoalAlpha", "float", reg::FieldOf<C, float>(&C::GoalAlpha), {reg::Property}},
    {"StartAppearDelay", "float", reg::FieldOf<C, float>(&C::StartAppearDelay), {reg::Property}},
    {"AppearFadeInTime", "float", reg::FieldOf<C, float>(&C::AppearFadeInTime), {reg::Property}},
    {"AppearHoldTime", "float", reg::FieldOf<C, float>(&C::AppearHoldTime), {reg::Property}},
    {"DisapearFadeOutTime", "float", reg::FieldOf<C, float>(&C::DisapearFadeOutTime), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::TextPopUp", methods, fields);
}

// Registers TextPopUpTrigger, which takes collision events and holds the kind of pop-up to deal
// with.
void RegisterTextPopUpTrigger(rtti_container& db) {
  using C = QX::TextPopUpTrigger;
  const reg::MethodRow methods[] = {
    {"OnCollision (const QX::CollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CollisionEvent *), &C::OnCollision>()},
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
  };
  // The leading underscores are part of the registered names, so a lookup for "PopType" would not
  // match "_PopType". The pop-up type row ends with true, like the alignment row of SpriteText;
  // the bool row leaves that last value out.
  const reg::FieldRow fields[] = {
    {"_PopType", "QX::HudPopUpType", reg::FieldOf<C, QX::HudPopUpType>(&C::_PopType), {reg::Property}, true},
    {"_killYourself", "bool", reg::FieldOf<C, bool>(&C::_killYourself), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::TextPopUpTrigger", methods, fields);
}

// Registers TypingText, where Update is the sole method row, so the behaviour is steered through
// the nine settings.
void RegisterTypingText(rtti_container& db) {
  using C = QX::TypingText;
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // UseSFX, SFXName and CharactersBeforePlaying are set independently, and so are FadeWhenFinished
  // and the two EndFade values. Nothing in the rows stops a sound name from being given while
  // UseSFX is false, so a tool that edits them has to show them together.
  const reg::FieldRow fields[] = {
    {"Text", "std::string", reg::FieldOf<C, std::string>(&C::Text), {reg::Property}},
    {"SFXName", "std::string", reg::FieldOf<C, std::string>(&C::SFXName), {reg::Property}},
    {"UseSFX", "bool", reg::FieldOf<C, bool>(&C::UseSFX), {reg::Property}},
    {"CharactersBeforePlaying", "int", reg::FieldOf<C, int>(&C::CharactersBeforePlaying), {reg::Property}},
    {"FadeWhenFinished", "bool", reg::FieldOf<C, bool>(&C::FadeWhenFinished), {reg::Property}},
    {"Speed", "float", reg::FieldOf<C, float>(&C::Speed), {reg::Property}},
    {"WaitTime", "float", reg::FieldOf<C, float>(&C::WaitTime), {reg::Property}},
    {"EndFadeDelay", "float", reg::FieldOf<C, float>(&C::EndFadeDelay), {reg::Property}},
    {"EndFadeDuration", "float", reg::FieldOf<C, float>(&C::EndFadeDuration), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::TypingText", methods, fields);
}

// Registers ElevatorTrigger, which holds a destination and a speed that the rows expose as plain
// settings.
void RegisterElevatorTrigger(rtti_container& db) {
  using C = QX::ElevatorTrigger;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
  };
  const reg::FieldRow fields[] = {
    {"IsActive", "bool", reg::FieldOf<C, bool>(&C::IsActive), {reg::Property}},
    {"TriggerID", "int", reg::FieldOf<C, int>(&C::TriggerID), {reg::Property}},
    {"GoalDestination", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::GoalDestination), {reg::Property}},
    {"ElevatorSpeed", "float", reg::FieldOf<C, float>(&C::ElevatorSpeed), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::ElevatorTrigger", methods, fields);
}

// Registers ElevatorBody, the side that receives events: one handler takes an ElevatorMoveEvent
// and another a CheckpointCollisionEvent.
void RegisterElevatorBody(rtti_container& db) {
  using C = QX::ElevatorBody;
  // The handlers have different event types, so each binding names its own pointer type and the
  // two can't be exchanged. "ChangeElevatorDesination" has to stay as the class spells it unless
  // the method, the text and its callers change together.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"ChangeElevatorDesination (const QX::ElevatorMoveEvent *)", "void", reg::BindMethodAs<C, void(const QX::ElevatorMoveEvent *), &C::ChangeElevatorDesination>()},
    {"OnCheckPointCollision (const QX::CheckpointCollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CheckpointCollisionEvent *), &C::OnCheckPointCollision>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  const reg::FieldRow fields[] = {
    {"IsCreditsElevator", "bool", reg::FieldOf<C, bool>(&C::IsCreditsElevator), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::ElevatorBody", methods, fields);
}

// Registers LevelSwitchTrigger with its collision handler, its settings and two read methods.
void RegisterLevelSwitchTrigger(rtti_container& db) {
  using C = QX::LevelSwitchTrigger;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"OnCollision (const QX::CollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CollisionEvent *), &C::OnCollision>()},
    {"GetLockTime ()", "float", reg::BindMethodAs<C, float(), &C::GetLockTime>()},
    {"GetSpawnLocation ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::GetSpawnLocation>()},
  };
  // The names keep their leading underscore here, while the read methods are registered under
  // other names without marks, so a tool can't pair GetLockTime with _PlayerLockedControlTime from
  // the rows alone.
  const reg::FieldRow fields[] = {
    {"_LoadLevelName", "std::string", reg::FieldOf<C, std::string>(&C::_LoadLevelName), {reg::Property}},
    {"_NextSpawnLocationName", "std::string", reg::FieldOf<C, std::string>(&C::_NextSpawnLocationName), {reg::Property}},
    {"_SpawnLocation", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::_SpawnLocation), {reg::Property}},
    {"_PlayerLockedControlTime", "float", reg::FieldOf<C, float>(&C::_PlayerLockedControlTime), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::LevelSwitchTrigger", methods, fields);
}

// Registers TitleManager, whose settings cover goal sizes, an end position and the names of the
// objects involved.
void RegisterTitleManager(rtti_container& db) {
  using C = QX::TitleManager;
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // The title, marker and light are given as strings and not as handles, so these rows can't tell
  // whether an object of that name exists. Sizes and positions share the type glm::vec2, and a
  // size put in LightEndPosition would be accepted without complaint.
  const reg::FieldRow fields[] = {
    {"Active", "bool", reg::FieldOf<C, bool>(&C::Active), {reg::Property}},
    {"TitleFirstGoalSize", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::TitleFirstGoalSize), {reg::Property}},
    {"Marker_GoalScale", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::Marker_GoalScale), {reg::Property}},
    {"LightEndPosition", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::LightEndPosition), {reg::Property}},
    {"SlightTitleGoalSize", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::SlightTitleGoalSize), {reg::Property}},
    {"TitleObjectName", "std::string", reg::FieldOf<C, std::string>(&C::TitleObjectName), {reg::Property}},
    {"MarkerObjectName", "std::string", reg::FieldOf<C, std::string>(&C::MarkerObjectName), {reg::Property}},
    {"LightName", "std::string", reg::FieldOf<C, std::string>(&C::LightName), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::TitleManager", methods, fields);
}

}  // namespace rtti::content
