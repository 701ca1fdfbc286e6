// Level files, the space's archetype table, archetype instances and clones.
#include <json/json.h>

#include <algorithm>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/LevelRecordCopy.h"
#include "core/LevelSaveThread.h"
#include "core/Object.h"
#include "core/ObjectRecordCopy.h"
#include "core/RecordSource.h"
#include "core/EditorServices.h"
#include "core/SessionServices.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "qx_os/FileSystem.h"
#include "serialization/ArchetypeSerializationProxy.h"
#include "serialization/AssetBase.h"
#include "serialization/Assets.h"
#include "serialization/FieldCodecs.h"
#include "serialization/JsonText.h"
#include "serialization/JsonTextFaults.h"
#include "serialization/ResourceManager.h"

namespace QX {
namespace {

void Complain(const std::string& what) { std::cerr << RecordSource::Prefix() << what << "\n"; }

ResourceManager* ResourcesOf(const Space& space) {
  GameSession* session = space.GetSession();
  return session != nullptr ? &SessionServices::Resources(*session) : nullptr;
}

// The level's file: the name as given, then with ".json", below the levels
// folder and its sub-folders; else the name itself as a path.
std::string ResolveLevelPath(const Space& space, const std::string& levelName) {
  const std::string assets = space.GetSession() != nullptr ? SessionServices::AssetDirectory(*space.GetSession()) : std::string();
  if (!assets.empty()) {
    const std::string folder = assets + "/Levels/";
    for (const std::string& candidate : {levelName, levelName + ".json"}) {
      std::string found;
      if (FindFileRecursive(found, folder, candidate)) return found;
    }
  }
  return levelName;
}

// Runs one step of reading a level; a fault in it is said and the rest of
// the level is still read.
template <class Step>
void Protected(const std::string& what, Step&& step) {
  try {
    step();
  } catch (const std::exception& e) {
    Complain(what + ": " + e.what());
  }
}

// A list of the level: the document's own, or the long list whose elements
// its parse keeps apart (JsonTextParse).
class LevelList {
 public:
  LevelList() = default;
  explicit LevelList(const Json::Value* list) : list_(list) {}
  explicit LevelList(const JsonTextParse* parse) : parse_(parse) {}

  explicit operator bool() const { return list_ != nullptr || parse_ != nullptr; }
  /// Whether the elements are those the parse kept apart.
  bool Shared() const { return parse_ != nullptr; }
  Json::ArrayIndex size() const {
    return parse_ != nullptr ? static_cast<Json::ArrayIndex>(parse_->SharedCount()) : list_->size();
  }
  const Json::Value& operator[](Json::ArrayIndex i) const { return parse_ != nullptr ? parse_->Element(i) : (*list_)[i]; }

 private:
  const Json::Value* list_ = nullptr;
  const JsonTextParse* parse_ = nullptr;
};

// The elements of a list key; a present value that is no list is said.
LevelList ListAt(const Json::Value& document, const JsonTextParse* parse, const char* key) {
  if (parse != nullptr && parse->SharedKey() != nullptr && *parse->SharedKey() == key) return LevelList(parse);
  const Json::Value& list = document[key];
  if (list.isNull()) return LevelList();
  if (!list.isArray()) {
    Complain(std::string("\"") + key + "\" is not an array");
    return LevelList();
  }
  return LevelList(&list);
}

// The level's object records read ahead on the parse's threads, each as soon
// as it is parsed; the objects are still made on the space's thread, in order.
// A record read whole is freed there and then, while it is in that thread's
// cache: only those that could not be are left in the document.
class ObjectsReadAhead final : public JsonElementWork {
 public:
  void Begin(std::string_view key, std::size_t count) override {
    if (key == "objects") records_.resize(count);
  }
  void Element(std::size_t i, Json::Value& element) noexcept override {
    if (i >= records_.size()) return;
    try {
      records_[i] = ObjectRecordCopy::ReadAhead(element);
      if (records_[i]) element = Json::Value();
    } catch (const std::exception&) {
      // Nothing kept: read as the object is made, which says what is wrong.
    }
  }
  /// What was read ahead of element i of the list; null if nothing was.
  ObjectRecordCopy* Of(std::size_t i) { return i < records_.size() && records_[i] ? &*records_[i] : nullptr; }

