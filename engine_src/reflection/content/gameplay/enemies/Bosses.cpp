// The registration of the classes of engine_src/gameplay/enemies/bosses/, one function a class;
// RegisterAll runs them in the order of registration.
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Events.h"
#include "gameplay/enemies/bosses/BossDeath.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"

namespace rtti::content {

using namespace QX;

// Enters QX::BossDeath into the rtti_container by filling one table of methods and one of fields,
// then handing both to RegisterClass along with the class name as text.
void RegisterBossDeath(rtti_container& db) {
  using C = QX::BossDeath;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"OnPlayerSpawn (const QX::PlayerSpawnedEvent *)", "void", reg::BindMethodAs<C, void(const QX::PlayerSpawnedEvent *), &C::OnPlayerSpawn>()},
    {"OnDeathEvent (const QX::KillYourselfEvent *)", "void", reg::BindMethodAs<C, void(const QX::KillYourselfEvent *), &C::OnDeathEvent>()},
    {"DeathSequenceDone ()", "void", reg::BindMethodAs<C, void(), &C::DeathSequenceDone>()},
  };
  // Both optional slots are used here: the braces carry reg::Property and the closing true comes
  // after them. The slots are positional, so a row that wants the last value without a flag still
  // has to write {} in between.
  const reg::FieldRow fields[] = {
    {"m_DeathType", "QX::BossType", reg::FieldOf<C, QX::BossType>(&C::m_DeathType), {reg::Property}, true},
  };
  reg::RegisterClass<C>(db, "QX::BossDeath", methods, fields);
}

}  // namespace rtti::content
