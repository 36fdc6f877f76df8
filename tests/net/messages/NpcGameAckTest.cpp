// The server's answers that open an NPC's talk contest or mini-game reach the bus as the
// acknowledgement itself, read during the event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventArgs.h"
#include "core/events/EventGenerator.h"
#include "net/messages/PlayGameAck.h"
#include "net/messages/TalkBurstAck.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {
namespace {

// The handlers are plain functions without captures, so this pointer is their way to the test's
// results. It must point at a live vector whenever one of the lines can raise an event.
std::vector<std::string>* heard = nullptr;

template <class Ack>
const Ack* AckOf(const EventArgs* args) {
  // The cast succeeds only for a payload of exactly const Ack*. Other arguments give null, and the
  // handler then records a "?" entry.
  auto* v = dynamic_cast<const EventArgs1<const Ack*>*>(args);
  return v ? v->param1 : nullptr;
}

void OnTalkBurst(const EventArgs* args) {
  if (const auto* a = AckOf<Message::TalkBurstAck>(args))
    heard->push_back("talk " + std::to_string(a->npcid) + " " + std::to_string(a->xpos) + " " +
                     std::to_string(a->ypos) + " " + a->talkBurst + " " + a->param);
  else
    heard->push_back("talk ?");
}

void OnPlayGame(const EventArgs* args) {
  if (const auto* a = AckOf<Message::PlayGameAck>(args))
    heard->push_back("play " + std::to_string(a->gameID) + " " + std::to_string(a->xpos) + " " +
                     std::to_string(a->ypos) + " " + std::to_string(a->npcid));
  else
    heard->push_back("play ?");
}

TEST(NpcGameAckTest, TheAnswersReachTheBusAsTheAcknowledgementAndMalformedLinesAreRefused) {
  engine::testing::World world;
  std::vector<std::string> got;
  heard = &got;
  MsgManager::Instance().InitMsg();
  auto& bus = EventGenerator::BindGenerator();
  bus.RegisterEvent(GeneratorType::TalkBurst, EventCallback(&OnTalkBurst));
  bus.RegisterEvent(GeneratorType::PlayGame, EventCallback(&OnPlayGame));
  auto& dispatcher = Message::MsgMgr::Instance();
  // Fields split at spaces, not commas: npcid 3, xpos 4, ypos 9, then "1,2,x" and "17,5" as plain
  // text.
  dispatcher.ProcessMsg("sTalkBurst 3 4 9 1,2,x 17,5");
  // Here npcid comes last, after gameID and the position.
  dispatcher.ProcessMsg("sPlayGame 8801 4 9 3");
  // A field that does not parse, or one missing, refuses the line before any handler.
  dispatcher.ProcessMsg("sTalkBurst 3 four 9 1 2");
  dispatcher.ProcessMsg("sTalkBurst 3 4 9 1");
  dispatcher.ProcessMsg("sPlayGame 8801 4 9");
  dispatcher.ProcessMsg("sPlayGame 8801 4 9 npc");
  heard = nullptr;
  // Two exact entries also prove the four bad lines raised neither event, since even an event with
  // a wrong payload would have added a "?" entry.
  EXPECT_EQ(got, (std::vector<std::string>{"talk 3 4 9 1,2,x 17,5", "play 8801 4 9 3"}));
}

}  // namespace
}  // namespace varnos
