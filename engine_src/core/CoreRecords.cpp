// The records of the core's own components (Transform travels as its proxy).
#include "serialization/ComponentRecordLists.h"

#include "core/HideMouse.h"
#include "serialization/ComponentRecord.h"

namespace QX {

void AddCoreRecords(ComponentRecordTable& table) { table.AddShared<HideMouse>(); }

}  // namespace QX
