/*
 * Carries a guide step through Show and Finish, finds the control it points at from the row's
 * window name and path, and offers the readiness tests that step kinds build on. Subscriptions
 * made through RegisterEvent last until Finish.
 */
#include "features/guide/GuideBase.h"

#include "core/base/Debuger.h"
#include "core/text/LanguageManager.h"
#include "data/team/GameUtils.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "ui/window/UIManager.h"

namespace varnos {

std::string GuideBase::noticeString() const {
  return LanguageManager::Instance().GetLanguage(mGuideData->noticeLanID);
}

engine::Transform* GuideBase::GetGuideTransform() {
  UIManager* ui = UIManager::TryGetInstance();
  MyWindow* window = ui ? ui->FindWindow(mGuideData->wndName) : nullptr;
  // A window that is not found gives nullptr without a log; only a path missing inside a found
  // window is logged.
  if (!window) return nullptr;
  engine::Transform* target = GameUtils::FindChildTrans(window->transform(), mGuideData->uiPath);
  if (!target) LogMissingTarget(mGuideData->wndName, mGuideData->uiPath);
  return target;
}

bool GuideBase::WindowReady(const MyWindow* window) {
  return window && window->hasOpen() && !UIManager::HasTopperWnd(window) &&
         window->openState == GuiOpenState::Opened;
}

bool GuideBase::MainScreenReady() {
  UIManager* ui = UIManager::TryGetInstance();
  return WindowReady(ui ? ui->FindWindow(kMainWindow) : nullptr);
}

void GuideBase::Show() {
  mStartTime = engine::Time::realtimeSinceStartup();
  // Set before OnShow, so the hook already sees the step as shown.
  mHasShow = true;
  OnShow();
}

void GuideBase::Finish() {
  // Dropped before OnFinish, so its work cannot reach the step's own handlers; the shown flag
  // falls last.
  if (mEventListener) mEventListener->UnRegisterAll();
  OnFinish();
  mHasShow = false;
}

void GuideBase::RegisterEvent(GeneratorType eventType, EventCallback handler) {
  if (!mEventListener) mEventListener = std::make_unique<EventListener>();
  mEventListener->RegisterEvent(eventType, std::move(handler));
}

void GuideBase::LogMissingTarget(std::string_view wndName, std::string_view uiPath) {
  if (mMissingLogged) return;
  // One flag for the whole step, so a second missing path is not logged either.
  mMissingLogged = true;
  Debuger::LogError("guide id = " + std::to_string(mGuideData->id) + " can not path in " +
                    std::string(wndName) + " uipath = " + std::string(uiPath));
}

}  // namespace varnos
