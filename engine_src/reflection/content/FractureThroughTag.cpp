// The stretch of the registration from the fractured velocity through the tag
// (fracture and construction components, spawners and level switches, pop-up
// and typing texts, collision and visibility settings), in registration
// order: each type with its methods, then its fields.
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/HideMouse.h"
#include "gameplay/enemies/BossMoveTrigger.h"
#include "gameplay/enemies/BossSpawner.h"
#include "gameplay/level/AbilityPickUp.h"
#include "gameplay/level/ApplyFracturedVelocity.h"
#include "gameplay/level/ConstructionTrigger.h"
#include "gameplay/level/ForceLoadLevel.h"
#include "gameplay/level/FractureOnCollide.h"
#include "gameplay/level/FractureOnStart.h"
#include "gameplay/level/LockDebrie.h"
#include "gameplay/level/MainMenuCreator.h"
#include "gameplay/level/MakeOwnerGhost.h"
#include "gameplay/level/MakeStaticCollide.h"
#include "gameplay/level/MakeSureNotGhost.h"
#include "gameplay/level/ParentOnInit.h"
#include "gameplay/level/SetCollisionGroup.h"
#include "gameplay/level/SkipSplash.h"
#include "gameplay/level/Tag.h"
#include "gameplay/level/TextPopUp.h"
#include "gameplay/level/TextPopUpTrigger.h"
#include "gameplay/level/TypingText.h"
#include "gameplay/level/VisualEffect.h"
#include "gameplay/player/PlayerSpawner.h"
#include "ui/SpaceSwitchButton.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"

