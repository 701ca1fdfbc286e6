// An editor-like host: it loads the engine library, binds the reflection
// exports by name and edits a live material through offsets and direct calls.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include <glm/vec2.hpp>

#include "EngineExports.h"
#include "EngineHost.h"

namespace {

namespace fs = std::filesystem;

// Owns the library handle for one test. It is declared first in a test body, so it is destroyed
// last; the bound pointers and whatever the engine returned must not be used after that.
struct Engine {
  // RTLD_NOW resolves the library's undefined symbols while loading, so a missing one shows up
  // here as a null handle with its text in dlerror(). RTLD_LOCAL keeps the library's symbols out
  // of the global lookup, which is why exports are fetched through the handle.
  void* library = dlopen("libEngine.so", RTLD_NOW | RTLD_LOCAL);
  ~Engine() {
    // A failed ASSERT leaves the test body by returning, so this destructor also runs with the
    // null handle of a failed load.
    if (library) dlclose(library);
  }
  // F is a function type, so F* is the pointer to call through. An absent name gives null, and the
  // cast does not check the signature.
  template <class F>
  F* Bind(const char* name) const {
    return reinterpret_cast<F*>(dlsym(library, name));
  }
};

// Declares a local that hides the global function of the same name. decltype(::name) only takes
// the signature from the header and is not evaluated, while #name is the exact symbol text dlsym
// looks for.
#define QX_BIND(engine, name) auto name = engine.Bind<decltype(::name)>(#name)

struct FieldInfo {
  unsigned offset;
  unsigned size;
  std::string typeName;
};

// Runs one material through the whole path: look up its type, collect field offsets, read and
// write through them, save it, then call its getter and setter by execution pointer. The offset
// view and the method view must agree on the same object.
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
  // Both names must resolve to one address, so field and enum value iterators are released by the
  // same code.
  EXPECT_EQ(reinterpret_cast<void*>(FieldIterator_Free), reinterpret_cast<void*>(EnumValueIterator_Free));

