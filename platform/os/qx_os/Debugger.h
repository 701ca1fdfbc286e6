#pragma once
// Stops for a debugger that is attached; without one a trap would end the program.
namespace QX::OS {

bool UnderTracer();
/// A breakpoint under a tracer; nothing otherwise.
void BreakIntoDebugger();

}  // namespace QX::OS
