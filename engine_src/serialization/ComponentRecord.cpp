/*
 * Builds the process-wide table of component records and looks entries up by type. The first
 * lookup runs every subsystem's list, each of which claims slots through Slot; after that the
 * table is constant, so pointers to its entries stay valid.
 */
#include "serialization/ComponentRecord.h"

#include <stdexcept>

#include "serialization/ComponentRecordLists.h"

namespace QX {

void ComponentRecordTable::ReadComponentId(const Json::Value& record, ComponentType& id) {
  DeserializeMember<ComponentType, UnsignedEnumCodec<ComponentType>>(record, &id, kComponentIdKey);
}

Json::Value ComponentRecord::ComponentIdValue(ComponentType id) {
  return UnsignedEnumCodec<ComponentType>::Write(id);
}

// Claims the entry for a type. The caller must then set read_, which doubles as the mark that a
// slot is taken.
ComponentRecord& ComponentRecordTable::Slot(ComponentType type) {
  if (!ComponentHelper::IsValidComponentId(type))
    throw std::logic_error("component record for an invalid component type");
  ComponentRecord& r = records_[static_cast<int>(type)];
  // Two lists claiming one class would silently drop one of them.
  if (r.read_) throw std::logic_error("component record registered twice");
  r.type_ = type;
  return r;
}

const ComponentRecord* ComponentRecordTable::Find(ComponentType type) const {
  if (!ComponentHelper::IsValidComponentId(type)) return nullptr;
  const ComponentRecord& r = records_[static_cast<int>(type)];
  // An entry no list has filled still has a null read_ and is reported as absent.
  return r.read_ ? &r : nullptr;
}

namespace {
const ComponentRecordTable& Table() {
  // Built on first use, so lookups do not depend on the initialization order of other statics.
  static const ComponentRecordTable table = [] {
    ComponentRecordTable t;
    AddCoreRecords(t);
    AddScriptingRecords(t);
    AddGraphicsRecords(t);
    AddAudioRecords(t);
    AddPlayerRecords(t);
    AddEnemyRecords(t);
    AddLevelRecords(t);
    AddUiRecords(t);
    return t;
  }();
  return table;
}
}  // namespace

const ComponentRecord* FindComponentRecord(ComponentType type) { return Table().Find(type); }

// For callers that require a record: absence is a programming error here, whereas
// FindComponentRecord returns null.
const ComponentRecord& ComponentRecordOf(ComponentType type) {
  const ComponentRecord* r = FindComponentRecord(type);
  if (!r) throw std::logic_error("no component record for this component type");
  return *r;
}

}  // namespace QX
