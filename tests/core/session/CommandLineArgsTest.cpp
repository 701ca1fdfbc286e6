/*
 * Runs ParseCommandLine over small argument lists and checks what it leaves in the static option
 * objects of CommandLine. Those objects outlive each test, so the parsing tests clear them before
 * parsing and again at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/session/CommandLineArgs.h"

namespace QX {
namespace {

void ResetOptions() {
  CommandLine::level.isSet = false;
  CommandLine::level.value.clear();
  for (auto* flag : {&CommandLine::nosandbox, &CommandLine::fullscreen, &CommandLine::nofullscreen}) {
    flag->isSet = false;
    flag->value = false;
  }
}

void Parse(std::vector<std::string> args) {
  std::vector<char*> argv;
  // The pointers lead into the strings of args, which is taken by value so that they stay valid
  // during the call.
  for (auto& a : args) argv.push_back(a.data());
  // The parser gets no count, so the null pointer marks the end.
  argv.push_back(nullptr);
  ParseCommandLine(argv.data());
}

struct Case {
  std::vector<std::string> args;
  bool levelSet;
  std::string level;
  bool nosandbox;
};

TEST(CommandLine, OptionsTakeTheNextArgumentUnlessItIsAnOption) {
  // A trailing "-level" is set but empty, "A B" is cut at the space to "A", and of two values the
  // later one stays.
  const Case cases[] = {
      {{"launcher", "-level", "Asylum_Sewers", "-nosandbox"}, true, "Asylum_Sewers", true},
      {{"launcher", "-nosandbox", "-level"}, true, "", true},
      {{"launcher", "-level", "A B"}, true, "A", false},
      {{"launcher", "-level", "-2"}, true, "", false},
      {{"launcher", "-level", "one", "-level", "two"}, true, "two", false},
      {{"launcher", "-other", "value", "--level", "x", "-"}, false, "", false},
      {{}, false, "", false},
  };
  for (const Case& c : cases) {
    ResetOptions();
    Parse(c.args);
    std::string shown;
    for (const auto& a : c.args) shown += a + " ";
    EXPECT_EQ(CommandLine::level.isSet, c.levelSet) << shown;
    EXPECT_EQ(CommandLine::level.value, c.level) << shown;
    EXPECT_EQ(CommandLine::nosandbox.value, c.nosandbox) << shown;
  }
  ResetOptions();
}

TEST(CommandLine, FullScreenFlagsAreOnlyRecorded) {
  ResetOptions();
  Parse({"launcher", "-fullscreen"});
  EXPECT_TRUE(CommandLine::fullscreen.isSet);
  EXPECT_TRUE(CommandLine::fullscreen.value);
  ParseCommandLine(nullptr);  // a host may pass nothing at all
  ResetOptions();
}

TEST(CommandLine, TheFirstRegistrationOfANameWins) {
  // The registry keeps the pointer it already holds, so this short-lived object does not replace
  // the static option.
  CommandLineArg<bool> again("nosandbox");
  EXPECT_EQ(CommandLineArgRegistry().at("nosandbox"), &CommandLine::nosandbox);
}

}  // namespace
}  // namespace QX
