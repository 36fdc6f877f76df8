#pragma once

#include <memory>
#include <vector>

namespace varnos {

class HangUpInfo;

namespace Message {
class HangUpAck;
class HungUpGetAck;
class MercenaryQueryAck;
class MercenarySetAck;
class MercenaryAwardAck;
class BraveTaskQueryAck;
class BraveTaskAuctionAck;
class BraveTaskRewardAck;
class ReleaseTaskAck;
class AcceptBraveTaskAck;
}  // namespace Message

// The handlers of what the team does between fights, the message manager's part for them: the
// running hang-up spots and the idle result, the mercenary contracts and their awards, and the
// brave tasks of the board and of the player. The server owns all of it: nothing here changes
// but what the lines say. Main thread only.
class BetweenMessages {
 public:
  static BetweenMessages& Instance();

  // "cHangUp" with the first three spots' row ids, 0 for each place the list does not reach.
  static void SendHangUpList(const std::vector<std::shared_ptr<HangUpInfo>>& list);

  void OnHangUpAck(Message::HangUpAck& msg);
  void OnHungUpGetAck(Message::HungUpGetAck& msg);
  void OnMercenaryQueryAck(Message::MercenaryQueryAck& msg);
  void OnMercenarySetAck(Message::MercenarySetAck& msg);
  void OnMercenaryAwardAck(Message::MercenaryAwardAck& msg);
  void OnBraveTaskQueryAck(Message::BraveTaskQueryAck& msg);
  void OnBraveTaskAuctionAck(Message::BraveTaskAuctionAck& msg);
  void OnBraveTaskRewardAck(Message::BraveTaskRewardAck& msg);
  void OnReleaseTaskAck(Message::ReleaseTaskAck& msg);
  void OnAcceptBraveTaskAck(Message::AcceptBraveTaskAck& msg);
};

}  // namespace varnos
