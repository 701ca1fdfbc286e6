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
// Each parsed element then has its member names kept (JsonKeptKeys.h).
#include <json/json.h>

#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace QX {

/// Parses [begin, end) as the library's default reader does. False with the
/// reader's message in `errors` on broken JSON.
bool ParseJsonText(const char* begin, const char* end, Json::Value& out, std::string& errors);

/// ParseJsonText in two steps: the parse starts on other threads when made,
/// so the caller may do other work meanwhile; Wait gives the outcome. The text
/// must outlive the parse.
class JsonTextParse {
 public:
  JsonTextParse(const char* begin, const char* end);
  ~JsonTextParse();
  JsonTextParse(const JsonTextParse&) = delete;
  JsonTextParse& operator=(const JsonTextParse&) = delete;

  /// Waits for the parse: true when the text is JSON; else false, with the
  /// reader's message in `errors`, as ParseJsonText.
  bool Wait(std::string& errors);
  /// After Wait: the document. The list under SharedKey(), if any, is empty in
  /// it; its elements are Element(0) to Element(SharedCount() - 1).
  const Json::Value& Document() const { return document_; }
  /// The key of the list whose elements are apart; null when none is.
  const std::string* SharedKey() const;
  std::size_t SharedCount() const;
  const Json::Value& Element(std::size_t i) const;
  /// After Wait: the whole document, the list's elements back in it, as
  /// ParseJsonText gives it.
  Json::Value Take();

 private:
  struct Shared;
  void StopSharing();

  const char* begin_;
  const char* end_;
  Json::Value document_;
  std::unique_ptr<Shared> shared_;
  std::vector<std::thread> threads_;
};

}  // namespace QX
