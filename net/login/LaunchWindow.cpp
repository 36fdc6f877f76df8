#include "net/login/LaunchWindow.h"

#include <cstdio>

#include "core/GameSetting.h"
#include "core/MainGame.h"
#include "core/text/LanguageManager.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextLabel.h"

namespace varnos {

namespace {

std::string OneDecimal(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
  return text;
}

}  // namespace

void LaunchWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mSliProcess", mSliProcess);
  f("mLabTips", mLabTips);
  f("mTrProcess", mTrProcess);
  f("mLabVersion", mLabVersion);
}

void LaunchWindow::OnOpenWindow() {
  if (engine::TextLabel* label = mLabVersion.get()) label->SetText(GameSetting::gameVersionStr());
  if (engine::Transform* group = mTrProcess.get()) group->gameObject()->SetActive(false);
}

void LaunchWindow::OnRegisterEvent() {
  MainGame* root = MainGame::Instance();
  if (!root || progressToken_ != 0) return;
  progressToken_ = root->actionLoadProgress.Add(
      [ref = engine::Ref<LaunchWindow>(this)](LoadProgressType type, float process, float param) {
        if (LaunchWindow* window = ref.get()) window->OnLoadProgress(type, process, param);
      });
}

void LaunchWindow::OnUnRegisterEvent() {
  if (progressToken_ == 0) return;
  if (MainGame* root = MainGame::Instance()) root->actionLoadProgress.Remove(progressToken_);
  progressToken_ = 0;
}

std::string LaunchWindow::TipText(LoadProgressType type, float process, float param) {
  switch (type) {
    case LoadProgressType::updateResProgress:
      return LanguageManager::Instance().GetLanguage(kDownloadTipLanguage) +
             OneDecimal(param * process) + "kb/" + OneDecimal(param) + "kb";
    case LoadProgressType::decompressionProgress:
      return LanguageManager::Instance().GetLanguage(kLoadTipLanguage);
    default:
      return "";
  }
}

void LaunchWindow::OnLoadProgress(LoadProgressType type, float process, float param) {
  if (engine::Transform* group = mTrProcess.get()) {
    if (!group->gameObject()->activeSelf()) group->gameObject()->SetActive(true);
  }
  if (engine::ProgressBar* bar = mSliProcess.get()) bar->SetValue(process);
  if (engine::TextLabel* tips = mLabTips.get()) tips->SetText(TipText(type, process, param));
}

}  // namespace varnos
