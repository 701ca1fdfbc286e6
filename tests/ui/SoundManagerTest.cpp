// The interface sounds and the menu theme, mixed on the null output at the
// volumes the settings give.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "AudioSessionSupport.h"
#include "audio/AudioEmitter.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Settings.h"
#include "core/Space.h"
#include "core/session/GameSession.h"
#include "ui/UI_SoundManager.h"
#include "ui/UiTypes.h"

namespace QX::ui_sound_tests {
namespace {

namespace fs = std::filesystem;
using Testing::kFixtureLevel;

constexpr unsigned kSecond = 44100;

struct Row {
  UI_SoundType type;
  std::vector<std::string> names;
  float volume;
};

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {BUTTON_ENTER, {"UI_Clickless0.ogg", "UI_Clickless1.ogg"}, 0.3f},
      {BUTTON_CLICK, {"UI_Click0.ogg", "UI_Click1.ogg"}, 0.5f},
      {TAB_SWITCH, {"UI_Select0.ogg", "UI_Select1.ogg"}, 0.3f},
      {NO_OPERATION, {"BoxHit.ogg"}, 0.3f},
      {CODOPEN, {"UI_Phrase0.ogg"}, 0.7f},
      {CODYES, {"UI_Phrase1.ogg"}, 0.7f},
  };
  return rows;
}

// Every interface sound and both themes are copies of the constant 0.5 fixture
// (the decoder reads a file by its contents, not its name).
class UI_SoundManager : public Testing::AudioSessionTest {
 protected:
  std::string AssetDir() override {
    const fs::path sound = dir / "assets" / "sound";
    fs::create_directories(sound);
    const fs::path half = fs::path(QX_FIXTURES_DIR) / "audio" / "sound" / "half.wav";
    for (const Row& row : Rows())
      for (const std::string& name : row.names) fs::copy_file(half, sound / name);
    for (const char* theme : {"Loop_MarlowTheme.ogg", "Loop_MarlowTheme_b.ogg"}) fs::copy_file(half, sound / theme);
    return (dir / "assets").string();
  }

  // The menu's sound object: an emitter, then the manager, in a space of that name.
  QX::AudioEmitter* Build(const std::string& spaceName, bool withEmitter = true) {
    menu = session->CreateSpace(spaceName).Get();
    Object* o = menu->CreateObject("UI_SoundManager").Get();
    QX::AudioEmitter* e = withEmitter ? o->CreateComponent<QX::AudioEmitter>() : nullptr;
    o->CreateComponent<QX::UI_SoundManager>();
    o->InitializeObject();
    return e;
  }
  void Send(UI_SoundType type) {
    UISoundEvent e;
    e.m_sType = type;
    menu->Dispatch(&e);
  }
  void Apply(float music, float sfx, float master) { ASSERT_TRUE(session->ApplySoundSettings({music, sfx, master})); }
  Space* menu = nullptr;
};

TEST_F(UI_SoundManager, EachKindPlaysOneOfItsSoundsAtItsVolumeUnderTheMasterSettingAlone) {
  QX::AudioEmitter* emitter = Build("PauseSpace");
  Apply(1.0f, 0.6f, 0.5f);
  for (const Row& row : Rows()) {
    std::set<std::string> heard;
    for (int i = 0; i < 16; ++i) {
      Send(row.type);
      ASSERT_NE(emitter->_currentCue, nullptr);
      ASSERT_EQ(emitter->_currentCue->tracks.size(), 1u);
      heard.insert(emitter->_currentCue->tracks[0].filenames.at(0));
    }
    EXPECT_EQ(heard, std::set<std::string>(row.names.begin(), row.names.end())) << "kind " << row.type;
    Mix(kSecond / 2);  // the 0.2 s sounds end (none loops)
    Send(row.type);
    EXPECT_FALSE(emitter->_positional);
    // On the master group, not the effects group: the effects setting leaves them alone.
    EXPECT_NEAR(Level(Mix(1024), 512, 1024), kFixtureLevel * row.volume * 0.5f, 1e-4f) << "kind " << row.type;
    Mix(kSecond / 2);
  }
  // Nor does the music setting; the master silences them.
  Apply(0.0f, 0.0f, 1.0f);
  Send(CODYES);
  EXPECT_NEAR(Level(Mix(1024), 512, 1024), kFixtureLevel * 0.7f, 1e-4f);
  Mix(kSecond / 2);
  Apply(1.0f, 1.0f, 0.0f);
  Send(CODYES);
  EXPECT_NEAR(Level(Mix(1024), 512, 1024), 0.0f, 1e-4f);
}

TEST_F(UI_SoundManager, AKindOutsideTheTableOrNoEmitterIsSilent) {
  QX::AudioEmitter* emitter = Build("PauseSpace");
  Send(static_cast<UI_SoundType>(6));
  EXPECT_EQ(emitter->_currentCue, nullptr);
  EXPECT_NEAR(Peak(Mix(1024)), 0.0f, 1e-6f);
  Build("PauseSpace2", false);
  Send(BUTTON_CLICK);
  EXPECT_NEAR(Peak(Mix(1024)), 0.0f, 1e-6f);
}

TEST_F(UI_SoundManager, OnlyTheMainMenuStartsTheThemeAtTheMusicVolume) {
  Apply(0.5f, 0.2f, 0.8f);
  Build("PauseSpace");
  EXPECT_NEAR(Peak(Mix(kSecond / 2)), 0.0f, 1e-6f);
  Build("MainMenu");
  // The music setting once (the music group's), times the master.
  const auto mix = Mix(kSecond / 2);
  EXPECT_NEAR(Level(mix, kSecond * 2 / 5, kSecond / 2), kFixtureLevel * 0.5f * 0.8f, 1e-3f);
}

// The default setting 7, then a setting of 3 with the next theme.
TEST_F(UI_SoundManager, TheThemePlaysAtTheMusicSettingItself) {
  Build("MainMenu");
  const auto* manager = menu->GetObjectByName("UI_SoundManager")->GetComponent<QX::UI_SoundManager>();
  struct Case {
    float music;
    const char* theme;
  };
  for (const Case c : {Case{0.7f, "Loop_MarlowTheme.ogg"}, Case{0.3f, "Loop_MarlowTheme_b.ogg"}}) {
    Apply(c.music, 1.0f, 1.0f);
    PlayMenuMusic(*manager, c.theme);
    const auto mix = Mix(kSecond / 2);
    EXPECT_NEAR(Level(mix, kSecond * 2 / 5, kSecond / 2), kFixtureLevel * c.music, 1e-3f) << c.music;
  }
}

}  // namespace
}  // namespace QX::ui_sound_tests
