#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varnos {

// What the commerce screens and bridges share beside the item windows' helpers: the waiting
// window, the store bridge's buy-in-progress flag and the check of texts a request carries.
class CommerceUtils {
 public:
  // Opens the waiting window; blocking, it takes every touch below it.
  // The payment roads and the cloud save end their own waits (25 s, 30 s) with their notices:
  // the waiting window's own limit only stands behind them.
  static constexpr float kWaitingLimit = 60;
  static void OpenWaiting(bool block);
  static void CloseWaiting();
  static bool IsWaiting();
  // Ends a purchase started through the store bridge, whatever road it took.
  static void EndStorePurchase();
  // A text field of a request travels between blanks: an empty one, or one holding a blank or
  // a line break, cannot be sent (logged with the field's name, never its text).
  static bool CanTravel(std::string_view text, const char* what);
};

}  // namespace varnos