 private:
  std::vector<std::optional<ObjectRecordCopy>> records_;
};

void ReadObjects(const Json::Value& document, const JsonTextParse* parse, ObjectsReadAhead* ahead, Space& space) {
  const LevelList list = ListAt(document, parse, "objects");
  if (!list) return;
  // Read ahead only from the list the parse shared out.
  if (!list.Shared()) ahead = nullptr;
  for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
    ObjectRecordCopy* read = ahead != nullptr ? ahead->Of(i) : nullptr;
    const Json::Value& record = list[i];
    // A null entry is an object that chose not to be saved: nothing to make.
    if (read == nullptr && record.isNull()) continue;
    if (read == nullptr && !record.isObject()) {
      Complain("object " + std::to_string(i) + " is not an object record");
      continue;
    }
    Protected("object " + std::to_string(i), [&] {
      GameObjHandle object = space.CreateObjectForRecord("dummy");
      if (read != nullptr)
        read->ReadInto(*object);
      else
        Object::ReadRecord(record, object.Get());
      object->InitializeObject();
    });
  }
}

void ReadArchetypesRequired(const Json::Value& document, const JsonTextParse* parse, Space& space) {
  const LevelList list = ListAt(document, parse, "archetypes_required");
  if (!list) return;
  space.archetypes.reserve(list.size());
  ResourceManager* resources = ResourcesOf(space);
  for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
    const Json::Value& name = list[i];
    if (!name.isString()) {
      Complain("archetype name " + std::to_string(i) + " is not a string");
      continue;
    }
    const std::string key = name.asString();
    space.archetypes[key] = resources != nullptr ? resources->getArchetype(key.c_str(), false, false) : nullptr;
  }
}

void ReadArchetypeInstances(const Json::Value& document, const JsonTextParse* parse, Space& space) {
  const LevelList list = ListAt(document, parse, "archetype_instances");
  if (!list) return;
  for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
    const Json::Value& record = list[i];
    if (!record.isObject()) {
      Complain("archetype instance " + std::to_string(i) + " is not an object");
      continue;
    }
    bool made = false;
    Protected("archetype instance " + std::to_string(i), [&] {
      ArchetypeSerializationProxy instance;
      ArchetypeSerializationProxy::ReadInstance(record, instance);
      GameObjHandle object = space.InstantiateArchetypeByName(instance.archetypename, glm::vec2(0.0f, 0.0f));
      if (!object) return;
      made = true;
      // An archetype without a Transform has nowhere to take its placement.
      if (Transform* transform = object->GetComponent<Transform>()) instance.tsp.Apply(*transform);
    });
    // The designer's placement outlives a missing archetype file.
    if (!made) space.unmadeInstances.push_back(record);
  }
}

// Reads the archetype's document into a fresh object, which keeps the
// identifier it was made with.
GameObjHandle MakeInstance(Space& space, const ArchetypeAsset& asset) {
  GameObjHandle object = space.CreateObject("P");
  const Object_ID id = object->id;
  {
    RecordSource source(asset.foundPath.empty() ? asset.filename_or_path : asset.foundPath);
    Object::ReadRecord(*asset.archetypeData, object.Get());
  }
  object->id = id;
  return object;
}

// An archetype whose document can be read into an object, else a message.
bool Usable(const ArchetypeAsset* asset, const std::string& name) {
  if (asset == nullptr || asset->archetypeData == nullptr) {
    Complain("no archetype \"" + name + "\"; no instance made");
    return false;
  }
  if (!asset->archetypeData->isObject()) {
    Complain("archetype \"" + name + "\" is not an object record; no instance made");
    return false;
  }
  return true;
}

// The level in `document`; the list its parse keeps apart, if any, comes from `parse`.
void ReadLevelFrom(const Json::Value& document, const JsonTextParse* parse, ObjectsReadAhead* ahead, Space& space) {
  if (!document.isObject()) {
    Complain("the level is not a JSON object");
    return;
  }
  // A level without a name leaves the space's: an empty name would lose the
  // space to every lookup by name.
  if (document.isMember("name")) DeserializeMember(document, &space.name, "name");
  ReadObjects(document, parse, ahead, space);
  ReadArchetypesRequired(document, parse, space);
  ReadArchetypeInstances(document, parse, space);
  DeserializeMember(document, &space.clearColor, "clear_color");
  Protected("renderer", [&] { Deserialize(document["renderer"], &space.rendererSettings); });
  SetRendererVignette(space.renderer.get(), space.rendererSettings.vignette);
}

}  // namespace

