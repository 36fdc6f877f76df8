#pragma once

#include <cstdint>

namespace varnos {

namespace Message {
class LoadPartnerAck;
class PartnerAck;
class PartnerAttrAck;
class FormationAck;
class PartnerSleepAck;
class ChangePartnerAck;
}  // namespace Message

// The handlers of the partner and formation messages and their sender, the message manager's
// part for the partners: the partner list after login, single partners and their attributes,
// the formation notice, the rest at the inn and the end of a lead-partner change. The server
// owns the partners: nothing here changes one but what the lines say. Main thread only.
class PartnerMessages {
 public:
  static PartnerMessages& Instance();

  // "cFormation": the partner joins (true) or leaves the formation.
  static void SendFormationReq(std::int64_t partnerId, bool join);

  void OnLoadPartnerAck(Message::LoadPartnerAck& msg);
  void OnPartnerAck(Message::PartnerAck& msg);
  void OnPartnerAttrAck(Message::PartnerAttrAck& msg);
  void OnFormationAck(Message::FormationAck& msg);
  void OnPartnerSleepAck(Message::PartnerSleepAck& msg);
  void OnChangePartnerAck(Message::ChangePartnerAck& msg);
};

}  // namespace varnos
