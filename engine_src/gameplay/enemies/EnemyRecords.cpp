// The records of the enemy components.
#include "serialization/ComponentRecordLists.h"

#include "gameplay/enemies/BirdHead.h"
#include "gameplay/enemies/BirdNode.h"
#include "gameplay/enemies/Bullet.h"
#include "gameplay/enemies/JackHead.h"
#include "gameplay/enemies/Shooter.h"
#include "gameplay/enemies/Spider.h"
#include "serialization/ComponentRecord.h"

namespace QX {

namespace {

const RecordLayout<BirdHead>& BirdHeadFields() {
  using C = BirdHead;
  static const RecordLayout<C> fields{
      Field<&C::speed>("speed"),
      Field<&C::acceleration>("acceleration"),
      Field<&C::minimumSpeed>("minimumSpeed"),
  };
  return fields;
}

const RecordLayout<JackHead>& JackHeadFields() {
  using C = JackHead;
  static const RecordLayout<C> fields{
      Field<&C::speed>("speed"),
      Field<&C::acceleration>("acceleration"),
      Field<&C::minimumSpeed>("minimumSpeed"),
      Field<&C::groundPosition>("groundPosition"),
      Field<&C::leftPosition>("leftPosition"),
      Field<&C::rightPosition>("rightPosition"),
      Field<&C::dropPositionY>("dropPositionY"),
      Field<&C::dropPositionX>("dropPositionX"),
      Field<&C::rubbleMinPosition>("rubbleMinPosition"),
      Field<&C::rubbleMaxPosition>("rubbleMaxPosition"),
      Field<&C::state>("state"),
  };
  return fields;
}

const RecordLayout<Spider>& SpiderFields() {
  using C = Spider;
  static const RecordLayout<C> fields{
      Field<&C::Attacks>("Attacks"),
      Field<&C::StringScale>("StringScale"),
  };
  return fields;
}

}  // namespace

void AddEnemyRecords(ComponentRecordTable& table) {
  table.Add<BirdHead>(BirdHeadFields());
  table.Add<JackHead>(JackHeadFields());
  table.Add<Spider>(SpiderFields());
  table.AddShared<Bullet>();
  table.AddShared<BirdNode>();
  table.AddShared<Shooter>();
}

}  // namespace QX
