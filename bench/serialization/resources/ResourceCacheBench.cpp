// What a sprite pays to fetch its texture: a cache hit, a search that misses
// a name already missed (answered from the folder's index), and the walk of
// the whole tree that the first miss of a name makes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchScratch.h"
#include "EngineExports.h"
#include "core/session/GameSession.h"
#include "serialization/ResourceManager.h"

namespace fs = std::filesystem;

namespace {

// An art folder of `folders` sub-folders with 20 images' names each; only the
// first file is a real image.
struct Fixture {
  explicit Fixture(int folders) {
    root = BenchScratchDir("quill-resources-bench-" + std::to_string(folders));
    fs::remove_all(root);
    for (int f = 0; f < folders; ++f)
      for (int i = 0; i < 20; ++i) {
        fs::create_directories(root / "art" / ("set" + std::to_string(f)));
        std::ofstream(root / "art" / ("set" + std::to_string(f)) / ("img" + std::to_string(i) + ".png")) << "x";
      }
    fs::copy(QX_DEFAULT_ASSET_DIR "/physics", root / "physics", fs::copy_options::recursive);
    for (const char* image : {"dflt.png", "dflt_spec.png", "dflt_norm.png"})
      fs::copy_file(fs::path(QX_DEFAULT_ASSET_DIR "/art") / image, root / "art" / image);
    fs::copy_file(QX_SOURCE_FIXTURE, root / "art" / "hero.png", fs::copy_options::overwrite_existing);
    // An installed game's folders last changed long ago; a folder changed in
    // the last second is walked again by every miss, since its time may not
    // show a change made since.
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    for (const auto& entry : fs::recursive_directory_iterator(root))
      if (entry.is_directory()) fs::last_write_time(entry.path(), old);
    fs::last_write_time(root, old);
    // No sound card and no real documents folder for a benchmark.
    setenv("XDG_DOCUMENTS_DIR", root.c_str(), 1);
    setenv("QX_AUDIO_OUTPUT", "null", 1);
    session = new QX::GameSession((root / "config.json").c_str());
    session->GetConfig()["ASSET_DIR"] = root.string();
    session->GetResourceManager().setup();
  }
  ~Fixture() {
    DestroyGameSession(session);
    fs::remove_all(root);
  }
  fs::path root;
  QX::GameSession* session = nullptr;
};

void BM_TextureCacheHit(benchmark::State& state) {
  Fixture fixture(int(state.range(0)));
  QX::ResourceManager& rm = fixture.session->GetResourceManager();
  rm.getTexture("hero.png", false, false);
  for (auto _ : state) benchmark::DoNotOptimize(rm.getTexture("hero.png", false, false));
}
BENCHMARK(BM_TextureCacheHit)->Arg(10)->Arg(100);

void BM_MissingTextureSearch(benchmark::State& state) {
  Fixture fixture(int(state.range(0)));
  QX::ResourceManager& rm = fixture.session->GetResourceManager();
  std::string found;
  const std::string folder = rm.GetFolder(QX::ResourceManager::TEXTURE);
  for (auto _ : state) {
    found.clear();
    benchmark::DoNotOptimize(QX::FindFileRecursive(found, folder, "absent.png"));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * 20);
}
BENCHMARK(BM_MissingTextureSearch)->Arg(10)->Arg(100);

// A name never sought before: the tree is walked again, once.
void BM_FirstMissOfAName(benchmark::State& state) {
  Fixture fixture(int(state.range(0)));
  QX::ResourceManager& rm = fixture.session->GetResourceManager();
  std::string found;
  const std::string folder = rm.GetFolder(QX::ResourceManager::TEXTURE);
  long n = 0;
  for (auto _ : state) {
    found.clear();
    benchmark::DoNotOptimize(QX::FindFileRecursive(found, folder, "absent" + std::to_string(n++) + ".png"));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * 20);
}
BENCHMARK(BM_FirstMissOfAName)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
