#pragma once
// A host of the engine library, as an editor is one: it loads libEngine.so,
// binds its exports and plays a session in fixed 1/60 s frames.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <json/json.h>

#include "EngineBinding.h"

namespace QX::Testing {

inline Json::Value ReadJsonFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  Json::Value root;
  std::string errors;
  EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), text, &root, &errors)) << path << errors;
  return root;
}

class EngineHost {
 public:
  // Binds the library and makes a session in editor mode whose asset folder is
  // `assets` (with a "Levels" folder the caller fills); `settings` replaces
  // the values of those keys of the settings file (say "DifficultySetting").
  explicit EngineHost(const std::filesystem::path& scratch, const std::map<std::string, std::string>& settings = {})
      : dir(scratch) {
    const char* missing = nullptr;
    bound = Launcher::LoadEngineExports(library, engine, "Engine", &missing) == 0;
    if (!bound) return;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "assets" / "Levels");
    const std::string config = (dir / "config.json").string();
    // A first session writes the defaults; the host then points them at its folder.
    engine.DestroyGameSession(engine.CreateGameSession(config.c_str()));
    Json::Value written = ReadJsonFile(config);
    for (Json::Value& entry : written["game_settings"]) {
      const std::string key = entry["KEY"].asString();
      if (key == "ASSET_DIR") entry["VAL"] = (dir / "assets").string();
      if (const auto given = settings.find(key); given != settings.end()) entry["VAL"] = given->second;
    }
    std::ofstream(config) << written;
    session = engine.CreateGameSession(config.c_str());
  }
  ~EngineHost() {
    if (session) engine.DestroyGameSession(session);
  }
  EngineHost(const EngineHost&) = delete;
  EngineHost& operator=(const EngineHost&) = delete;

  // Sets the session up as an editor does; call after any folder settings.
  void Start() {
    editor = engine.initEditor(session);
    engine.SetupGameLoop(session);
  }

  // Copies a level file into the asset folder's "Levels" and loads it into a new space.
  Space* LoadLevel(const std::filesystem::path& file) {
    std::filesystem::copy_file(file, dir / "assets" / "Levels" / file.filename(),
                               std::filesystem::copy_options::overwrite_existing);
    Space* space = engine.createSpace(session, "GAMEPLAY");
    engine.LoadLevelIntoSpace(space, file.stem().c_str());
    return space;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.EditorRunPlayingUpdate(session);
  }

  // Plays n frames with the session's clock pinned to 1/"MinFps" s a frame (the
  // spaces always step 1/60 s): before each frame the session's own frame
  // limiter runs through the reflection exports, which waits out the rest of
  // the frame time and then counts exactly that, however slow the frame was.
  // So the timers of the game (a fight's phases, a death's hold) follow the
  // frames, not the machine's load. Each frame takes at least its time.
  void PinnedFrames(int n) {
    if (!limiter) limiter = FrameLimiter();
    ASSERT_NE(limiter, nullptr) << "the session's \"BusyWait ()\" is not reflected";
    for (int i = 0; i < n; ++i) {
      // Most of the wait asleep; the limiter spins the last bit.
      std::this_thread::sleep_until(lastPinned + std::chrono::microseconds(16000));
      limiter(session, nullptr);
      engine.EditorRunPlayingUpdate(session);
      lastPinned = std::chrono::steady_clock::now();
    }
  }

  // A key pressed and let go, as the editor forwards it (`mods` as GLFW's).
  void Press(int key, int mods = 0) {
    engine.key_event(editor, key, 0, 1, mods);
    engine.key_event(editor, key, 0, 0, mods);
  }

  // Plays n frames, saving the space's level after each; the levels in frame order.
  std::vector<Json::Value> FramesSaved(Space* space, int n) {
    std::vector<std::filesystem::path> saved;
    for (int i = 0; i < n; ++i) {
      Frames(1);
      saved.push_back(dir / ("Saved" + std::to_string(++savedFrames) + ".json"));
      SaveWatched(space, saved.back());
    }
    // A save is written by the space's writer thread, which the next save joins.
    engine.SaveLevelFromSpace(space, (dir / "Join.json").c_str());
    std::vector<Json::Value> levels;
    for (const auto& path : saved) {
      levels.push_back(ReadJsonFile(path));
      std::filesystem::remove(path);
    }
    return levels;
  }

  // The space as it is now, saved as watched to `name` in the scratch folder and read back.
  Json::Value Saved(Space* space, const char* name = "Now.json") {
    const std::filesystem::path saved = dir / name;
    SaveWatched(space, saved);
    // A save is written by the space's writer thread, which the next save joins.
    engine.SaveLevelFromSpace(space, (dir / "Join.json").c_str());
    return ReadJsonFile(saved);
  }

  // Calls `visit` with every live object of the space, children too.
  template <class Visit>
  void ForEachObject(Space* space, Visit&& visit) {
    std::vector<Object*> walk(static_cast<std::size_t>(engine.GetParentObjectArraySize(space)));
    engine.PopulateParentObjectArray(space, walk.data(), static_cast<int>(walk.size()));
    while (!walk.empty()) {
      Object* object = walk.back();
      walk.pop_back();
      visit(object);
      std::vector<Object*> children(static_cast<std::size_t>(engine.GetObjectChildrenCount(object)));
      engine.PopulateObjectChildrenArray(object, children.data());
      walk.insert(walk.end(), children.begin(), children.end());
    }
  }

  // Saves the space's level to `path` as the tests watch a level play: with
  // what its components made while playing, which a level's own save leaves
  // out (their makers make it again). For this save only, every object is
  // marked to be written through its reflected "serializable".
  void SaveWatched(Space* space, const std::filesystem::path& path) {
    if (serializableOffset == 0) serializableOffset = FieldOffset("QX::Object", "serializable");
    EXPECT_NE(serializableOffset, 0u) << "QX::Object's \"serializable\" is not reflected";
    std::vector<bool*> marked;
    if (serializableOffset != 0)
      ForEachObject(space, [&](Object* object) {
        bool* flag = reinterpret_cast<bool*>(reinterpret_cast<char*>(object) + serializableOffset);
        if (!*flag) marked.push_back(flag);
        *flag = true;
      });
    // The save copies the records before it returns; only the writing waits.
    engine.SaveLevelFromSpace(space, path.c_str());
    for (bool* flag : marked) *flag = false;
  }

  // The offset of a reflected field of a class, or 0.
  unsigned int FieldOffset(const char* typeName, const char* fieldName) {
    rtti::TypeDecl* type = engine.GetTypeByName(typeName);
    if (type == nullptr) return 0;
    unsigned int found = 0;
    ExportTypes::Iter it = engine.Type_GetFieldIterator(type);
    for (; !engine.FieldIterator_isEnd(it, type); engine.FieldIterator_Increment(it, type)) {
      rtti::FieldDecl* field = engine.FieldIterator_Dereference(it);
      if (std::strcmp(engine.FieldDecl_GetName(field), fieldName) == 0) found = engine.FieldDecl_GetOffset(field);
    }
    engine.FieldIterator_Free(it);
    return found;
  }

  // The first overload of a method of a reflected class, as the exports give
  // its code (say "QX::Object", "UpdateArchetype"), or null.
  ExportTypes::UnsafeExecutionPointer FirstOverload(const char* typeName, const char* methodName) {
    rtti::TypeDecl* type = engine.GetTypeByName(typeName);
    if (type == nullptr) return nullptr;
    ExportTypes::UnsafeExecutionPointer found = nullptr;
    ExportTypes::Iter it = engine.Type_GetMethodIterator(type);
    for (; !engine.MethodIterator_isEnd(it, type); engine.MethodIterator_Increment(it, type)) {
      rtti::MethodDecl* method = engine.MethodIterator_Dereference(it);
      if (std::strcmp(engine.MethodDecl_GetName(method), methodName) == 0)
        found = engine.MethodOverload_getUnsafeExecutionPointer(engine.MethodDecl_GetFirstOverload(method));
    }
    engine.MethodIterator_Free(it);
    return found;
  }

  std::filesystem::path dir;
  OS::Library library;
  Launcher::EngineExports engine;
  bool bound = false;
  GameSession* session = nullptr;
  EditorInterfaceManager* editor = nullptr;  // made by Start
  int savedFrames = 0;
  unsigned int serializableOffset = 0;

 private:
  using Limiter = void (*)(void* self, void* result);
  // GameSession's "BusyWait ()" as the reflection exports give it, or null.
  Limiter FrameLimiter() { return reinterpret_cast<Limiter>(FirstOverload("QX::GameSession", "BusyWait")); }
  Limiter limiter = nullptr;
  std::chrono::steady_clock::time_point lastPinned;
};

// The space's level as saved as watched to `file` in the host's folder now. A
// save is written by the space's writer thread, which the next save joins.
inline Json::Value SavedLevel(EngineHost& host, Space* space, const std::string& file) {
  const auto path = host.dir / file;
  host.SaveWatched(space, path);
  host.engine.SaveLevelFromSpace(space, (host.dir / "Join.json").c_str());
  return ReadJsonFile(path);
}

// The first object of a saved level with that name, or null.
inline const Json::Value* FindSavedObject(const Json::Value& level, const std::string& name) {
  for (const Json::Value& object : level["objects"])
    if (object["name"] == name) return &object;
  return nullptr;
}

// How many objects of a saved level have that name.
inline int CountSavedObjects(const Json::Value& level, const std::string& name) {
  int n = 0;
  for (const Json::Value& object : level["objects"]) n += object["name"] == name ? 1 : 0;
  return n;
}

// Ends the host's session, then removes its scratch folder.
inline void CloseAndRemove(std::unique_ptr<EngineHost>& host) {
  if (!host) return;
  const std::filesystem::path dir = host->dir;
  host.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}

}  // namespace QX::Testing
