// The registration of the classes of engine_src/gameplay/enemies/bosses/planes/, one function a class;
// RegisterAll runs them in the order of registration.
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Events.h"
#include "gameplay/enemies/bosses/planes/Airplane.h"
#include "gameplay/enemies/bosses/planes/AirplaneSingle.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"

namespace rtti::content {

using namespace QX;

// Registers the two airplane classes, which have the same field rows but different method rows.
// Each function takes its addresses through its own alias C, so the equal names PartnerName and
// component_id lead to the members as seen from that class.
void RegisterAirplane(rtti_container& db) {
  using C = QX::Airplane;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  const reg::FieldRow fields[] = {
    {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
    {"PartnerName", "std::string", reg::FieldOf<C, std::string>(&C::PartnerName), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::Airplane", methods, fields);
}

void RegisterAirplaneSingle(rtti_container& db) {
  using C = QX::AirplaneSingle;
  // Compared with Airplane, this table adds Destroy and a handler for KillBossOnCheatsEvent. The
  // tables are not merged or inherited here, so a method wanted on both classes needs a row in
  // each.
  const reg::MethodRow methods[] = {
    {"OnCheatsKill (const QX::KillBossOnCheatsEvent *)", "void", reg::BindMethodAs<C, void(const QX::KillBossOnCheatsEvent *), &C::OnCheatsKill>()},
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  const reg::FieldRow fields[] = {
    {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
    {"PartnerName", "std::string", reg::FieldOf<C, std::string>(&C::PartnerName), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::AirplaneSingle", methods, fields);
}

}  // namespace rtti::content
