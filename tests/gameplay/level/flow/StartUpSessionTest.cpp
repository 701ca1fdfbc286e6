// The session's own start-up with a GL context (its own program: the context
// stays current and would change what later spaces of the process print).
#include "HiddenGLContext.h"
#include "StartUpWorld.h"

namespace QX::Testing {
namespace {

using StartUpTest = StartUpWorld;

// The session's own start-up, which consults the flag before the hook.
TEST_F(StartUpTest, TheSessionsStartUpBuildsMainUnlessNoSandbox) {
  QX_REQUIRE_GL();
  const bool saved = CommandLine::nosandbox.value;
  for (bool nosandbox : {true, false}) {
    SCOPED_TRACE(nosandbox);
    CommandLine::nosandbox.value = nosandbox;
    ::testing::internal::CaptureStderr();
    session->GameLoopSetupCallBackStandalone();
    complaints += ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Spaces("main").size(), nosandbox ? 0u : 1u);
  }
  CommandLine::nosandbox.value = saved;
}

}  // namespace
}  // namespace QX::Testing
