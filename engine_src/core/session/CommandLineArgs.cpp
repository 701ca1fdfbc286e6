#include "core/session/CommandLineArgs.h"

#include <sstream>

namespace QX {

CommandLineArg_base::CommandLineArg_base(const std::string& name) {
  CommandLineArgRegistry().emplace(name, this);  // the first registration of a name wins
}

void CommandLineArg<std::string>::Set(const std::string& text) {
  std::istringstream in(text);
  std::string word;
  if (in >> word) value = word;  // no word: the value stays as it was
  isSet = true;
}

std::map<std::string, CommandLineArg_base*>& CommandLineArgRegistry() {
  static auto* registry = new std::map<std::string, CommandLineArg_base*>();
  return *registry;
}

void ParseCommandLine(char** argv) {
  if (!argv) return;
  for (char** arg = argv; *arg; ++arg) {
    if ((*arg)[0] != '-') continue;
    auto& registry = CommandLineArgRegistry();
    auto found = registry.find(std::string(*arg + 1));
    if (found == registry.end()) continue;
    char* next = arg[1];
    if (next && next[0] != '-') {
      found->second->Set(next);
      // The value is not "-"-prefixed, so the next step skips it anyway.
    } else {
      found->second->Set(std::string());
    }
  }
}

namespace CommandLine {
CommandLineArg<std::string> level("level");
CommandLineArg<bool> nosandbox("nosandbox");
CommandLineArg<bool> fullscreen("fullscreen");
CommandLineArg<bool> nofullscreen("nofullscreen");
}  // namespace CommandLine

}  // namespace QX
