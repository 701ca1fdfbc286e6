// Exports a host may bind that have nothing to do in this engine.
#include "EngineExports.h"

namespace {
// One body for every name: accepts whatever the caller passes and returns.
extern "C" void EmptyExport() {}
}  // namespace

void MethodOverload_Execute() __attribute__((alias("EmptyExport")));
void FunctionOverload_Execute() __attribute__((alias("EmptyExport")));
void SerializeObject() __attribute__((alias("EmptyExport")));
void joystick_event() __attribute__((alias("EmptyExport")));
void save_current_state() __attribute__((alias("EmptyExport")));
