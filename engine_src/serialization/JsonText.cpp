#include "serialization/JsonText.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace QX {
namespace {

// Fewer elements, or a shorter text, are parsed in one go: threads cost more than they save.
constexpr std::size_t kParallelElements = 256;
constexpr std::size_t kParallelBytes = 256 * 1024;
constexpr unsigned kMostThreads = 8;
// Nesting deeper than this goes the ordinary way, which keeps the reader's own
// depth limit (1000) and its message.
constexpr int kDeepest = 900;

struct Span {
  const char* begin;
  const char* end;
};

// The top-level list whose elements are parsed apart.
struct LongList {
  std::string_view key;
  const char* open = nullptr;   // its '['
  const char* close = nullptr;  // its ']'
  std::vector<Span> elements;
};

// Finds the structure of a top-level object: its keys and the elements of its
// longest list. It checks only what it needs; the library parses every piece
// afterwards and rejects what is broken. Anything unusual makes it give up.
class Scanner {
 public:
  Scanner(const char* begin, const char* end) : p_(begin), end_(end) {}

  bool Scan(LongList& best) {
    SkipSpace();
    if (!Take('{')) return false;
    std::vector<std::string_view> keys;
    SkipSpace();
    if (Take('}')) return false;  // nothing to share out
    for (;;) {
      SkipSpace();
      std::string_view key;
      if (!At('"') || !String(&key) || key.find('\\') != std::string_view::npos) return false;
      keys.push_back(key);
      SkipSpace();
      if (!Take(':')) return false;
      SkipSpace();
      if (At('[')) {
        LongList list;
        list.key = key;
        if (!List(list)) return false;
        if (list.elements.size() > best.elements.size()) best = std::move(list);
      } else if (!Value(1)) {
        return false;
      }
      SkipSpace();
      if (Take(',')) continue;
      if (Take('}')) break;
      return false;
    }
    // The library keeps the last of a key given twice: not worth following.
    return std::count(keys.begin(), keys.end(), best.key) == 1;
  }

 private:
  bool At(char c) const { return p_ < end_ && *p_ == c; }
  bool Take(char c) {
    if (!At(c)) return false;
    ++p_;
    return true;
  }
  void SkipSpace() {
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\r' || *p_ == '\n')) ++p_;
  }

  // At '"': to just after the closing quote; `raw` gets the text between.
  bool String(std::string_view* raw) {
    const char* start = ++p_;
    while (p_ < end_) {
      if (*p_ == '\\') {
        p_ += 2;
        continue;
      }
      if (*p_ == '"') {
        if (raw != nullptr) *raw = std::string_view(start, static_cast<std::size_t>(p_ - start));
        ++p_;
        return true;
      }
      ++p_;
    }
    return false;
  }

  // One value at nesting `depth` (the top-level object's members are at 1).
  bool Value(int depth) {
    if (p_ >= end_) return false;
    if (At('"')) return String(nullptr);
    if (At('{') || At('[')) {
      int level = 0;
      while (p_ < end_) {
        const char c = *p_;
        if (c == '"') {
          if (!String(nullptr)) return false;
          continue;
        }
        if (c == '/') return false;  // a comment: the library keeps those
        if (c == '{' || c == '[') {
          if (depth + ++level > kDeepest) return false;
        } else if (c == '}' || c == ']') {
          if (--level == 0) {
            ++p_;
            return true;
          }
        }
        ++p_;
      }
      return false;
    }
    // A number, true, false or null: up to what may follow it.
    const char* start = p_;
    while (p_ < end_ && ((*p_ >= '0' && *p_ <= '9') || (*p_ >= 'a' && *p_ <= 'z') || (*p_ >= 'A' && *p_ <= 'Z') ||
                         *p_ == '-' || *p_ == '+' || *p_ == '.'))
      ++p_;
    return p_ > start;
  }

  // At '[': the spans of its elements, to just after its ']'.
  bool List(LongList& list) {
    list.open = p_++;
    SkipSpace();
    if (At(']')) {
      list.close = p_++;
      return true;
    }
    for (;;) {
      SkipSpace();
      Span span{p_, nullptr};
      if (!Value(2)) return false;
      span.end = p_;
      list.elements.push_back(span);
      SkipSpace();
      if (Take(',')) continue;
      if (At(']')) {
        list.close = p_++;
        return true;
      }
      return false;
    }
  }

