// An editor-like host: it loads the engine library, binds the reflection
// exports by name and edits a live material through offsets and direct calls.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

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

}  // namespace
