/*
 * Opens and closes a page by moving it, not by switching its object, and ties its event
 * subscriptions to that state. hasRegisterEvent guards both directions, so opening an open page
 * does not subscribe twice.
 */
#include "ui/tabs/UITabBase.h"

#include "platform/objects/Transform.h"

namespace varnos {

bool UITabBase::isOpen() const { return transform()->localPosition().x < 9999; }

void UITabBase::OpenTab() {
  transform()->SetLocalPosition({1, 1, 1});
  // Runs on every call, even for a page already open; only the registration is guarded.
  OnOpenTab();
  Register();
}

void UITabBase::CloseTab() {
  transform()->SetLocalPosition({kClosed, kClosed, kClosed});
  OnCloseTab();
  UnRegister();
}

void UITabBase::Register() {
  if (hasRegisterEvent) return;
  OnRegisterEvent();
  hasRegisterEvent = true;
}

void UITabBase::UnRegister() {
  if (!hasRegisterEvent) return;
  OnUnRegisterEvent();
  hasRegisterEvent = false;
}

void UITabBase::RegisterEvent(GeneratorType eventType, EventCallback handler) {
  if (!mEventListener) mEventListener = std::make_unique<EventListener>();
  mEventListener->RegisterEvent(eventType, std::move(handler));
}

// An override has to call this one, or subscriptions made through RegisterEvent outlast the
// closing.
void UITabBase::OnUnRegisterEvent() {
  if (mEventListener) mEventListener->UnRegisterAll();
}

}  // namespace varnos
