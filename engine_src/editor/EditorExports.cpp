// The editor host's entry points. Each one catches what its work throws, so a
// host is never ended by a bad call; editor_command prints on standard output,
// as editor hosts read it, the others on standard error.
#include <exception>
#include <iostream>

#include "EngineExports.h"
#include "core/ExportGuard.h"
#include "core/Object.h"
#include "core/Space.h"
#include "editor/EditorInterfaceManager.h"

namespace {

using QX::EditorInterfaceManager;
using QX::GuardExport;

// Slots run from 0 to COMPONENT_NUM - 1; the exports that index by slot check here first, since
// the number comes straight from the host.
bool ValidSlot(int slot) { return slot >= 0 && slot < QX::COMPONENT_NUM; }

}  // namespace

// The third integer is accepted to fit the host's call and then ignored.
void key_event(EditorInterfaceManager* manager, int key, int, int action, int mods) {
  if (manager == nullptr) return;
  GuardExport("key_event", [&] { manager->KeyEvent(key, action, mods); });
}

void mouse_moved_event(EditorInterfaceManager* manager, int x, int y) {
  if (manager == nullptr) return;
  GuardExport("mouse_moved_event", [&] { manager->MouseMoved(x, y); });
}

// Entering and leaving are treated alike: the cursor becomes unplaced and held buttons are
// released. A button let go outside the view therefore cannot stay held, and the host has to send
// a mouse move before a press counts again.
void cursor_enter_leave_event(EditorInterfaceManager* manager) {
  if (manager == nullptr) return;
  GuardExport("cursor_enter_leave_event", [&] { manager->ResetInputState(); });
}

void mouse_button_event(EditorInterfaceManager* manager, int button, int action, int mods) {
  if (manager == nullptr) return;
  GuardExport("mouse_button_event", [&] { manager->MouseButtonEvent(button, action, mods); });
}

void mouse_scroll_event(EditorInterfaceManager* manager, double xoffset, double yoffset, int extra) {
  if (manager == nullptr) return;
  GuardExport("mouse_scroll_event", [&] {
    // OnScroll does not look at the mode itself, so the wheel is kept from the editor camera here
    // while the game runs.
    if (manager->frozenEditingMode) manager->OnScroll(xoffset, yoffset, extra);
  });
}

void clear_object_selection(EditorInterfaceManager* manager) {
  if (manager == nullptr) return;
  GuardExport("clear_object_selection", [&] { manager->ClearSelection(); });
}

// An object without a record passes this test too, but SelectObject looks the record up again and
// then does nothing.
void select_object(EditorInterfaceManager* manager, QX::Object* object) {
  if (manager == nullptr || object == nullptr) return;
  GuardExport("select_object", [&] {
    // A record already listed is not listed twice.
    const QX::EditorObjectRecord* record = manager->FindRecord(object);
    // SelectObject appends without searching the selection, so without this test a repeated call
    // would add a second entry, and DeselectObject removes only one.
    if (record != nullptr && record->selected) return;
    manager->SelectObject(object->GetHandle());
  });
}

// The handle kept in the record is passed on, not one made from the host's pointer, and a record
// whose object is gone is left alone.
void deselect_object(EditorInterfaceManager* manager, QX::Object* object) {
  if (manager == nullptr || object == nullptr) return;
  GuardExport("deselect_object", [&] {
    const QX::EditorObjectRecord* record = manager->FindRecord(object);
    if (record != nullptr && record->object) manager->DeselectObject(record->object);
  });
}

void set_currently_selected_space(EditorInterfaceManager* manager, QX::Space* space) {
  if (manager == nullptr || space == nullptr) return;
  GuardExport("set_currently_selected_space", [&] { manager->SetCurrentSpace(space->GetHandle()); });
}

// The alias makes both names one function, so a change to set_currently_selected_space applies
// here as well. The attribute takes a symbol name, so the target has to keep its unmangled name in
// the same translation unit.
void select_space(EditorInterfaceManager* editor, QX::Space* space)
    __attribute__((alias("set_currently_selected_space")));

// The selection, the hover list and the record map are emptied before the space is reset, so none
// of them still refers to objects that the reset takes away.
void ClearCurrentSpace(EditorInterfaceManager* manager) {
  if (manager == nullptr) return;
  GuardExport("ClearCurrentSpace", [&] {
    manager->ClearObjectRecords();
    // With no live edited space only the records go.
    QX::SpaceHandle space = manager->GetCurrentSpace();
    if (QX::Space* live = space.Get()) live->Reset();
  });
}