bool Space::IsLevelReadable(const std::string& levelName) const {
  Json::Value document;
  try {
    return LoadJsonFile(ResolveLevelPath(*this, levelName), document) && document.isObject();
  } catch (const std::exception&) {
    return false;
  }
}

void Space::ReadLevelFile(const std::string& levelName) {
  const std::string path = ResolveLevelPath(*this, levelName);
  // The file is read and its parse started before the space is emptied, so
  // the two overlap: the parse's threads touch only the text and the values
  // they make. Every message still comes after the space is emptied.
  std::string text;
  bool opened = false;
  std::string fault;
  ObjectsReadAhead ahead;
  std::unique_ptr<JsonTextParse> parse;
  try {
    opened = ReadTextFile(path, text);
    if (opened) parse = std::make_unique<JsonTextParse>(text.data(), text.data() + text.size(), &ahead);
  } catch (const std::exception& e) {
    fault = e.what();
  }
  Reset();
  archetypes.clear();
  archetypes.rehash(8);

  OS::RemoveStaleTemporaries(path);
  RecordSource source(path);
  // Looked for while the parse runs on its threads.
  JsonTextFaults unsaid;
  if (fault.empty() && opened) unsaid = FindJsonTextFaults(text.data(), text.data() + text.size());
  bool parsed = false;
  if (fault.empty() && opened) {
    try {
      parsed = parse->Wait(fault);
    } catch (const std::exception& e) {
      fault = e.what();
    }
  }
  if (!opened && fault.empty()) {
    Complain("level \"" + levelName + "\" cannot be opened");
    return;
  }
  if (!parsed) {
    Complain(std::string("Error from reader: ") + fault);
    return;
  }
  for (const JsonTextFaults::Repeat& repeat : unsaid.repeatedKeys)
    Complain("line " + std::to_string(repeat.line) + ": the key \"" + repeat.key +
             "\" is given twice in one record; the last is kept");
  if (unsaid.trailingLine > 0)
    Complain("line " + std::to_string(unsaid.trailingLine) + ": text after the level's closing brace is ignored");
  ReadLevelFrom(parse->Document(), parse.get(), &ahead, *this);
  saveThread.Release(parse->Take());
}

void Space::ReadLevel(const Json::Value& document, Space* space) { ReadLevelFrom(document, nullptr, nullptr, *space); }

LevelRecordCopy::LevelRecordCopy(Space& space)
    : name_(space.name),
      unmade_(space.unmadeInstances),
      clearColor_(space.clearColor),
      rendererSettings_(space.rendererSettings) {
  space.objectManager.ForEachOccupant([&](Object* object) {
    if (object->GetParent()) return;  // written inside its parent's record
    // An object that is not saved leaves no entry, which would read back as an
    // empty object of its own; an instance made while playing is not written
    // either, as its maker is written and makes it again.
    if (!object->serializable) return;
    if (object->instanceOf != nullptr) {
      ArchetypeSerializationProxy& instance = made_.emplace_back();
      instance.archetypename = ArchetypeSerializationProxy::NameFromAsset(object->instanceOf->filename_or_path);
      instance.tsp = TransformSerializationProxy::Build(object->GetComponent<Transform>());
      return;
    }
    objects_.emplace_back(*object);
  });
  // Sorted, so a level saved again after loading lists them the same way.
  archetypes_.reserve(space.archetypes.size());
  for (const auto& entry : space.archetypes) archetypes_.push_back(entry.first);
  std::sort(archetypes_.begin(), archetypes_.end());
}

void LevelRecordCopy::Write(Json::Value& document) const {
  document["name"] = name_;
  Json::Value objects;
  for (const ObjectRecordCopy& object : objects_) {
    Json::Value record;
    object.Write(record);
    objects.append(std::move(record));
  }
  Json::Value instances;
  for (const ArchetypeSerializationProxy& instance : made_) instances.append(Serialize(instance));
  for (const Json::Value& kept : unmade_) instances.append(kept);
  document["objects"] = std::move(objects);
  document["archetype_instances"] = std::move(instances);
  Json::Value required;
  for (const std::string& n : archetypes_) required.append(n);
  document["archetypes_required"] = std::move(required);
  SerializeMember(document, &clearColor_, "clear_color");
  SerializeMember(document, &rendererSettings_, "renderer");
}

void Space::WriteLevel(Json::Value& document, Space* space) { LevelRecordCopy(*space).Write(document); }

void Space::SaveLevelAsync(std::string path) {
  // Only the copy is taken here; the document is built and written on the
  // writer's thread.
  saveThread.Start(LevelRecordCopy(*this), std::move(path));
}

