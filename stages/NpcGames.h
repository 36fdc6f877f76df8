#pragma once

#include <cstdint>
#include <string_view>

namespace varnos {

class NPC;
class Player;
class TileMapManager;
namespace Message {
class PlayGameAck;
class TalkBurstAck;
}  // namespace Message

// The map's side of the server's answers to an NPC dialog's talk-contest and mini-game
// options: finds the NPC the answer names, opens the contest's or the game's window and, for a
// won game, continues the NPC's dialog and reports the win. The windows are opened by name; a
// window that cannot be made, or does not take the game's start, is logged and nothing more
// happens. Main thread only.
class NpcGames {
 public:
  static constexpr const char* kTalkBurstWindow = "TalkBurstWindow";
  static constexpr const char* kGamblingGameWindow = "GamblingGameWindow";
  static constexpr const char* kNineWindow = "NineWindow";
  // The take-away game's starting count and largest take, each drawn from [min, max).
  static constexpr int kSumMin = 20;
  static constexpr int kSumMax = 60;
  static constexpr int kPerMaxMin = 3;
  static constexpr int kPerMaxMax = 7;
  // Reported with the game's dialog option type when the player won.
  static constexpr std::int32_t kWon = 1;

  // The NPC on the actor layer of (x, y) when its id is npcID; else logs "<handler> xpos ypos
  // error !!" (no NPC there) or "<handler> npcID error !!" and gives nullptr.
  static NPC* FindNpc(const TileMapManager& map, std::string_view handler, int x, int y,
                      std::int32_t npcID);
  static void OnTalkBurst(const TileMapManager& map, const Message::TalkBurstAck& ack);
  static void OnPlayGame(const TileMapManager& map, const Player* hero,
                         const Message::PlayGameAck& ack);
};

}  // namespace varnos
