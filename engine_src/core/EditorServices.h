#pragma once
// What the object model tells the editor that hosts the engine, if any; defined
// with the session (core/session/SessionServices.cpp).
#include <functional>
#include <vector>

#include "core/Handle.h"
#include "core/ObjectID.h"

namespace QX {

class GameSession;
class Object;

namespace SessionServices {

/// While editing: the initialised object gets its editor record (and is selected).
void EditorRegisterObject(GameSession& session, GameObjHandle object);
/// Marks the editor's object list changed: always, or only while editing.
void EditorObjectsChanged(GameSession& session, bool onlyWhileEditing);
/// While editing, before an object is rebuilt: the selection and the hovered
/// records emptied, the records of the object and its subtree removed.
void EditorForgetObject(GameSession& session, const Object& object);
/// An object about to be destroyed: the editor's record of it, if it has one, goes.
void EditorObjectGone(GameSession& session, const Object& object);
/// `rebuild` replaces the objects and gives what it made; while editing, the
/// step is recorded so an undo brings the replaced objects back and removes
/// the made ones.
void EditorReplaceObjects(GameSession& session, const std::vector<GameObjHandle>& replaced,
                          const std::function<std::vector<GameObjHandle>()>& rebuild);
/// While editing: whether the mouse may pick the object.
void EditorSetSelectable(GameSession& session, const Object_ID& id, bool selectable);

}  // namespace SessionServices
}  // namespace QX
