// The script component's record: its scripts are not saved.
#include "serialization/ComponentRecordLists.h"

#include "scripting/ScriptComponent.h"
#include "serialization/ComponentRecord.h"

namespace QX {

void AddScriptingRecords(ComponentRecordTable& table) {
  table.AddShared<ScriptComponent>();
}

}  // namespace QX
