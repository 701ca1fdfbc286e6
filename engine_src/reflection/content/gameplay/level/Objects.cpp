// The registration of the classes of engine_src/gameplay/level/objects/, one function a class;
// RegisterAll runs them in the order of registration.
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Events.h"
#include "gameplay/level/objects/AbilityPickUp.h"
#include "gameplay/level/objects/ActionTree.h"
#include "gameplay/level/objects/AmmoPickUp.h"
#include "gameplay/level/objects/Book.h"
#include "gameplay/level/objects/Explosion.h"
#include "gameplay/level/objects/HazardCollider.h"
#include "gameplay/level/objects/HazardSprite.h"
#include "gameplay/level/objects/HoldCollisionInfo.h"
#include "gameplay/level/objects/KillAfterTime.h"
#include "gameplay/level/objects/MakeOwnerGhost.h"
#include "gameplay/level/objects/MakeStaticCollide.h"
#include "gameplay/level/objects/MakeSureNotGhost.h"
#include "gameplay/level/objects/ParentOnInit.h"
#include "gameplay/level/objects/SetCollisionGroup.h"
#include "gameplay/level/objects/Tag.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"

namespace rtti::content {

using namespace QX;

// Adds the level object classes to the given type database, each with a method table and, where it
// has registered data, a field table. Data flows one way: literals and member pointers go into
// local rows, and the rows go to reg::RegisterClass as the last step of each function. Several
// fields here are containers, and a number of rows carry no reg::Property, so code that selects by
// that attribute passes over them. The using directive is what lets rows name ActionNode without
// its QX prefix.
void RegisterActionNode(rtti_container& db) {
  using C = QX::ActionNode;
  const reg::MethodRow methods[] = {
    {"Update (float)", "bool", reg::BindMethodAs<C, bool(float), &C::Update>()},
    {"SetActive (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetActive>()},
    {"GetChildNodes (int *)", "std::vector<std::unique_ptr<ActionNode> > *", reg::BindMethodAs<C, std::vector<std::unique_ptr<ActionNode> > *(int *), &C::GetChildNodes>()},
  };
  // _next owns its nodes through std::unique_ptr, so the vector can be moved but not copied; code
  // using this accessor has to work on the member in place. Both rows end after the accessor,
  // which leaves them without attributes and without the flag.
  const reg::FieldRow fields[] = {
    {"_next", "std::vector<std::unique_ptr<ActionNode> >", reg::FieldOf<C, std::vector<std::unique_ptr<ActionNode> >>(&C::_next)},
    {"_active", "bool", reg::FieldOf<C, bool>(&C::_active)},
  };
  reg::RegisterClass<C>(db, "QX::ActionNode", methods, fields);
}

void RegisterActionTree(rtti_container& db) {
  using C = QX::ActionTree;
  // Update returns void here but bool in ActionNode. The return type is written twice in a row, so
  // the two bindings differ in the second column and in the function type.
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  reg::RegisterClass<C>(db, "QX::ActionTree", methods, {});
}

void RegisterBook(rtti_container& db) {
  using C = QX::Book;
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"Start ()", "void", reg::BindMethodAs<C, void(), &C::Start>()},
  };
  // Neither row is a property. component_id spells out an empty list because the flag follows it,
  // while pageTextures has nothing after the accessor and can simply stop there.
  const reg::FieldRow fields[] = {
    {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
    {"pageTextures", "std::vector<std::string>", reg::FieldOf<C, std::vector<std::string>>(&C::pageTextures)},
  };
  reg::RegisterClass<C>(db, "QX::Book", methods, fields);
}

void RegisterHazardCollider(rtti_container& db) {
  using C = QX::HazardCollider;
  // Initialize is the only entry point registered for HazardCollider, and with no field rows the
  // class offers no data through its table.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
  };
  reg::RegisterClass<C>(db, "QX::HazardCollider", methods, {});
}

void RegisterHazardSprite(rtti_container& db) {
  using C = QX::HazardSprite;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // Type is the name of a data member, of type QX::HazardType. The row has both reg::Property and
  // the trailing true, like the other property rows whose type belongs to QX.
  const reg::FieldRow fields[] = {
    {"Type", "QX::HazardType", reg::FieldOf<C, QX::HazardType>(&C::Type), {reg::Property}, true},
  };
  reg::RegisterClass<C>(db, "QX::HazardSprite", methods, fields);
}

