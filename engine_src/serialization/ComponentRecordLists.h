#pragma once
// Each subsystem lists the records of its component classes in one file beside
// them; the component record table calls every list once.
namespace QX {

class ComponentRecordTable;

void AddCoreRecords(ComponentRecordTable& table);
void AddScriptingRecords(ComponentRecordTable& table);
void AddGraphicsRecords(ComponentRecordTable& table);
void AddAudioRecords(ComponentRecordTable& table);
void AddPlayerRecords(ComponentRecordTable& table);
void AddEnemyRecords(ComponentRecordTable& table);
void AddLevelRecords(ComponentRecordTable& table);
void AddUiRecords(ComponentRecordTable& table);

}  // namespace QX