  // A folder of this process alone: other builds may run the same test at once.
  const fs::path scratch = fs::temp_directory_path() / "quill-tests" / ("EditorHost-" + std::to_string(getpid()));
  // A process id can be reused, so a folder left by an earlier run may exist. remove_all accepts a
  // missing path.
  fs::remove_all(scratch);
  fs::create_directories(scratch / "assets" / "materials");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before its path goes to CreateGameSession.
  std::ofstream(scratch / "config.json")
      << R"({"game_settings": [{"KEY": "ASSET_DIR", "VAL": ")" << (scratch / "assets").string() << R"("}]})";

  QX::GameSession* session = CreateGameSession((scratch / "config.json").c_str());
  ASSERT_NE(session, nullptr);
  initEditor(session);
  SetupGameLoop(session);
  QX::Material* material = CreateMaterial("HostProbe.mat");
  ASSERT_NE(material, nullptr);
  // Registered offsets count bytes, so the arithmetic below is done on a char pointer.
  char* base = reinterpret_cast<char*>(material);

  rtti::TypeDecl* type = GetTypeByName("Material");
  ASSERT_NE(type, nullptr);
  std::map<std::string, FieldInfo> fields;
  std::map<std::string, bool> property;
  // The end test and the increment need the type as well as the iterator. The same Iter type also
  // serves the method walk further down, so each walk is paired with its own Free call.
  QX::ExportTypes::Iter it = Type_GetFieldIterator(type);
  while (!FieldIterator_isEnd(it, type)) {
    rtti::FieldDecl* field = FieldIterator_Dereference(it);
    fields[FieldDecl_GetName(field)] = {FieldDecl_GetOffset(field), FieldDecl_GetSize(field),
                                        FieldDecl_GetTypeName(field)};
    // The mere presence of a "Property" entry is recorded, not its content: shininess carries one,
    // diff_path does not.
    property[FieldDecl_GetName(field)] = GetMetadataFieldDecl(field, "Property") != nullptr;
    FieldIterator_Increment(it, type);
  }
  FieldIterator_Free(it);
  // The map is keyed by name, so this counts distinct names. The reads below use operator[], which
  // would add an absent name with offset 0, so the names used there have to be among these eight.
  ASSERT_EQ(fields.size(), 8u);
  EXPECT_TRUE(property["shininess"]);
  EXPECT_FALSE(property["diff_path"]);
  EXPECT_EQ(fields["shininess"].size, sizeof(float));

  // A new material's values, read where the database says they lie.
  EXPECT_EQ(*reinterpret_cast<float*>(base + fields["shininess"].offset), 1.0f);
  EXPECT_EQ(*reinterpret_cast<float*>(base + fields["emissiveness"].offset), 1.0f);
  // Reading a std::string in place works only when the host and the library share one std::string
  // layout, so both need the same standard library and ABI settings.
  EXPECT_EQ(*reinterpret_cast<std::string*>(base + fields["diff_path"].offset), "HostProbe.png");
  EXPECT_EQ(*reinterpret_cast<std::string*>(base + fields["norm_path"].offset), "HostProbe_Norm.png");

  *reinterpret_cast<float*>(base + fields["shininess"].offset) = 0.25f;
  // The edit above touched memory only. Saving through the engine and finding the value in the
  // file shows that the offset led to the member the engine itself writes out.
  WriteMaterial(material);
  std::ifstream saved(scratch / "assets" / "materials" / "HostProbe.mat");
  ASSERT_TRUE(saved) << "the material was written";
  const std::string text{std::istreambuf_iterator<char>(saved), std::istreambuf_iterator<char>()};
  // 0.25 is exact in binary and prints without rounding noise. The blanks around the colon belong
  // to the match, so a different JSON layout would fail here too.
  EXPECT_NE(text.find("\"shininess\" : 0.25"), std::string::npos) << text;

  std::map<std::string, rtti::MethodDecl*> methods;
  it = Type_GetMethodIterator(type);
  while (!MethodIterator_isEnd(it, type)) {
    rtti::MethodDecl* method = MethodIterator_Dereference(it);
    methods[MethodDecl_GetName(method)] = method;
    MethodIterator_Increment(it, type);
  }
  MethodIterator_Free(it);
  // Thirteen distinct method names, not overloads: overloads of one name share a declaration and
  // are told apart by ResolveOverload.
  ASSERT_EQ(methods.size(), 13u);

  // A list of parameter type texts carries one closing entry after the last type, so a method
  // without parameters passes that entry alone.
  const char* noParameters[] = {""};
  const char* oneText[] = {"std::string", ""};
  // An execution pointer takes the object first, then the address for the result, then the
  // arguments. The getter therefore writes into its second parameter instead of returning. The
  // cast must match this shape exactly, as nothing checks it.
  auto get = reinterpret_cast<void (*)(void*, std::string*)>(MethodOverload_getUnsafeExecutionPointer(
      MethodDecl_ResolveOverload(methods.at("dif_tex_get"), noParameters)));
  // The setter has no result, so its second parameter is passed as null, and the text follows by
  // value.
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
  // Type lookups answer null from here on, so declarations and the material pointer are used only
  // before the session is destroyed. The library itself stays loaded until `engine` leaves scope.
  EXPECT_EQ(GetTypeByName("Material"), nullptr) << "nothing answers once the session is gone";
  fs::remove_all(scratch);
}

// "R Q::F (  A ,  B  )": the name is the last blank-free run before " (",
// counting blanks inside template brackets as part of it.
std::string QualifiedName(const std::string& signature) {
  // Everything before the parameter list, for example "float Q::F" from "float Q::F ( float )".
  // Without " (" find gives npos and the whole text is kept.
  const std::string head = signature.substr(0, signature.find(" ("));
  int depth = 0;
  // Scans from the right, so '>' opens a bracket and '<' closes it. In "void Q::F<A, B>" the blank
  // after the comma is met at depth 1 and passed over; the one after "void" is met at depth 0,
  // giving "Q::F<A, B>". Testing i before decrementing it visits index 0 without wrapping the
  // unsigned counter.
  for (std::size_t i = head.size(); i-- > 0;) {
    if (head[i] == '>') ++depth;
    if (head[i] == '<') --depth;
    if (head[i] == ' ' && depth == 0) return head.substr(i + 1);
  }
  // No blank outside brackets means there is no return type in front, so the head is already the
  // name.
  return head;
}

// Counts parameters as commas outside template brackets plus one: " ( std::map<A, B> ,  int  )"
// has one such comma and gives 2. The signature must contain " (", since substr throws when given
// npos.
int ArgumentCount(const std::string& signature) {
  const std::string list = signature.substr(signature.find(" ("));
  // Without this case an empty list would have zero commas and count as one argument. The text has
  // to match exactly, blanks included.
  if (list == " ( )") return 0;
  int commas = 0, depth = 0;
  for (char c : list) {
    if (c == '<') ++depth;
    if (c == '>') --depth;
    if (c == ',' && depth == 0) ++commas;
  }
  return commas + 1;
}

