#pragma once
// Command-line options: global objects that register themselves by name when
// the library loads; the launcher's argument vector fills them in.
#include <map>
#include <string>

namespace QX {

class CommandLineArg_base {
 public:
  explicit CommandLineArg_base(const std::string& name);
  virtual ~CommandLineArg_base() = default;
  virtual void Set(const std::string& text) = 0;

  bool isSet = false;
};

template <typename T>
class CommandLineArg;

template <>
class CommandLineArg<bool> : public CommandLineArg_base {
 public:
  explicit CommandLineArg(const std::string& name) : CommandLineArg_base(name) {}
  void Set(const std::string&) override {
    isSet = true;
    value = true;
  }
  bool value = false;
};

template <>
class CommandLineArg<std::string> : public CommandLineArg_base {
 public:
  explicit CommandLineArg(const std::string& name) : CommandLineArg_base(name) {}
  void Set(const std::string& text) override;
  std::string value;
};

// Created on first use, so registration is safe whatever order globals are built in.
std::map<std::string, CommandLineArg_base*>& CommandLineArgRegistry();

// Matches every "-name" of a null-terminated argument vector against the registry.
void ParseCommandLine(char** argv);

namespace CommandLine {
extern CommandLineArg<std::string> level;
extern CommandLineArg<bool> nosandbox;
extern CommandLineArg<bool> fullscreen;
extern CommandLineArg<bool> nofullscreen;
}  // namespace CommandLine

}  // namespace QX
