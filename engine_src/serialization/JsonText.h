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
// A caller may have each element worked on where it was parsed, while it is
// still in that thread's cache (JsonElementWork).
#include <json/json.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace QX {

/// What is done with each element of the list a parse shares out, on the
/// thread that parsed it. Nothing is done when the text is parsed the one
/// ordinary way; what was done is of no use when the parse fails.
class JsonElementWork {
 public:
  virtual ~JsonElementWork() = default;
  /// Before any element, on the thread that makes the parse: the list's key
  /// and length.
  virtual void Begin(std::string_view key, std::size_t count) = 0;
  /// Element i as parsed, on any of the parse's threads; once for each i, and
  /// only while Wait has not returned. What it leaves in `element` is what the
  /// document holds there. Must not throw.
  virtual void Element(std::size_t i, Json::Value& element) noexcept = 0;
};

/// Parses [begin, end) as the library's default reader does. False with the
/// reader's message in `errors` on broken JSON.
bool ParseJsonText(const char* begin, const char* end, Json::Value& out, std::string& errors);

/// ParseJsonText in two steps: the parse starts on other threads when made,
/// so the caller may do other work meanwhile; Wait gives the outcome. The text
/// must outlive the parse.
class JsonTextParse {
 public:
  /// `work`, if any, must outlive the parse.
  JsonTextParse(const char* begin, const char* end, JsonElementWork* work = nullptr);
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
