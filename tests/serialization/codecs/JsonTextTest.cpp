// Parsing on several threads gives what one parse of the whole text gives:
// the same value, the same message, the same failure.
#include <gtest/gtest.h>
#include <json/json.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "serialization/JsonText.h"

namespace QX {
namespace {

// What a caller can observe of one parse, kept together so that two ways of parsing can be
// compared field by field. If the parse throws, parsed stays false and thrown holds the message.
struct Outcome {
  bool parsed = false;
  std::string errors;
  std::string thrown;
  Json::Value value;
};

template <class Parse>
Outcome Run(Parse&& parse) {
  Outcome outcome;
  try {
    // The parser writes straight into outcome, so whatever it stored before throwing is kept and
    // compared as well.
    outcome.parsed = parse(outcome.value, outcome.errors);
  } catch (const std::exception& e) {
    outcome.thrown = e.what();
  }
  return outcome;
}

// The reference: one jsoncpp reader with default settings goes over the whole text.
Outcome Whole(const std::string& text) {
  return Run([&](Json::Value& value, std::string& errors) {
    const Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    return reader->parse(text.data(), text.data() + text.size(), &value, &errors);
  });
}

Outcome Shared(const std::string& text) {
  return Run([&](Json::Value& value, std::string& errors) {
    return ParseJsonText(text.data(), text.data() + text.size(), value, errors);
  });
}

// A level-like document long enough to be shared out; `element` is the text of
// element 150, `extra` what follows the list inside the top-level object.
std::string Level(const std::string& element, const std::string& extra = "") {
  std::string text = "{\"name\": \"big\",\n \"objects\": [";
  // Each generated element carries 600 characters of padding, so the list alone is more than
  // 239,000 characters long.
  for (int i = 0; i < 400; ++i) {
    if (i > 0) text += ", ";
    if (i == 150) {
      text += element;
      continue;
    }
    // The string value holds escaped quotes, brackets and braces. Code that looks for the ends of
    // elements must skip over strings, or it would cut this element in the wrong place.
    text += "{\"name\": \"thing" + std::to_string(i) + "\", \"id\": {\"x\": " + std::to_string(i) +
            ", \"y\": 7}, \"Sprite\": {\"texture_name\": \"a \\\"quoted\\\" [name] {x}\", \"depth\": -1.5e3, "
            "\"tint\": [0.5, 1, true, null, false], \"pad\": \"" +
            std::string(600, 'p') + "\"}, \"children\": []}";
  }
  // There is a member after the list, so parsing has to carry on correctly once the elements are
  // done.
  return text + "]" + extra + ", \"last\": 1}";
}

TEST(JsonText, SharedParseGivesWhatOneParseGives) {
  const std::string nesting(950, '[');
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"plain", Level("{\"a\": 1}")},
      {"scalar element", Level("12")},
      {"string element", Level("\"x\\u0041\"")},
      {"broken element", Level("{\"a\": }")},
      {"junk after a number", Level("12abc")},
      {"two values in one place", Level("1 2")},
      {"mismatched brackets", Level("{\"a\": [1}]")},
      {"unclosed string", Level("\"abc")},
      {"comment in an element", Level("{\"a\": 1 /* note */}")},
      {"comment after the list", Level("{}", " /* note */")},
      {"list given twice", Level("{}", ", \"objects\": [1]")},
      {"escaped key", Level("{}", ", \"ob\\u006aects\": [2]")},
      {"too deep", Level(nesting + std::string(950, ']'))},
      {"byte-order mark", "\xEF\xBB\xBF" + Level("{}")},
      {"mark inside", Level("\xEF\xBB\xBF" "1")},
      {"nothing after the list", Level("{}").substr(0, Level("{}").size() - 12)},
      {"list at the top", "[" + Level("{}") + "]"},
      {"special number", Level("NaN")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome whole = Whole(c.text);
    const Outcome shared = Shared(c.text);
    EXPECT_EQ(shared.parsed, whole.parsed);
    EXPECT_EQ(shared.errors, whole.errors);
    EXPECT_EQ(shared.thrown, whole.thrown);
    EXPECT_TRUE(shared.value == whole.value);
    EXPECT_EQ(Json::FastWriter().write(shared.value), Json::FastWriter().write(whole.value));
  }
  // The plain case is the one shared out: it must be read whole.
  EXPECT_EQ(Shared(Level("{\"a\": 1}")).value["objects"].size(), 400u);
}

// Counts the elements it is given and leaves each one's index in its place.
class Numbering final : public JsonElementWork {
 public:
  void Begin(std::string_view key, std::size_t count) override {
    began = std::string(key);
    // Begin has to come before Element, which indexes into this vector. A new vector is moved in
    // because atomics cannot be copied or moved one by one, so resizing would not compile. Its
    // counters start at zero.
    seen = std::vector<std::atomic<int>>(count);
  }
  void Element(std::size_t i, Json::Value& element) noexcept override {
    // The counter is atomic because elements may be handled on several threads.
    ++seen[i];
    // Overwriting the parsed element with its index lets the test see that the finished document
    // holds what the work left, in the right place.
    element = Json::Value(static_cast<Json::UInt64>(i));
  }
  std::string began;
  std::vector<std::atomic<int>> seen;
};

TEST(JsonText, EachSharedElementIsWorkedOnceAndKeepsWhatTheWorkLeft) {
  const std::string text = Level("{\"a\": 1}");
  Numbering work;
  JsonTextParse parse(text.data(), text.data() + text.size(), &work);
  std::string errors;
  // Wait comes first: the work's fields and the document are looked at once the parse has
  // finished.
  ASSERT_TRUE(parse.Wait(errors)) << errors;
  EXPECT_EQ(work.began, "objects");
  ASSERT_EQ(work.seen.size(), 400u);
  for (const std::atomic<int>& count : work.seen) EXPECT_EQ(count, 1);
  const Json::Value document = parse.Take();
  ASSERT_EQ(document["objects"].size(), 400u);
  for (Json::ArrayIndex i = 0; i < 400; ++i) EXPECT_EQ(document["objects"][i].asUInt64(), i);
  // The member after the list is still the parsed value, so the work touched the list's elements
  // and not the rest.
  EXPECT_EQ(document["last"].asInt(), 1);

  // Read the ordinary way (a comment here), the document is the library's alone.
  const std::string commented = Level("{}", " /* note */");
  Numbering unused;
  JsonTextParse ordinary(commented.data(), commented.data() + commented.size(), &unused);
  ASSERT_TRUE(ordinary.Wait(errors)) << errors;
  // Had the work been applied here, the elements would be plain numbers and the document would
  // differ from the reference.
  EXPECT_TRUE(ordinary.Take() == Whole(commented).value);
}

}  // namespace
}  // namespace QX