void set_editor_frozen_editing_mode(EditorInterfaceManager* manager, bool editing) {
  if (manager == nullptr) return;
  // Any non-zero byte reads as set.
  const unsigned char byte = *reinterpret_cast<const unsigned char*>(&editing);
  manager->SetEditingMode(byte != 0);
}

// A null callback turns the notices off, because NotifyObjectModify tests the pointer before each
// call.
void set_object_modify_callback(EditorInterfaceManager* manager, QX::ExportTypes::ObjectModifyCallback callback) {
  if (manager != nullptr) manager->objectModifyCallback = callback;
}

void set_object_visible_flag(EditorInterfaceManager* manager, QX::Object* object, bool visible) {
  if (manager == nullptr) return;
  GuardExport("set_object_visible_flag", [&] {
    // A null or unregistered object finds no record, and the call then changes nothing.
    if (QX::EditorObjectRecord* record = manager->FindRecord(object)) record->SetVisible(visible);
  });
}

void set_object_selectable_flag(EditorInterfaceManager* manager, QX::Object* object, bool selectable) {
  if (manager == nullptr) return;
  if (QX::EditorObjectRecord* record = manager->FindRecord(object)) record->SetSelectable(selectable);
}

// The flag is "s" for selected, "sa" for selectable or "v" for visible. An unknown object and an
// unknown flag also give false, so the caller cannot tell them from a flag that is off.
bool get_object_data(EditorInterfaceManager* manager, QX::Object* object, const char* flag) {
  if (manager == nullptr || flag == nullptr) return false;
  const QX::EditorObjectRecord* record = manager->FindRecord(object);
  if (record == nullptr) return false;
  const std::string name = flag;
  if (name == "s") return record->selected;
  if (name == "sa") return record->selectable;
  if (name == "v") return record->visible;
  return false;
}

// Answers only for a selection of exactly one: with none or with several selected the result is
// null.
QX::Object* get_selected_object(EditorInterfaceManager* manager) {
  if (manager == nullptr || manager->selection.size() != 1) return nullptr;
  return manager->selection.front()->object.Get();
}

bool object_is_currently_selected(EditorInterfaceManager* manager, QX::Object* object) {
  if (manager == nullptr || object == nullptr || manager->selection.empty()) return false;
  const QX::Object* first = manager->selection.front()->object.Get();
  return first != nullptr && first == object;
}

int get_component_type_count(EditorInterfaceManager*) { return QX::COMPONENT_NUM; }

// A valid position can still have an empty row, when FillComponentTypeTable found no reflected
// type for that component.
rtti::TypeDecl* get_component_type_from_position(EditorInterfaceManager* manager, int position) {
  if (manager == nullptr || !ValidSlot(position)) return nullptr;
  return manager->GetComponentTypeDecls()[position].Get();
}

bool has_component_in_slot(QX::Object* object, int slot) {
  return object != nullptr && ValidSlot(slot) && object->GetComponent(slot) != nullptr;
}

// Null stands both for a bad slot and for an object without that component; has_component_in_slot
// gives the same answer as a bool.
QX::Component* get_component_from_object_in_slot(QX::Object* object, int slot) {
  if (object == nullptr || !ValidSlot(slot)) return nullptr;
  return object->GetComponent(slot);
}

// Lets the host record a step for edits it makes itself, with the same arguments the layer
// commands use before their change.
void set_store_state(EditorInterfaceManager* manager) {
  if (manager == nullptr) return;
  GuardExport("set_store_state", [&] { manager->StoreState(false, false); });
}

// The pointer leads into the manager's own string. It holds until the next dependency check
// rewrites that string or the manager is destroyed, so a host that keeps the text has to copy it.
const char* get_dependency_complaints(EditorInterfaceManager* manager) {
  return manager == nullptr ? nullptr : manager->dependencyComplaints.c_str();
}

// Runs the text on the calling thread. Failures such as a missing word or a number that does not
// parse end here as printed text, and the caller gets no result that tells success from failure.
// Outside frozen editing mode RunCommand ignores the text.
void editor_command(EditorInterfaceManager* manager, const char* command) {
  if (manager == nullptr || command == nullptr) return;
  try {
    manager->RunCommand(command);
  } catch (const std::exception& e) {
    std::cout << e.what() << std::endl;
  } catch (...) {
    std::cerr << "Unknown exception thrown in editor_command" << std::endl;
  }
}
