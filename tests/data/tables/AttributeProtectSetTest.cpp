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
  a.AddAttributeProtectSet(&a);
  EXPECT_EQ(a.GetAttributeValue(5), 54);

  AttributeProtectSet top;
  top.SetAttributeValue(1, std::numeric_limits<std::int32_t>::max());
  AttributeProtectSet one;
  one.SetAttributeValue(1, 1);
  top.AddAttributeProtectSet(&one);  // wraps, as the game's integer arithmetic does
  EXPECT_EQ(top.GetAttributeValue(1), std::numeric_limits<std::int32_t>::min());
}

}  // namespace
}  // namespace varnos
