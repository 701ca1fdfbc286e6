// The editor's view switches, dependency check, change report and utility commands.
#include <iostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "audio/AudioSystem.h"
#include "core/SessionServices.h"
#include "editor/EditorInterfaceManager.h"
#include "editor/SplitString.h"
#include "reflection/Metadata.h"
#include "reflection/rtti_container.h"

namespace QX {
namespace {

// "on" anywhere switches on, else "off" anywhere off, else nothing changes.
void Switch(bool& flag, const std::string& text) {
  // Text holding both words, such as "off on", switches on because "on" is tested first. A command
  // typed without an argument arrives as its own name, and "grid", "colliders" and "selectors"
  // hold neither word, so the flag keeps its value.
  if (text.find("on") != std::string::npos) flag = true;
  else if (text.find("off") != std::string::npos) flag = false;
}

}  // namespace

// Appends to out without clearing it. Runs of separators give no empty pieces: "a  b" with a blank
// as separator adds "a" and "b", and text made only of separators adds nothing.
void SplitString(const std::string& text, std::vector<std::string>& out, std::string separators) {
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t begin = text.find_first_not_of(separators, start);
    if (begin == std::string::npos) return;
    const std::size_t end = text.find_first_of(separators, begin);
    out.push_back(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
    if (end == std::string::npos) return;
    // The next round starts on the separator itself, which find_first_not_of then skips.
    start = end;
  }
}

void EditorInterfaceManager::ShowGrid(std::string text) { Switch(drawGrid, text); }
void EditorInterfaceManager::ShowColliders(std::string text) { Switch(drawColliders, text); }
void EditorInterfaceManager::ShowSelectors(std::string text) { Switch(drawSelectors, text); }

// Requirements are collected first and judged afterwards, so the order of the names does not
// matter. For "A B", where A requires B and C, B is first noted as required and then marked as
// named, and only C is reported.
void EditorInterfaceManager::UpdateDependencyComplaints(std::string names) {
  dependencyComplaints.clear();
  std::vector<std::string> tokens;
  SplitString(names, tokens, " ");
  // true: named in the argument; false: only required by a named type.
  std::unordered_map<std::string, bool> named;
  std::vector<std::string> order;  // the report's lines in the order met
  for (const std::string& token : tokens) {
    if (auto [it, fresh] = named.emplace(token, true); !fresh) it->second = true;
    const rtti::TypeHandle type = rtti::GetTypeHandleByName(token);
    if (!type) continue;
    // The metadata comes back untyped, so whatever registers "Dependencies" has to store exactly a
    // vector of strings.
    const auto* required = static_cast<const std::vector<std::string>*>(rtti::GetMetadata(*type, "Dependencies"));
    if (required == nullptr) continue;
    for (const std::string& name : *required)
      if (named.emplace(name, false).second) order.push_back(name);
  }
  for (const std::string& name : order)
    if (!named[name]) dependencyComplaints += "Missing required component " + name + "\n";
  if (dependencyComplaints.empty()) dependencyComplaints = "This component set-up looks a-ok!";
}

// Without an audio system this does nothing and prints nothing, unlike the cue commands, which
// report it through CueAudio.
void EditorInterfaceManager::StopAllSound(std::string) {
  if (AudioSystem* audio = SessionServices::SoundSpace(*session)) audio->ForceStopPlayback();
}

void EditorInterfaceManager::WriteImageFromSound(std::string fileName) {
  if (AudioSystem* audio = SessionServices::SoundSpace(*session)) audio->WriteImageFromSound(fileName);
}

}  // namespace QX
