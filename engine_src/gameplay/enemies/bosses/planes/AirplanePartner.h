#pragma once
// The saved member the two plane bosses share: the name of the partner plane's
// object. One record table serves both, so each reads the other's records.
#include <string>

namespace QX {

struct AirplanePartner {
  std::string PartnerName;
};

}  // namespace QX
