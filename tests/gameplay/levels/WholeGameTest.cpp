// The whole game from the studio splash to the credits' rise, played by the
// session's own frame loop from the stand-alone start-up's content (the
// sandbox "nosandbox" skips) in fixed 1/60 s frames, with no window: drawn,
// the chain's 40,000-odd frames would take far longer than CI allows.
// Enter leaves the splash and starts the menu's game; in each level the
// autoplay player has 12 s to reach the next checkpoint (then the exit), else
// it is put there as the next-checkpoint cheat does and the help is counted;
// each boss is fought by the boss tests' stand-in; the cabin ride is held by
// keys. Two runs from one seed give one trace.
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include <json/json.h>

#include "BossFight.h"
#include "LevelPlay.h"
#include "core/Settings.h"
#include "gameplay/HandleLookups.h"
#include "gameplay/enemies/bosses/crow/BirdHead.h"
#include "gameplay/level/flow/Checkpoint.h"
#include "gameplay/level/flow/ElevatorBody.h"
#include "gameplay/level/flow/LevelSwitchManager.h"
#include "gameplay/level/flow/LevelSwitchTrigger.h"
#include "gameplay/level/flow/Sandbox.h"
#include "physics/RigidBody.h"

namespace QX::Testing {
namespace {

namespace fs = std::filesystem;

constexpr int kSecond = 60;
constexpr int kEnter = 257;
constexpr int kLegFrames = 12 * kSecond;
// The whole play's bound: about twice what it takes.
constexpr int kMaxFrames = 30 * 60 * kSecond;

const std::vector<std::string> kChain = {
    "Splash_Ashgrove", "MainMenu",        "Asylum_Intro",  "MarlowTitle",    "Asylum_Sewers",
    "TankBossLevel",   "PlanePairLevel",  "Forest_01",     "CrowBossLevel",  "FinalElevator",
    "MarlowSplashLevel", "CreditsElevator"};

// What one play went through; two plays from one seed give equal traces.
struct Trace {
  std::vector<std::string> loaded;  // each level read, in order (a reload of the same level not again)
  std::vector<int> entryFrames;
  std::vector<glm::vec2> exitPlaces;  // where the player was when each level was left
  std::map<std::string, std::vector<int>> bossDeathFrames;  // the frame of each BossDeadEvent, by level
  bool tankGone = false;
  bool rose = false;  // the credits' cabin rose 100 units
  int playerDeaths = 0;
  int help = 0;
  int frames = 0;
  std::string problems;

  std::string Text() const {
    std::ostringstream out;
    for (std::size_t i = 0; i < loaded.size(); ++i)
      out << loaded[i] << " @" << entryFrames[i] << (i < exitPlaces.size() ? " left at " : "")
          << (i < exitPlaces.size() ? std::to_string(exitPlaces[i].x) + "," + std::to_string(exitPlaces[i].y) : "")
          << "\n";
    for (const auto& [level, frames] : bossDeathFrames) {
      out << level << ": boss deaths at frames";
      for (const int f : frames) out << " " << f;
      out << "\n";
    }
    out << "tank gone " << tankGone << ", rose " << rose << ", deaths " << playerDeaths << ", help " << help
        << ", frames " << frames << "\n";
    return out.str();
  }
};

std::string Stem(const std::string& file) { return fs::path(file).stem().string(); }

class WholeGame {
 public:
  explicit WholeGame(const fs::path& scratch) : scratch_(scratch) {}

  Trace Play() {
    const LevelPlayOutput out = PlayInSession(scratch_, 60, [this](GameSession& session) {
      session_ = &session;
      // The stand-alone start-up's content step, which "nosandbox" skips.
      Sandbox::RunSetup(session_);
      Run();
    });
    session_ = nullptr;
    if (!out.exception.empty()) trace_.problems += "exception: " + out.exception + "\n";
    std::istringstream missing(out.missing);
    for (std::string line; std::getline(missing, line);) trace_.problems += "missing: " + line + "\n";
    return trace_;
  }

 private:
  // --- the frame and what it watches ---

  void Key(int key, int action) { Input::ApplyKeyAction(&SessionServices::Events(*session_), key, action, 0); }