namespace rtti::content {

using namespace QX;

// Hands one component type after another to reg::RegisterClass, together with the type's reported
// name and its method and field rows. Each type has its own block, so the alias C and the arrays
// methods and fields can be reused without clashing. The blocks run from top to bottom and share
// only db; if one throws, the types above it have already been handed over. The place of a block
// decides where its type falls in the registration order.
void RegisterFractureThroughTag(rtti_container& db) {
  {  // QX::ApplyFracturedVelocity
    using C = QX::ApplyFracturedVelocity;
    // A row pairs the signature text and return type text with a binding whose member pointer is
    // fixed at compile time. Nothing in the row derives the text from the binding: if
    // SetVelocityRange took three floats, both "(float,float)" and void(float, float) would have
    // to be changed by hand. The members must also be accessible from this function, so making one
    // private without granting access stops the build.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"SetVelocityType (QX::FractureVelocityType)", "void", reg::BindMethodAs<C, void(QX::FractureVelocityType), &C::SetVelocityType>()},
      {"SetVelocityRange (float,float)", "void", reg::BindMethodAs<C, void(float, float), &C::SetVelocityRange>()},
      {"SetGravityMultiplier (float)", "void", reg::BindMethodAs<C, void(float), &C::SetGravityMultiplier>()},
      {"OnPostFracturing (const QX::PostDestructionEvent *)", "void", reg::BindMethodAs<C, void(const QX::PostDestructionEvent *), &C::OnPostFracturing>()},
    };
    // The field type is given twice, as text and as the FieldOf argument, and the two must agree.
    // The fields need not mirror the setters: SetVelocityType takes a QX::FractureVelocityType
    // while m_VelType is exposed as an int, and SetVelocityRange takes two floats while m_VelRange
    // is one glm::vec2.
    const reg::FieldRow fields[] = {
      {"m_VelType", "int", reg::FieldOf<C, int>(&C::m_VelType), {reg::Property}},
      {"m_VelRange", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::m_VelRange), {reg::Property}},
      {"m_GravMull", "float", reg::FieldOf<C, float>(&C::m_GravMull), {reg::Property}},
    };
    // Both arrays end with the closing brace below, so nothing may keep pointers into them after
    // this call; the string literals last for the whole program. The quoted name is separate from
    // C, so renaming the class leaves the reported name as it was unless it is edited too.
    reg::RegisterClass<C>(db, "QX::ApplyFracturedVelocity", methods, fields);
  }
  {  // QX::ConstructionTrigger
    using C = QX::ConstructionTrigger;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"SetTargetObject (GameObjHandle)", "void", reg::BindMethodAs<C, void(GameObjHandle), &C::SetTargetObject>()},
      {"OnCollisionTrigger (const QX::CollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CollisionEvent *), &C::OnCollisionTrigger>()},
    };
    // Both names are exposed as strings, whereas SetTargetObject takes a GameObjHandle. No method
    // row here takes a string, so in this registration the two names can be reached only as
    // fields.
    const reg::FieldRow fields[] = {
      {"m_ObjectName", "std::string", reg::FieldOf<C, std::string>(&C::m_ObjectName), {reg::Property}},
      {"_ThroughSpaceName", "std::string", reg::FieldOf<C, std::string>(&C::_ThroughSpaceName), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::ConstructionTrigger", methods, fields);
  }
  {  // QX::FractureOnStart
    using C = QX::FractureOnStart;
    // The signature text carries no parameter names, and both parameters of SetCollidersOption are
    // bool, so a swapped pair goes unnoticed. Look up their order in the class before calling it.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"SetCollidersOption (bool,bool)", "void", reg::BindMethodAs<C, void(bool, bool), &C::SetCollidersOption>()},
    };
    const reg::FieldRow fields[] = {
      {"m_WithPlayer", "bool", reg::FieldOf<C, bool>(&C::m_WithPlayer), {reg::Property}},
      {"m_WithEachOther", "bool", reg::FieldOf<C, bool>(&C::m_WithEachOther), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::FractureOnStart", methods, fields);
  }
  {  // QX::SpaceSwitchButton
    using C = QX::SpaceSwitchButton;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"SetSpaceType (QX::Switch_SpaceType)", "void", reg::BindMethodAs<C, void(QX::Switch_SpaceType), &C::SetSpaceType>()},
      {"OnClick (const QX::UI_ButtonClickedEvent *)", "void", reg::BindMethodAs<C, void(const QX::UI_ButtonClickedEvent *), &C::OnClick>()},
      {"OnPostFade (const QX::CanvasLeaveAnimationOver *)", "void", reg::BindMethodAs<C, void(const QX::CanvasLeaveAnimationOver *), &C::OnPostFade>()},
    };
    // C++ has no zero-length arrays, so a type without exposed fields passes {} instead of an
    // empty array. A host can therefore pass a value to SetSpaceType but finds no field row for
    // reading one back.
    reg::RegisterClass<C>(db, "QX::SpaceSwitchButton", methods, {});
  }
  {  // QX::AbilityPickUp
    using C = QX::AbilityPickUp;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"OnCollision (const QX::CollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CollisionEvent *), &C::OnCollision>()},
      {"SetPickUpType (QX::AbilityPickUpType)", "void", reg::BindMethodAs<C, void(QX::AbilityPickUpType), &C::SetPickUpType>()},
    };
    // The setter takes QX::AbilityPickUpType but the field is exposed as an int. A host that
    // writes the field supplies a bare number, and the int type does not limit it to the values of
    // the enum.
    const reg::FieldRow fields[] = {
      {"m_pickUpType", "int", reg::FieldOf<C, int>(&C::m_pickUpType), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::AbilityPickUp", methods, fields);
  }
  {  // QX::MakeOwnerGhost
    using C = QX::MakeOwnerGhost;
    // The two setters have the same shape, void(bool), so their bindings differ only in the member
    // pointer. When copying such a row, change both the text and the pointer: with only the text
    // changed it still compiles and calls the other setter.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"SetVisibleOption (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetVisibleOption>()},
      {"SetGhostOption (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetGhostOption>()},
    };
    const reg::FieldRow fields[] = {
      {"m_VisibleFlag", "bool", reg::FieldOf<C, bool>(&C::m_VisibleFlag), {reg::Property}},
      {"m_GhostFlag", "bool", reg::FieldOf<C, bool>(&C::m_GhostFlag), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::MakeOwnerGhost", methods, fields);
  }
  {  // QX::LockDebrie
    using C = QX::LockDebrie;
    // PostFracturing takes the same event type as OnPostFracturing in ApplyFracturedVelocity but
    // has no On prefix. The text follows the member's own spelling, and making the two uniform
    // here would change the name that hosts see.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"OnConstructObject (const QX::ConstructObjectEvent *)", "void", reg::BindMethodAs<C, void(const QX::ConstructObjectEvent *), &C::OnConstructObject>()},
      {"PostFracturing (const QX::PostDestructionEvent *)", "void", reg::BindMethodAs<C, void(const QX::PostDestructionEvent *), &C::PostFracturing>()},
      {"SetLockTime (float)", "void", reg::BindMethodAs<C, void(float), &C::SetLockTime>()},
    };
    const reg::FieldRow fields[] = {
      {"m_TimeToLock", "float", reg::FieldOf<C, float>(&C::m_TimeToLock), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::LockDebrie", methods, fields);
  }
  {  // QX::FractureOnCollide
    using C = QX::FractureOnCollide;
    // The types above all list Initialize and Destroy; this one lists Start and neither of those.
    // Code that walks the registered types must not assume that a given lifecycle method has a row
    // on each of them.
    const reg::MethodRow methods[] = {
      {"Start ()", "void", reg::BindMethodAs<C, void(), &C::Start>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"OnCollision (const QX::CollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CollisionEvent *), &C::OnCollision>()},
    };
    const reg::FieldRow fields[] = {
      {"ReconstructAfterTime", "bool", reg::FieldOf<C, bool>(&C::ReconstructAfterTime), {reg::Property}},
      {"TheTime", "float", reg::FieldOf<C, float>(&C::TheTime), {reg::Property}},
      {"FractureOnWeaponAndDash", "bool", reg::FieldOf<C, bool>(&C::FractureOnWeaponAndDash), {reg::Property}},
      {"m_ObjectToFractureOn", "std::string", reg::FieldOf<C, std::string>(&C::m_ObjectToFractureOn), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::FractureOnCollide", methods, fields);
  }
  {  // QX::ParentOnInit
    using C = QX::ParentOnInit;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    const reg::FieldRow fields[] = {
      {"m_ParentName", "std::string", reg::FieldOf<C, std::string>(&C::m_ParentName), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::ParentOnInit", methods, fields);
  }
  {  // QX::BossSpawner
    using C = QX::BossSpawner;
    // Rows stand in registration order, not in the order the methods run, so Update comes before
    // Start. Sorting them would change that order.
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"Start ()", "void", reg::BindMethodAs<C, void(), &C::Start>()},
    };
    // component_id has an empty attribute list, so it lacks reg::Property, and it ends in a true
    // that the other rows of this type leave out. That flag is set on three rows in this function:
    // this one, component_id in Tag and _PopType in TextPopUpTrigger. The rubble bounds are
    // glm::vec2 values, while the drop position is two separate floats with Y listed before X.
    const reg::FieldRow fields[] = {
      {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
      {"state", "int", reg::FieldOf<C, int>(&C::state), {reg::Property}},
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
    };
    reg::RegisterClass<C>(db, "QX::BossSpawner", methods, fields);
  }
  {  // QX::ForceLoadLevel
    using C = QX::ForceLoadLevel;
    // Update is the only method row, so there is no setter to call: Delay and LevelName are open
    // to a host through their field rows alone. SkipSplash below has the same shape.
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    const reg::FieldRow fields[] = {
      {"Delay", "float", reg::FieldOf<C, float>(&C::Delay), {reg::Property}},
      {"LevelName", "std::string", reg::FieldOf<C, std::string>(&C::LevelName), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::ForceLoadLevel", methods, fields);
  }
  {  // QX::SkipSplash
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
  {  // QX::MainMenuCreator
    using C = QX::MainMenuCreator;
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    // These rows leave the attribute list out altogether, so neither field is marked
    // reg::Property. The only other unmarked rows in this function are the two for component_id.
    // Code that selects fields by that mark passes over framCount and IsStarted.
    const reg::FieldRow fields[] = {
      {"framCount", "int", reg::FieldOf<C, int>(&C::framCount)},
      {"IsStarted", "bool", reg::FieldOf<C, bool>(&C::IsStarted)},
    };
    reg::RegisterClass<C>(db, "QX::MainMenuCreator", methods, fields);
  }
  {  // QX::PlayerSpawner
    using C = QX::PlayerSpawner;
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    // The rows expose SpawnWithCheats beside the three Has flags as independent bools. How they
    // combine is decided in the class, so check there before relying on one flag overriding
    // another.
    const reg::FieldRow fields[] = {
      {"SpawnWithCheats", "bool", reg::FieldOf<C, bool>(&C::SpawnWithCheats), {reg::Property}},
      {"HasGrapple", "bool", reg::FieldOf<C, bool>(&C::HasGrapple), {reg::Property}},
      {"HasWeapon", "bool", reg::FieldOf<C, bool>(&C::HasWeapon), {reg::Property}},
      {"HasDash", "bool", reg::FieldOf<C, bool>(&C::HasDash), {reg::Property}},
      {"InitialCameraZoom", "float", reg::FieldOf<C, float>(&C::InitialCameraZoom), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::PlayerSpawner", methods, fields);
  }
  {  // QX::TextPopUp
    using C = QX::TextPopUp;
    // SetText and ResetEffect take std::string by value, and the bound function types repeat that.
    // If a member changed to a const reference, its signature text and its binding would both have
    // to follow.
    const reg::MethodRow methods[] = {
      {"StartFadeOut ()", "void", reg::BindMethodAs<C, void(), &C::StartFadeOut>()},
      {"SetText (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::SetText>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"FadeIn (float)", "void", reg::BindMethodAs<C, void(float), &C::FadeIn>()},
      {"FadeOut (float)", "void", reg::BindMethodAs<C, void(float), &C::FadeOut>()},
      {"ResetEffect (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::ResetEffect>()},
    };
    // DisapearFadeOutTime has a single p in the member and in the text alike. The text is the name
    // being reported, so respelling it changes what hosts must ask for.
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
  {  // QX::MakeSureNotGhost
    using C = QX::MakeSureNotGhost;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    reg::RegisterClass<C>(db, "QX::MakeSureNotGhost", methods, {});
  }
  {  // QX::MakeStaticCollide
    using C = QX::MakeStaticCollide;
    // Unlike MakeSureNotGhost just above, this type has no Update row, so a search for "Update
    // (float)" finds nothing on it.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    };
    reg::RegisterClass<C>(db, "QX::MakeStaticCollide", methods, {});
  }
  {  // QX::SetCollisionGroup
    using C = QX::SetCollisionGroup;
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    // SetGhosted reads like a method but is a bool member, so it belongs in the field rows and is
    // read or written rather than called.
    const reg::FieldRow fields[] = {
      {"SetGhosted", "bool", reg::FieldOf<C, bool>(&C::SetGhosted), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::SetCollisionGroup", methods, fields);
  }
  {  // QX::TextPopUpTrigger
    using C = QX::TextPopUpTrigger;
    const reg::MethodRow methods[] = {
      {"OnCollision (const QX::CollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CollisionEvent *), &C::OnCollision>()},
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    };
    // The attribute list and the trailing true are independent of each other: _PopType has both,
    // _killYourself has only the attribute, and component_id in BossSpawner has only the flag.
    // _PopType is also exposed under its own type, not as an int like m_pickUpType.
    const reg::FieldRow fields[] = {
      {"_PopType", "QX::HudPopUpType", reg::FieldOf<C, QX::HudPopUpType>(&C::_PopType), {reg::Property}, true},
      {"_killYourself", "bool", reg::FieldOf<C, bool>(&C::_killYourself), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::TextPopUpTrigger", methods, fields);
  }
  {  // QX::TypingText
    using C = QX::TypingText;
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    // CharactersBeforePlaying is the only int here; Speed, WaitTime and the two EndFade values are
    // floats. The rows state no units for them, so read Update before changing any values.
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
  {  // QX::BossMoveTrigger
    using C = QX::BossMoveTrigger;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"OnCollision (const QX::CollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CollisionEvent *), &C::OnCollision>()},
    };
    reg::RegisterClass<C>(db, "QX::BossMoveTrigger", methods, {});
  }
  {  // QX::HideMouse
    using C = QX::HideMouse;
    // This row has the same text as the one in VisualEffect below, yet it binds a different
    // function, because C differs from block to block. A signature is unique only within its type,
    // so a lookup needs the type's name as well.
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    reg::RegisterClass<C>(db, "QX::HideMouse", methods, {});
  }
  {  // QX::VisualEffect
    using C = QX::VisualEffect;
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    reg::RegisterClass<C>(db, "QX::VisualEffect", methods, {});
  }
  {  // QX::Tag
    using C = QX::Tag;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    // The five tags are separate string members, not an array, so each needs its own row; a sixth
    // would take a new member in the class and a new row here. As in BossSpawner, component_id
    // carries the trailing flag but not reg::Property.
    const reg::FieldRow fields[] = {
      {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
      {"Tag_01", "std::string", reg::FieldOf<C, std::string>(&C::Tag_01), {reg::Property}},
      {"Tag_02", "std::string", reg::FieldOf<C, std::string>(&C::Tag_02), {reg::Property}},
      {"Tag_03", "std::string", reg::FieldOf<C, std::string>(&C::Tag_03), {reg::Property}},
      {"Tag_04", "std::string", reg::FieldOf<C, std::string>(&C::Tag_04), {reg::Property}},
      {"Tag_05", "std::string", reg::FieldOf<C, std::string>(&C::Tag_05), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::Tag", methods, fields);
  }
}

}  // namespace rtti::content
