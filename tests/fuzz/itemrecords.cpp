// Arbitrary texts as the item, equipment, socket, recipe and ability records of the server, and
// as the load lines that carry them: a record either parses or is refused, never half-made, and
// no error but the line's own field error escapes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/team/MsgAbility.h"
#include "data/team/MsgCombin.h"
#include "data/team/MsgEquip.h"
#include "data/team/MsgItem.h"
#include "net/messages/EquipAttrAck.h"
#include "net/messages/LoadEquipAck.h"
#include "net/messages/LoadItemAck.h"
#include "net/messages/MsgExEquip.h"

namespace {

template <class Ack>
void Deserialize(std::string_view text) {
  Ack ack;
  try {
    ack.Deserialize(text);
  } catch (const varnos::Message::MsgFieldError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)varnos::MsgItem::Parse(text);
  // A piece has two sockets at the most.
  if (auto equip = varnos::MsgEquip::Parse(text); equip && equip->slotProperty.size() > 2)
    std::abort();
  (void)varnos::MsgSoltProperty::Parse(text);
  (void)varnos::MsgExProperty::ParseList(text);
  (void)varnos::MsgCombin::Parse(text);
  (void)varnos::MsgAbility::Parse(text);
  (void)varnos::MsgExEquip(text);
  Deserialize<varnos::Message::LoadItemAck>(text);
  Deserialize<varnos::Message::LoadEquipAck>(text);
  Deserialize<varnos::Message::EquipAttrAck>(text);
  return 0;
}
