// The editor host's entry points.
// These answer as a host expects when nothing is loaded: null, 0 or false.
#include <exception>
#include <iostream>

#include "EngineExports.h"
#include "core/ExportGuard.h"
#include "core/session/GameSession.h"
#include "editor/EditorInterfaceManager.h"
#include "graphics/Input.h"

// While the game plays, keys reach it as the window's own key callback gives
// them; the editing shortcuts of frozen editing mode are not built yet.
void key_event(QX::EditorInterfaceManager* manager, int key, int, int action, int mods) {
  if (manager == nullptr || manager->IsEditingMode()) return;
  QX::GuardExport("key_event", [&] { QX::Input::ApplyKeyAction(manager->GetSession(), key, action, mods); });
}

void mouse_moved_event(QX::EditorInterfaceManager*, int, int) {}

void cursor_enter_leave_event(QX::EditorInterfaceManager*) {}

void mouse_button_event(QX::EditorInterfaceManager*, int, int, int) {}

void clear_object_selection(QX::EditorInterfaceManager*) {}

void mouse_scroll_event(QX::EditorInterfaceManager*, double, double, int) {}

void set_currently_selected_space(QX::EditorInterfaceManager*, QX::Space*) {}

void set_object_modify_callback(QX::EditorInterfaceManager*, QX::ExportTypes::ObjectModifyCallback) {}

void set_object_visible_flag(QX::EditorInterfaceManager*, QX::Object*, bool) {}

void set_object_selectable_flag(QX::EditorInterfaceManager*, QX::Object*, bool) {}

bool get_object_data(QX::EditorInterfaceManager*, QX::Object*, const char*) {
  return false;
}

bool object_is_currently_selected(QX::EditorInterfaceManager*, QX::Object*) {
  return false;
}

rtti::TypeDecl* get_component_type_from_position(QX::EditorInterfaceManager*, int) {
  return nullptr;
}

// A failed command prints its reason on standard output, as editor hosts read it.
void editor_command(QX::EditorInterfaceManager* manager, const char* command) {
  if (!manager || !command) return;
  try {
    manager->RunCommand(command);
  } catch (const std::exception& e) {
    std::cout << e.what() << std::endl;
  } catch (...) {
    std::cerr << "Unknown exception thrown in editor_command" << std::endl;
  }
}

void select_object(QX::EditorInterfaceManager*, QX::Object*) {}

void deselect_object(QX::EditorInterfaceManager*, QX::Object*) {}

int get_component_type_count(QX::EditorInterfaceManager*) {
  return QX::get_component_count();
}

QX::Object* get_selected_object(QX::EditorInterfaceManager*) {
  return nullptr;
}

void set_editor_frozen_editing_mode(QX::EditorInterfaceManager*, bool) {}

bool has_component_in_slot(QX::Object*, int) {
  return false;
}

QX::Component* get_component_from_object_in_slot(QX::Object*, int) {
  return nullptr;
}

void set_store_state(QX::EditorInterfaceManager*) {}

void ClearCurrentSpace(QX::EditorInterfaceManager*) {}

const char* get_dependency_complaints(QX::EditorInterfaceManager*) {
  return nullptr;
}

void select_space(QX::EditorInterfaceManager* editor, QX::Space* space)
    __attribute__((alias("set_currently_selected_space")));
