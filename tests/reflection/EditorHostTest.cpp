// An editor-like host: it loads the engine library, binds the reflection
// exports by name and edits a live material through offsets and direct calls.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "EngineExports.h"

namespace {

namespace fs = std::filesystem;

struct Engine {
  void* library = dlopen("libEngine.so", RTLD_NOW | RTLD_LOCAL);
  ~Engine() {
    if (library) dlclose(library);
  }
  template <class F>
  F* Bind(const char* name) const {
    return reinterpret_cast<F*>(dlsym(library, name));
  }
};

#define QX_BIND(engine, name) auto name = engine.Bind<decltype(::name)>(#name)

struct FieldInfo {
  unsigned offset;
  unsigned size;
  std::string typeName;
};

TEST(EditorHost, WalksAndEditsALiveMaterial) {
  Engine engine;
  ASSERT_NE(engine.library, nullptr) << dlerror();
  QX_BIND(engine, CreateGameSession);
  QX_BIND(engine, DestroyGameSession);
  QX_BIND(engine, initEditor);
  QX_BIND(engine, SetupGameLoop);
  QX_BIND(engine, CreateMaterial);
  QX_BIND(engine, WriteMaterial);
  QX_BIND(engine, GetTypeByName);
  QX_BIND(engine, Type_GetFieldIterator);
  QX_BIND(engine, FieldIterator_isEnd);
  QX_BIND(engine, FieldIterator_Dereference);
  QX_BIND(engine, FieldIterator_Increment);
  QX_BIND(engine, FieldIterator_Free);
  QX_BIND(engine, FieldDecl_GetName);
  QX_BIND(engine, FieldDecl_GetOffset);
  QX_BIND(engine, FieldDecl_GetSize);
  QX_BIND(engine, FieldDecl_GetTypeName);
  QX_BIND(engine, Type_GetMethodIterator);
  QX_BIND(engine, MethodIterator_isEnd);
  QX_BIND(engine, MethodIterator_Dereference);
  QX_BIND(engine, MethodIterator_Increment);
  QX_BIND(engine, MethodIterator_Free);
  QX_BIND(engine, MethodDecl_GetName);
  QX_BIND(engine, MethodDecl_ResolveOverload);
  QX_BIND(engine, MethodOverload_getUnsafeExecutionPointer);
  QX_BIND(engine, GetMetadataFieldDecl);
  QX_BIND(engine, EnumValueIterator_Free);
  ASSERT_NE(GetTypeByName, nullptr);
  EXPECT_EQ(reinterpret_cast<void*>(FieldIterator_Free), reinterpret_cast<void*>(EnumValueIterator_Free));

  // A folder of this process alone: other builds may run the same test at once.
  const fs::path scratch = fs::temp_directory_path() / "quill-tests" / ("EditorHost-" + std::to_string(getpid()));
  fs::remove_all(scratch);
  fs::create_directories(scratch / "assets" / "materials");
  std::ofstream(scratch / "config.json")
      << R"({"game_settings": [{"KEY": "ASSET_DIR", "VAL": ")" << (scratch / "assets").string() << R"("}]})";

  QX::GameSession* session = CreateGameSession((scratch / "config.json").c_str());
  ASSERT_NE(session, nullptr);
  initEditor(session);
  SetupGameLoop(session);
  QX::Material* material = CreateMaterial("HostProbe.mat");
  ASSERT_NE(material, nullptr);
  char* base = reinterpret_cast<char*>(material);

  rtti::TypeDecl* type = GetTypeByName("Material");
  ASSERT_NE(type, nullptr);
  std::map<std::string, FieldInfo> fields;
  std::map<std::string, bool> property;
  QX::ExportTypes::Iter it = Type_GetFieldIterator(type);
  while (!FieldIterator_isEnd(it, type)) {
    rtti::FieldDecl* field = FieldIterator_Dereference(it);
    fields[FieldDecl_GetName(field)] = {FieldDecl_GetOffset(field), FieldDecl_GetSize(field),
                                        FieldDecl_GetTypeName(field)};
    property[FieldDecl_GetName(field)] = GetMetadataFieldDecl(field, "Property") != nullptr;
    FieldIterator_Increment(it, type);
  }
  FieldIterator_Free(it);
  ASSERT_EQ(fields.size(), 8u);
  EXPECT_TRUE(property["shininess"]);
  EXPECT_FALSE(property["diff_path"]);
  EXPECT_EQ(fields["shininess"].size, sizeof(float));

  // A new material's values, read where the database says they lie.
  EXPECT_EQ(*reinterpret_cast<float*>(base + fields["shininess"].offset), 1.0f);
  EXPECT_EQ(*reinterpret_cast<float*>(base + fields["emissiveness"].offset), 1.0f);
  EXPECT_EQ(*reinterpret_cast<std::string*>(base + fields["diff_path"].offset), "HostProbe.png");
  EXPECT_EQ(*reinterpret_cast<std::string*>(base + fields["norm_path"].offset), "HostProbe_Norm.png");

  *reinterpret_cast<float*>(base + fields["shininess"].offset) = 0.25f;
  WriteMaterial(material);
  std::ifstream saved(scratch / "assets" / "materials" / "HostProbe.mat");
  ASSERT_TRUE(saved) << "the material was written";
  const std::string text{std::istreambuf_iterator<char>(saved), std::istreambuf_iterator<char>()};
  EXPECT_NE(text.find("\"shininess\" : 0.25"), std::string::npos) << text;

  std::map<std::string, rtti::MethodDecl*> methods;
  it = Type_GetMethodIterator(type);
  while (!MethodIterator_isEnd(it, type)) {
    rtti::MethodDecl* method = MethodIterator_Dereference(it);
    methods[MethodDecl_GetName(method)] = method;
    MethodIterator_Increment(it, type);
  }
  MethodIterator_Free(it);
  ASSERT_EQ(methods.size(), 13u);

  const char* noParameters[] = {""};
  const char* oneText[] = {"std::string", ""};
  auto get = reinterpret_cast<void (*)(void*, std::string*)>(MethodOverload_getUnsafeExecutionPointer(
      MethodDecl_ResolveOverload(methods.at("dif_tex_get"), noParameters)));
  auto set = reinterpret_cast<void (*)(void*, void*, std::string)>(MethodOverload_getUnsafeExecutionPointer(
      MethodDecl_ResolveOverload(methods.at("diff_tex_set"), oneText)));
  ASSERT_NE(get, nullptr);
  ASSERT_NE(set, nullptr);
  std::string diffuse;
  get(material, &diffuse);
  EXPECT_EQ(diffuse, "HostProbe.png");
  set(material, nullptr, "Other.png");
  EXPECT_EQ(*reinterpret_cast<std::string*>(base + fields["diff_path"].offset), "Other.png");
  get(material, &diffuse);
  EXPECT_EQ(diffuse, "Other.png");

  DestroyGameSession(session);
  EXPECT_EQ(GetTypeByName("Material"), nullptr) << "nothing answers once the session is gone";
  fs::remove_all(scratch);
}

// "R Q::F (  A ,  B  )": the name is the last blank-free run before " (",
// counting blanks inside template brackets as part of it.
std::string QualifiedName(const std::string& signature) {
  const std::string head = signature.substr(0, signature.find(" ("));
  int depth = 0;
  for (std::size_t i = head.size(); i-- > 0;) {
    if (head[i] == '>') ++depth;
    if (head[i] == '<') --depth;
    if (head[i] == ' ' && depth == 0) return head.substr(i + 1);
  }
  return head;
}

int ArgumentCount(const std::string& signature) {
  const std::string list = signature.substr(signature.find(" ("));
  if (list == " ( )") return 0;
  int commas = 0, depth = 0;
  for (char c : list) {
    if (c == '<') ++depth;
    if (c == '>') --depth;
    if (c == ',' && depth == 0) ++commas;
  }
  return commas + 1;
}

// Names whose functions belong to parts of the engine that do not exist yet.
const std::set<std::string> kWaiting{
    "QX::Sprite::AttemptToFixZLayers",
    "QX::GLProgram::GetCurrentlyBoundProgram_ptr",
    "QX::DrawDebugLine",
    "QX::DrawDebugPoint",
    "QX::EventSys<QX::GameSession>::RetargetConnectionFunctorOnStack",
    "QX::EventSys<QX::Object>::RetargetConnectionFunctorOnStack",
    "QX::EventSys<QX::Space>::RetargetConnectionFunctorOnStack",
    "QX::animation_state_listener",
};

TEST(EditorHost, FindsEveryFreeFunctionWithItsOverloadsInOrder) {
  Engine engine;
  ASSERT_NE(engine.library, nullptr) << dlerror();
  QX_BIND(engine, CreateGameSession);
  QX_BIND(engine, DestroyGameSession);
  QX_BIND(engine, GetFunctionByName);
  QX_BIND(engine, FunctionDecl_GetName);
  QX_BIND(engine, FunctionDecl_GetOverloadIterator);
  QX_BIND(engine, FunctionOverloadIterator_Dereference);
  QX_BIND(engine, FunctionOverloadIterator_Increment);
  QX_BIND(engine, FunctionOverloadIterator_Free);
  QX_BIND(engine, FunctionOverload_GetQualName);
  QX_BIND(engine, FunctionOverload_GetArgumentCount);
  QX_BIND(engine, FunctionDecl_ResolveOverload);
  QX_BIND(engine, FunctionDecl_ResolveOverload_typeID);
  ASSERT_NE(GetFunctionByName, nullptr);

  std::vector<std::string> order;
  std::map<std::string, std::vector<std::string>> expected;
  std::ifstream table(QX_FIXTURES_DIR "/reflection/free-functions.txt");
  ASSERT_TRUE(table);
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::string name = QualifiedName(line);
    if (!expected.count(name)) order.push_back(name);
    expected[name].push_back(line);
  }
  ASSERT_EQ(order.size(), 80u);

