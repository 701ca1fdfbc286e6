/*
 * Exercises reflected calls in the two forms a bound method offers: an invoker that unpacks a
 * vector of variant boxes, and a raw typed pointer that takes plain arguments. The checks centre
 * on side effects: which boxes are emptied, whether the result slot changes, and whether the
 * target runs at all when a cast fails. Overloads come either from the registered database by name
 * or straight from reg::Bind on a local class, so the binding rules are also tested without any
 * registration. Free functions follow the same box protocol, minus the object pointer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ReflectionTestSupport.h"
#include "reflection/Binding.h"
#include "reflection/MethodDecl.h"
#include "serialization/Material.h"

namespace rtti::testing {
namespace {

using Invokers = RegisteredDatabase;

// Both at() calls throw on a missing method name or overload index, so a lookup error ends the
// test there instead of calling a wrong overload.
MethodOverload* MaterialOverload(const char* method, std::size_t index = 0) {
  return GetTypeByName("QX::Material")->methodsByName.at(method)->overloads.at(index);
}

// Only cast failures become text. Any other exception, such as std::length_error, passes through
// and fails the test, while a call that succeeds yields a text that none of the expected messages
// match.
std::string FailedCast(const std::function<void()>& call) {
  try {
    call();
  } catch (const InvalidVariantCastException& e) {
    return e.what();
  }
  return "no exception";
}

TEST_F(Invokers, AGetterBoxesItsTextAndLeavesOneBox) {
  QX::Material m("probe.mat", false, false);
  m.diff_path = "probe.png";
  std::vector<variant> none;
  // The slot starts with an int, so the first call must replace a box of another type and the
  // second one a box that already holds a string.
  variant result(7);
  MaterialOverload("dif_tex_get")->invoker(&m, &none, &result);
  EXPECT_EQ(variant_cast<std::string>(result), "probe.png");
  MaterialOverload("dif_tex_get")->invoker(&m, &none, &result);
  EXPECT_EQ(variant_cast<std::string>(result), "probe.png");
}

TEST_F(Invokers, ASetterMovesItsTextOutAndLeavesTheResultSlot) {
  QX::Material m("probe.mat", false, false);
  std::vector<variant> arguments{variant(std::string("other.png"))};
  // The 7 is a marker: a void method must not touch the slot, so it has to read back unchanged.
  variant result(7);
  MaterialOverload("diff_tex_set")->invoker(&m, &arguments, &result);
  EXPECT_EQ(m.diff_path, "other.png");
  EXPECT_EQ(variant_cast<std::string>(arguments[0]), "") << "a method's string is moved out of its box";
  EXPECT_EQ(variant_cast<int>(result), 7);
}

TEST_F(Invokers, AWrongBoxOrAShortListThrowsBeforeAnythingIsCalled) {
  QX::Material m("probe.mat", false, false);
  m.diff_path = "kept.png";
  variant result(7);
  std::vector<variant> wrong{variant(3)};
  // The "from" part of the message names the type the parameter asked for, not the type in the
  // box. Only the std:: prefix is compared, because the full spelling of std::string differs
  // between standard libraries.
  EXPECT_NE(FailedCast([&] { MaterialOverload("diff_tex_set")->invoker(&m, &wrong, &result); })
                .find("type casting from is \"std::"),
            std::string::npos);
  std::vector<variant> empty;
  // A null list counts as an empty one: both are too short for a method with one parameter.
  EXPECT_THROW(MaterialOverload("diff_tex_set")->invoker(&m, &empty, &result), std::length_error);
  EXPECT_THROW(MaterialOverload("diff_tex_set")->invoker(&m, nullptr, &result), std::length_error);
  EXPECT_EQ(m.diff_path, "kept.png");
  EXPECT_EQ(variant_cast<int>(result), 7);
}

TEST_F(Invokers, DirectCallsAreTypedAndPassTheirResultThroughThePointer) {
  QX::Material m("probe.mat", false, false);
  m.diff_path = "probe.png";
  // The direct form takes the object, a pointer for the result, then the parameters by value.
  // Nothing checks this cast, so the written signature must match the bound method exactly.
  auto get = reinterpret_cast<void (*)(void*, std::string*)>(
      MethodOverload_getUnsafeExecutionPointer(MaterialOverload("dif_tex_get")));
  // The result pointer keeps its place even for a void method, which is why the call passes
  // nullptr there.
  auto set = reinterpret_cast<void (*)(void*, void*, std::string)>(
      MethodOverload_getUnsafeExecutionPointer(MaterialOverload("diff_tex_set")));
  std::string text = "before";
  get(&m, &text);
  EXPECT_EQ(text, "probe.png");
  set(&m, nullptr, "direct.png");
  EXPECT_EQ(m.diff_path, "direct.png");
}

// A class of the test's own, to exercise the builder on several parameters.
struct Probe {
  // Each method appends here, so an empty list proves that no body ran.
  std::vector<std::string> calls;
  float Scaled(int count, float factor) {
    calls.push_back(std::to_string(count) + "x" + std::to_string(factor));
    return static_cast<float>(count) * factor;
  }
  // The list and the text are taken by value, which lets the invoker move them out of their boxes.
  void Take(float, std::vector<int> list, std::string text) { calls.push_back(text + std::to_string(list.size())); }
};

TEST(Binding, TheLastParameterIsCastFirstAndAFailedCastLeavesTheSlot) {
  const reg::MethodCalls take = reg::Bind<&Probe::Take>();
  Probe probe;
  variant result(std::string("kept"));
  // The first box is wrong; the string and the vector are moved out before its cast fails.
  std::vector<variant> arguments{variant(1), variant(std::vector<int>{1, 2}), variant(std::string("text"))};
  const std::string message = FailedCast([&] { take.invoker(&probe, &arguments, &result); });
  // Box 0 holds the int 1 where a float is wanted, hence "from" float and "to" int.
  EXPECT_EQ(message, "Error: Invalid variant cast: type casting from is \"float and to is \" int\"\n");
  EXPECT_EQ(variant_cast<std::string>(arguments[2]), "");
  EXPECT_TRUE(variant_cast<std::vector<int>>(arguments[1]).empty());
  EXPECT_TRUE(probe.calls.empty());
  EXPECT_EQ(variant_cast<std::string>(result), "kept");

  // The last box wrong: that cast fails first, naming the last parameter's type.
  std::vector<variant> lastWrong{variant(1.0f), variant(std::vector<int>{}), variant(5)};
  EXPECT_NE(FailedCast([&] { take.invoker(&probe, &lastWrong, &result); }).find("from is \"std::"),
            std::string::npos);

  // Type names stay in declaration order although the casts run from last to first.
  ASSERT_EQ(take.typeidNames.size(), 3u);
  EXPECT_STREQ(take.typeidNames[0], typeid(float).name());
}

TEST(Binding, FixedTrailingValuesAndExtraArguments) {
  Probe probe;
  const reg::MethodCalls full = reg::Bind<&Probe::Scaled>();
  // The template argument fixes the trailing factor at 0.5, leaving count as the sole parameter a
  // caller supplies.
  const reg::MethodCalls shortened = reg::Bind<&Probe::Scaled, 0.5f>();
  EXPECT_EQ(full.typeidNames.size(), 2u);
  EXPECT_EQ(shortened.typeidNames.size(), 1u);

  variant result;
  // The full form reads two boxes, 4 * 2.0 = 8; the shortened one reads only the first, 4 * 0.5 =
  // 2.
  std::vector<variant> arguments{variant(4), variant(2.0f), variant(std::string("ignored"))};
  full.invoker(&probe, &arguments, &result);
  EXPECT_EQ(variant_cast<float>(result), 8.0f);
  shortened.invoker(&probe, &arguments, &result);
  EXPECT_EQ(variant_cast<float>(result), 2.0f);
  EXPECT_EQ(variant_cast<std::string>(arguments[2]), "ignored") << "extra elements stay as they were";

  float direct = 0.0f;
  // The fixed factor is absent from the direct signature too: 6 * 0.5 = 3.
  reinterpret_cast<void (*)(void*, float*, int)>(shortened.direct)(&probe, &direct, 6);
  EXPECT_EQ(direct, 3.0f);
}

TEST_F(Invokers, HandleFactories) {
  FunctionOverload* makeNull =
      FunctionDecl_GetFirstOverload(GetFunctionByName("QX::HandleSys<rtti::TypeDecl>::GenerateNullHandle"));
  FunctionOverload* make =
      FunctionDecl_GetFirstOverload(GetFunctionByName("QX::HandleSys<rtti::TypeDecl>::GenerateHandle"));
  using Handle = QX::HandleSys<TypeDecl>::Handle;
  // Null handles share one counted cell, and the temporary used for asking counts itself, hence
  // the minus one.
  const int nullCount = Handle().RefCount() - 1;
  {
    // The inner scope destroys both boxes, which must bring the shared count back to where it
    // began.
    std::vector<variant> none;
    variant first, second;
    makeNull->invoker(&none, &first);
    makeNull->invoker(&none, &second);
    EXPECT_EQ(Handle().RefCount() - 1, nullCount + 2);
    EXPECT_FALSE(variant_cast<Handle>(first));
  }
  EXPECT_EQ(Handle().RefCount() - 1, nullCount);

  TypeDecl* material = GetTypeByName("QX::Material");
  std::vector<variant> arguments{variant(material)};
  variant result;
  make->invoker(&arguments, &result);
  EXPECT_EQ(variant_cast<Handle>(result).Get(), material);
  EXPECT_EQ(variant_cast<Handle>(result).RefCount(), 1) << "a cell of its own";
  EXPECT_FALSE(variant_cast<Handle>(result) == material->GetHandle());

  // The static_cast gives the box the type TypeDecl*; a bare nullptr would have a type of its own
  // and not match the parameter.
  std::vector<variant> nullPointer{variant(static_cast<TypeDecl*>(nullptr))};
  make->invoker(&nullPointer, &result);
  EXPECT_FALSE(variant_cast<Handle>(result));

  std::vector<variant> wrong{variant(3)};
  EXPECT_NE(FailedCast([&] { make->invoker(&wrong, &result); }), "no exception");
  std::vector<variant> none;
  EXPECT_THROW(make->invoker(&none, &result), std::length_error);
}

}  // namespace
}  // namespace rtti::testing
