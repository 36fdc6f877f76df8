/*
 * Checks the event bus, which runs the handlers registered under a GeneratorType key when that key
 * is fired. FireEvent packs the sender's values into an EventArgs record, passes it to the
 * handlers in registration order, and returns whether the key had handlers registered. Owners
 * subscribe either on the bus itself or through their EventListener, which remembers what it added
 * and can drop it again. The handlers append to one shared log, so most tests compare that log
 * with the expected calls and their order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/EventArgs.h"
#include "core/events/EventGenerator.h"
#include "core/events/EventListener.h"
#include "core/events/SGFireEventSet.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {
namespace {

// An owner of handlers, as windows are.
class Owner : public engine::Weakable {
 public:
  // Keeps a reference to the log, not a copy, so the log has to outlive the owner.
  explicit Owner(std::vector<std::string>& log, std::string name) : log_(log), name_(name) {}
  // Turns the record into a short text. A null pointer means the event was fired without values.
  // The casts need the exact template arguments, so a record holding a float does not match
  // EventArgs1<int> and is logged as other.
  void OnEvent(const EventArgs* args) {
    std::string what = name_;
    if (!args) {
      what += ":none";
    } else if (auto* one = dynamic_cast<const EventArgs1<int>*>(args)) {
      what += ":" + std::to_string(one->param1);
    } else if (auto* two = dynamic_cast<const EventArgs2<std::string, bool>*>(args)) {
      what += ":" + two->param1 + (two->param2 ? "+" : "-");
    } else if (auto* ready = dynamic_cast<const EventArgs1<EventArgsPtr>*>(args)) {
      what += ready->param1 ? ":ready" : ":ready-nothing";
    } else if (dynamic_cast<const EventArgs4<int, int, double, std::string>*>(args)) {
      what += ":four";
    } else {
      what += ":other";
    }
    log_.push_back(what);
  }
  void OnOther(const EventArgs*) { log_.push_back(name_ + ":other-handler"); }
  // Builds a new callback on each call. Unregistering with it still works because callbacks
  // compare by owner and method, not by object identity.
  EventCallback handler() { return EventCallback(this, &Owner::OnEvent); }

  EventListener listener;

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

class EventBusTest : public ::testing::Test {
 protected:
  // The bus is the world's own.
  engine::testing::World world;
  // Members are initialized in declaration order, so the world exists by the time its bus is
  // fetched. Moving this line above world would break that.
  SGFireEventSet& bus = EventGenerator::BindGenerator();
  std::vector<std::string> log;
};

TEST_F(EventBusTest, RaisingAKeyNobodyListensToCallsNothingAndSaysSo) {
  EXPECT_FALSE(EventGenerator::FireEvent(GeneratorType::Attack));
  EXPECT_FALSE(EventGenerator::FireEvent(GeneratorType::SummonMob, 3));
  Owner a(log, "a");
  bus.RegisterEvent(GeneratorType::SummonMob, a.handler());
  EXPECT_TRUE(EventGenerator::FireEvent(GeneratorType::SummonMob, 3));
  // Handlers belong to one key: subscribing to SummonMob leaves Attack without any, so this still
  // reports false.
  EXPECT_FALSE(EventGenerator::FireEvent(GeneratorType::Attack));
  EXPECT_EQ(log, (std::vector<std::string>{"a:3"}));
}

TEST_F(EventBusTest, RecordsCarryTheSendersValuesInOrder) {
  Owner a(log, "a");
  bus.RegisterEvent(GeneratorType::Reconnect, a.handler());
  EventGenerator::FireEvent(GeneratorType::Reconnect);
  EventGenerator::FireEvent(GeneratorType::Reconnect, "text", true);  // text travels as string
  EventGenerator::FireEvent(GeneratorType::Reconnect, 1, 2, 3.0, std::string("x"));
  EventGenerator::FireEvent(GeneratorType::Reconnect, 1.5f);
  // A record passed as a value is wrapped in another record instead of being delivered as the
  // record itself, so the handler sees EventArgs1<EventArgsPtr> and not EventArgs1<int>.
  EventGenerator::FireEvent(GeneratorType::Reconnect, std::make_shared<EventArgs1<int>>(9));
  // A null pointer still counts as one value. The handler gets a record with an empty param1,
  // unlike a call with no values, where it gets no record at all.
  EventGenerator::FireEvent(GeneratorType::Reconnect, nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"a:none", "a:text+", "a:four", "a:other", "a:ready",
                                           "a:ready-nothing"}));
}

TEST_F(EventBusTest, ADuplicateRunsTwiceAndNeedsTwoRemovals) {
  Owner a(log, "a");
  bus.RegisterEvent(GeneratorType::TalkNpc, a.handler());
  bus.RegisterEvent(GeneratorType::TalkNpc, a.handler());
  EventGenerator::FireEvent(GeneratorType::TalkNpc, 1);
  EXPECT_EQ(log.size(), 2u);
  // One call removes one entry, so the key still has a handler until the second removal.
  EXPECT_TRUE(bus.UnRegisterEvent(GeneratorType::TalkNpc, a.handler()));
  EXPECT_TRUE(EventGenerator::HasRegisterEvent(GeneratorType::TalkNpc));
  EXPECT_TRUE(bus.UnRegisterEvent(GeneratorType::TalkNpc, a.handler()));
  EXPECT_FALSE(EventGenerator::HasRegisterEvent(GeneratorType::TalkNpc));
}

TEST_F(EventBusTest, UnregisteringReportsAMissingKeyOnly) {
  Owner a(log, "a");
  Owner b(log, "b");
  EXPECT_FALSE(bus.UnRegisterEvent(GeneratorType::GameInfo, a.handler()));
  bus.RegisterEvent(GeneratorType::GameInfo, a.handler());
  // The result tells whether the key has handlers, not whether something was removed. Neither b's
  // handler nor a's other method equals the registered entry, so both calls return true and the
  // count stays at 1.
  EXPECT_TRUE(bus.UnRegisterEvent(GeneratorType::GameInfo, b.handler()));
  EXPECT_TRUE(bus.UnRegisterEvent(GeneratorType::GameInfo, EventCallback(&a, &Owner::OnOther)));
  EXPECT_EQ(bus.HandlerCount(GeneratorType::GameInfo), 1u);
  // Removes the last equal entry.
  bus.RegisterEvent(GeneratorType::GameInfo, b.handler());
  bus.RegisterEvent(GeneratorType::GameInfo, a.handler());
  // The entries are a, b, a. Removing the last a leaves a, b; removing the first would leave b, a
  // and change the log below.
  bus.UnRegisterEvent(GeneratorType::GameInfo, a.handler());
  EventGenerator::FireEvent(GeneratorType::GameInfo);
  EXPECT_EQ(log, (std::vector<std::string>{"a:none", "b:none"}));
}

TEST_F(EventBusTest, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
  Owner late(log, "late");
  Owner added(log, "added");
  // The first handler edits the list while it is being run. The raise works on the handlers
  // present when it began: late is still called although it was just removed, and added is not
  // called yet.
  bus.RegisterEvent(GeneratorType::Sleep, EventCallback::Bind(1, [&](const EventArgs*) {
                      log.push_back("first");
                      bus.UnRegisterEvent(GeneratorType::Sleep, late.handler());
                      bus.RegisterEvent(GeneratorType::Sleep, added.handler());
                    }));
  bus.RegisterEvent(GeneratorType::Sleep, late.handler());
  EventGenerator::FireEvent(GeneratorType::Sleep);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "late:none"}));
}

TEST_F(EventBusTest, AFailingHandlerEndsTheRaiseAndReachesTheSender) {
  Owner after(log, "after");
  bus.RegisterEvent(GeneratorType::Attack, EventCallback::Bind(2, [](const EventArgs*) {
                      throw std::runtime_error("x");
                    }));
  bus.RegisterEvent(GeneratorType::Attack, after.handler());
  // The exception passes through FireEvent to the caller, so handlers registered after the failing
  // one are skipped.
  EXPECT_THROW(EventGenerator::FireEvent(GeneratorType::Attack), std::runtime_error);
  EXPECT_TRUE(log.empty());
}

TEST_F(EventBusTest, AHandlerOfAGoneOwnerDoesNothing) {
  auto gone = std::make_unique<Owner>(log, "gone");
  // Registered on the bus directly, so the owner's listener knows nothing of it and the entry
  // stays behind when the owner is destroyed.
  bus.RegisterEvent(GeneratorType::Attack, gone->handler());
  gone.reset();
  // Returns true because the entry is still registered, even though no handler code runs.
  EXPECT_TRUE(EventGenerator::FireEvent(GeneratorType::Attack));
  EXPECT_TRUE(log.empty());
}

TEST_F(EventBusTest, ListenerDropsOnlyItsOwnersSubscriptions) {
  Owner a(log, "a");
  Owner b(log, "b");
  // Allowed on a listener that has no subscriptions yet.
  a.listener.UnRegisterAll();  // nothing to drop
  a.listener.RegisterEvent(GeneratorType::UseItem, a.handler());
  a.listener.RegisterEvent(GeneratorType::Attack, a.handler());
  b.listener.RegisterEvent(GeneratorType::UseItem, b.handler());
  EXPECT_EQ(a.listener.registerInfo().size(), 2u);
  a.listener.UnRegisterAll();
  EXPECT_TRUE(a.listener.registerInfo().empty());
  EventGenerator::FireEvent(GeneratorType::UseItem, 1);
  // The listener of a held the only Attack handler, so the key is empty now, while b's UseItem
  // entry survived and logged the event.
  EXPECT_FALSE(EventGenerator::FireEvent(GeneratorType::Attack));
  EXPECT_EQ(log, (std::vector<std::string>{"b:1"}));
}

TEST_F(EventBusTest, ListenerUnRegisterRemovesFromTheBusEvenWhenItDidNotSubscribe) {
  Owner a(log, "a");
  Owner b(log, "b");
  bus.RegisterEvent(GeneratorType::Attack, a.handler());
  b.listener.RegisterEvent(GeneratorType::Attack, a.handler());
  b.listener.RegisterEvent(GeneratorType::Attack, a.handler());
  // The bus holds three equal entries, one added directly and two through the listener. One
  // UnRegister takes one entry from each side: the listener goes from 2 to 1 and the bus from 3 to
  // 2.
  b.listener.UnRegister(GeneratorType::Attack, a.handler());
  EXPECT_EQ(b.listener.registerInfo().size(), 1u);
  EXPECT_EQ(bus.HandlerCount(GeneratorType::Attack), 2u);
}

TEST_F(EventBusTest, AListenerThatGoesTakesItsSubscriptionsWithIt) {
  {
    // The inner scope destroys the owner, and its listener member with it, before the key is
    // checked.
    Owner a(log, "a");
    a.listener.RegisterEvent(GeneratorType::Attack, a.handler());
  }
  EXPECT_FALSE(EventGenerator::HasRegisterEvent(GeneratorType::Attack));
}

TEST_F(EventBusTest, ReleaseLeavesEveryKeyWithoutHandlers) {
  Owner a(log, "a");
  // The casts rely on the keys running from 0 to kGeneratorTypeCount - 1 without gaps.
  for (int k = 0; k < kGeneratorTypeCount; ++k)
    bus.RegisterEvent(static_cast<GeneratorType>(k), a.handler());
  EXPECT_TRUE(EventGenerator::Release());
  for (int k = 0; k < kGeneratorTypeCount; ++k)
    EXPECT_FALSE(EventGenerator::HasRegisterEvent(static_cast<GeneratorType>(k)));
}

TEST(GeneratorTypeTest, MembersKeepTheirValues) {
  // 38 members with 37 as the value of EquipSuitUpdate fit a numbering that starts at 0. A member
  // inserted before it would shift that value.
  EXPECT_EQ(engine::EnumInfoOf<GeneratorType>().members().size(), 38u);
  EXPECT_EQ(static_cast<int>(GeneratorType::AotoLogin), 5);
  EXPECT_EQ(static_cast<int>(GeneratorType::Reconnect), 18);
  EXPECT_EQ(static_cast<int>(GeneratorType::EquipSuitUpdate), 37);
  // EnumName returns the identifier exactly as spelled in the enum, so renaming the member changes
  // this text.
  EXPECT_EQ(engine::EnumName(GeneratorType::VerifyPruchaseOnServer), "VerifyPruchaseOnServer");
}

}  // namespace
}  // namespace varnos
