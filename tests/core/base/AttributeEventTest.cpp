/*
 * Exercises a keyed integer store that reports each real change through a callback list. The
 * fixture subscribes a recorder before each test, so tests set values and then compare the
 * recorded key, old value and new value.
 */
#include "core/base/AttributeEvent.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace varnos {
namespace {

enum class Prop { Level, Money, Gold };
using Change = std::tuple<Prop, int, int>;

class AttributeEventTest : public ::testing::Test {
 protected:
  AttributeEventTest() {
    store.actionAttributeChange.Add([this](Prop p, std::int32_t o, std::int32_t n) {
      changes.emplace_back(p, o, n);
      // Reading the store inside the callback shows whether the new value is already in place when
      // the report goes out.
      seenAtCall = store.GetAttribute(p);
    });
  }
  AttributeEvent<Prop> store;
  std::vector<Change> changes;
  int seenAtCall = -1;
};

TEST_F(AttributeEventTest, OnlyRealChangesAreReportedAfterTheyAreStored) {
  // An unset attribute reads as 0, so setting 0 is no change and creates no entry.
  store.SetAttribute(Prop::Level, 0);
  EXPECT_TRUE(store.data().empty());
  EXPECT_EQ(store.GetAttribute(Prop::Level), 0);
  store.SetAttribute(Prop::Money, 5);
  store.SetAttribute(Prop::Money, 5);
  EXPECT_EQ(changes, (std::vector<Change>{{Prop::Money, 0, 5}}));
  EXPECT_EQ(seenAtCall, 5);
}

TEST_F(AttributeEventTest, ClearForgetsSilently) {
  store.SetAttribute(Prop::Gold, 7);
  store.Clear();
  EXPECT_EQ(changes.size(), 1u);
  // The old value is 0 again, so the same 7 counts as a change.
  store.SetAttribute(Prop::Gold, 7);
  EXPECT_EQ(changes.back(), (Change{Prop::Gold, 0, 7}));
}

TEST_F(AttributeEventTest, ACallbackMaySetAnotherAttributeAndIsToldAtOnce) {
  store.actionAttributeChange.Add([this](Prop p, std::int32_t, std::int32_t n) {
    if (p == Prop::Level) store.SetAttribute(Prop::Money, n * 10);
  });
  store.SetAttribute(Prop::Level, 2);
  // Level comes first because the recorder was added earlier and runs before the callback that
  // sets Money to 2 * 10.
  EXPECT_EQ(changes, (std::vector<Change>{{Prop::Level, 0, 2}, {Prop::Money, 0, 20}}));
}

}  // namespace
}  // namespace varnos
