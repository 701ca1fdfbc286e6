#pragma once
// Numbers read from words as the original 32-bit library read them, with its
// error texts: "invalid <name> argument" and "<name> argument out of range".
#include <cstdint>
#include <string>

namespace QX::NumberText {

/// Leading white space, a sign and decimal digits; stops at the first other
/// character; no number reads 0; beyond 32 bits the nearest limit. Never fails.
std::int32_t LenientInt(const std::string& word);
/// Signed 32-bit, base 10, after leading white space; trailing text ignored.
/// `name` is the conversion's name in the error texts ("stoi", "stol").
std::int32_t StrictInt32(const std::string& word, const char* name);
/// Unsigned 32-bit ("stoul"): a minus sign negates within 32 bits, so "-1" is 4294967295.
std::uint32_t StrictUnsigned32(const std::string& word);
/// Signed 64-bit ("stoll").
std::int64_t StrictInt64(const std::string& word);
/// 32-bit float ("stof"): a decimal number with optional fraction and exponent.
float StrictFloat(const std::string& word);

}  // namespace QX::NumberText