// The fixture table drives the test: its lines are grouped by qualified name, then each function
// found by that name must list the same signatures, in the same order, with matching argument
// counts.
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

  // `order` holds each name once, in order of first appearance, and `expected` holds its
  // signatures in table order. Overloads of one name therefore need not stand on adjacent lines.
  std::vector<std::string> order;
  std::map<std::string, std::vector<std::string>> expected;
  std::ifstream table(QX_FIXTURES_DIR "/reflection/free-functions.txt");
  ASSERT_TRUE(table);
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::string name = QualifiedName(line);
    // The test for a new name has to come before the next line, because operator[] creates the
    // key.
    if (!expected.count(name)) order.push_back(name);
    expected[name].push_back(line);
  }
  // Counts distinct function names, not signature lines, so adding an overload of a known name
  // leaves it unchanged.
  ASSERT_EQ(order.size(), 80u);

  const fs::path scratch = fs::temp_directory_path() / "quill-tests" / ("FreeFunctions-" + std::to_string(getpid()));
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  // No config.json is written into this folder, and a session is still expected.
  QX::GameSession* session = CreateGameSession((scratch / "config.json").c_str());
  ASSERT_NE(session, nullptr);

  for (const std::string& name : order) {
    rtti::FunctionDecl* function = GetFunctionByName(name.c_str());
    ASSERT_NE(function, nullptr) << name << " is missing";
    EXPECT_EQ(FunctionDecl_GetName(function), name);
    std::vector<std::string> signatures;
    std::vector<int> counts;
    QX::ExportTypes::Iter it = FunctionDecl_GetOverloadIterator(function);
    // This walk has no isEnd call: Increment itself reports the end by returning true. The first
    // overload is therefore read before any increment, and the null check covers a function that
    // yields none.
    do {
      rtti::FunctionOverload* overload = FunctionOverloadIterator_Dereference(it);
      if (!overload) break;
      signatures.push_back(FunctionOverload_GetQualName(overload));
      counts.push_back(FunctionOverload_GetArgumentCount(overload));
    } while (!FunctionOverloadIterator_Increment(it, function));
    FunctionOverloadIterator_Free(it);
    // Comparing whole vectors checks the number of overloads and their order as well as the text.
    EXPECT_EQ(signatures, expected[name]) << name;
    std::vector<int> expectedCounts;
    for (const std::string& signature : expected[name]) expectedCounts.push_back(ArgumentCount(signature));
    EXPECT_EQ(counts, expectedCounts) << name;
  }

  rtti::FunctionDecl* degToRad = GetFunctionByName("QX::tnt::DegToRad");
  const char* byText[] = {"float", ""};
  // typeid names are implementation-defined, so the text is taken from the compiler instead of
  // being spelled out. Both spellings of the parameter must lead to the same overload.
  const char* byTypeid[] = {typeid(float).name(), ""};
  ASSERT_NE(FunctionDecl_ResolveOverload(degToRad, byText), nullptr);
  EXPECT_EQ(FunctionDecl_ResolveOverload(degToRad, byText), FunctionDecl_ResolveOverload_typeID(degToRad, byTypeid));

  DestroyGameSession(session);
  fs::remove_all(scratch);
}

// The table of the registered classes: per type its fields (name, type text)
// and its overloads (signature, return text) in registration order.
struct TableType {
  std::vector<std::pair<std::string, std::string>> fields;
  std::vector<std::pair<std::string, std::string>> overloads;
};

// Adjacent tabs give an empty column, but a trailing tab adds none: "a\t\tb" has three columns and
// "a\t" has one. An empty line gives no columns, so callers skip it before indexing.
std::vector<std::string> TabColumns(const std::string& line) {
  std::vector<std::string> columns;
  std::stringstream in(line);
  for (std::string column; std::getline(in, column, '\t');) columns.push_back(column);
  return columns;
}

