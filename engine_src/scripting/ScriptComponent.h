#pragma once

#include <exception>
#include <string>
#include <unordered_map>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "scripting/LuaScript.h"

struct lua_State;

namespace QX {

class GameSession;

/// Component type 0: the Lua scripts of an object, each in an environment of
/// its own. Scripts are not saved with a level.
class ScriptComponent : public Component, public HandleFuncs<ScriptComponent> {
public:
    static constexpr ComponentType StaticType = ComponentType::ScriptComponent;

    /// A script name that the component already holds.
    struct AddedExistingScriptException : std::exception {
        explicit AddedExistingScriptException(std::string name)
            : scriptName(std::move(name)), text("The script \"" + scriptName + "\" was already added") {}
        const char* what() const noexcept override { return text.c_str(); }
        std::string scriptName;
        std::string text;
    };
    /// A script file that defines no Init function (or could not be run).
    struct MissingScriptInitializer : std::exception {
        explicit MissingScriptInitializer(std::string file)
            : fileName(std::move(file)), text("The script file \"" + fileName + "\" defines no function Init") {}
        const char* what() const noexcept override { return text.c_str(); }
        std::string fileName;
        std::string text;
    };

    /// Loads "test_bool", then calls every script's Init.
    void Initialize() override;
    /// Disconnects every script's event connections; the scripts stay listed.
    void Destroy() override;

    /// Loads name + ".lua" from the script folder and adds it under name.
    void AddScript(std::string name);
    /// Pushes the named script's environment (true), or nil (false).
    bool PushScript(lua_State* L, std::string name);
    /// Runs every script's file again; connections follow the new functions,
    /// and with keepValues the old values of the environment's fields stay.
    void ReloadScripts(bool keepValues);
    /// Disconnects and drops the named script; an unknown name does nothing.
    void RemoveScript(std::string name);
    /// Writes "Test" to standard output.
    void Test();

    /// The loader shared by AddScript and ReloadScripts; the chunk has run by
    /// the time it returns or throws.
    LuaUtil::LuaScript LoadScript(const std::string& file, GameSession* session, lua_State* L);

    /// Whether a name from outside may name a script file: any name that
    /// stays inside the script folder (relative, no ".." part, no NUL).
    static bool IsScriptName(const std::string& name);

    ComponentType component_id = StaticType;
    std::unordered_map<std::string, LuaUtil::LuaScript> lua_scripts;
};

}  // namespace QX