void RegisterAbilityPickUp(rtti_container& db) {
  using C = QX::AbilityPickUp;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"OnCollision (const QX::CollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CollisionEvent *), &C::OnCollision>()},
    {"SetPickUpType (QX::AbilityPickUpType)", "void", reg::BindMethodAs<C, void(QX::AbilityPickUpType), &C::SetPickUpType>()},
  };
  // m_pickUpType is stored as an int, although SetPickUpType takes a QX::AbilityPickUpType. The
  // accessor has to name the member's real type, so the row says int and has no trailing flag.
  // Code writing through it supplies a plain number and does not pass through the setter.
  const reg::FieldRow fields[] = {
    {"m_pickUpType", "int", reg::FieldOf<C, int>(&C::m_pickUpType), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::AbilityPickUp", methods, fields);
}

void RegisterMakeOwnerGhost(rtti_container& db) {
  using C = QX::MakeOwnerGhost;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"SetVisibleOption (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetVisibleOption>()},
    {"SetGhostOption (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetGhostOption>()},
  };
  // The two options are separate bools, so all four combinations of visible and ghost can be
  // expressed in data.
  const reg::FieldRow fields[] = {
    {"m_VisibleFlag", "bool", reg::FieldOf<C, bool>(&C::m_VisibleFlag), {reg::Property}},
    {"m_GhostFlag", "bool", reg::FieldOf<C, bool>(&C::m_GhostFlag), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::MakeOwnerGhost", methods, fields);
}

void RegisterParentOnInit(rtti_container& db) {
  using C = QX::ParentOnInit;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // The parent is given by name as a std::string. Registration neither looks it up nor checks it,
  // so an empty or unknown name is stored like any other.
  const reg::FieldRow fields[] = {
    {"m_ParentName", "std::string", reg::FieldOf<C, std::string>(&C::m_ParentName), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::ParentOnInit", methods, fields);
}

void RegisterMakeSureNotGhost(rtti_container& db) {
  using C = QX::MakeSureNotGhost;
  // The class has an Update row as well as Initialize and Destroy, while MakeStaticCollide has
  // only the latter two. Adding an Update to that class would need a row there before it could be
  // called through the table.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  reg::RegisterClass<C>(db, "QX::MakeSureNotGhost", methods, {});
}

void RegisterMakeStaticCollide(rtti_container& db) {
  using C = QX::MakeStaticCollide;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
  };
  reg::RegisterClass<C>(db, "QX::MakeStaticCollide", methods, {});
}

void RegisterSetCollisionGroup(rtti_container& db) {
  using C = QX::SetCollisionGroup;
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // SetGhosted reads like a method but is a bool data member, so it belongs in this table with
  // FieldOf and not among the bound methods.
  const reg::FieldRow fields[] = {
    {"SetGhosted", "bool", reg::FieldOf<C, bool>(&C::SetGhosted), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::SetCollisionGroup", methods, fields);
}

void RegisterTag(rtti_container& db) {
  using C = QX::Tag;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // The tags are five separate strings, not a container, so the table always has five tag rows
  // even when some are empty. A sixth would need a new member and a new row. The zero in names
  // such as Tag_01 is part of the text to match.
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

void RegisterExplosion(rtti_container& db) {
  using C = QX::Explosion;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // None of these rows carries reg::Property, so selecting by that attribute finds no fields for
  // Explosion, although all five can still be found by name. DamageTags is one row for the whole
  // vector, whatever its length.
  const reg::FieldRow fields[] = {
    {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
    {"GrowthRate", "float", reg::FieldOf<C, float>(&C::GrowthRate)},
    {"DeathSize", "float", reg::FieldOf<C, float>(&C::DeathSize)},
    {"Damage", "int", reg::FieldOf<C, int>(&C::Damage)},
    {"DamageTags", "std::vector<std::string>", reg::FieldOf<C, std::vector<std::string>>(&C::DamageTags)},
  };
  reg::RegisterClass<C>(db, "QX::Explosion", methods, fields);
}

void RegisterAmmoPickUp(rtti_container& db) {
  using C = QX::AmmoPickUp;
  // GetActiveState takes nothing and returns a value, so it binds as bool(). The result type goes
  // before the brackets and has to agree with the second column.
  const reg::MethodRow methods[] = {
    {"PickedUp ()", "void", reg::BindMethodAs<C, void(), &C::PickedUp>()},
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"GetActiveState ()", "bool", reg::BindMethodAs<C, bool(), &C::GetActiveState>()},
  };
  // isActive is the one row with neither an attribute nor a flag. Selecting by reg::Property
  // therefore gives weaponType, amount, respawn, respawnDelay and refillForever, and leaves out
  // the current state.
  const reg::FieldRow fields[] = {
    {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
    {"weaponType", "int", reg::FieldOf<C, int>(&C::weaponType), {reg::Property}},
    {"amount", "int", reg::FieldOf<C, int>(&C::amount), {reg::Property}},
    {"respawn", "bool", reg::FieldOf<C, bool>(&C::respawn), {reg::Property}},
    {"respawnDelay", "float", reg::FieldOf<C, float>(&C::respawnDelay), {reg::Property}},
    {"isActive", "bool", reg::FieldOf<C, bool>(&C::isActive)},
    {"refillForever", "bool", reg::FieldOf<C, bool>(&C::refillForever), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::AmmoPickUp", methods, fields);
}

void RegisterHoldCollisionInfo(rtti_container& db) {
  using C = QX::HoldCollisionInfo;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"OnCollision (const QX::CollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CollisionEvent *), &C::OnCollision>()},
  };
  // The collision data is kept in four separate vectors, each with its own row. Nothing in the
  // registration ties their lengths together, so code that changes one through its accessor leaves
  // the other three as they were.
  const reg::FieldRow fields[] = {
    {"m_CollidingObjects", "std::vector<GameObjHandle>", reg::FieldOf<C, std::vector<GameObjHandle>>(&C::m_CollidingObjects)},
    {"m_CollisionPoints", "std::vector<glm::vec2>", reg::FieldOf<C, std::vector<glm::vec2>>(&C::m_CollisionPoints)},
    {"m_CollisionNormals", "std::vector<glm::vec2>", reg::FieldOf<C, std::vector<glm::vec2>>(&C::m_CollisionNormals)},
    {"m_PenetrationDepths", "std::vector<float>", reg::FieldOf<C, std::vector<float>>(&C::m_PenetrationDepths)},
  };
  reg::RegisterClass<C>(db, "QX::HoldCollisionInfo", methods, fields);
}

void RegisterKillAfterTime(rtti_container& db) {
  using C = QX::KillAfterTime;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // Both floats are registered without reg::Property, so code that picks fields by that attribute
  // sees neither the timer nor the length. Adding {reg::Property} as the fourth column would
  // include a row.
  const reg::FieldRow fields[] = {
    {"m_Timer", "float", reg::FieldOf<C, float>(&C::m_Timer)},
    {"m_KillLength", "float", reg::FieldOf<C, float>(&C::m_KillLength)},
  };
  reg::RegisterClass<C>(db, "QX::KillAfterTime", methods, fields);
}

}  // namespace rtti::content
