/*
 * Reads the kernel's status text for this process, where TracerPid is 0 when untraced, and raises
 * SIGTRAP only if traced.
 */
#include "qx_os/Debugger.h"

#include <csignal>
#include <fstream>
#include <string>

namespace QX::OS {

bool UnderTracer() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("TracerPid:", 0) == 0) return std::stoi(line.substr(10)) != 0;
  return false;
}

void BreakIntoDebugger() {
  if (UnderTracer()) std::raise(SIGTRAP);
}

}  // namespace QX::OS
