/*
 * Exercises AttributeProtectSet, an ordered map from attribute number to 32-bit value, through
 * single-value calls, whole-set arithmetic and copies. An absent attribute reads as 0, yet a
 * stored 0 is an entry of its own, so several checks compare values() or Count() as well as the
 * value read.
 */
#include "data/tables/AttributeProtectSet.h"

#include <gtest/gtest.h>

#include <limits>

namespace varnos {
namespace {

TEST(AttributeProtectSetTest, SetReportsWhetherTheValueChanged) {
  AttributeProtectSet set;
  EXPECT_EQ(set.GetAttributeValue(PropertyType::MaxHp), 0);
  EXPECT_FALSE(set.SetAttributeValue(1, 0));  // an absent attribute counts as 0
  EXPECT_TRUE(set.SetAttributeValue(1, 500));
  EXPECT_FALSE(set.SetAttributeValue(1, 500));
  EXPECT_EQ(set.GetAttributeValue(PropertyType::MaxHp), 500);
  set.Clear();
  EXPECT_EQ(set.GetAttributeValue(1), 0);
  EXPECT_TRUE(set.values().empty());
}

TEST(AttributeProtectSetTest, AddingASetSumsAndInsertsAndCopiesStayIndependent) {
  AttributeProtectSet a;
  a.SetAttributeValue(1, 100);
  a.SetAttributeValue(5, 20);
  AttributeProtectSet b;
  b.SetAttributeValue(5, 7);
  b.SetAttributeValue(29, -3);
  AttributeProtectSet copy = a;
  a.AddAttributeProtectSet(&b);
  a.AddAttributeProtectSet(nullptr);
  EXPECT_EQ(a.values(), (OrderedMap<std::int32_t, std::int32_t>{{1, 100}, {5, 27}, {29, -3}}));
  EXPECT_EQ(copy.GetAttributeValue(5), 20);
  // Adding a set to itself doubles its entries, here 27 + 27, so the sum has to work while the
  // source is also the target.
  a.AddAttributeProtectSet(&a);
  EXPECT_EQ(a.GetAttributeValue(5), 54);

  AttributeProtectSet top;
  top.SetAttributeValue(1, std::numeric_limits<std::int32_t>::max());
  AttributeProtectSet one;
  one.SetAttributeValue(1, 1);
  top.AddAttributeProtectSet(&one);  // wraps, as the game's integer arithmetic does
  EXPECT_EQ(top.GetAttributeValue(1), std::numeric_limits<std::int32_t>::min());
}

TEST(AttributeProtectSetTest, SingleAndWholeSetArithmeticKeepsZeroEntriesAndTruncates) {
  AttributeProtectSet set;
  set.AddAttributeValue(5, 0);
  EXPECT_EQ(set.Count(), 0);
  set.SubAttributeValue(5, 3);
  EXPECT_EQ(set.GetAttributeValue(5), -3);
  set.AddAttributeValue(5, 3);
  EXPECT_EQ(set.GetAttributeValue(5), 0);
  EXPECT_EQ(set.Count(), 1);  // a zero entry stays

  AttributeProtectSet values;
  values.SetAttributeValue(1, -7);
  values.SetAttributeValue(2, 7);
  // Setting 0 on an absent attribute still stores an entry, as the expected {3, 0} below shows,
  // although such a call reports no change.
  values.SetAttributeValue(3, 0);
  values.Divide(2);
  // Division drops the fraction: -7 / 2 is -3, where rounding down would give -4.
  EXPECT_EQ(values.values(), (OrderedMap<std::int32_t, std::int32_t>{{1, -3}, {2, 3}, {3, 0}}));
  const AttributeProtectSet tripled = values * 3;
  EXPECT_EQ(tripled.GetAttributeValue(1), -9);
  EXPECT_EQ(tripled.GetAttributeValue(3), 0);
  EXPECT_EQ(values.GetAttributeValue(1), -3);  // the operand is unchanged
  values.Divide(0);                            // no divisor: nothing changes
  EXPECT_EQ(values.GetAttributeValue(2), 3);

  AttributeProtectSet copy(&values);
  copy.SubAttributeProtectSet(&tripled);
  // Each entry is the value less its triple: -3 - (-9) = 6 and 3 - 9 = -6.
  EXPECT_EQ(copy.values(), (OrderedMap<std::int32_t, std::int32_t>{{1, 6}, {2, -6}, {3, 0}}));
  // A null source empties the set here, whereas adding a null set changes nothing.
  copy.SetAttributeProtectSet(nullptr);
  EXPECT_EQ(copy.Count(), 0);
  copy.SetAttributeProtectSet(&values);
  EXPECT_EQ(copy, values);
  EXPECT_EQ(AttributeProtectSet(nullptr).Count(), 0);
}

}  // namespace
}  // namespace varnos
