#pragma once
// The session's registry from a tag to the objects that carry it.

namespace QX {

class TagSystem {
 public:
  TagSystem() = default;
};

}  // namespace QX