// Reads a flat list in which a "type" row opens a record and the rows after it belong to that
// record. A file that cannot be opened gives an empty table, which the caller's size check
// catches.
std::vector<std::pair<std::string, TableType>> ClassTable() {
  std::vector<std::pair<std::string, TableType>> types;
  std::ifstream in(QX_FIXTURES_DIR "/reflection/types.txt");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> c = TabColumns(line);
    if (c[0] == "type") types.push_back({c[1], {}});
    // Relies on an earlier "type" row, as back() needs an element. The table leaves the class out
    // of the signature, so it is put in front: type "A" with method "F ( int )" becomes "A::F (
    // int )", the form the library reports.
    if (c[0] == "method") types.back().second.overloads.push_back({types.back().first + "::" + c[1], c[2]});
    if (c[0] == "field") types.back().second.fields.push_back({c[1], c[2]});
  }
  return types;
}

// Takes the text up to the first tab as the class name, or the whole line if there is no tab; the
// rest of the row is ignored.
std::set<std::string> WaitingClasses() {
  std::set<std::string> names;
  std::ifstream in(QX_FIXTURES_DIR "/reflection/types-waiting.txt");
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') names.insert(line.substr(0, line.find('\t')));
  return names;
}

// Checks each table row against the live type database. Field lists must match exactly in order,
// and overloads must match once the table is regrouped by name.
TEST(EditorHost, EveryClassAnswersAsTheTableListsIt) {
  const fs::path scratch = fs::temp_directory_path() / "quill-tests" / ("Classes-" + std::to_string(getpid()));
  QX::Testing::EngineHost host(scratch);
  ASSERT_TRUE(host.bound);
  const auto& e = host.engine;
  const auto table = ClassTable();
  ASSERT_EQ(table.size(), 295u);
  const std::set<std::string> waiting = WaitingClasses();
  for (const auto& [name, expected] : table) {
    SCOPED_TRACE(name);
    rtti::TypeDecl* type = e.GetTypeByName(name.c_str());
    // A waiting class must be absent from the database. Registering one therefore means removing
    // its line from the waiting list too, after which the full comparison applies.
    if (waiting.count(name)) {
      EXPECT_EQ(type, nullptr);
      continue;
    }
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(std::string(e.Type_GetName(type)), name);
    std::vector<std::pair<std::string, std::string>> fields, overloads;
    QX::ExportTypes::Iter it = e.Type_GetFieldIterator(type);
    for (; !e.FieldIterator_isEnd(it, type); e.FieldIterator_Increment(it, type)) {
      rtti::FieldDecl* field = e.FieldIterator_Dereference(it);
      fields.push_back({e.FieldDecl_GetName(field), e.FieldDecl_GetTypeName(field)});
      // An offset at or past the type's size would make a host read outside the object.
      EXPECT_LT(e.FieldDecl_GetOffset(field), e.Type_GetSize(type));
    }
    e.FieldIterator_Free(it);
    EXPECT_EQ(fields, expected.fields);
    it = e.Type_GetMethodIterator(type);
    for (; !e.MethodIterator_isEnd(it, type); e.MethodIterator_Increment(it, type)) {
      rtti::MethodDecl* method = e.MethodIterator_Dereference(it);
      // A nested walk: each method opens its own overload iterator, which is freed before the
      // outer iterator moves on.
      QX::ExportTypes::Iter o = e.MethodDecl_GetOverloadIterator(method);
      for (; !e.MethodOverloadIterator_isEnd(o, method); e.MethodOverloadIterator_Increment(o, method)) {
        rtti::MethodOverload* overload = e.MethodOverloadIterator_Dereference(o);
        overloads.push_back({e.MethodOverload_GetQualName(overload), e.MethodOverload_GetReturnType(overload)});
        EXPECT_NE(e.MethodOverload_getUnsafeExecutionPointer(overload), nullptr);
      }
      e.MethodOverloadIterator_Free(o);
    }
    e.MethodIterator_Free(it);
    // Walking groups overloads by name, so compare as the table groups them.
    std::vector<std::pair<std::string, std::string>> grouped;
    // Method names in order of first appearance, the order in which the walk is expected to visit
    // them. Table rows F ( ), G ( ), F ( int ) are regrouped as F ( ), F ( int ), G ( ), with each
    // group keeping its table order.
    std::vector<std::string> names;
    for (const auto& overload : expected.overloads) {
      const std::string short_ = overload.first.substr(0, overload.first.find(" ("));
      if (std::find(names.begin(), names.end(), short_) == names.end()) names.push_back(short_);
    }
    for (const std::string& n : names)
      for (const auto& overload : expected.overloads)
        if (overload.first.substr(0, overload.first.find(" (")) == n) grouped.push_back(overload);
    EXPECT_EQ(overloads, grouped);
  }
  fs::remove_all(scratch);
}

