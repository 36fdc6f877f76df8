/*
 * Sends sGameInfo lines through MsgMgr::ProcessMsg and checks that the handler raises the event
 * with both numbers intact, and that a line which does not parse raises nothing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/events/EventArgs.h"
#include "core/events/EventGenerator.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {
namespace {

struct Heard {
  std::int64_t start;
  std::int32_t sum;
};
// OnGameInfo is a plain function and cannot capture the test's list, so it finds it here. This
// must point to a live list while lines are dispatched.
std::vector<Heard>* heard = nullptr;

void OnGameInfo(const EventArgs* args) {
  // The cast matches only this exact pair of types; with others nothing is recorded and the size
  // check fails.
  if (auto* v = dynamic_cast<const EventArgs2<std::int64_t, std::int32_t>*>(args))
    heard->push_back({v->param1, v->param2});
}

TEST(GameInfoAckTest, ThePlayTimesReachTheBusAsTheirTwoValues) {
  engine::testing::World world;
  std::vector<Heard> got;
  heard = &got;
  MsgManager::Instance().InitMsg();
  EventGenerator::BindGenerator().RegisterEvent(GeneratorType::GameInfo,
                                                EventCallback(&OnGameInfo));
  Message::MsgMgr::Instance().ProcessMsg("sGameInfo 1700000000000 3300");
  // A line whose fields do not parse is refused before any handler.
  Message::MsgMgr::Instance().ProcessMsg("sGameInfo 17x 12");
  heard = nullptr;
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].start, 1700000000000);
  EXPECT_EQ(got[0].sum, 3300);
}

}  // namespace
}  // namespace varnos
