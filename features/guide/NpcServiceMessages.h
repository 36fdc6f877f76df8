#pragma once

namespace varnos {

namespace Message {
class NineHelpAck;
class QiDaoAck;
class XuYuanAck;
}  // namespace Message

// The handlers of the town shrines' and the sliding puzzle's answers: a prayer heals the lead
// partner, a wish shows its outcome, a bought solution reaches the open puzzle through the bus.
// Main thread only.
class NpcServiceMessages {
 public:
  static constexpr const char* kPrayEffect = "Buff_HP_H";
  static constexpr int kWishGranted = 83;
  static constexpr int kWishRefused = 84;
  static constexpr int kBadOmen = 85;

  // Adds the prayer's hit points to the lead partner, up to its maximum (the plain setter would
  // take the partner past it), and shows the effect at the hero's feet.
  static void OnQiDaoAck(Message::QiDaoAck& msg);
  static void OnXuYuanAck(Message::XuYuanAck& msg);
  static void OnNineHelpAck(Message::NineHelpAck& msg);
};

}  // namespace varnos
