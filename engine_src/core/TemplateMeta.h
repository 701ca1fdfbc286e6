#pragma once
// Helpers for template code. `sink` is an empty type the reflection
// registration lists.

namespace QX::TemplateMeta {

struct sink {};

}  // namespace QX::TemplateMeta
