// The registration of the classes of engine_src/gameplay/enemies/bosses/tank/, one function a class;
// RegisterAll runs them in the order of registration.
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "gameplay/enemies/bosses/tank/Tank.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"

namespace rtti::content {

using namespace QX;

// Registers QX::Tank with its two lifecycle methods and a long list of settings. No row takes an
// event pointer, so the code gets by without core/Events.h; binding an event handler would need
// that event type declared first.
void RegisterTank(rtti_container& db) {
  using C = QX::Tank;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // Everything after component_id carries reg::Property. The type is written twice in a row, once
  // as text and once as the template argument, and the two must agree: if FireSpeed became an int,
  // both would have to change, and the compiler would not notice a stale literal. A pair such as
  // Idle_MinMaxLaserAngleDegrees is one glm::vec2 field under one name, so its two numbers have no
  // rows of their own.
  const reg::FieldRow fields[] = {
    {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
    {"FlipLaser", "bool", reg::FieldOf<C, bool>(&C::FlipLaser), {reg::Property}},
    {"MoveSpeed", "float", reg::FieldOf<C, float>(&C::MoveSpeed), {reg::Property}},
    {"FireSpeed", "float", reg::FieldOf<C, float>(&C::FireSpeed), {reg::Property}},
    {"ActivateDistance", "float", reg::FieldOf<C, float>(&C::ActivateDistance), {reg::Property}},
    {"Idle_BehaviorUntilFirstHit", "bool", reg::FieldOf<C, bool>(&C::Idle_BehaviorUntilFirstHit), {reg::Property}},
    {"Idle_LaserOn", "bool", reg::FieldOf<C, bool>(&C::Idle_LaserOn), {reg::Property}},
    {"Idle_MinMaxLaserAngleDegrees", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::Idle_MinMaxLaserAngleDegrees), {reg::Property}},
    {"Idle_LaserMoveSpeed", "float", reg::FieldOf<C, float>(&C::Idle_LaserMoveSpeed), {reg::Property}},
    {"Idle_LaserPauseTime", "float", reg::FieldOf<C, float>(&C::Idle_LaserPauseTime), {reg::Property}},
    {"Idle_BombsOn", "bool", reg::FieldOf<C, bool>(&C::Idle_BombsOn), {reg::Property}},
    {"Idle_BombThrowDirection", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::Idle_BombThrowDirection), {reg::Property}},
    {"Idle_BombThrowForce", "float", reg::FieldOf<C, float>(&C::Idle_BombThrowForce), {reg::Property}},
    {"Idle_BombThrowDelay", "float", reg::FieldOf<C, float>(&C::Idle_BombThrowDelay), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::Tank", methods, fields);
}

}  // namespace rtti::content
