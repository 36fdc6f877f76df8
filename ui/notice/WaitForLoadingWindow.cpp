/*
 * Applies the loading text and the mask state each time the window opens. The parameters have to
 * arrive before OnOpenWindow, since the mask is switched nowhere else.
 */
#include "ui/notice/WaitForLoadingWindow.h"

#include "core/LanguageManager.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/ui/TextLabel.h"

namespace varnos {

void WaitForLoadingWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mLabInfo", mLabInfo);
  f("mTrMask", mTrMask);
}

void WaitForLoadingWindow::OnSetWndParamList(const ParamList& params) {
  // Only the first parameter is read; when Param yields null for it, the window blocks.
  const bool* block = Param<bool>(params, 0);
  mBlock = block ? *block : true;
}

void WaitForLoadingWindow::OnOpenWindow() {
  if (engine::TextLabel* label = mLabInfo.get())
    label->SetText(LanguageManager::Instance().GetLanguage(kTextLanguage));
  if (engine::Transform* mask = mTrMask.get()) mask->gameObject()->SetActive(mBlock);
}

// The next opening without parameters blocks again.
void WaitForLoadingWindow::OnCloseWindow() { mBlock = true; }

}  // namespace varnos