// A host's view of one component: where each field lies and the component itself.
struct LiveComponent {
  char* base = nullptr;
  std::map<std::string, std::pair<unsigned, std::string>> fields;  // name: offset, type text
  // Has the same keys as `fields`. An enum field's type text does not say that it is an enum, so
  // the fact is kept separately.
  std::map<std::string, bool> isEnum;
};

// Whether the value at `at` of the type text equals the saved JSON value;
// false for a text this host does not read.
bool SameAsSaved(const char* at, const std::string& text, bool isEnum, const Json::Value& saved, bool* read) {
  *read = true;
  // A float widened to double seldom equals the decimal text read back: 0.1f differs from 0.1 by
  // about 1.5e-9. The tolerance is absolute, so it suits values of moderate size.
  auto near = [](float a, double b) { return std::abs(double(a) - b) < 1e-5; };
  // Comes before the text comparisons because no branch below matches an enum by its type text.
  // The value is read as an int, so the enum must have that size.
  if (isEnum) return *reinterpret_cast<const int*>(at) == saved.asInt();
  if (text == "float") return near(*reinterpret_cast<const float*>(at), saved.asDouble());
  if (text == "int") return *reinterpret_cast<const int*>(at) == saved.asInt();
  if (text == "unsigned int") return *reinterpret_cast<const unsigned*>(at) == saved.asUInt();
  if (text == "bool") return *reinterpret_cast<const bool*>(at) == saved.asBool();
  if (text == "std::string") return *reinterpret_cast<const std::string*>(at) == saved.asString();
  if (text == "glm::vec2") {
    // The vector is read as consecutive floats, while the save holds it as an object with one
    // member per axis.
    const float* v = reinterpret_cast<const float*>(at);
    return near(v[0], saved["x"].asDouble()) && near(v[1], saved["y"].asDouble());
  }
  if (text == "glm::vec4") {
    const float* v = reinterpret_cast<const float*>(at);
    return near(v[0], saved["x"].asDouble()) && near(v[1], saved["y"].asDouble()) &&
           near(v[2], saved["z"].asDouble()) && near(v[3], saved["w"].asDouble());
  }
  *read = false;
  // This false says nothing about equality. Callers look at `read` first and skip the field, so an
  // unsupported type is not reported as a mismatch.
  return false;
}

