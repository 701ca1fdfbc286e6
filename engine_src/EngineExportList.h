/*
 * Two X-macro lists act as one table of the library's exported functions. A file that includes
 * them passes in its own macro X, and the list expands it once per row with the result type, the
 * name and the parenthesised parameters, so declarations and lookups can be built from the same
 * rows. With an X that pastes its three arguments and a semicolon, the Add row becomes float Add
 * (float, float);. The forward declarations make the engine, Lua, JSON and reflection types
 * nameable without their headers, and the aliases in ExportTypes give one-word names to types that
 * are awkward as macro arguments.
 */
#pragma once
// The names and signatures of every export of the Engine library, as X-macro
// lists; EngineExports.h declares them.
#include <string>
#include <unordered_map>

// Stays at global scope, as a struct, because GLFW's own header declares it that way; the two
// declarations then name the same type in either include order. Inside a namespace it would be a
// different type, and the window rows would no longer match a real GLFW window. The row for
// close_game_callback has the shape of GLFW's window close callback: one window pointer in,
// nothing returned.
struct GLFWwindow;
// Lua's headers also declare this as a global struct and leave it opaque to their users, so a
// pointer is all that get_lua_state needs to hand out. Code that calls Lua with the result
// includes the Lua headers itself.
struct lua_State;
namespace Json {
// Only DeserializeObjectIntoSpace needs this, for a JSON value already in memory; its _fromfile
// sibling takes a C string instead. An incomplete type is enough for the pointer, but a caller
// that builds or reads the value needs the JSON library's header.
class Value;
}
namespace QX {
// The root handle of the API: windows, spaces, configuration, the Lua state and the editor are all
// reached by passing a session pointer. Sessions are given up through DestroyGameSession;
// BenchSession does so even for one it made with new, and clears QX::gGameSession first so that
// the global does not keep pointing at a destroyed session.
class GameSession;
// Obtained from a session by name through createSpace or getSpaceByName, then passed to the rows
// that create, clone, load, save or clear its contents. It is also the first argument of
// ObjectModifyCallback, so that alias has to come after this declaration.
class Space;
// Some rows take an array of these pointers to fill. PopulateParentObjectArray is given an int
// beside the array, but PopulateObjectChildrenArray gets only the object and the array, so the
// caller must settle the array's size beforehand; GetObjectChildrenCount returns an int for the
// same object.
class Object;
// Reached by object and integer slot: has_component_in_slot returns a bool for the same pair of
// arguments that get_component_from_object_in_slot turns into a pointer. With only this
// declaration visible, the pointer can be stored and passed on but not dereferenced or converted
// to a derived class.
class Component;
// These declarations show the compiler no relation to Component. Code that holds a Component
// pointer needs the full class definitions before it can make a checked static_cast to the type
// get_script_table expects; a reinterpret_cast would compile without them but would not adjust the
// address.
class ScriptComponent;
// initEditor returns this for a session, and most of the input, selection and audio cue rows take
// it as their first parameter. A launcher therefore has to call initEditor before it can forward
// key or mouse events. Objects and spaces are passed beside it as plain pointers.
class EditorInterfaceManager;
class Material;
// Declared as a struct while its neighbours are classes. The language treats the two keywords
// alike here, but Microsoft's compiler encodes the keyword in decorated names, so the keyword
// should agree with the one at the definition.
struct KProperty;
namespace LuaUtil {
// Used as the mapped type of ScriptTable. Naming that map type does not instantiate it, so an
// incomplete type is enough here, but code that looks up or walks the table returned by
// get_script_table needs the full definition. The alias also hides the comma between the map's
// template arguments, which the preprocessor would otherwise take as the end of a macro argument.
struct LuaScript;
}
}  // namespace QX
namespace rtti {
// The entry point for walking a type by reflection: find it by name, ask for a field or method
// iterator, then step, test for the end and dereference. Stepping and the end test take this
// pointer beside the iterator, while dereferencing and freeing take the iterator alone. Iter is a
// void pointer, so the compiler does not notice a field iterator passed to a MethodIterator
// function.
class TypeDecl;
// Leads from a field back to types: FieldDecl_GetParent and FieldDecl_GetType both return a
// TypeDecl, so swapping them compiles. Enum types have a separate route, FieldDecl_GetEnumType,
// which returns an EnumDecl.
class FieldDecl;
// Stands for a method name, with its signatures held apart as MethodOverload objects.
// MethodDecl_ResolveOverload and MethodDecl_ResolveOverload_typeID have identical parameter types,
// so passing one's strings to the other compiles without complaint. Neither receives a count for
// its string array.
class MethodDecl;
// MethodOverload_getUnsafeExecutionPointer returns a pointer typed as a function without
// parameters or result. That type is only a carrier: calling through it is undefined unless it is
// first cast back to the function's real type.
class MethodOverload;
// Mirrors MethodDecl for functions outside a class, so GetFunctionByName finds it directly and no
// TypeDecl is involved.
class FunctionDecl;
class FunctionOverload;
class EnumDecl;
// An entry of an EnumDecl, not a C++ enum itself. EnumValue_GetName returns nothing and takes a
// std::string pointer, so the name can only come back through a string the caller owns. Both sides
// of that call must therefore be built with the same standard library layout, which the rows
// returning const char* do not require.
class EnumValue;
}  // namespace rtti

