/*
 * Cuts a text into lines and plays them as labels that rise and fade. The parameters supply the
 * lines and the callback, opening resets the playback, and each update starts a line when one is
 * due, moves those on screen and closes the window after the last. A label object travels between
 * mListUINode (showing) and mQuWait (free), so mLabSt is cloned only when none is free.
 */
#include "features/guide/VoiceoverWindow.h"

#include <algorithm>

#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "platform/ui/TextLabel.h"
#include "ui/window/UIManager.h"

namespace varnos {

namespace {
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // Empty pieces are dropped: "a&&b" gives "a" and "b". When no separator is left, end is the
  // text's size, so start passes it and the loop stops.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('&', start), text.size());
    if (end > start) out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}
}  // namespace

void VoiceoverWindow::UINode::OnUpdata(float delta) {
  // Time advances before the label check, so a node whose label is gone still reaches its end and
  // cannot hold the window open.
  mTemp += delta;
  engine::TextLabel* label = nameLab.get();
  if (!label) return;
  float alpha = 1;
  if (mTemp <= 1)
    alpha = mTemp;
  else if (mTemp >= kLineTime - 1)
    alpha = kLineTime - mTemp;
  label->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
  const float rise = std::clamp(mTemp / kLineTime, 0.0f, 1.0f);
  engine::Vector3 at = label->transform()->localPosition();
  // Height runs from -100 to 260 and is 80 at the halfway point of 3.5 s; x and z keep their
  // values.
  at.y = -100 + 360 * rise;
  label->transform()->SetLocalPosition(at);
}

void VoiceoverWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mTrData", mTrData)("mLabSt", mLabSt);
}

void VoiceoverWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickSkip", [this] { OnClickSkip(); });
  m("ShowNextDialogTab", [this] { ShowNextDialogTab(); });
}

void VoiceoverWindow::OnInitWindow() {
  mbGuideLayerWnd = true;
  if (engine::TextLabel* st = mLabSt.get()) st->gameObject()->SetActive(false);
}

void VoiceoverWindow::OnSetWndParamList(const ParamList& params) {
  const std::string* text = Param<std::string>(params, 0);
  mArrStr = text ? SplitLines(*text) : std::vector<std::string>();
  const auto* callback = Param<std::function<void()>>(params, 1);
  actionCallBack = callback ? *callback : nullptr;
}

void VoiceoverWindow::OnOpenWindow() {
  for (const auto& node : mListUINode) {
    if (engine::TextLabel* label = node->nameLab.get()) label->gameObject()->SetActive(false);
    mQuWait.push_back(node);
  }
  mListUINode.clear();
  for (std::string& line : mArrStr)
    for (std::size_t at; (at = line.find("\r\n")) != std::string::npos;) line.erase(at, 2);
  mNowIndex = 0;
  mHasOver = false;
  // The first line starts on the first update.
  mLastPreTime = -kLineStep;
}

void VoiceoverWindow::OnCloseWindow() {
  // The member is emptied before the call, so a callback set while this one runs is not wiped
  // afterwards.
  std::function<void()> callback = std::move(actionCallBack);
  actionCallBack = nullptr;
  if (callback) callback();
}

void VoiceoverWindow::OnUpdate() {
  if (mHasOver) return;
  const float now = engine::Time::realtimeSinceStartup();
  if (mNowIndex < mArrStr.size() && now - mLastPreTime >= kLineStep) {
    // Taking the current time rather than adding a step means a long pause is followed by one
    // line, not a burst.
    mLastPreTime = now;
    std::shared_ptr<UINode> node;
    if (!mQuWait.empty()) {
      node = mQuWait.front();
      mQuWait.pop_front();
    } else if (engine::TextLabel* st = mLabSt.get()) {
      auto* copy = engine::GameObject::Instantiate(st, mTrData.get());
      node = std::make_shared<UINode>(copy);
      ++mMade;
    }
    if (node) {
      if (engine::TextLabel* label = node->nameLab.get()) {
        label->gameObject()->SetActive(true);
        label->SetText(mArrStr[mNowIndex]);
      }
      node->Show();
      mListUINode.push_back(node);
    }
    // The index moves on even when no label could be made; otherwise the window would never
    // finish.
    ++mNowIndex;
  }
  const float delta = engine::Time::deltaTime();
  for (const auto& node : mListUINode) {
    node->OnUpdata(delta);
    if (node->hasOver()) {
      if (engine::TextLabel* label = node->nameLab.get()) label->gameObject()->SetActive(false);
      mQuWait.push_back(node);
    }
  }
  // Finished nodes leave only after the loop, because erasing inside it would invalidate its
  // iterators.
  std::erase_if(mListUINode, [](const auto& node) { return node->hasOver(); });
  if (mNowIndex >= mArrStr.size() && mListUINode.empty()) {
    mHasOver = true;
    Close();
  }
}

void VoiceoverWindow::Close() {
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

void VoiceoverWindow::OnClickSkip() { Close(); }

void VoiceoverWindow::ShowNextDialogTab() {
  mHasOver = true;
  Close();
}

}  // namespace varnos