// Gives each test a fresh host with a level loaded and one object picked from it, plus helpers
// that reach that object's components as an outside host would: by name, offset and direct call.
class EditorHostLevel : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body but still run TearDown, so the tests may
  // use host, space and object without checking them again.
  void SetUp() override {
    host = std::make_unique<QX::Testing::EngineHost>(fs::temp_directory_path() / "quill-tests" /
                                                     ("HostLevel-" + std::to_string(getpid())));
    ASSERT_TRUE(host->bound);
    host->Start();
    space = host->LoadLevel(QX_FIXTURES_DIR "/../fuzz/corpus/level_reader_fuzz/every_component_saved.json");
    ASSERT_NE(space, nullptr);
    object = host->engine.GetObjectPointer(space, "Everything");
    ASSERT_NE(object, nullptr);
  }
  void TearDown() override { QX::Testing::CloseAndRemove(host); }

  // Saves the level and returns the record of its first object. The comparisons rely on
  // "Everything" being that first entry.
  Json::Value Save(const std::string& name) {
    const fs::path path = host->dir / (name + ".json");
    host->engine.SaveLevelFromSpace(space, path.c_str());
    // The next save waits for this one to be written.
    host->engine.SaveLevelFromSpace(space, (host->dir / "Join.json").c_str());
    return QX::Testing::ReadJsonFile(path)["objects"][0];
  }

  // Finds a method by walking the type's method list, then picks the overload by parameter texts;
  // null if no method has that name. `texts` is taken by value because the closing entry is
  // appended to it.
  rtti::MethodOverload* Overload(const char* type, const char* name, std::vector<const char*> texts) {
    const auto& e = host->engine;
    rtti::TypeDecl* decl = e.GetTypeByName(type);
    rtti::MethodDecl* method = nullptr;
    QX::ExportTypes::Iter it = e.Type_GetMethodIterator(decl);
    for (; !e.MethodIterator_isEnd(it, decl); e.MethodIterator_Increment(it, decl))
      if (std::string(e.MethodDecl_GetName(e.MethodIterator_Dereference(it))) == name)
        method = e.MethodIterator_Dereference(it);
    e.MethodIterator_Free(it);
    texts.push_back("");
    return method ? e.MethodDecl_ResolveOverload(method, texts.data()) : nullptr;
  }

  // The component through the object's "GetComponent (int)" direct call.
  LiveComponent Component(const char* type, int slot) {
    const auto& e = host->engine;
    LiveComponent live;
    // Same call shape as the other execution pointers: object, address of the result, argument.
    // The result is itself a pointer, hence void**.
    auto get = reinterpret_cast<void (*)(void*, void**, int)>(
        e.MethodOverload_getUnsafeExecutionPointer(Overload("QX::Object", "GetComponent", {"int"})));
    // Starts as null, so a call that stores nothing leaves `base` null, which is what the tests
    // check for.
    void* component = nullptr;
    get(object, &component, slot);
    live.base = static_cast<char*>(component);
    // The fields come from `type` and the address from `slot`, and nothing here compares the two.
    // Callers must pass a matching pair, or the offsets would be applied to another class.
    rtti::TypeDecl* decl = e.GetTypeByName(type);
    QX::ExportTypes::Iter it = e.Type_GetFieldIterator(decl);
    for (; !e.FieldIterator_isEnd(it, decl); e.FieldIterator_Increment(it, decl)) {
      rtti::FieldDecl* field = e.FieldIterator_Dereference(it);
      live.fields[e.FieldDecl_GetName(field)] = {e.FieldDecl_GetOffset(field), e.FieldDecl_GetTypeName(field)};
      live.isEnum[e.FieldDecl_GetName(field)] = e.FieldDecl_GetEnumType(field) != nullptr;
    }
    e.FieldIterator_Free(it);
    return live;
  }

  // Turns a component's short name into its QX::ComponentType value, the number GetComponent
  // expects. An unknown name gives -1.
  int Slot(const char* shortName) {
    const auto& e = host->engine;
    rtti::EnumDecl* types = e.GetEnumClassByName("QX::ComponentType");
    int value = -1;
    QX::ExportTypes::Iter it = e.EnumDecl_GetValueIterator(types);
    for (; !e.EnumValueIterator_isEnd(it, types); e.EnumValueIterator_Increment(it, types)) {
      std::string name;
      e.EnumValue_GetName(e.EnumValueIterator_Dereference(it), &name);
      if (name == shortName) value = e.EnumValue_GetValue(e.EnumValueIterator_Dereference(it));
    }
    e.EnumValueIterator_Free(it);
    return value;
  }

  std::unique_ptr<QX::Testing::EngineHost> host;
  // Both are plain pointers into the running engine; the fixture does not delete them, and they
  // are valid only while the host is open.
  QX::Space* space = nullptr;
  QX::Object* object = nullptr;
};

// Each registered field the component's record also holds reads at its
// offset what the save writes, for every registered component of the level.
TEST_F(EditorHostLevel, FieldsAtTheirOffsetsHoldWhatTheSaveWrites) {
  const Json::Value saved = Save("Saved");
  int compared = 0, components = 0;
  for (const std::string& type : saved.getMemberNames()) {
    const Json::Value& record = saved[type];
    const int slot = Slot(type.c_str());
    const std::string qualified = "QX::" + type;
    // Skips members that are not component records: plain values, names without a ComponentType
    // entry, and types the database does not know. The exact count after the loop keeps this
    // filter from hiding a lost component.
    if (!record.isObject() || slot < 0 || host->engine.GetTypeByName(qualified.c_str()) == nullptr) continue;
    const LiveComponent live = Component(qualified.c_str(), slot);
    ASSERT_NE(live.base, nullptr) << type;
    ++components;
    for (const auto& [name, where] : live.fields) {
      // Not every registered field is saved, and a saved key without a registered field is not
      // visited at all.
      if (!record.isMember(name)) continue;
      bool read = false;
      const bool same = SameAsSaved(live.base + where.first, where.second, live.isEnum.at(name), record[name], &read);
      if (!read) continue;
      ++compared;
      EXPECT_TRUE(same) << type << "::" << name << " saved as " << record[name];
    }
  }
  EXPECT_EQ(components, 148) << "every component type of the level is registered";
  // A lower bound, so new fields do not break the test, while a change that made most fields
  // unreadable would.
  EXPECT_GE(compared, 400);
}