  const char* p_;
  const char* end_;
};

unsigned ThreadsFor(std::size_t elements) {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t useful = std::max<std::size_t>(1, elements / 64);
  return static_cast<unsigned>(std::min<std::size_t>({cores, kMostThreads, useful}));
}

bool ParseWhole(const char* begin, const char* end, Json::Value& out, std::string& errors) {
  const Json::CharReaderBuilder builder;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  return reader->parse(begin, end, &out, &errors);
}

// Elements parsed by one task of the first step.
constexpr std::size_t kPerTask = 8;

}  // namespace

struct JsonTextParse::Shared {
  LongList list;
  std::string key;
  std::vector<Json::Value> elements;
  std::size_t tasks = 0;
  std::atomic<std::size_t> nextTask{0};
  std::atomic<bool> failed{false};
  Json::CharReaderBuilder builder;
  JsonElementWork* work = nullptr;

  // One task: the library parses a few elements, each worked on while it is
  // still in this thread's cache.
  void Parse(std::size_t task) {
    try {
      const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
      std::string errors;
      const std::size_t count = elements.size();
      for (std::size_t i = task * kPerTask; i < std::min(count, (task + 1) * kPerTask) && !failed; ++i) {
        if (!reader->parse(list.elements[i].begin, list.elements[i].end, &elements[i], &errors))
          failed = true;
        else if (work != nullptr)
          work->Element(i, elements[i]);
      }
    } catch (const std::exception&) {
      failed = true;
    }
  }

  // Takes tasks while there are any.
  void Work() {
    for (std::size_t t = nextTask++; t < tasks; t = nextTask++) Parse(t);
  }
};

JsonTextParse::JsonTextParse(const char* begin, const char* end, JsonElementWork* work) : begin_(begin), end_(end) {
  if (static_cast<std::size_t>(end - begin) < kParallelBytes) return;
  auto shared = std::make_unique<Shared>();
  if (!Scanner(begin, end).Scan(shared->list) || shared->list.elements.size() < kParallelElements) return;
  shared_ = std::move(shared);
  Shared& s = *shared_;
  const std::size_t count = s.list.elements.size();
  s.key = std::string(s.list.key);
  s.elements.resize(count);
  s.tasks = (count + kPerTask - 1) / kPerTask;
  // Nothing may follow an element in its span, as nothing but a separator may
  // follow it in the list.
  s.builder["failIfExtra"] = true;
  s.work = work;
  if (work != nullptr) work->Begin(s.list.key, count);
  const unsigned threads = ThreadsFor(count);
  for (unsigned t = 1; t < threads; ++t) {
    try {
      threads_.emplace_back([&s] { s.Work(); });
    } catch (const std::exception&) {
      break;  // no thread to be had: fewer do the work, the caller among them
    }
  }
}

JsonTextParse::~JsonTextParse() { StopSharing(); }

bool JsonTextParse::Wait(std::string& errors) {
  if (shared_ != nullptr) {
    Shared& s = *shared_;
    // The document without the list's elements, parsed the ordinary way.
    std::string rest(begin_, s.list.open + 1);
    rest.append(s.list.close, end_);
    std::string ignored;
    const bool usable = ParseWhole(rest.data(), rest.data() + rest.size(), document_, ignored) &&
                        document_.isObject() && document_[s.key].isArray() && document_[s.key].size() == 0;
    // Every task is done once this thread finds none left and the others have ended.
    s.Work();
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
    if (usable && !s.failed) return true;
    // Not as expected, or broken: the one ordinary parse says what it is.
    shared_.reset();
  }
  document_ = Json::Value();
  return ParseWhole(begin_, end_, document_, errors);
}

void JsonTextParse::StopSharing() {
  if (shared_ != nullptr) {
    // Tasks not yet taken are left undone.
    shared_->failed = true;
    shared_->nextTask = shared_->tasks;
  }
  for (std::thread& thread : threads_) thread.join();
  threads_.clear();
}

const std::string* JsonTextParse::SharedKey() const { return shared_ != nullptr ? &shared_->key : nullptr; }

std::size_t JsonTextParse::SharedCount() const { return shared_ != nullptr ? shared_->elements.size() : 0; }

const Json::Value& JsonTextParse::Element(std::size_t i) const { return shared_->elements[i]; }

Json::Value JsonTextParse::Take() {
  if (shared_ != nullptr) {
    Json::Value& target = document_[shared_->key];
    for (Json::Value& element : shared_->elements) target.append(std::move(element));
    shared_.reset();
  }
  return std::move(document_);
}

bool ParseJsonText(const char* begin, const char* end, Json::Value& out, std::string& errors) {
  JsonTextParse parse(begin, end);
  const bool parsed = parse.Wait(errors);
  // What the reader made of a broken text is kept too, as the library leaves it.
  out = parse.Take();
  return parsed;
}

}  // namespace QX
