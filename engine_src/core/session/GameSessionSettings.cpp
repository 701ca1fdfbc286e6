// The settings half of GameSession: the settings file, the typed records, the
// apply operations, the display scale and the directory getters.
#include <GL/glew.h>
#include <GLFW/glfw3.h>

#include <json/json.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "audio/AudioSystem.h"
#include "core/session/GameSession.h"
#include "graphics/FramebufferWrapper.h"
#include "graphics/Input.h"
#include "graphics/Window.h"
#include "qx_os/FileSystem.h"
#include "LuaCallGuard.h"
#include "serialization/FieldCodecs.h"

namespace QX {
namespace {

// What a setting's text must hold to be used. A flag is "true" or "false" (in
// any case): other text ("abc") answers no yes-or-no question and takes the default.
enum class Kind { Flag, Whole, Positive, NonNegative, Difficulty, Volume, Ratio, Key, PadButton, PadAxis, Layout };

struct Setting {
  const char* key;
  const char* value;
  Kind kind;
};

// The defaults, in the order they are written when no settings file can be read.
const Setting kDefaults[] = {
    {"VSYNC", "true", Kind::Flag},
    {"WindowX", "1920", Kind::Positive},
    {"WindowY", "1080", Kind::Positive},
    {"FullScreen", "true", Kind::Flag},
    {"Samples", "16", Kind::NonNegative},
    {"MinFps", "30", Kind::Positive},
    {"PixelsPerUnit", "64", Kind::Positive},
    {"AspectRatio", "16:9", Kind::Ratio},
    {"DifficultySetting", "2", Kind::Difficulty},
    {"Lights_HQ", "true", Kind::Flag},
    {"Particles_HQ", "true", Kind::Flag},
    {"UpKey", "265", Kind::Key},
    {"DownKey", "264", Kind::Key},
    {"LeftKey", "263", Kind::Key},
    {"RightKey", "262", Kind::Key},
    {"R_GrappleKey", "67", Kind::Key},
    {"L_GrappleKey", "86", Kind::Key},
    {"AttackKey", "90", Kind::Key},
    {"DashKey", "88", Kind::Key},
    {"JumpKey", "32", Kind::Key},
    {"PauseKey", "256", Kind::Key},
    {"AutoplayKey", "80", Kind::Key},
    {"MovementHorizontal", "0", Kind::PadAxis},
    {"MovementVertical", "1", Kind::PadAxis},
    {"JumpButton", "0", Kind::PadButton},
    {"L_GrappleButton", "4", Kind::PadAxis},
    {"R_GrappleButton", "5", Kind::PadAxis},
    {"DashButton", "1", Kind::PadButton},
    {"AttackButton", "2", Kind::PadButton},
    {"PauseButton", "7", Kind::PadButton},
    {"ControllerType", "0", Kind::Layout},
    {"MasterVolume", "7", Kind::Volume},
    {"MusicVolume", "7", Kind::Volume},
    {"SFXVolume", "7", Kind::Volume},
};

const char* DefaultOf(const std::string& key) {
  for (const Setting& setting : kDefaults)
    if (key == setting.key) return setting.value;
  return "";
}

// The settings map's throwing lookup, with the message the game has always shown.
const std::string& At(const std::unordered_map<std::string, std::string>& config,
                      const std::string& key) {
  auto it = config.find(key);
  if (it == config.end()) throw std::out_of_range("invalid unordered_map<K, T> key");
  return it->second;
}

bool FlagOf(const std::string& text) { return text != "false"; }

// "true" or "false" in any case: a file's "False" is its author's answer (and
// reads as on, as any text but "false" does); "abc" answers nothing.
bool IsFlagText(const std::string& text) {
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return lower == "true" || lower == "false";
}

// A setting whose text does not hold a usable value goes back to its default,
// so a hand-edited file can never stop the game from starting.
void ResetToDefault(std::unordered_map<std::string, std::string>& config, const std::string& key,
                    const std::string& why) {
  const std::string def = DefaultOf(key);
  std::cerr << "Settings: \"" << key << "\" " << why << "; using the default \"" << def << "\""
            << std::endl;
  config[key] = def;
}

// Parses the whole text as a base-10 int; no sign of trailing junk allowed.
bool ParseWholeInt(const std::string& text, int& out) {
  try {
    size_t used = 0;
    out = std::stoi(text, &used, 10);
    return used > 0;
  } catch (const std::exception&) {
    return false;
  }
}

bool ParseFloat(const std::string& text, float& out) {
  try {
    out = std::stof(text);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool ParseAspect(const std::string& text, float& ratio) {
  const size_t colon = text.find(':');
  const std::string before = colon == std::string::npos ? text : text.substr(0, colon);
  const std::string after = colon == std::string::npos ? text : text.substr(colon + 1);
  float b = 0.0f, a = 0.0f;
  if (!ParseFloat(before, b) || !ParseFloat(after, a) || a == 0.0f || b <= 0.0f) return false;
  ratio = b / a;
  return true;
}

std::string ToText(int value) { return std::to_string(value); }

// Why the text cannot be used as a setting of that kind; null when it can.
const char* Unusable(Kind kind, const std::string& text) {
  int number = 0;
  float ratio = 0.0f;
  switch (kind) {
    case Kind::Flag: return IsFlagText(text) ? nullptr : "is not \"true\" or \"false\"";
    case Kind::Whole: return ParseWholeInt(text, number) ? nullptr : "is not a whole number";
    case Kind::Positive: return ParseWholeInt(text, number) && number > 0 ? nullptr : "is not a positive number";
    case Kind::NonNegative: return ParseWholeInt(text, number) && number >= 0 ? nullptr : "is not a number of 0 or more";
    case Kind::Difficulty:
      return ParseWholeInt(text, number) && number >= 0 && number <= 3 ? nullptr : "is not a difficulty from 0 to 3";
    case Kind::Volume:
      return ParseWholeInt(text, number) && number >= 0 && number <= 10 ? nullptr : "is not a volume from 0 to 10";
    case Kind::Ratio: return ParseAspect(text, ratio) ? nullptr : "is not a ratio such as 16:9";
    // The menus show and step only these values: anything else would be shown as "NA" or never reached.
    case Kind::Key: return ParseWholeInt(text, number) && Input::IsKeyCode(number) ? nullptr : "is not a key code";
    case Kind::PadButton:
      return ParseWholeInt(text, number) && number >= 0 && number <= 13 ? nullptr : "is not a pad button from 0 to 13";
    case Kind::PadAxis:
      return ParseWholeInt(text, number) && number >= 0 && number <= 5 ? nullptr : "is not a pad axis from 0 to 5";
    case Kind::Layout:
      return ParseWholeInt(text, number) && number >= 0 && number <= 2 ? nullptr : "is not a controller layout from 0 to 2";
  }
  return nullptr;
}

// A file from an older version or edited by hand: what it lacks takes the
// default, what it holds but cannot be used is replaced (with a message), and
// everything usable stays.
void Complete(std::unordered_map<std::string, std::string>& config) {
  for (const Setting& setting : kDefaults) {
    auto it = config.find(setting.key);
    if (it == config.end()) {
      config.emplace(setting.key, setting.value);
    } else if (const char* why = Unusable(setting.kind, it->second)) {
      ResetToDefault(config, setting.key, why);
    }
  }
}

enum class SettingsFile { Missing, Read, Unreadable, NoSettings };

// Reads the file into root when it holds a JSON object; anything but a regular file counts as missing.
// An object without "game_settings" is a file of some other shape: the player's, never read as settings.
SettingsFile ReadSettingsFile(const std::string& path, Json::Value& root) {
  std::error_code unknown;
  if (!std::filesystem::is_regular_file(path, unknown)) return SettingsFile::Missing;
  std::ifstream in(path, std::ios::binary);
  if (!in) return SettingsFile::Missing;
  Json::CharReaderBuilder builder;
  std::string errors;
  if (!Json::parseFromStream(builder, in, &root, &errors) || !root.isObject()) return SettingsFile::Unreadable;
  return root.isMember("game_settings") ? SettingsFile::Read : SettingsFile::NoSettings;
}

}  // namespace

std::string GameSession::DefaultConfigPath() {
  const std::string documents = OS::DocumentsFolder();
  if (documents.empty()) return {};
  // A fresh account may have no documents folder yet.
  const std::string game = documents + "/Ashgrove/Marlow";
  OS::CreateDirectories(game);
  return game + "/config.json";
}

bool GameSession::SetConfigDirectory(const char* path) {
  configPath = path ? std::string(path) : DefaultConfigPath();
  Json::Value root;
  const SettingsFile file = ReadSettingsFile(configPath, root);
  const bool readable = file == SettingsFile::Read;
  if (readable) {
    DeserializeMember(root, &config, "game_settings");
    Complete(config);
  } else if (file == SettingsFile::Unreadable) {
    std::cerr << "Settings file \"" << configPath << "\" is not valid JSON; using the defaults" << std::endl;
  } else if (file == SettingsFile::NoSettings) {
    std::cerr << "Settings file \"" << configPath << "\" holds no \"game_settings\"; using the defaults" << std::endl;
  }
  // Every asset path is built from the asset folder, so a file without one
  // still gets the installation's folder rather than failing every lookup; a
  // folder that no longer exists (a moved clone) would leave every asset missing.
  if (config.find("ASSET_DIR") == config.end()) {
    config["ASSET_DIR"] = QX_DEFAULT_ASSET_DIR;
  } else if (!OS::IsDirectory(config["ASSET_DIR"]) && OS::IsDirectory(QX_DEFAULT_ASSET_DIR)) {
    std::cerr << "Settings: \"ASSET_DIR\" \"" << config["ASSET_DIR"] << "\" is not a folder; using the default \""
              << QX_DEFAULT_ASSET_DIR << "\"" << std::endl;
    config["ASSET_DIR"] = QX_DEFAULT_ASSET_DIR;
  }
  if (readable) return true;
  for (const Setting& setting : kDefaults) config[setting.key] = setting.value;
  return false;
}

void GameSession::saveConfig() {
  if (configPath.empty()) return;
  // A file there that the reader cannot parse is the player's, never written
  // over: it is renamed aside first, and nothing is saved if that fails.
  Json::Value old;
  const SettingsFile there = ReadSettingsFile(configPath, old);
  if (there == SettingsFile::Unreadable || there == SettingsFile::NoSettings) {
    const std::string kept = configPath + ".broken";
    std::error_code failed;
    std::filesystem::rename(configPath, kept, failed);
    if (failed) {
      std::cerr << "Settings were not saved: the unreadable \"" << configPath << "\" could not be kept as \"" << kept
                << "\" (" << failed.message() << ")" << std::endl;
      return;
    }
    std::cerr << "Settings file \"" << configPath << "\" could not be read; it is kept as \"" << kept
              << "\" and a new one is written" << std::endl;
  }
  Json::Value root(Json::objectValue);
  SerializeMember(root, &config, "game_settings");
  Json::StreamWriterBuilder builder;
  std::string error;
  if (!OS::WriteFileAtomically(configPath, Json::writeString(builder, root), &error))
    std::cerr << "Settings were not saved: " << error << std::endl;
}

void GameSession::SetGeneralSettings() {
  GeneralSettings& g = generalSettings;
  g.FullScreen = FlagOf(config["FullScreen"]);
  g.Lights_HQ = FlagOf(config["Lights_HQ"]);
  g.Particles_HQ = FlagOf(config["Particles_HQ"]);
  g.DifficultySetting = std::atoi(config["DifficultySetting"].c_str());

  int ppu = 0;
  if (!ParseWholeInt(config["PixelsPerUnit"], ppu) || ppu <= 0) {
    ResetToDefault(config, "PixelsPerUnit", "is not a positive number");
    ParseWholeInt(config["PixelsPerUnit"], ppu);
  }
  g.pixelsPerUnit = ppu;
  pixelScale = glm::vec2(static_cast<float>(ppu));

  float ratio = 1.0f;
  if (!ParseAspect(config["AspectRatio"], ratio)) {
    ResetToDefault(config, "AspectRatio", "is not a ratio such as 16:9");
    ParseAspect(config["AspectRatio"], ratio);
  }
  g.aspectRatio = ratio;

  // Seconds one script call may run: a setting of its own, absent from a
  // fresh file, read when a player writes it.
  double limit = LuaUtil::LuaCallGuard::kDefaultCallLimit;
  if (auto it = config.find("ScriptCallLimit"); it != config.end()) {
    float seconds = 0.0f;
    if (ParseFloat(it->second, seconds) && std::isfinite(seconds) && seconds > 0.0f) {
      limit = seconds;
    } else {
      std::cerr << "Settings: \"ScriptCallLimit\" \"" << it->second << "\" is not a positive number of seconds; using "
                << limit << std::endl;
      config.erase(it);
    }
  }
  if (L != nullptr) LuaUtil::LuaCallGuard::Of(L).SetCallLimit(limit);

  // A frame rate of zero or less could never be reached by the frame limiter.
  int fps = std::atoi(config["MinFps"].c_str());
  if (fps <= 0) {
    ResetToDefault(config, "MinFps", "is not a positive frame rate");
    fps = std::atoi(config["MinFps"].c_str());
  }
  g.FPS = static_cast<double>(fps);

  const std::string& x = config["WindowX"];
  const std::string& y = config["WindowY"];
  if (x == "1000") g.ResolutionType = _1000x800;
  else if (x == "1024") g.ResolutionType = _1024x768;
  else if (x == "1280") g.ResolutionType = _1280x720;
  else if (x == "1440") { if (y == "900") g.ResolutionType = _1440x900; }
  else if (x == "1600") {
    if (y == "900") g.ResolutionType = _1600x900;
    else if (y == "1000") g.ResolutionType = _1600x1000;
  }
  else if (x == "1920") g.ResolutionType = _1920x1080;
  else if (x == "2048") g.ResolutionType = _2048x1080;
  else g.ResolutionType = _3840x2160;
}

void GameSession::SetSoundSettings() {
  soundSettings.MusicVolume = static_cast<float>(std::atoi(config["MusicVolume"].c_str())) / 10.0f;
  soundSettings.SFXVolume = static_cast<float>(std::atoi(config["SFXVolume"].c_str())) / 10.0f;
  soundSettings.MasterVolume = static_cast<float>(std::atoi(config["MasterVolume"].c_str())) / 10.0f;
}

void GameSession::SetGamePadSettings() {
  GamePadControlSettings& p = gamePadSettings;
  auto read = [this](const char* key) { return std::atoi(config[key].c_str()); };
  p.MovementHorizontal = read("MovementHorizontal");
  p.MovementVertical = read("MovementVertical");
  p.R_GrappleButton = read("R_GrappleButton");
  p.L_GrappleButton = read("L_GrappleButton");
  p.DashButton = read("DashButton");
  p.AttackButton = read("AttackButton");
  p.JumpButton = read("JumpButton");
  p.PauseButton = read("PauseButton");
  p.ControllerType = read("ControllerType");
}

void GameSession::SetKeySettings() {
  KeyControlSettings& k = keySettings;
  auto read = [this](const char* key) { return std::atoi(config[key].c_str()); };
  k.UpKey = read("UpKey");
  k.DownKey = read("DownKey");
  k.LeftKey = read("LeftKey");
  k.RightKey = read("RightKey");
  k.R_GrappleKey = read("R_GrappleKey");
  k.L_GrappleKey = read("L_GrappleKey");
  k.AttackKey = read("AttackKey");
  k.JumpKey = read("JumpKey");
  k.DashKey = read("DashKey");
  k.PauseKey = read("PauseKey");
  k.AutoplayKey = read("AutoplayKey");
}

void GameSession::SetSettingsAll() {
  SetGeneralSettings();
  SetSoundSettings();
  SetGamePadSettings();
  SetKeySettings();
}

void GameSession::FitWindowSizeToScreen(int screenWidth, int screenHeight) {
  // Far past its screen a window cannot be shown at all (the display refuses
  // it and ends the game, at every start once saved). Up to the largest size
  // the menus offer, or a bigger screen, every size is kept.
  const struct {
    const char* key;
    int largest;
    int screen;
  } axes[] = {{"WindowX", 3840, screenWidth}, {"WindowY", 2160, screenHeight}};
  for (const auto& axis : axes) {
    int value = 0;
    const int bound = std::max(axis.largest, axis.screen);
    if (!ParseWholeInt(config[axis.key], value) || value <= bound) continue;
    const int fallback = std::atoi(DefaultOf(axis.key));
    const int replacement = axis.screen > 0 ? std::min(fallback, axis.screen) : fallback;
    std::cerr << "Settings: \"" << axis.key << "\" " << value << " is more than the screen can take (at most " << bound
              << "); using " << replacement << std::endl;
    config[axis.key] = ToText(replacement);
  }
}

bool GameSession::ApplyGeneralSettings(const GeneralSettings& given) {
  if (given.FPS < 0.0) return false;
  GeneralSettings s = given;
  // A host or a script may hand in any number: a frame rate of 0 (or none)
  // could never be reached and the frame limiter would spin for good.
  if (!(s.FPS > 0.0)) {
    s.FPS = std::atof(DefaultOf("MinFps"));
    std::cerr << "Settings: a frame rate of " << given.FPS << " is not usable; using the default " << s.FPS
              << std::endl;
  }
  generalSettings.FullScreen = s.FullScreen;
  generalSettings.Lights_HQ = s.Lights_HQ;
  generalSettings.Particles_HQ = s.Particles_HQ;
  generalSettings.FPS = s.FPS;
  config["Lights_HQ"] = s.Lights_HQ ? "true" : "false";
  config["Particles_HQ"] = s.Particles_HQ ? "true" : "false";
  generalSettings.DifficultySetting = s.DifficultySetting;
  config["DifficultySetting"] = ToText(s.DifficultySetting);
  // A window size the table does not hold (1366 x 768 reads as the last
  // entry) is written only when the player stepped the resolution.
  const bool stepped = s.ResolutionType != generalSettings.ResolutionType;
  generalSettings.ResolutionType = s.ResolutionType;
  static const int kSizes[][2] = {{1000, 800},  {1024, 768},  {1280, 720},
                                  {1440, 900},  {1600, 900},  {1600, 1000},
                                  {1920, 1080}, {2048, 1080}, {3840, 2160}};
  if (stepped && s.ResolutionType >= 0 && s.ResolutionType <= 8) {
    config["WindowX"] = ToText(kSizes[s.ResolutionType][0]);
    config["WindowY"] = ToText(kSizes[s.ResolutionType][1]);
  }
  config["FullScreen"] = s.FullScreen ? "true" : "false";

  const int w = std::atoi(config["WindowX"].c_str());
  const int h = std::atoi(config["WindowY"].c_str());
  if (config["FullScreen"] == "false") {
    // An eighth of the size in from the corner, but never pushed past the screen's edge
    // (a window as large as the screen would lose its right and bottom eighths).
    const int mw = MonitorVideoSize.width, mh = MonitorVideoSize.height;
    const int x = mw > 0 ? std::clamp(mw - w, 0, w / 8) : w / 8;
    const int y = mh > 0 ? std::clamp(mh - h, 0, h / 8) : h / 8;
    if (window) glfwSetWindowMonitor(window, nullptr, x, y, w, h, 0);
    gWindowWidth = w;
    gWindowHeight = h;
    UpdatePixelScale();
    if (window) glViewport(0, 0, w, h);
  } else {
    int mw = MonitorVideoSize.width, mh = MonitorVideoSize.height;
    // In a host whose window the engine did not make the screen's size is
    // unknown: the ratios below would be 0 / 0.
    if (mw <= 0 || mh <= 0) {
      std::cerr << "Settings: full screen on a screen of unknown size; the window stays " << w << " x " << h
                << std::endl;
      mw = w;
      mh = h;
    }
    const int wc = std::min(w, mw), hc = std::min(h, mh);
    ViewportOffset = {0, 0};
    int modeW = wc, modeH = hc, vx = 0, vy = 0;
    if (h != 0 && mh != 0 && static_cast<double>(w) / h == static_cast<double>(mw) / mh) {
      // mode and viewport are wc x hc at the origin
    } else if (h != 0 && static_cast<double>(w) / h > 1.0) {
      modeW = static_cast<int>(static_cast<float>(mw) / static_cast<float>(mh) * hc);
      vx = (modeW - wc) / 2;
    } else if (mw != 0) {
      modeH = static_cast<int>(static_cast<float>(mh) / static_cast<float>(mw) * wc);
      vy = (modeH - hc) / 2;
    }
    if (window) glfwSetWindowMonitor(window, glfwGetPrimaryMonitor(), 0, 0, modeW, modeH, 0);
    gWindowWidth = modeW;
    gWindowHeight = modeH;
    UpdatePixelScale();
    if (window) glViewport(vx, vy, wc, hc);
  }
  for (FramebufferWrapper* fb : FramebufferWrapper::AllFramebuffers()) fb->UpdateToNewResolution();
  if (window) SaveCurrentViewport();

  std::ostringstream fps;
  fps << s.FPS;
  config["MinFps"] = fps.str();
  return true;
}

bool GameSession::ApplySoundSettings(const SoundSettings& given) {
  auto outside = [](float v) { return v > 1.0f || v < 0.0f; };
  if (outside(given.MusicVolume) || outside(given.SFXVolume) || outside(given.MasterVolume)) return false;
  // Not a number passes the range test: it would become a volume of nothing
  // the mixer knows and an undefined whole number in the file.
  SoundSettings s = given;
  for (auto [volume, key] : {std::pair{&s.MusicVolume, "MusicVolume"}, std::pair{&s.SFXVolume, "SFXVolume"},
                             std::pair{&s.MasterVolume, "MasterVolume"}}) {
    if (!std::isnan(*volume)) continue;
    *volume = static_cast<float>(std::atoi(DefaultOf(key))) / 10.0f;
    std::cerr << "Settings: \"" << key << "\" is not a number; using the default " << *volume << std::endl;
  }
  if (audio) {
    if (audio->MUSIC_GROUP) audio->MUSIC_GROUP->setVolume(s.MusicVolume);
    if (audio->SFX_GROUP) audio->SFX_GROUP->setVolume(s.SFXVolume);
    if (FMOD::ChannelGroup* master = audio->GetMasterGroup()) master->setVolume(s.MasterVolume);
  }
  soundSettings = s;
  // Single precision on purpose: 0.7f * 10 is exactly 7 in float, 6.99... in double.
  auto tenths = [](float v) { return ToText(static_cast<int>(v * 10.0f)); };
  config["MusicVolume"] = tenths(s.MusicVolume);
  config["SFXVolume"] = tenths(s.SFXVolume);
  config["MasterVolume"] = tenths(s.MasterVolume);
  return true;
}

bool GameSession::ApplyGamePadSettings(const GamePadControlSettings& s) {
  gamePadSettings = s;
  config["MovementHorizontal"] = ToText(s.MovementHorizontal);
  config["MovementVertical"] = ToText(s.MovementVertical);
  config["R_GrappleButton"] = ToText(s.R_GrappleButton);
  config["L_GrappleButton"] = ToText(s.L_GrappleButton);
  config["DashButton"] = ToText(s.DashButton);
  config["AttackButton"] = ToText(s.AttackButton);
  config["JumpButton"] = ToText(s.JumpButton);
  config["PauseButton"] = ToText(s.PauseButton);
  config["ControllerType"] = ToText(s.ControllerType);
  return true;
}

bool GameSession::ApplyKeySettings(const KeyControlSettings& s) {
  keySettings = s;
  config["UpKey"] = ToText(s.UpKey);
  config["DownKey"] = ToText(s.DownKey);
  config["LeftKey"] = ToText(s.LeftKey);
  config["RightKey"] = ToText(s.RightKey);
  config["R_GrappleKey"] = ToText(s.R_GrappleKey);
  config["L_GrappleKey"] = ToText(s.L_GrappleKey);
  config["AttackKey"] = ToText(s.AttackKey);
  config["JumpKey"] = ToText(s.JumpKey);
  config["DashKey"] = ToText(s.DashKey);
  config["PauseKey"] = ToText(s.PauseKey);
  config["AutoplayKey"] = ToText(s.AutoplayKey);
  return true;
}

void GameSession::UpdatePixelScale() {
  generalSettings.aspectRatio =
      static_cast<float>(gWindowWidth) / static_cast<float>(gWindowHeight);
  if (gWindowWidth == 0 || gWindowHeight == 0) return;
  const float ppu = static_cast<float>(generalSettings.pixelsPerUnit);
  pixelScale.x = static_cast<float>(gWindowWidth) * ppu / 1920.0f;
  // The divisor is the height of a 1920-wide picture of the window's shape,
  // so a world unit is as tall as it is wide. The common shapes name theirs;
  // any other (1366 x 768, 2560 x 1080, 5:4 with its 1536) works out to the
  // across scale itself.
  const float ratio = generalSettings.aspectRatio;
  float divisor = 0.0f;
  if (ratio == 16.0f / 9.0f) divisor = 1080.0f;
  else if (ratio == 1.6f) divisor = 1200.0f;
  else if (ratio == 4.0f / 3.0f) divisor = 1440.0f;
  pixelScale.y = divisor > 0.0f ? static_cast<float>(gWindowHeight) * ppu / divisor : pixelScale.x;
}

void GameSession::SetPixelsPerUnit(int ppu) {
  generalSettings.pixelsPerUnit = ppu;
  UpdatePixelScale();
}

void GameSession::SetAspectRatio(float ratio) {
  generalSettings.aspectRatio = ratio;
  UpdatePixelScale();
}

std::string GameSession::GetAssetDirectory() const { return At(config, "ASSET_DIR"); }
std::string GameSession::GetArtDirectory() const { return At(config, "ASSET_DIR") + "/art/"; }
std::string GameSession::GetSoundDirectory() const { return At(config, "ASSET_DIR") + "/sound/"; }
std::string GameSession::GetSpineDirectory() const { return At(config, "ASSET_DIR") + "/spine/"; }
std::string GameSession::GetScriptDirectory() const { return At(config, "SCRIPT_DIR"); }
std::string GameSession::GetScriptPath(const char* name) const {
  return At(config, "SCRIPT_DIR") + (name ? name : "");
}

int GameSession::GetSamples() const {
  // A missing or broken "Samples" must not stop the window from opening.
  auto it = config.find("Samples");
  int samples = 0;
  if (it == config.end() || !ParseWholeInt(it->second, samples) || samples < 0) return 16;
  return samples;
}

}  // namespace QX