  const fs::path scratch = fs::temp_directory_path() / "quill-tests" / ("FreeFunctions-" + std::to_string(getpid()));
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  QX::GameSession* session = CreateGameSession((scratch / "config.json").c_str());
  ASSERT_NE(session, nullptr);

  int present = 0;
  for (const std::string& name : order) {
    rtti::FunctionDecl* function = GetFunctionByName(name.c_str());
    if (!function) {
      EXPECT_TRUE(kWaiting.count(name)) << name << " is missing";
      continue;
    }
    ++present;
    EXPECT_FALSE(kWaiting.count(name)) << name << " has arrived: take it off the waiting list";
    EXPECT_EQ(FunctionDecl_GetName(function), name);
    std::vector<std::string> signatures;
    std::vector<int> counts;
    QX::ExportTypes::Iter it = FunctionDecl_GetOverloadIterator(function);
    do {
      rtti::FunctionOverload* overload = FunctionOverloadIterator_Dereference(it);
      if (!overload) break;
      signatures.push_back(FunctionOverload_GetQualName(overload));
      counts.push_back(FunctionOverload_GetArgumentCount(overload));
    } while (!FunctionOverloadIterator_Increment(it, function));
    FunctionOverloadIterator_Free(it);
    EXPECT_EQ(signatures, expected[name]) << name;
    std::vector<int> expectedCounts;
    for (const std::string& signature : expected[name]) expectedCounts.push_back(ArgumentCount(signature));
    EXPECT_EQ(counts, expectedCounts) << name;
  }
  EXPECT_EQ(present, 80 - static_cast<int>(kWaiting.size()));

  rtti::FunctionDecl* degToRad = GetFunctionByName("QX::tnt::DegToRad");
  const char* byText[] = {"float", ""};
  const char* byTypeid[] = {typeid(float).name(), ""};
  ASSERT_NE(FunctionDecl_ResolveOverload(degToRad, byText), nullptr);
  EXPECT_EQ(FunctionDecl_ResolveOverload(degToRad, byText), FunctionDecl_ResolveOverload_typeID(degToRad, byTypeid));

  DestroyGameSession(session);
  fs::remove_all(scratch);
}

}  // namespace