ArchetypeAsset* Space::ArchetypeByName(const std::string& archetypeName) {
  auto entry = archetypes.find(archetypeName);
  if (entry == archetypes.end()) {
    ResourceManager* resources = ResourcesOf(*this);
    ArchetypeAsset* loaded = resources != nullptr ? resources->getArchetype(archetypeName.c_str(), false, false) : nullptr;
    entry = archetypes.emplace(archetypeName, loaded).first;
  }
  return entry->second;
}

std::string Space::ArchetypeNameOf(const Object& object) {
  if (object.instanceOf == nullptr) return {};
  if (!object.archetypeName.empty()) return object.archetypeName;
  return ArchetypeSerializationProxy::NameFromAsset(object.instanceOf->filename_or_path);
}

GameObjHandle Space::InstantiateArchetypeByName(const std::string& archetypeName, const glm::vec2& position) {
  const ArchetypeAsset* asset = ArchetypeByName(archetypeName);
  if (!Usable(asset, archetypeName)) return GameObjHandle();
  GameObjHandle object = MakeInstance(*this, *asset);
  object->archetypeName = archetypeName;
  if (Transform* transform = object->GetComponent<Transform>()) transform->SetLocalTranslation(position);
  object->instanceOf = asset;
  object->InitializeObject();
  return object;
}

GameObjHandle Space::InstantiateArchetype(const ArchetypeAsset* asset, glm::vec2 position, bool initialise) {
  if (!Usable(asset, asset != nullptr ? asset->filename_or_path : std::string())) return GameObjHandle();
  GameObjHandle object = MakeInstance(*this, *asset);
  if (Transform* transform = object->GetComponent<Transform>()) transform->SetLocalTranslation(position);
  for (const auto& [key, value] : archetypes) {
    if (value == asset) {
      object->archetypeName = key;
      break;
    }
  }
  object->instanceOf = asset;
  if (initialise) object->InitializeObject();
  return object;
}

void Space::ResetAllArchetypeInstances(ArchetypeAsset* asset) {
  // Every object that is no instance has a null archetype: none is rebuilt.
  if (asset == nullptr) return;
  std::vector<GameObjHandle> instances;
  objectManager.ForEachOccupant([&](Object* object) {
    if (object->instanceOf == asset) instances.push_back(object->GetHandle());
  });
  const auto rebuild = [&] {
    std::vector<GameObjHandle> made;
    for (GameObjHandle& old : instances) {
      const Transform* oldTransform = old->GetComponent<Transform>();
      const bool placed = oldTransform != nullptr;
      const TransformSerializationProxy placement = TransformSerializationProxy::Build(oldTransform);
      if (session != nullptr) SessionServices::EditorForgetObject(*session, *old);
      old->Delete();
      GameObjHandle fresh = InstantiateArchetype(asset, glm::vec2(0.0f, 0.0f), false);
      if (!fresh) continue;
      if (placed) {
        Transform* transform = fresh->GetComponent<Transform>();
        if (transform == nullptr) transform = fresh->CreateComponent<Transform>();
        placement.Apply(*transform);
      }
      fresh->InitializeObject();
      made.push_back(fresh);
    }
    return made;
  };
  if (session != nullptr)
    SessionServices::EditorReplaceObjects(*session, instances, rebuild);
  else
    rebuild();
}

ArchetypeAsset* Space::StoreArchetype(Object* object, const std::string& archetypeName) {
  Json::Value record;
  Object::WriteRecord(record, object);
  ResourceManager* resources = ResourcesOf(*this);
  if (resources == nullptr) return nullptr;
  // The name becomes a file name: one that could leave the folder is refused
  // before the table or the object take it.
  if (!IsPlainAssetName(archetypeName)) {
    std::cerr << "Refusing to store archetype \"" << archetypeName << "\": the name must be a plain file name\n";
    return nullptr;
  }
  ArchetypeAsset* asset = resources->getOrCreateArchetype(archetypeName.c_str(), false, false);
  archetypes[archetypeName] = asset;
  asset->SetDocument(record);
  object->instanceOf = asset;
  asset->save(resources->GetFolder(ResourceManager::ARCHETYPE));
  return asset;
}

