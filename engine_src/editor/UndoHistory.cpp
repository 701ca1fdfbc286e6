#include "editor/UndoHistory.h"

#include <utility>

namespace QX {

void UndoHistory::Record(UndoEntry entry) {
  redoStack.clear();
  undoStack.push_back(std::move(entry));
  // At 350 entries the oldest 50 go together, so most calls erase nothing.
  if (undoStack.size() >= undoMaxSize)
    undoStack.erase(undoStack.begin(), undoStack.begin() + static_cast<std::ptrdiff_t>(undoStack.size() - undoTrimSize));
}

}  // namespace QX