  // The newest space holding a level: the one being played.
  Space* Level() const {
    Space* found = nullptr;
    for (Space* space : session_->GetAllSpaces())
      if (!space->IsDead() && !space->GetLevelSwitchManager()->GetLastLevelLoaded().empty()) found = space;
    return found;
  }
  std::string LevelName() const {
    Space* space = Level();
    return space != nullptr ? Stem(space->GetLevelSwitchManager()->GetLastLevelLoaded()) : std::string();
  }
  Object* Player() const {
    Space* space = Level();
    return space != nullptr ? space->GetObjectByName("Player").Get() : nullptr;
  }
  glm::vec2 PlayerAt() const {
    Object* p = Player();
    return p != nullptr ? p->GetComponent<Transform>()->GetWorldTranslation() : glm::vec2(0.0f);
  }
  void PlacePlayer(glm::vec2 at) {
    if (Object* p = Player()) {
      p->GetComponent<Transform>()->SetWorldTranslation(at);
      if (auto* body = p->GetComponent<RigidBody>()) body->SetVelocity({0.0f, 0.0f});
    }
  }

  // One frame, and the trace's bookkeeping after it; false once the play must end.
  bool Frame(bool standIn = false) {
    if (standIn) StandInHit(*session_, Player());
    session_->RunFrame();
    const int frame = ++trace_.frames;
    for (Space* space : session_->GetAllSpaces()) {
      const std::string& now = space->GetLevelSwitchManager()->GetLastLevelLoaded();
      std::string& seen = seenLevel_[space];
      if (now == seen) continue;
      seen = now;
      const std::string stem = Stem(now);
      if (stem.empty() || (!trace_.loaded.empty() && trace_.loaded.back() == stem)) continue;
      if (!trace_.loaded.empty()) trace_.exitPlaces.push_back(lastPlayerAt_);
      trace_.loaded.push_back(stem);
      trace_.entryFrames.push_back(frame);
      // Each level from the fixed seeds: how one level plays does not change the draws of the next.
      SeedRand(kLevelPlaySeed);
      gRandomEngine.seed(5489);
      // Each level's own recorder: reading a level may drop the space's listeners.
      Listen(*space, &deaths_[stem]);
    }
    // Each level's recorder hears the later levels' deaths too (the space stays): a death
    // counts for the level being played.
    if (const std::string now = LevelName(); !now.empty())
      for (std::size_t& counted = deathsCounted_[now]; counted < deaths_[now].size(); ++counted)
        trace_.bossDeathFrames[now].push_back(frame);
    if (Object* p = Player()) {
      const glm::vec2 at = PlayerAt();
      if (!std::isfinite(at.x) || !std::isfinite(at.y)) {
        trace_.problems += "frame " + std::to_string(frame) + ": the player is not at a finite place\n";
        return false;
      }
      lastPlayerAt_ = at;
      if (auto* controller = p->GetComponent<PlayerController>()) {
        if (controller->dead && !wasDead_) ++trace_.playerDeaths;
        wasDead_ = controller->dead;
      }
    }
    if (frame % kSecond == 0)
      for (Space* space : session_->GetAllSpaces()) {
        Json::Value document;
        Space::WriteLevel(document, space);
        if (const std::string name = NotFinite(document["objects"]); !name.empty()) {
          trace_.problems += "frame " + std::to_string(frame) + ": \"" + name + "\" is not at a finite place\n";
          return false;
        }
      }
    return frame < kMaxFrames;
  }

  // The first object record (or child) whose place is not finite.
  static std::string NotFinite(const Json::Value& objects) {
    if (!objects.isArray()) return {};
    for (const Json::Value& o : objects) {
      const Json::Value& p = o["Transform"]["localpos"];
      if (p.isObject() && (!std::isfinite(p["x"].asDouble()) || !std::isfinite(p["y"].asDouble())))
        return o["name"].asString();
      if (std::string child = NotFinite(o["children"]); !child.empty()) return child;
    }
    return {};
  }