// A field written at its offset in gameplay components comes back in the next save.
TEST_F(EditorHostLevel, GameplayFieldsWrittenAtTheirOffsetsReachTheSave) {
  struct Write {
    const char* type;
    const char* field;
    // Used for float fields only. An int field gets 77 instead, so the 0.0f given for CheckpointID
    // is never written.
    float value;
  };
  const Write writes[] = {{"PlayerController", "jumpPower", 12.5f}, {"CameraController", "defaultZoom", 3.25f},
                          {"Checkpoint", "CheckpointID", 0.0f},     {"FadeInEffect", "fadeTime", 0.75f},
                          {"Tank", "Idle_LaserPauseTime", 2.75f},   {"Roller", "TriggerDistance", 4.5f}};
  for (const Write& w : writes) {
    // The short name serves as enum entry and save key, while the type database wants it with
    // "QX::" in front.
    LiveComponent live = Component((std::string("QX::") + w.type).c_str(), Slot(w.type));
    ASSERT_NE(live.base, nullptr) << w.type;
    const auto& [offset, text] = live.fields.at(w.field);
    // The registered type text decides how the bytes are written. Anything but "int" is treated as
    // a float, so entries of other types do not belong in the list above.
    if (text == "int")
      *reinterpret_cast<int*>(live.base + offset) = 77;
    else
      *reinterpret_cast<float*>(live.base + offset) = w.value;
  }
  // The planes' partner name lies in a base both share.
  for (const char* plane : {"Airplane", "AirplaneSingle"}) {
    // The offset is looked up per class, and at() throws if a class's field walk leaves out the
    // inherited member.
    LiveComponent live = Component((std::string("QX::") + plane).c_str(), Slot(plane));
    ASSERT_NE(live.base, nullptr) << plane;
    *reinterpret_cast<std::string*>(live.base + live.fields.at("PartnerName").first) = std::string(plane) + "Partner";
  }
  const Json::Value after = Save("GameplayAfter");
  EXPECT_FLOAT_EQ(after["PlayerController"]["jumpPower"].asFloat(), 12.5f);
  EXPECT_FLOAT_EQ(after["CameraController"]["defaultZoom"].asFloat(), 3.25f);
  EXPECT_EQ(after["Checkpoint"]["CheckpointID"].asInt(), 77);
  EXPECT_FLOAT_EQ(after["FadeInEffect"]["fadeTime"].asFloat(), 0.75f);
  EXPECT_FLOAT_EQ(after["Tank"]["Idle_LaserPauseTime"].asFloat(), 2.75f);
  EXPECT_FLOAT_EQ(after["Roller"]["TriggerDistance"].asFloat(), 4.5f);
  EXPECT_EQ(after["Airplane"]["PartnerName"].asString(), "AirplanePartner");
  EXPECT_EQ(after["AirplaneSingle"]["PartnerName"].asString(), "AirplaneSinglePartner");
}

