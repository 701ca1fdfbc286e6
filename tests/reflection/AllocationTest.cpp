// What an invoker allocates on the calling thread: a result box is one block,
// a call without a result and with short fixed texts none. Its own program,
// since it replaces the global allocation functions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "LookEffectsTestSupport.h"
#include "gameplay/level/effects/Feedback.h"
#include "gameplay/level/breaking/FragmentData.h"
#include "reflection/MethodDecl.h"
#include "reflection/TypeDecl.h"
#include "reflection/Variant.h"

namespace {
// Blocks taken by this thread while counting is on.
thread_local long tBlocks = 0;
thread_local bool tCounting = false;

// Out of line, so the compiler does not pair the malloc and free it would see
// inside the operators of unrelated code.
[[gnu::noinline]] void* Take(std::size_t size) {
  if (tCounting) ++tBlocks;
  if (void* p = std::malloc(size != 0 ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void Give(void* p) noexcept { std::free(p); }
}  // namespace

// Every unaligned form, so no block passes between these and the runtime's own.
void* operator new(std::size_t size) { return Take(size); }
void* operator new[](std::size_t size) { return Take(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Take(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Give(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Give(p); }
void operator delete(void* p) noexcept { Give(p); }
void operator delete[](void* p) noexcept { Give(p); }
void operator delete(void* p, std::size_t) noexcept { Give(p); }
void operator delete[](void* p, std::size_t) noexcept { Give(p); }

namespace QX::Testing {
namespace {

using rtti::MethodOverload;
using rtti::variant;

MethodOverload* Find(const char* type, const std::string& tail) {
  const std::string signature = std::string(type) + "::" + tail;
  if (rtti::TypeDecl* decl = ::GetTypeByName(type))
    for (rtti::MethodDecl* method : decl->methods)
      for (MethodOverload* overload : method->overloads)
        if (overload->signature == signature) return overload;
  ADD_FAILURE() << signature;
  return nullptr;
}

// The blocks `call` takes on this thread.
template <class Call>
long BlocksOf(Call&& call) {
  tBlocks = 0;
  tCounting = true;
  call();
  tCounting = false;
  return tBlocks;
}

using InvokerAllocations = LookFixture;

TEST_F(InvokerAllocations, ADividedFragmentIsOneBlock) {
  FragmentData fragment;
  fragment.position = {4.0f, 6.0f};
  MethodOverload* divide = Find("QX::FragmentData", "operator/ (int)");
  ASSERT_NE(divide, nullptr);
  std::vector<variant> two{variant(2)};
  variant result;
  EXPECT_EQ(BlocksOf([&] { divide->invoker(&fragment, &two, &result); }), 1);
  EXPECT_EQ(rtti::variant_cast<FragmentData>(result).position, glm::vec2(2.0f, 3.0f));
}

TEST_F(InvokerAllocations, AShortShakeTakesNoBlock) {
  MakeObject("Player", {-50.0f, 0.0f});
  Feedback* feedback = SpriteWith<Feedback>("Shaken", {1, 1, 1, 1});
  MethodOverload* shake = Find("QX::Feedback", "Shake (float,float,float)");
  ASSERT_NE(shake, nullptr);
  std::vector<variant> three{variant(10.0f), variant(0.5f), variant(1.0f)};
  EXPECT_EQ(BlocksOf([&] { shake->invoker(feedback, &three, nullptr); }), 0);
  Frames(1);
  EXPECT_NE(SpriteOf(feedback)->translation_offset, glm::vec2(0.0f)) << "the shake started";
}

}  // namespace
}  // namespace QX::Testing