  // Frames until `done` or `limit` frames; false if it never came.
  template <class Done>
  bool Until(int limit, Done done, bool standIn = false) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      if (!Frame(standIn)) return false;
    }
    return done();
  }
  bool Wait(int frames) {
    for (int i = 0; i < frames; ++i)
      if (!Frame()) return false;
    return true;
  }
  // The switch's stages: its name is the new level's from the start, the old level stays until the fade is dark.
  bool Switching() const {
    const LevelSwitchManager* manager = Level()->GetLevelSwitchManager();
    return manager->GetIsSwitchintg() || manager->GetIsQuickSwitching() || manager->GetIsReloading();
  }
  // Until the level is read and its player has been in it a second (the switch's fade and the old level's
  // objects gone).
  bool UntilLevel(const std::string& name, int limit) {
    return Until(limit, [&] { return LevelName() == name && Player() != nullptr && !Switching(); }) &&
           Wait(kSecond) && LevelName() == name;
  }
  bool UntilLevelNamed(const std::string& name, int limit) {
    return Until(limit, [&] { return LevelName() == name; });
  }
  void Fail(const std::string& what) {
    trace_.problems += LevelName() + ": " + what + "\n";
  }

  // --- the legs ---

  struct Target {
    glm::vec2 at;
    glm::vec2 half;
    bool exit = false;  // reached only when the level is left
  };

  // The checkpoints by their IDs, then the exit.
  std::vector<Target> Road() const {
    Space* space = Level();
    auto target = [](const GameObjHandle& h) {
      const Transform* t = h.Get()->GetComponent<Transform>();
      return Target{t->GetWorldTranslation(), 0.5f * glm::abs(t->GetWorldScale())};
    };
    std::vector<GameObjHandle> checkpoints = space->FindObjectsByName("Checkpoint");
    std::erase_if(checkpoints, [](const GameObjHandle& h) { return ComponentOf<Checkpoint>(h) == nullptr; });
    std::stable_sort(checkpoints.begin(), checkpoints.end(), [](const GameObjHandle& a, const GameObjHandle& b) {
      return ComponentOf<Checkpoint>(a)->CheckpointID < ComponentOf<Checkpoint>(b)->CheckpointID;
    });
    std::vector<Target> road;
    for (const GameObjHandle& h : checkpoints) road.push_back(target(h));
    for (const char* exit : {"LevelExit", "ToTitle"})
      for (const GameObjHandle& h : space->FindObjectsByName(exit))
        if (ComponentOf<LevelSwitchTrigger>(h) != nullptr) {
          road.push_back(target(h));
          road.back().exit = true;
        }
    return road;
  }

  static bool Inside(glm::vec2 at, const Target& target) {
    const glm::vec2 d = glm::abs(at - target.at);
    return d.x <= target.half.x + 0.5f && d.y <= target.half.y + 1.0f;
  }

  // The player on or off autoplay; its weapon never: the weapon's aim slows time until it throws, which
  // would hold the ride and the fights in slow motion. Autoplay's launch holds and presses the attack key
  // itself; taken off autoplay, the player lets the key go (a press left would be held from then on).
  void Autoplay(bool on) {
    if (Object* p = Player())
      if (auto* controller = p->GetComponent<PlayerController>()) {
        const bool wasOn = controller->autoplay;
        controller->autoplay = on;
        if (PlayerWeapon* weapon = controller->GetWeapon()) weapon->autoplay = false;
        const int attack = SessionServices::KeyControls(*session_).AttackKey;
        if (wasOn && !on && Input::GetKey(attack) != nullptr && Input::GetKey(attack)->IsDown()) Key(attack, 0);
      }
  }

  // 12 s of autoplay toward the target, else the player is put there. False if the level was left.
  bool Leg(const Target& target) {
    const std::string level = LevelName();
    for (int i = 0; i < kLegFrames; ++i) {
      if (LevelName() != level) return false;
      // Near an exit is not through it: the player may turn away before its trigger is touched.
      if (!target.exit && Player() != nullptr && Inside(PlayerAt(), target)) return true;
      Autoplay(true);
      if (!Frame()) return false;
    }
    if (LevelName() != level) return false;
    ++trace_.help;
    PlacePlayer(target.at);
    return Frame();
  }

  // Walks the road from the first checkpoint past `from`, up to (not past) `upTo` targets; the
  // exit last. Returns when the level is left or the targets are done.
  bool Walk(std::size_t from, std::size_t upTo = 1 << 20) {
    const std::string level = LevelName();
    const std::vector<Target> road = Road();
    for (std::size_t i = from; i < road.size() && i < upTo; ++i)
      if (!Leg(road[i]) || LevelName() != level) return LevelName() != level;
    return true;
  }

