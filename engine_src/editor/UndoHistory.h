#pragma once
// The editor's undo and redo stacks: each entry holds whole object records of
// the objects an edit touches, taken before the edit.
#include <cstdint>
#include <string>
#include <vector>

#include <json/value.h>

#include "core/ObjectID.h"

namespace QX {

struct UndoEntry {
  std::vector<Json::Value> records;
  // Beside each record, the archetype its object was an instance of (empty for
  // none), which a record does not hold: a rebuilt instance is linked again.
  std::vector<std::string> archetypes;
  // Beside each record, its object's parent (zero for none): a rebuilt child
  // joins that parent again when it is still there.
  std::vector<Object_ID> parents;
  // The objects that took the recorded ones' place under other identifiers
  // (an archetype's instances rebuilt): applying the entry removes them first.
  std::vector<Object_ID> replacedBy;
  bool created = false;  // undoing deletes the objects
  bool deleted = false;  // undoing builds them again
};

struct RedoEntry {
  UndoEntry undone;   // back to the undo stack, unchanged, by redo
  UndoEntry restore;  // what redo applies
};

class UndoHistory {
 public:
  /// Appends an entry, empties the redo stack and, at undoMaxSize entries,
  /// keeps only the newest undoTrimSize.
  void Record(UndoEntry entry);

  std::vector<UndoEntry> undoStack;  // oldest first
  std::vector<RedoEntry> redoStack;  // oldest first
  const std::uint32_t undoTrimSize = 300;
  const std::uint32_t undoMaxSize = 350;
};

}  // namespace QX
