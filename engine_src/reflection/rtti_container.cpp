#include "reflection/rtti_container.h"

namespace rtti {

rtti_container::rtti_container() = default;

rtti_container::~rtti_container() = default;

}  // namespace rtti