namespace QX::ExportTypes {
using Session = QX::GameSession;
using Editor = QX::EditorInterfaceManager;
using Iter = void*;  // the reflection iterators: opaque heap objects freed by *_Free
using UnsafeExecutionPointer = void (*)();
using ObjectModifyCallback = void (*)(QX::Space* space, bool selectionChanged);
using SwapBufferCallback = void (*)(QX::GameSession*);
using ScriptTable = std::unordered_map<std::string, QX::LuaUtil::LuaScript>;
}  // namespace QX::ExportTypes

// X(result, name, parameter list), in the order the launcher binds them.
#define QX_ENGINE_EXPORTS(X)                                                                     \
  X(GLFWwindow*, CreateQuillWindow, (QX::GameSession*))                                         \
  X(void, InitializeGLFW, (QX::GameSession*))                                                   \
  X(void, RenderSpaceEditor, (QX::Space*))                                                      \
  X(QX::Space*, createSpace, (QX::GameSession*, const char*))                                   \
  X(void, EditorRunPlayingUpdate, (QX::GameSession*))                                           \
  X(void, EditorRunFrozenUpdate, (QX::GameSession*))                                            \
  X(void, RenderGameSessionEditor, (QX::GameSession*))                                          \
  X(void, initGraphics, (QX::GameSession*))                                                     \
  X(int, InitializeGLEW, (QX::GameSession*))                                                    \
  X(void, SetupGameLoop, (QX::GameSession*))                                                    \
  X(void, ChangeWindowDimensions, (QX::GameSession*, int, int, int, int))                       \
  X(void, MakeWindowCurrentContext, (QX::GameSession*, GLFWwindow*))                            \
  X(void, DestroyQuillWindow, (QX::GameSession*, GLFWwindow*))                                  \
  X(void, DestroyAll, ())                                                                       \
  X(void, SetSessionWindow, (QX::GameSession*, GLFWwindow*))                                    \
  X(QX::GameSession*, CreateGameSession, (const char*))                                         \
  X(void, DestroyGameSession, (QX::GameSession*))                                               \
  X(void, SetAssetDirectory, (QX::GameSession*, const char*))                                   \
  X(void, SetScriptDirectory, (QX::GameSession*, const char*))                                  \
  X(void, StartGameloop, (QX::GameSession*))                                                    \
  X(int, LoadGameConfig, (QX::GameSession*, const char*))                                       \
  X(void, SaveGameConfig, (QX::GameSession*))                                                   \
  X(QX::Object*, CreateObject, (QX::Space*, const char*))                                       \
  X(const char*, GetSpaceName, (QX::Space*))                                                    \
  X(void, Test, ())                                                                             \
  X(void, C_OptionalTest, ())                                                                   \
  X(QX::ExportTypes::UnsafeExecutionPointer, MethodOverload_getUnsafeExecutionPointer,          \
    (rtti::MethodOverload*))                                                                    \
  X(void*, GetMetadataTypeDecl, (rtti::TypeDecl*, const char*))                                 \
  X(void*, GetMetadataFieldDecl, (rtti::FieldDecl*, const char*))                               \
  X(void*, GetMetadataMethodOverload, (rtti::MethodOverload*, const char*))                     \
  X(void*, GetMetadataFunctionOverload, (rtti::FunctionOverload*, const char*))                 \
  X(rtti::TypeDecl*, GetTypeByTypeidName, (const char*))                                        \
  X(rtti::TypeDecl*, GetTypeByName, (const char*))                                              \
  X(rtti::FunctionDecl*, GetFunctionByName, (const char*))                                      \
  X(rtti::EnumDecl*, GetEnumClassByName, (const char*))                                         \
  X(const char*, Type_GetName, (rtti::TypeDecl*))                                               \
  X(unsigned int, Type_GetSize, (rtti::TypeDecl*))                                              \
  X(QX::ExportTypes::Iter, Type_GetFieldIterator, (rtti::TypeDecl*))                            \
  X(QX::ExportTypes::Iter, Type_GetMethodIterator, (rtti::TypeDecl*))                           \
  X(int, FieldIterator_Increment, (QX::ExportTypes::Iter, rtti::TypeDecl*))                     \
  X(int, FieldIterator_Decrement, (QX::ExportTypes::Iter, rtti::TypeDecl*))                     \
  X(rtti::FieldDecl*, FieldIterator_Dereference, (QX::ExportTypes::Iter))                       \
  X(void, FieldIterator_Free, (QX::ExportTypes::Iter))                                          \
  X(int, FieldIterator_isEnd, (QX::ExportTypes::Iter, rtti::TypeDecl*))                         \
  X(int, MethodIterator_Increment, (QX::ExportTypes::Iter, rtti::TypeDecl*))                    \
  X(int, MethodIterator_Decrement, (QX::ExportTypes::Iter, rtti::TypeDecl*))                    \
  X(rtti::MethodDecl*, MethodIterator_Dereference, (QX::ExportTypes::Iter))                     \
  X(void, MethodIterator_Free, (QX::ExportTypes::Iter))                                         \
  X(int, MethodIterator_isEnd, (QX::ExportTypes::Iter, rtti::TypeDecl*))                        \
  X(const char*, MethodDecl_GetName, (rtti::MethodDecl*))                                       \
  X(const char*, MethodDecl_GetQualifiedName, (rtti::MethodDecl*))                              \
  X(rtti::MethodOverload*, MethodDecl_ResolveOverload, (rtti::MethodDecl*, const char**))       \
  X(rtti::MethodOverload*, MethodDecl_ResolveOverload_typeID, (rtti::MethodDecl*, const char**)) \
  X(rtti::MethodOverload*, MethodDecl_GetFirstOverload, (rtti::MethodDecl*))                    \
  X(QX::ExportTypes::Iter, MethodDecl_GetOverloadIterator, (rtti::MethodDecl*))                 \
  X(int, MethodOverloadIterator_Increment, (QX::ExportTypes::Iter, rtti::MethodDecl*))          \
  X(int, MethodOverloadIterator_Decrement, (QX::ExportTypes::Iter, rtti::MethodDecl*))          \
  X(void, MethodOverloadIterator_Free, (QX::ExportTypes::Iter))                                 \
  X(rtti::MethodOverload*, MethodOverloadIterator_Dereference, (QX::ExportTypes::Iter))         \
  X(int, MethodOverloadIterator_isEnd, (QX::ExportTypes::Iter, rtti::MethodDecl*))              \
  X(int, MethodOverload_GetArgumentCount, (rtti::MethodOverload*))                              \
  X(void, MethodOverload_Execute, ())                                                           \
  X(const char*, MethodOverload_GetQualName, (rtti::MethodOverload*))                           \
  X(int, MethodOverload_GetArgNames, (rtti::MethodOverload*, const char**, int))                \
  X(const char*, MethodOverload_GetReturnType, (rtti::MethodOverload*))                         \
  X(rtti::TypeDecl*, FieldDecl_GetParent, (rtti::FieldDecl*))                                   \
  X(rtti::TypeDecl*, FieldDecl_GetType, (rtti::FieldDecl*))                                     \
  X(const char*, FieldDecl_GetTypeName, (rtti::FieldDecl*))                                     \
  X(const char*, FieldDecl_GetName, (rtti::FieldDecl*))                                         \
  X(unsigned int, FieldDecl_GetSize, (rtti::FieldDecl*))                                        \
  X(unsigned int, FieldDecl_GetOffset, (rtti::FieldDecl*))                                      \
  X(rtti::EnumDecl*, FieldDecl_GetEnumType, (rtti::FieldDecl*))                                 \
  X(const char*, FunctionDecl_GetName, (rtti::FunctionDecl*))                                   \
  X(rtti::FunctionOverload*, FunctionDecl_ResolveOverload, (rtti::FunctionDecl*, const char**)) \
  X(rtti::FunctionOverload*, FunctionDecl_ResolveOverload_typeID,                               \
    (rtti::FunctionDecl*, const char**))                                                        \
  X(rtti::FunctionOverload*, FunctionDecl_GetFirstOverload, (rtti::FunctionDecl*))              \
  X(QX::ExportTypes::Iter, FunctionDecl_GetOverloadIterator, (rtti::FunctionDecl*))             \
  X(int, FunctionOverloadIterator_Increment, (QX::ExportTypes::Iter, rtti::FunctionDecl*))      \
  X(int, FunctionOverloadIterator_Decrement, (QX::ExportTypes::Iter, rtti::FunctionDecl*))      \
  X(void, FunctionOverloadIterator_Free, (QX::ExportTypes::Iter))                               \
  X(rtti::FunctionOverload*, FunctionOverloadIterator_Dereference, (QX::ExportTypes::Iter))     \
  X(int, FunctionOverload_GetArgumentCount, (rtti::FunctionOverload*))                          \
  X(void, FunctionOverload_Execute, ())                                                         \
  X(const char*, FunctionOverload_GetQualName, (rtti::FunctionOverload*))                       \
  X(int, FunctionOverload_GetArgNames, (rtti::FunctionOverload*, const char**, int))            \
  X(QX::ExportTypes::Iter, EnumDecl_GetValueIterator, (rtti::EnumDecl*))                        \
  X(int, EnumValueIterator_Increment, (QX::ExportTypes::Iter, rtti::EnumDecl*))                 \
  X(int, EnumValueIterator_Decrement, (QX::ExportTypes::Iter, rtti::EnumDecl*))                 \
  X(void, EnumValueIterator_Free, (QX::ExportTypes::Iter))                                      \
  X(rtti::EnumValue*, EnumValueIterator_Dereference, (QX::ExportTypes::Iter))                   \
  X(int, EnumValueIterator_isEnd, (QX::ExportTypes::Iter, rtti::EnumDecl*))                     \
  X(void, EnumValue_GetName, (rtti::EnumValue*, std::string*))                                  \
  X(int, EnumValue_GetValue, (rtti::EnumValue*))                                                \
  X(void, set_swapbuffer_callback, (QX::ExportTypes::SwapBufferCallback))                       \
  X(lua_State*, get_lua_state, (QX::GameSession*))                                              \
  X(QX::ExportTypes::ScriptTable*, get_script_table, (QX::ScriptComponent*))                    \
  X(void*, get_function_name_table_key, ())                                                     \
  X(void*, get_member_table_key, ())                                                            \
  X(void*, get_member_var_key, ())                                                              \
  X(void*, get_script_fenv_key, ())                                                             \
  X(void*, get_is_serializeable_key, ())                                                        \
  X(void*, get_is_property_key, ())                                                             \
  X(QX::Material*, CreateMaterial, (const char*))                                               \
  X(void, WriteMaterial, (QX::Material*))                                                       \
  X(QX::Space*, getSpaceByName, (QX::GameSession*, const char*))                                \
  X(QX::EditorInterfaceManager*, initEditor, (QX::GameSession*))                                \
  X(void, key_event, (QX::EditorInterfaceManager*, int, int, int, int))                         \
  X(void, mouse_moved_event, (QX::EditorInterfaceManager*, int, int))                           \
  X(void, cursor_enter_leave_event, (QX::EditorInterfaceManager*))                              \
  X(void, mouse_button_event, (QX::EditorInterfaceManager*, int, int, int))                     \
  X(void, clear_object_selection, (QX::EditorInterfaceManager*))                                \
  X(void, mouse_scroll_event, (QX::EditorInterfaceManager*, double, double, int))               \
  X(void, joystick_event, ())                                                                   \
  X(void, set_currently_selected_space, (QX::EditorInterfaceManager*, QX::Space*))              \
  X(void, set_object_modify_callback,                                                           \
    (QX::EditorInterfaceManager*, QX::ExportTypes::ObjectModifyCallback))                       \
  X(void, set_object_visible_flag, (QX::EditorInterfaceManager*, QX::Object*, bool))            \
  X(void, set_object_selectable_flag, (QX::EditorInterfaceManager*, QX::Object*, bool))         \
  X(bool, get_object_data, (QX::EditorInterfaceManager*, QX::Object*, const char*))             \
  X(bool, object_is_currently_selected, (QX::EditorInterfaceManager*, QX::Object*))             \
  X(rtti::TypeDecl*, get_component_type_from_position, (QX::EditorInterfaceManager*, int))      \
  X(void, editor_command, (QX::EditorInterfaceManager*, const char*))                           \
  X(void, select_space, (QX::EditorInterfaceManager*, QX::Space*))                              \
  X(void, select_object, (QX::EditorInterfaceManager*, QX::Object*))                            \
  X(void, deselect_object, (QX::EditorInterfaceManager*, QX::Object*))                          \
  X(int, get_component_type_count, (QX::EditorInterfaceManager*))                               \
  X(QX::Object*, get_selected_object, (QX::EditorInterfaceManager*))                            \
  X(void, set_editor_frozen_editing_mode, (QX::EditorInterfaceManager*, bool))                  \
  X(bool, has_component_in_slot, (QX::Object*, int))                                            \
  X(QX::Component*, get_component_from_object_in_slot, (QX::Object*, int))                      \
  X(void, set_store_state, (QX::EditorInterfaceManager*))                                       \
  X(void, save_current_state, ())                                                               \
  X(void, ClearCurrentSpace, (QX::EditorInterfaceManager*))                                     \
  X(const char*, get_dependency_complaints, (QX::EditorInterfaceManager*))                      \
  X(void, set_command_line_args, (QX::GameSession*, char**))                                    \
  X(QX::KProperty*, get_audio_cue_property,                                                     \
    (QX::EditorInterfaceManager*, const char*, int, const char*))                               \
  X(unsigned int, get_audio_cue_track_number,                                                   \
    (QX::EditorInterfaceManager*, const char*, unsigned int, unsigned int*))                    \
  X(const char*, get_audio_cue_track_name,                                                      \
    (QX::EditorInterfaceManager*, const char*, unsigned int, unsigned int))                     \
  X(const char*, get_audio_cue_list, (QX::EditorInterfaceManager*, int))                        \
  X(void, save_audio_cue_pool, (QX::EditorInterfaceManager*))                                   \
  X(void, update_cue_name_list, (QX::EditorInterfaceManager*))                                  \
  X(void, SerializeObject, ())                                                                  \
  X(int, GetObjectChildrenCount, (QX::Object*))                                                 \
  X(void, PopulateObjectChildrenArray, (QX::Object*, QX::Object**))                             \
  X(const char*, GetObjectName, (QX::Object*))                                                  \
  X(QX::Object*, GetObjectPointer, (QX::Space*, const char*))                                   \
  X(QX::Object*, DeserializeObjectIntoSpace, (QX::Space*, Json::Value*))                        \
  X(QX::Object*, DeserializeObjectIntoSpace_fromfile, (QX::Space*, const char*))                \
  X(QX::Object*, CloneObject, (QX::Space*, QX::Object*))                                        \
  X(void, LoadLevelIntoSpace, (QX::Space*, const char*))                                        \
  X(void, SaveLevelFromSpace, (QX::Space*, const char*))                                        \
  X(void, ClearSpace, (QX::Space*))                                                             \
  X(int, GetParentObjectArraySize, (QX::Space*))                                                \
  X(void, PopulateParentObjectArray, (QX::Space*, QX::Object**, int))                           \
  X(void, PrintClearColor, (QX::Space*))

// Exported but not bound by the launcher.
#define QX_ENGINE_UNBOUND_EXPORTS(X)             \
  X(void, close_game_callback, (GLFWwindow*))    \
  X(void, GLFWEnd, ())                           \
  X(float, Add, (float, float))                  \
  X(int, SysInit, ())                            \
  X(int, SysInitTest, ())

