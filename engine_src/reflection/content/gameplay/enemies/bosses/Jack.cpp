// The registration of the classes of engine_src/gameplay/enemies/bosses/jack/, one function a class;
// RegisterAll runs them in the order of registration.
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Events.h"
#include "gameplay/enemies/bosses/jack/BossMoveTrigger.h"
#include "gameplay/enemies/bosses/jack/BossSpawner.h"
#include "gameplay/enemies/bosses/jack/JackHead.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"

namespace rtti::content {

using namespace QX;

// Registers the head, the spawner and the move trigger of this boss, each through the same steps
// of method table, field table and RegisterClass. The head and the spawner are described
// separately but list the same set of flagged fields, so a change to one table usually calls for a
// look at the other. Nothing in the code ties the two together.
void RegisterJackHead(rtti_container& db) {
  using C = QX::JackHead;
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // Names are case sensitive: rightPosition and RightPosition are two different members, and only
  // the first carries reg::Property. The two _moving fields and GravityDirection are registered
  // without the flag as well. Mixing up the two spellings would still compile, since both are
  // float, but would attach the name to the wrong member.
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

void RegisterBossSpawner(rtti_container& db) {
  using C = QX::BossSpawner;
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"Start ()", "void", reg::BindMethodAs<C, void(), &C::Start>()},
  };
  // The flagged rows repeat those of JackHead by name and type, with state placed first here and
  // last there. They are still addresses inside BossSpawner, so writing speed through this table
  // changes the spawner's own member and not that of a head. Only component_id differs in shape,
  // with empty flags and a closing true.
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

void RegisterBossMoveTrigger(rtti_container& db) {
  using C = QX::BossMoveTrigger;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"OnCollision (const QX::CollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CollisionEvent *), &C::OnCollision>()},
  };
  // With no fields to list, the third argument is an empty brace pair; the class is still entered
  // under its name with its methods.
  reg::RegisterClass<C>(db, "QX::BossMoveTrigger", methods, {});
}

}  // namespace rtti::content
