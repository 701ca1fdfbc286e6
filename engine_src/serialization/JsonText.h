#pragma once
// Parsing large JSON documents with the JSON library, on several threads
// where the document allows it.
//
// A level is one top-level object holding a long list of object records. The
// library parses about 30 MB a second on one thread, so the list's elements
// are found by a light scan and each is parsed by the library on its own, on
// several threads. The value and the message are those of one parse of the
// whole text: anything the scan does not expect (comments, escaped keys, a
// key twice, deep nesting, a fault anywhere) is parsed the one ordinary way.
#include <json/json.h>

#include <string>

namespace QX {

/// Parses [begin, end) as the library's default reader does. False with the
/// reader's message in `errors` on broken JSON.
bool ParseJsonText(const char* begin, const char* end, Json::Value& out, std::string& errors);

}  // namespace QX
