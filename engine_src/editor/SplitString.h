#pragma once
// Splitting a command's argument into words.
#include <string>
#include <vector>

namespace QX {

/// Appends to `out` each maximal run of `text` holding none of the bytes of
/// `separators`: no empty words; with no separators a non-empty text whole.
void SplitString(const std::string& text, std::vector<std::string>& out, std::string separators);

}  // namespace QX
