/*
 * Checks how the variant box stores, casts and copies values. CastMessage turns a failed cast to
 * int into its text, which several tests compare to learn whether the cast failed and which types
 * it named. The rest look at the held box itself: its type, its extra word and the reference count
 * of a handle stored in it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Handle.h"
#include "reflection/Variant.h"

namespace rtti {
namespace {

// Both outcomes come back as a string, so one comparison tells a successful cast from a failed
// one.
std::string CastMessage(const variant& holder) {
  try {
    variant_cast<int>(holder);
  } catch (const InvalidVariantCastException& e) {
    return e.what();
  }
  return "no exception";
}

TEST(Variant, AFloatBoxCastsToFloatAndNamesIntThenFloatWhenCastToInt) {
  variant box(2.5f);
  EXPECT_EQ(variant_cast<float>(box), 2.5f);
  // The requested type stands first in the text and the held type second: int was asked for, float
  // is in the box.
  EXPECT_EQ(CastMessage(box), "Error: Invalid variant cast: type casting from is \"int and to is \" float\"\n");
  EXPECT_EQ(variant_cast<float>(box), 2.5f) << "a failed cast leaves the box";
}

TEST(Variant, AnEmptyHolderNamesVoid) {
  EXPECT_EQ(CastMessage(variant()), "Error: Invalid variant cast: type casting from is \"int and to is \" void\"\n");
}

TEST(Variant, ExactTypesOnly) {
  struct Case {
    variant box;
    bool castsToInt;
  };
  const Case cases[] = {
      {variant(3), true}, {variant(3u), false}, {variant(3.0), false}, {variant(true), false}, {variant('c'), false}};
  // The unsigned 3 and the 3.0 have the right value but another type, so no numeric conversion
  // takes place.
  for (const Case& c : cases) EXPECT_EQ(CastMessage(c.box) == "no exception", c.castsToInt) << CastMessage(c.box);
}

TEST(Variant, StoringATextReplacesTheBoxAndHoldsOneExtraWordOfZero) {
  variant holder(7);
  holder = std::string("seven");
  EXPECT_EQ(variant_cast<std::string>(holder), "seven");
  EXPECT_EQ(holder.Get()->GetExtraWord(), 0u);
  EXPECT_EQ(holder.Get()->GetType(), typeid(std::string));
  // Compares just the start of the type name, because the full spelling of std::string differs
  // between standard libraries.
  EXPECT_NE(CastMessage(holder).find("int and to is \" std::"), std::string::npos) << CastMessage(holder);
}

TEST(Variant, CloningAHandleBoxCountsItsCellOnceMore) {
  int thing = 0;
  auto handle = QX::HandleSys<int>::GenerateHandle(&thing);
  variant box(handle);
  // One count for the local handle, one for the copy in the box.
  EXPECT_EQ(handle.RefCount(), 2);
  {
    variant clone = box;
    EXPECT_EQ(handle.RefCount(), 3);
    EXPECT_EQ(variant_cast<QX::HandleSys<int>::Handle>(clone).Get(), &thing);
  }
  EXPECT_EQ(handle.RefCount(), 2);
}

}  // namespace
}  // namespace rtti
