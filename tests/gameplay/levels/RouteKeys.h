#pragma once
// A route: the key presses and releases a player makes through a level, one
// "F press|release KEY" line each, F the frame counted from the level's load.
// Blank lines and lines starting with '#' are skipped. KEY is a key's name as
// the key table has it (the fixed names, and the letters and digits as
// themselves: "A", "7").
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace QX::Testing {

struct RouteKey {
  int frame = 0;
  bool press = false;
  int code = 0;      // the GLFW key code
  std::string name;  // as written
};

/// A route file that cannot be played; what() names the file, the line and the reason.
class RouteKeysError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The key code a name stands for, or -1 when no key has that name.
int RouteKeyCode(const std::string& name);

/// The route's keys in file order. A line that is not "F press|release KEY",
/// names no key, goes back in frames, presses a key that is down or releases
/// one that is up throws `RouteKeysError` ("<file>:<line>: <reason>").
std::vector<RouteKey> ReadRouteKeys(const std::string& text, const std::string& file);
std::vector<RouteKey> ReadRouteKeysFile(const std::filesystem::path& path);

}  // namespace QX::Testing