  // Off autoplay, the stand-in fights until `done` (within `limit` frames).
  template <class Done>
  bool Fight(int limit, Done done) {
    Autoplay(false);
    const bool won = Until(limit, done, true);
    if (!won) Fail("the boss was not beaten in " + std::to_string(limit / kSecond) + " s");
    return won;
  }
  // Boss deaths heard in the level being played.
  int Deaths() { return static_cast<int>(deaths_[LevelName()].size()); }

  bool Tank() {
    Space* space = Level();
    const glm::vec2 floor = PlayerAt();
    PlacePlayer({48.0f, floor.y});
    const bool gone = Fight(90 * kSecond, [&] {
      for (const char* part : {"Tank", "Tank_LeftWeakSpot", "Tank_RightWeakSpot", "Tank_UpWeakSpot", "Tank_Beam"})
        if (space->GetObjectByName(part)) return false;
      return true;
    });
    trace_.tankGone = gone;
    return gone;
  }

  bool Crow() {
    Space* space = Level();
    bool sentToTwo = false, sentToThree = false;
    return Fight(240 * kSecond, [&] {
      const BirdHead* crow = nullptr;
      for (const GameObjHandle& h : space->FindObjectsByName("BirdBoss"))
        if (auto* head = ComponentOf<BirdHead>(h)) crow = head;
      if (crow != nullptr && !sentToTwo && crow->phase == BirdHead::PHASE_ONE && crow->phaseStep == 2) {
        PlacePlayer({-20.0f, 0.2f});
        sentToTwo = true;
      }
      if (crow != nullptr && !sentToThree && crow->phase == BirdHead::PHASE_TWO && crow->phaseStep == -1) {
        PlacePlayer({50.0f, 0.2f});
        sentToThree = true;
      }
      return Deaths() > 0;
    });
  }

  // The ride: Right and the right grapple held until the cabin is on top (20 s at most).
  bool Ride() {
    Space* space = Level();
    Object* cabin = space->GetObjectByName("ElevatorCabin").Get();
    if (cabin == nullptr) {
      Fail("no cabin");
      return false;
    }
    const KeyControlSettings& keys = SessionServices::KeyControls(*session_);
    PlacePlayer(cabin->GetComponent<Transform>()->GetWorldTranslation() + glm::vec2(0.0f, 0.3f));
    Autoplay(false);
    Wait(kSecond / 2);  // standing in it
    // The right grapple held on the cabin's up latch; pressed again whenever the cabin stops.
    Transform* cabinAt = cabin->GetComponent<Transform>();
    float lastY = cabinAt->GetWorldTranslation().y;
    int still = 0;
    // Aimed up and right at the cabin's up latch, the grapple held.
    Key(keys.UpKey, 1);
    Key(keys.RightKey, 1);
    Key(keys.R_GrappleKey, 1);
    Wait(3);
    Key(keys.RightKey, 0);
    const bool top = Until(20 * kSecond, [&] {
      const float y = cabinAt->GetWorldTranslation().y;
      still = y > lastY ? 0 : still + 1;
      lastY = y;
      if (still == 10) Key(keys.R_GrappleKey, 0);
      if (still == 12) {
        Key(keys.R_GrappleKey, 1);
        still = 0;
      }
      return y >= 131.0f;
    });
    Key(keys.R_GrappleKey, 0);
    if (!top) Fail("the cabin was not on top in 20 s");
    return top;
  }

