/*
 * Turns the leading number of a word into an integer or float, ignoring whatever follows it. The
 * integer readers share one scan, which collects sign and magnitude in 64 bits without judging the
 * range; each reader then applies its own limits. Lenient reading clamps, while strict reading
 * throws invalid_argument when no digit is found and out_of_range when the number does not fit.
 * Floats get their own syntax check before strtof does the conversion.
 */
#include "core/NumberText.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace QX::NumberText {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Once overflow is set, value is meaningless, since later digits may still be added to it; test
// the flag first.
struct Magnitude {
  bool negative = false;
  bool found = false;     // at least one digit
  bool overflow = false;  // beyond 64 bits
  std::uint64_t value = 0;
};

Magnitude ReadMagnitude(const std::string& word) {
  Magnitude m;
  std::size_t i = 0;
  while (i < word.size() && IsSpace(word[i])) ++i;
  if (i < word.size() && (word[i] == '+' || word[i] == '-')) m.negative = word[i++] == '-';
  for (; i < word.size() && IsDigit(word[i]); ++i) {
    m.found = true;
    const std::uint64_t digit = static_cast<std::uint64_t>(word[i] - '0');
    // Testing before multiplying keeps the sum from wrapping. With 1844674407370955161 held, a
    // next digit of 5 just fits 64 bits and a 6 overflows.
    if (m.value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) m.overflow = true;
    else m.value = m.value * 10 + digit;
  }
  return m;
}

[[noreturn]] void Invalid(const char* name) { throw std::invalid_argument(std::string("invalid ") + name + " argument"); }
[[noreturn]] void OutOfRange(const char* name) { throw std::out_of_range(std::string(name) + " argument out of range"); }

// The signed value when it lies within [-limit - 1, limit].
bool Signed(const Magnitude& m, std::uint64_t limit, std::int64_t& out) {
  if (m.overflow) return false;
  if (m.negative) {
    if (m.value > limit + 1) return false;
    // The lowest value is built from limit because, for 64 bits, its magnitude 2^63 has no
    // positive int64_t to negate.
    out = m.value == limit + 1 ? -static_cast<std::int64_t>(limit) - 1 : -static_cast<std::int64_t>(m.value);
    return true;
  }
  if (m.value > limit) return false;
  out = static_cast<std::int64_t>(m.value);
  return true;
}

}  // namespace

std::int32_t LenientInt(const std::string& word) {
  const Magnitude m = ReadMagnitude(word);
  std::int64_t value = 0;
  // A word without digits has magnitude 0, which fits, so it returns 0 here and never reaches the
  // clamp.
  if (Signed(m, std::numeric_limits<std::int32_t>::max(), value)) return static_cast<std::int32_t>(value);
  return m.negative ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
}

std::int32_t StrictInt32(const std::string& word, const char* name) {
  const Magnitude m = ReadMagnitude(word);
  if (!m.found) Invalid(name);
  std::int64_t value = 0;
  if (!Signed(m, std::numeric_limits<std::int32_t>::max(), value)) OutOfRange(name);
  return static_cast<std::int32_t>(value);
}

std::uint32_t StrictUnsigned32(const std::string& word) {
  const Magnitude m = ReadMagnitude(word);
  if (!m.found) Invalid("stoul");
  // The range test applies to the magnitude, before any negation: "-4294967295" gives 1, but
  // "-4294967296" throws.
  if (m.overflow || m.value > std::numeric_limits<std::uint32_t>::max()) OutOfRange("stoul");
  const auto value = static_cast<std::uint32_t>(m.value);
  return m.negative ? static_cast<std::uint32_t>(0u - value) : value;
}

std::int64_t StrictInt64(const std::string& word) {
  const Magnitude m = ReadMagnitude(word);
  if (!m.found) Invalid("stoll");
  std::int64_t value = 0;
  if (!Signed(m, static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()), value)) OutOfRange("stoll");
  return value;
}

float StrictFloat(const std::string& word) {
  std::size_t i = 0;
  while (i < word.size() && IsSpace(word[i])) ++i;
  // Decimal only: no hexadecimal, infinity or NaN spellings.
  std::size_t j = i;
  if (j < word.size() && (word[j] == '+' || word[j] == '-')) ++j;
  const bool digitFirst = j < word.size() && IsDigit(word[j]);
  const bool pointFirst = j + 1 < word.size() && word[j] == '.' && IsDigit(word[j + 1]);
  // Rejects "inf", "nan" and a lone "." before strtof sees them; "-.5" passes.
  if (!digitFirst && !pointFirst) Invalid("stof");
  if (digitFirst && j + 1 < word.size() && word[j] == '0' && (word[j + 1] == 'x' || word[j + 1] == 'X'))
    return 0.0f;  // "0x..." reads its leading zero only
  const std::string text = word.substr(i);
  // strtof leaves errno alone on success, so an old ERANGE would otherwise be taken for a failure
  // here.
  errno = 0;
  char* end = nullptr;
  const float value = std::strtof(text.c_str(), &end);
  if (errno == ERANGE) OutOfRange("stof");
  return value;
}

}  // namespace QX::NumberText
