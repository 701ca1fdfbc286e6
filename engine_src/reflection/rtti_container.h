#pragma once
// The reflection database: types, functions and enumerations by name.

namespace rtti {

class rtti_container {
 public:
  rtti_container();
  ~rtti_container();
  rtti_container(const rtti_container&) = delete;
  rtti_container& operator=(const rtti_container&) = delete;
};

}  // namespace rtti
