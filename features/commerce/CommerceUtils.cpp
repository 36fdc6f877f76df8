/*
 * Stateless helpers over the window manager and the store bridge; where one of these is looked up
 * here and does not exist, the call does nothing or answers false.
 */
#include "features/commerce/CommerceUtils.h"

#include "platform/base/Log.h"
#include "platform/sdk/IapSDK.h"
#include "ui/window/UIManager.h"
#include "ui/windows/WaitForLoadingWindow.h"

namespace varnos {

void CommerceUtils::OpenWaiting(bool block) { WaitForLoadingWindow::Open(block, kWaitingLimit); }

void CommerceUtils::CloseWaiting() {
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow<WaitForLoadingWindow>();
}

bool CommerceUtils::IsWaiting() {
  UIManager* ui = UIManager::TryGetInstance();
  auto* w = ui ? ui->FindWindow<WaitForLoadingWindow>() : nullptr;
  // A window that is found but not open does not count as waiting.
  return w && w->hasOpen();
}

void CommerceUtils::EndStorePurchase() {
  if (engine::IapSDK* sdk = engine::IapSDK::Instance()) sdk->isRequstBuyProduct = false;
}

bool CommerceUtils::CanTravel(std::string_view text, const char* what) {
  // "ab12" passes; "", "ab 12" and "ab12" followed by a line break are refused.
  if (!text.empty() && text.find_first_of(" \t\r\n") == std::string_view::npos) return true;
  engine::Log::Error(std::string("the ") + what + " is empty or holds a blank and cannot be sent");
  return false;
}

}  // namespace varnos