  void Run() {
    // The splash: Enter held until the menu.
    Key(kEnter, 1);
    if (!UntilLevelNamed("MainMenu", 10 * kSecond)) return Fail("the splash never left");
    Key(kEnter, 0);
    // The menu: Enter once a second until the game starts.
    for (int k = 0; k < 20 && LevelName() != "Asylum_Intro"; ++k) {
      Wait(kSecond / 2);
      Key(kEnter, 1);
      Wait(2);
      Key(kEnter, 0);
    }
    if (!UntilLevel("Asylum_Intro", 10 * kSecond)) return Fail("the menu never started the game");
    Walk(0);
    if (!UntilLevelNamed("Asylum_Sewers", 30 * kSecond) || !UntilLevel("Asylum_Sewers", 5 * kSecond))
      return Fail("the title never led into the sewers");
    Walk(0);
    if (!UntilLevel("TankBossLevel", 10 * kSecond)) return Fail("no tank");
    Walk(0, 2);  // to the checkpoint within the tank's reach
    if (!Tank()) return;
    Walk(2);
    if (!UntilLevel("PlanePairLevel", 10 * kSecond)) return Fail("no pair");
    Walk(0, 1);
    PlacePlayer({0.0f, 0.2f});
    if (!Fight(90 * kSecond, [&] { return Deaths() > 0; })) return;
    Wait(5 * kSecond);  // the barrier breaks 3 s after the death
    Walk(1);
    if (!UntilLevel("Forest_01", 10 * kSecond)) return Fail("no forest");
    Walk(0);
    if (!UntilLevel("CrowBossLevel", 10 * kSecond)) return Fail("no crow");
    PlacePlayer({-90.0f, 0.2f});
    if (!Crow()) return;
    Wait(5 * kSecond);
    Walk(3);
    if (!UntilLevel("FinalElevator", 10 * kSecond)) return Fail("no elevator");
    Walk(0, 1);
    if (!Ride()) return;
    Walk(1, 3);
    PlacePlayer({153.0f, 132.7f});
    if (!Fight(120 * kSecond, [&] { return Deaths() > 0; })) return;
    Wait(2 * kSecond);
    PlacePlayer({125.0f, 132.3f});  // back into the cabin
    if (!UntilLevelNamed("MarlowSplashLevel", 30 * kSecond)) return Fail("the fall never reached the splash");
    if (!UntilLevel("CreditsElevator", 10 * kSecond)) return Fail("the splash never went on to the credits");
    Walk(0, 1);
    if (!Fight(120 * kSecond, [&] { return Deaths() > 0; })) return;
    Object* cabin = Level()->GetObjectByName("ElevatorCabin").Get();
    if (cabin == nullptr) return Fail("no cabin");
    const float y0 = ElevatorBody::kCreditsCabin.y;
    trace_.rose = Until(40 * kSecond, [&] { return cabin->GetComponent<Transform>()->GetWorldTranslation().y >= y0 + 100.0f; });
  }

  fs::path scratch_;
  GameSession* session_ = nullptr;
  Trace trace_;
  std::map<const Space*, std::string> seenLevel_;
  std::map<std::string, std::vector<BossDeadEvent>> deaths_;
  std::map<std::string, std::size_t> deathsCounted_;
  glm::vec2 lastPlayerAt_{0.0f};
  bool wasDead_ = false;
};

class WholeGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LevelPlayFixture::SetUpPlay();
  }
  void TearDown() override { LevelPlayFixture::TearDownPlay(); }

  // Plays the game and checks the trace; the run's trace is written beside the
  // other run's, and whichever finishes second compares the two.
  void PlayAndCompare(const std::string& mine, const std::string& other) {
    const fs::path traces = fs::temp_directory_path() / "quill-whole-game-traces";
    fs::create_directories(traces);
    fs::remove(traces / mine);
    const auto started = fs::file_time_type::clock::now();
    const Trace trace = WholeGame(fs::temp_directory_path() / ("quill-whole-game-" + mine)).Play();
    std::cout << trace.Text();
    EXPECT_EQ(trace.problems, "");
    EXPECT_EQ(trace.loaded, kChain);
    for (const char* level : {"FinalElevator", "CrowBossLevel", "PlanePairLevel", "CreditsElevator"})
      EXPECT_EQ(trace.bossDeathFrames.count(level) ? trace.bossDeathFrames.at(level).size() : 0u, 1u) << level;
    EXPECT_TRUE(trace.tankGone);
    EXPECT_TRUE(trace.rose) << "the credits' rise never began";
    {
      std::ofstream out(traces / (mine + ".tmp"));
      out << trace.Text();
    }
    fs::rename(traces / (mine + ".tmp"), traces / mine);
    // The other run is still playing (it compares), or its trace is an earlier run's.
    std::error_code missing;
    if (fs::last_write_time(traces / other, missing) < started || missing) return;
    std::ifstream theirs(traces / other);
    std::stringstream text;
    text << theirs.rdbuf();
    EXPECT_EQ(trace.Text(), text.str()) << "the two runs differ";
  }
};

TEST_F(WholeGameTest, FirstRunPlaysFromTheSplashToTheCreditsRise) { PlayAndCompare("first", "second"); }
TEST_F(WholeGameTest, SecondRunGivesTheSameTrace) { PlayAndCompare("second", "first"); }

}  // namespace
}  // namespace QX::Testing
