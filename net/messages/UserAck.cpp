/*
 * Copies the fields of an "sUser" line into the members purely by position. The index in each call
 * is the wire order, so a changed index silently shifts a value into the wrong member.
 */
#include "net/messages/UserAck.h"

namespace varnos::Message {

void UserAck::OnDeserialize(const std::vector<std::string>& parts) {
  // The last field first: a short line fails before any field is overwritten.
  wakuangLevel = IntAt(parts, kFieldCount - 1);
  // With 37 fields the read above took index 36; indexes 0 to 35 follow here. A field added at the
  // end needs a larger kFieldCount and its own read first.
  idAcconut = LongAt(parts, 0);
  money = IntAt(parts, 1);
  gold = IntAt(parts, 2);
  partnerID = IntAt(parts, 3);
  name = TextAt(parts, 4);
  vp = IntAt(parts, 5);
  honor = IntAt(parts, 6);
  // Like the id at index 0, a 64-bit value, hence LongAt.
  saveID = LongAt(parts, 7);
  lastTownSceneID = IntAt(parts, 8);
  achievement = IntAt(parts, 9);
  handbook = IntAt(parts, 10);
  tansuo = IntAt(parts, 11);
  title = IntAt(parts, 12);
  sleep_count = IntAt(parts, 13);
  sleep_free_count = IntAt(parts, 14);
  formation_count = IntAt(parts, 15);
  headIcon = IntAt(parts, 16);
  guides = TextAt(parts, 17);
  town_number = IntAt(parts, 18);
  durable_pool = IntAt(parts, 19);
  wish_count = IntAt(parts, 20);
  copy_day_count = IntAt(parts, 21);
  mp_pool = IntAt(parts, 22);
  release_task_count = IntAt(parts, 23);
  accept_task_count = IntAt(parts, 24);
  max_release_task_count = IntAt(parts, 25);
  max_accept_task_count = IntAt(parts, 26);
  teamFlag = IntAt(parts, 27);
  now_endless_floor = IntAt(parts, 28);
  use_vp = IntAt(parts, 29);
  runePoint = IntAt(parts, 30);
  caijiExp = IntAt(parts, 31);
  caijiLevel = IntAt(parts, 32);
  famuExp = IntAt(parts, 33);
  famuLevel = IntAt(parts, 34);
  wakuangExp = IntAt(parts, 35);
}

}  // namespace varnos::Message
