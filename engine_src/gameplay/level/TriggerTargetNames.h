#pragma once
// The saved members the fracturing and construction triggers share: the object
// they act on and the space it is found in. One record table serves both.
#include <string>

namespace QX {

struct TriggerTargetNames {
  std::string m_ObjectName;
  std::string _ThroughSpaceName;
};

}  // namespace QX
