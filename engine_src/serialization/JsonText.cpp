#include "serialization/JsonText.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <string_view>
#include <thread>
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

// Runs work(i) for every i below `count` on up to `threads` threads, this one among them.
template <class Work>
void OnThreads(std::size_t count, unsigned threads, Work&& work) {
  std::atomic<std::size_t> next{0};
  auto run = [&] {
    for (std::size_t i = next++; i < count; i = next++) work(i);
  };
  std::vector<std::thread> helpers;
  for (unsigned t = 1; t < threads; ++t) {
    try {
      helpers.emplace_back(run);
    } catch (const std::exception&) {
      break;  // no thread to be had: fewer do the work
    }
  }
  run();
  for (std::thread& helper : helpers) helper.join();
}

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

// The fast way; false when it does not apply or anything failed (nothing of
// `out` is then kept).
bool ParseShared(const char* begin, const char* end, Json::Value& out) {
  if (static_cast<std::size_t>(end - begin) < kParallelBytes) return false;
  LongList list;
  if (!Scanner(begin, end).Scan(list) || list.elements.size() < kParallelElements) return false;

  // The document without the list's elements, parsed the ordinary way.
  std::string rest(begin, list.open + 1);
  rest.append(list.close, end);
  Json::Value document;
  std::string ignored;
  if (!ParseWhole(rest.data(), rest.data() + rest.size(), document, ignored)) return false;
  const std::string key(list.key);
  if (!document.isObject() || !document[key].isArray() || document[key].size() != 0) return false;

  // Each element on its own, a few to a task. Nothing may follow an element
  // in its span, as nothing but a separator may follow it in the list.
  constexpr std::size_t kPerTask = 8;
  const std::size_t count = list.elements.size();
  std::vector<Json::Value> elements(count);
  std::atomic<bool> failed{false};
  Json::CharReaderBuilder builder;
  builder["failIfExtra"] = true;
  const std::size_t tasks = (count + kPerTask - 1) / kPerTask;
  OnThreads(tasks, ThreadsFor(count), [&](std::size_t task) {
    try {
      const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
      std::string errors;
      for (std::size_t i = task * kPerTask; i < std::min(count, (task + 1) * kPerTask) && !failed; ++i)
        if (!reader->parse(list.elements[i].begin, list.elements[i].end, &elements[i], &errors)) failed = true;
    } catch (const std::exception&) {
      failed = true;
    }
  });
  if (failed) return false;
  Json::Value& target = document[key];
  for (Json::Value& element : elements) target.append(std::move(element));
  out.swap(document);
  return true;
}

}  // namespace

bool ParseJsonText(const char* begin, const char* end, Json::Value& out, std::string& errors) {
  if (ParseShared(begin, end, out)) return true;
  return ParseWhole(begin, end, out, errors);
}

}  // namespace QX
