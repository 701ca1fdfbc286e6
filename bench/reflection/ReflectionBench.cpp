// What a host pays to reach a field and call a getter through the reflection
// interface, against doing the same directly. The compared cases run
// interleaved, repeated; the goals are judged on medians.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <unordered_map>

#include "EngineExports.h"
#include "reflection/FunctionDecl.h"
#include "reflection/MethodDecl.h"
#include "reflection/rtti_container.h"
#include "serialization/Material.h"

namespace {

struct Fixture {
  rtti::rtti_container db;
  QX::Material material{"Bench.mat", false, false};
  rtti::FieldDecl* shininess = nullptr;
  void (*getDiffuse)(void*, std::string*) = nullptr;
  Fixture() {
    material.diff_path = "Bench_Diff.png";  // short enough to be stored inline: no allocation
    rtti::TypeDecl* type = GetTypeByName("QX::Material");
    shininess = type->fieldsByName.at("shininess");
    getDiffuse = reinterpret_cast<void (*)(void*, std::string*)>(
        MethodOverload_getUnsafeExecutionPointer(type->methodsByName.at("dif_tex_get")->overloads[0]));
  }
};

Fixture& Bench() {
  static Fixture fixture;
  return fixture;
}

// The value is made to reach a register, so each iteration really loads it
// (DoNotOptimize may hand the asm the field's own memory and load nothing).
inline void Loaded(float value) { asm volatile("" : : "x"(value) : "memory"); }

void ReflectFieldReadDirect(benchmark::State& state) {
  QX::Material* material = &Bench().material;
  benchmark::DoNotOptimize(material);
  for (auto _ : state) {
    Loaded(material->shininess);
  }
}

// A cached field's offset asked of `Offset` each time, then the load.
template <unsigned (*Offset)(rtti::FieldDecl*)>
void ReadFieldThrough(benchmark::State& state) {
  char* base = reinterpret_cast<char*>(&Bench().material);
  rtti::FieldDecl* field = Bench().shininess;
  benchmark::DoNotOptimize(base);
  for (auto _ : state) {
    Loaded(*reinterpret_cast<float*>(base + Offset(field)));
  }
}

void ReflectFieldReadInterface(benchmark::State& state) { ReadFieldThrough<FieldDecl_GetOffset>(state); }

// The least an out-of-line offset query can cost: a call that only loads the
// offset, without the checks the export makes. The interface case is judged
// against the direct load; this case shows how much of it is the call itself.
[[gnu::noipa]] unsigned BareOffset(rtti::FieldDecl* field) { return field->offset; }

void ReflectFieldReadBareCall(benchmark::State& state) { ReadFieldThrough<BareOffset>(state); }

// The member is reached by an out-of-line call, as a host's call would be.
[[gnu::noinline]] std::string CallGetter(const QX::Material* material) { return material->dif_tex_get(); }

void ReflectGetterDirect(benchmark::State& state) {
  const QX::Material* material = &Bench().material;
  std::string result;
  for (auto _ : state) {
    result = CallGetter(material);
    benchmark::DoNotOptimize(result.data());
  }
}

void ReflectGetterDirectCall(benchmark::State& state) {
  QX::Material* material = &Bench().material;
  auto get = Bench().getDiffuse;
  benchmark::DoNotOptimize(get);
  std::string result;
  for (auto _ : state) {
    get(material, &result);
    benchmark::DoNotOptimize(result.data());
  }
}

// The nine parameter texts of the longest beam cast, as a host spells them.
const char* const kBeamTexts[] = {"SpaceHandle", "TransformHandle", "glm::vec2", "glm::vec2", "float",
                                  "const std::vector<std::string> *", "glm::vec2 *", "GameObjHandle *", "float",
                                  ""};

void ReflectResolveInterface(benchmark::State& state) {
  rtti::FunctionDecl* beam = GetFunctionByName("QX::tnt::CastBeam");
  Bench();
  const char** texts = const_cast<const char**>(kBeamTexts);
  benchmark::DoNotOptimize(beam);
  for (auto _ : state) {
    benchmark::DoNotOptimize(FunctionDecl_ResolveOverload(beam, texts));
  }
}

// The same overload found by its whole signature text in a hash map of every
// overload of the database, built beforehand.
void ReflectResolveMap(benchmark::State& state) {
  Bench();
  static const auto bySignature = [] {
    std::unordered_map<std::string, rtti::FunctionOverload*> map;
    for (const auto& function : rtti::rtti_container::Current()->FunctionsInOrder())
      for (rtti::FunctionOverload* overload : function->overloads) map.emplace(overload->signature, overload);
    return map;
  }();
  const std::string signature =
      "void QX::tnt::CastBeam (  SpaceHandle ,  TransformHandle ,  glm::vec2 ,  glm::vec2 ,  float ,  const "
      "std::vector<std::string> * ,  glm::vec2 * ,  GameObjHandle * ,  float  )";
  for (auto _ : state) {
    benchmark::DoNotOptimize(bySignature.find(signature)->second);
  }
}

constexpr int kRepetitions = 15;
BENCHMARK(ReflectFieldReadDirect)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(ReflectFieldReadInterface)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(ReflectFieldReadBareCall)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(ReflectGetterDirect)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(ReflectGetterDirectCall)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(ReflectResolveMap)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(ReflectResolveInterface)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        medians[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> medians;
};

// Prints the ratio of two medians; with a goal, whether it is met.
void Judge(const std::map<std::string, double>& medians, const char* measured, const char* base, double goal = 0) {
  if (!medians.count(measured) || !medians.count(base)) return;
  const double ratio = medians.at(measured) / medians.at(base);
  std::fprintf(stderr, "%s / %s = %.3f / %.3f ns = %.2f", measured, base, medians.at(measured), medians.at(base), ratio);
  if (goal > 0)
    std::fprintf(stderr, " (goal <= %.1f): %s", goal, ratio <= goal ? "met" : "NOT met");
  std::fprintf(stderr, "\n");
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  Judge(reporter.medians, "ReflectFieldReadInterface", "ReflectFieldReadDirect", 4.0);
  Judge(reporter.medians, "ReflectFieldReadBareCall", "ReflectFieldReadDirect");
  Judge(reporter.medians, "ReflectFieldReadInterface", "ReflectFieldReadBareCall");
  Judge(reporter.medians, "ReflectGetterDirectCall", "ReflectGetterDirect", 1.3);
  Judge(reporter.medians, "ReflectResolveInterface", "ReflectResolveMap", 1.5);
  return 0;
}
