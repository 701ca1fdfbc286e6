#pragma once
// Member names held once for the whole process instead of a copy in every
// value. The JSON library copies each member name of each object it reads; a
// level repeats a few dozen names thousands of times, and reading its records
// compares them again and again, each copy elsewhere in memory. A value whose
// names are kept holds them by address, as the library holds static strings:
// it compares, copies, writes and frees as before.
#include <json/json.h>

namespace QX {

/// Rebuilds `value` with its member names kept (the same value, by ==, and
/// the same text written). Names past a bound (their count, their length, a
/// zero byte in them) stay copies. `value` is emptied into the result.
Json::Value WithKeptKeys(Json::Value&& value);

}  // namespace QX