GameObjHandle Space::CloneObject(Object* source, const glm::vec2& position) {
  if (source->instanceOf != nullptr) {
    GameObjHandle instance = InstantiateArchetype(source->instanceOf, glm::vec2(0.0f, 0.0f), true);
    if (instance)
      if (Transform* transform = instance->GetComponent<Transform>()) transform->SetWorldTranslation(position);
    return instance;
  }
  Json::Value copy(Json::objectValue);
  if (source->serializable) Object::WriteRecord(copy["COPY"], source);
  GameObjHandle clone = CreateObject(source->name + "_clone");
  const Object_ID id = clone->id;
  try {
    Object::ReadRecord(static_cast<const Json::Value&>(copy)["COPY"], clone.Get());
  } catch (const std::exception& e) {
    std::cout << e.what();
  }
  clone->id = id;
  clone->InitializeObject();
  if (Transform* transform = clone->GetComponent<Transform>()) transform->SetLocalTranslation(position);
  return clone;
}

void Object::UpdateArchetype() {
  if (archetypeName.empty()) {
    instanceOf = nullptr;
    return;
  }
  Space* own = space.Get();
  if (ArchetypeAsset* asset = own->StoreArchetype(this, archetypeName)) own->ResetAllArchetypeInstances(asset);
}

void Object::ResetToArchetype() {
  if (instanceOf == nullptr) {
    std::cerr << "Object \"" << name << "\" is no archetype instance; nothing to reset to\n";
    return;
  }
  Space* own = space.Get();
  const auto rebuild = [&] {
    GameObjHandle fresh = own->InstantiateArchetype(instanceOf, glm::vec2(0.0f, 0.0f), true);
    if (!fresh) return std::vector<GameObjHandle>();
    Transform* mine = GetComponent<Transform>();
    Transform* theirs = fresh->GetComponent<Transform>();
    if (mine != nullptr && theirs != nullptr) {
      theirs->SetLocalScale(mine->GetLocalScale());
      theirs->SetLocalTranslation(mine->GetLocalTranslation());
      theirs->SetRotation(mine->GetWorldRotation());
    }
    if (GameSession* session = own->GetSession()) SessionServices::EditorForgetObject(*session, *this);
    Delete();
    return std::vector<GameObjHandle>{fresh};
  };
  if (GameSession* session = own->GetSession())
    SessionServices::EditorReplaceObjects(*session, {GetHandle()}, rebuild);
  else
    rebuild();
}

LevelSaveThread::~LevelSaveThread() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  // The writer ends only once nothing waits: no save is lost with the space.
  if (thread_.joinable()) thread_.join();
}

void LevelSaveThread::Start(LevelRecordCopy level, std::string path) {
  if (path.find(".json") == std::string::npos) path += ".json";
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return waiting_.empty() && !writing_; });
  waiting_.push_back(Save{std::move(level), std::move(path)});
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  lock.unlock();
  changed_.notify_all();
}

void LevelSaveThread::Release(Json::Value document) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (!released_.empty()) return;  // one is still being freed there: this one goes here, unlocked
  released_.push_back(std::move(document));
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  lock.unlock();
  changed_.notify_all();
}

void LevelSaveThread::Join() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

void LevelSaveThread::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return ending_ || !waiting_.empty() || !released_.empty(); });
    if (!released_.empty()) {
      {
        // Freed unlocked; no save and no Join waits for it, the writer's end does.
        const Json::Value gone = std::move(released_.front());
        released_.pop_front();
        lock.unlock();
      }
      lock.lock();
      continue;
    }
    if (waiting_.empty()) return;
    {
      // Taken out while locked, written unlocked: the next save may queue meanwhile.
      Save save = std::move(waiting_.front());
      waiting_.pop_front();
      writing_ = true;
      lock.unlock();
      changed_.notify_all();
      Write(save);
    }  // the copy is freed before the save counts as done
    lock.lock();
    writing_ = false;
    changed_.notify_all();
  }
}

void LevelSaveThread::Write(const Save& save) {
  try {
    Json::Value document;
    save.level.Write(document);
    // A save killed before its rename left a temporary as large as the level.
    OS::RemoveStaleTemporaries(save.path);
    std::string error;
    if (!OS::WriteFileAtomically(save.path, Json::FastWriter().write(document), &error))
      std::cerr << "Cannot save level \"" << save.path << "\": " << error << "\n";
    else
      AssetWritten(save.path);
  } catch (const std::exception& e) {
    std::cerr << "Cannot save level \"" << save.path << "\": " << e.what() << "\n";
  } catch (...) {
    std::cerr << "Cannot save level \"" << save.path << "\"\n";
  }
}

}  // namespace QX
