/*
 * Turns a route's text into key events in one pass, carrying the last frame and the set of held
 * keys from line to line so that each event is checked against those before it. The file reader
 * only loads the text and hands it on with its path, which then heads every error. The first bad
 * line throws, so a caller gets a complete route or none.
 */
#include "RouteKeys.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "graphics/Input.h"

namespace QX::Testing {

int RouteKeyCode(const std::string& name) {
  // Letters and digits: GLFW's codes are their upper-case characters; their
  // names otherwise come from the keyboard layout, which a route must not depend on.
  if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
    return name[0];
  for (int code = Input::kFirstKeyCode; code < Input::kKeyCount; ++code) {
    // Skipped so that a letter or digit matches only through the test above; a lower-case "a"
    // finds no match there.
    if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')) continue;
    const char* fixed = Input::KeyName(code);
    if (fixed != nullptr && name == fixed) return code;
  }
  return -1;
}

std::vector<RouteKey> ReadRouteKeys(const std::string& text, const std::string& file) {
  std::vector<RouteKey> keys;
  // Codes held at this point in the route; keys still in it at the end are accepted.
  std::set<int> down;
  std::istringstream lines(text);
  int number = 0;
  int lastFrame = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // The word reads below skip a '\r' as white space anyway; dropping it keeps it out of the line
    // quoted in errors.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto fail = [&](const std::string& reason) {
      throw RouteKeysError(file + ":" + std::to_string(number) + ": " + reason + " (\"" + line + "\")");
    };
    std::istringstream words(line);
    std::string frameText, action, name, extra;
    words >> frameText;
    if (frameText.empty() || frameText[0] == '#') continue;
    // A fourth word lands in extra, so "30 press A # jump" is refused: '#' starts a comment only
    // as the first word.
    words >> action >> name >> extra;
    if (name.empty() || !extra.empty()) fail("a line is \"F press|release KEY\"");
    RouteKey key;
    const char* end = frameText.data() + frameText.size();
    // Must use up the whole word: "12x" stops at the x, "+5" does not parse, and a number too big
    // for the frame sets error.
    const auto [stop, error] = std::from_chars(frameText.data(), end, key.frame);
    if (error != std::errc() || stop != end || key.frame < 0) fail("the frame is not a whole number from 0");
    // Equal frames pass, so several keys can change in one frame.
    if (key.frame < lastFrame) fail("the frame is before the line above's " + std::to_string(lastFrame));
    if (action != "press" && action != "release") fail("the action is neither press nor release");
    key.press = action == "press";
    key.name = name;
    key.code = RouteKeyCode(name);
    if (key.code < 0) fail("no key is named " + name);
    if (key.press && !down.insert(key.code).second) fail(name + " is pressed while it is down");
    if (!key.press && down.erase(key.code) == 0) fail(name + " is released while it is up");
    lastFrame = key.frame;
    keys.push_back(key);
  }
  return keys;
}

std::vector<RouteKey> ReadRouteKeysFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RouteKeysError(path.string() + ": cannot be read");
  return ReadRouteKeys({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, path.string());
}

}  // namespace QX::Testing