// The space's renderer lies inside the space: read at the space's offset of
// `renderer` plus the renderer's field offsets, its values are the level's.
TEST_F(EditorHostLevel, TheSpacesRendererFieldsHoldTheLevelsValues) {
  Json::Value level = QX::Testing::ReadJsonFile(QX_FIXTURES_DIR "/../fuzz/corpus/level_reader_fuzz/every_component_saved.json");
  // A reference into `level`, so the edits below land in the document that is written to the file
  // and later serve as the expected values.
  Json::Value& renderer = level["renderer"];
  renderer["oldRenderer"] = true;
  renderer["AmbientLightIntensity"] = 55.5;
  renderer["bloom_passes"] = 3;
  renderer["exposure"] = 1.25;
  renderer["deferred_transparent_pass"] = true;
  renderer["interp_cclut"] = 0.375;
  renderer["ColorCorrectionInput"] = "warm.tga";
  renderer["ColorCorrectionInput2"] = "cold.tga";
  // Changes one axis only; the others keep the fixture's values and are compared along with it.
  renderer["clearcolor"]["x"] = 0.5;
  renderer["ambientLight"]["z"] = 0.25;
  const fs::path file = host->dir / "HostGraded.json";
  // The temporary stream closes at the end of the statement, so the file is complete before
  // LoadLevel opens it.
  std::ofstream(file) << level;
  QX::Space* graded = host->LoadLevel(file);
  ASSERT_NE(graded, nullptr);
  const auto& e = host->engine;
  // The same walk as in Component, but it needs only the type name, since neither the space nor
  // its renderer is reached through a component slot.
  auto offsets = [&](const char* type) {
    std::map<std::string, std::pair<unsigned, std::string>> found;
    rtti::TypeDecl* decl = e.GetTypeByName(type);
    QX::ExportTypes::Iter it = e.Type_GetFieldIterator(decl);
    for (; !e.FieldIterator_isEnd(it, decl); e.FieldIterator_Increment(it, decl)) {
      rtti::FieldDecl* field = e.FieldIterator_Dereference(it);
      found[e.FieldDecl_GetName(field)] = {e.FieldDecl_GetOffset(field), e.FieldDecl_GetTypeName(field)};
    }
    e.FieldIterator_Free(it);
    return found;
  };
  const auto space = offsets("QX::Space");
  const char* base = reinterpret_cast<const char*>(graded);
  EXPECT_EQ(*reinterpret_cast<const std::string*>(base + space.at("name").first), level["name"].asString())
      << "a loaded level names the space";
  EXPECT_EQ(space.at("renderer").second, "QX::DeferredRenderer");
  // Offsets add up because the renderer is embedded, not pointed to: with the renderer at 64 and a
  // field at 16 inside it, the value would lie at base + 80.
  const char* at = base + space.at("renderer").first;
  int compared = 0;
  for (const auto& [name, where] : offsets("QX::DeferredRenderer")) {
    if (!renderer.isMember(name)) continue;
    bool read = false;
    const bool same = SameAsSaved(at + where.first, where.second, false, renderer[name], &read);
    if (!read) continue;
    ++compared;
    EXPECT_TRUE(same) << name << " saved as " << renderer[name];
  }
  // An exact count, so a renderer field that is no longer registered, or whose type text is no
  // longer readable, fails here instead of being skipped in silence.
  EXPECT_EQ(compared, 14);
}

// A value written at a field's offset and one set through a setter's direct
// call both come back in the next save.
TEST_F(EditorHostLevel, WritesAtOffsetsAndSetterCallsReachTheSave) {
  // Taken before any write, to prove that the depth checked later was not already 42 in the level.
  const Json::Value before = Save("Before");
  LiveComponent sprite = Component("QX::Sprite", Slot("Sprite"));
  ASSERT_NE(sprite.base, nullptr);
  *reinterpret_cast<int*>(sprite.base + sprite.fields.at("depth").first) = 42;
  *reinterpret_cast<std::string*>(sprite.base + sprite.fields.at("material_name").first) = "HostWritten";

  LiveComponent system = Component("QX::ParticleSystemData", Slot("ParticleSystemData"));
  // A setter called directly still takes the result address as its second parameter, passed as
  // null because there is no result.
  auto setGrowRate = reinterpret_cast<void (*)(void*, void*, float)>(host->engine.MethodOverload_getUnsafeExecutionPointer(
      Overload("QX::ParticleSystemData", "SetGrowRate", {"float"})));
  ASSERT_NE(setGrowRate, nullptr);
  setGrowRate(system.base, nullptr, 3.5f);

  LiveComponent body = Component("QX::RigidBody", Slot("RigidBody"));
  // glm::vec2 travels by value, so the host must be built with the same glm type layout as the
  // library.
  auto setVelocity = reinterpret_cast<void (*)(void*, void*, glm::vec2)>(
      host->engine.MethodOverload_getUnsafeExecutionPointer(Overload("QX::RigidBody", "vpropSetVelocity", {"glm::vec2"})));
  ASSERT_NE(setVelocity, nullptr);
  setVelocity(body.base, nullptr, glm::vec2(4.0f, -2.0f));

  const Json::Value after = Save("After");
  EXPECT_EQ(after["Sprite"]["depth"].asInt(), 42);
  EXPECT_NE(before["Sprite"]["depth"].asInt(), 42);
  EXPECT_EQ(after["Sprite"]["material_name"].asString(), "HostWritten");
  EXPECT_FLOAT_EQ(after["ParticleSystemData"]["growRate"].asFloat(), 3.5f);
  // The velocity given to the setter is saved under "vel", one member per axis. Different values
  // with different signs would reveal swapped axes.
  EXPECT_FLOAT_EQ(after["RigidBody"]["vel"]["x"].asFloat(), 4.0f);
  EXPECT_FLOAT_EQ(after["RigidBody"]["vel"]["y"].asFloat(), -2.0f);
}

}  // namespace
