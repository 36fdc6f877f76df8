/*
 * Builds a row of tab buttons out of the buttons' own names and looks. The constructor maps names
 * to pages, hooks the click listeners of the backgrounds and samples the first two buttons as the
 * styles that SetSelect later copies onto the row. A click goes from the listener through
 * OnClickTab, which reads the page stored on that listener, to actionCallBack. The click itself
 * restyles nothing: the owner calls SetSelect when it accepts the page.
 */
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/EnumInfo.h"
#include "platform/base/Log.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector3.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/ui/PointerListener.h"
#include "ui/tabs/TabBtnUI.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

// A row of tab buttons keyed by the page enumeration T: each button's object is named after its
// page (any letter case). The first button's look is the selected look and the second's the
// normal look, as the template shows them; SetSelect restyles the row, SetActive marks a page
// locked. A click reports the button's page; what a locked page does is the window's choice.
template <engine::NamedEnum T>
class TabBtnCtrl {
 public:
  // The button may be destroyed while its node remains, so btnUI is checked at each use.
  struct PageBtnNode {
    T page;
    engine::Ref<TabBtnUI> btnUI;
  };
  using CallBack = std::function<void(T page)>;
  using Initialiser = std::function<void(TabBtnUI* button, T page)>;

  static constexpr const char* kLockedSprite = "tab0";

  TabBtnCtrl(const std::vector<TabBtnUI*>& buttons, CallBack callBack, Initialiser init = nullptr)
      : actionCallBack(std::move(callBack)) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      TabBtnUI* b = buttons[i];
      if (!b) continue;
      std::optional<T> page = engine::EnumParseIgnoreCase<T>(b->gameObject()->name());
      if (!page) {
        engine::Log::Error("TabBtnCtrl: no page named " + b->gameObject()->name());
        continue;
      }
      mListBtn.push_back({*page, engine::Ref<TabBtnUI>(b)});
      if (SpriteWidget* bk = b->bkSpr.get()) {
        engine::PointerListener* listener = engine::PointerListener::Get(bk->gameObject());
        // Stored as std::any holding exactly T, the type OnClickTab casts back to.
        listener->parameter = *page;
        listener->onClick = [this](engine::GameObject* go) { OnClickTab(go); };
        listeners_.emplace_back(listener);
      }
      // The looks go by position in `buttons`, not in mListBtn. Skipped entries still count, so
      // the first two have to be non-null and named after pages for both looks to be taken.
      if (i == 0) TakeSelectedLook(*b);
      if (i == 1) TakeNormalLook(*b);
      // Runs after the sampling, so what it changes on its own button does not enter the row's
      // looks.
      if (init) init(b, *page);
    }
  }
  // The click handlers capture `this`, so the row has to stay at one address; handlers would go on
  // calling the original, not a copy. Deleting the copy operations also rules out moves.
  TabBtnCtrl(const TabBtnCtrl&) = delete;
  TabBtnCtrl& operator=(const TabBtnCtrl&) = delete;
  // The buttons outlive the row: they stop reporting to it.
  ~TabBtnCtrl() {
    for (const auto& l : listeners_)
      if (engine::PointerListener* listener = l.get()) listener->onClick = nullptr;
  }

  std::vector<PageBtnNode> mListBtn;
  CallBack actionCallBack;

  // The selected look. A value keeps its default when the first button lacks the part it is read
  // from.
  engine::Ref<engine::Transform> mTrSelect;
  // The marker's local position under the first button, applied again under each button that
  // becomes selected.
  engine::Vector3 mPositonSelect;
  int mSelectW = 0;
  int mSelectH = 0;
  std::string mSelectSpriteName;
  engine::Color mSelectColor;
  LabelWidget::Effect mSelectEffect = LabelWidget::Effect::None;
  engine::Color mSelectEffectColor;
  // Depth of a normal background; the selected one stands one higher, for example 6 over 5.
  int mBkDepth = 0;
  // The normal look comes from the second button, so a row needs at least two buttons to have one.
  int mNormalW = 0;
  int mNormalH = 0;
  std::string mNormalSpriteName;
  engine::Color mNormalColor;
  LabelWidget::Effect mNormalEffect = LabelWidget::Effect::None;
  engine::Color mNormalEffectColor;

  // Restyles every live button, so the previous selection need not be remembered. A page without a
  // button leaves the whole row normal and the marker where it was. Backgrounds of locked pages
  // are restyled as well, so SetActive(page, false) has to come after this call for the locked
  // sprite to show.
  void SetSelect(T page) {
    for (const PageBtnNode& node : mListBtn) {
      TabBtnUI* b = node.btnUI.get();
      if (!b) continue;
      SpriteWidget* bk = b->bkSpr.get();
      LabelWidget* label = b->nameLab.get();
      if (node.page == page) {
        if (bk) {
          bk->SetSpriteName(mSelectSpriteName);
          bk->SetDepth(mBkDepth + 1);
        }
        if (engine::Transform* marker = mTrSelect.get(); marker && b->tr) {
          marker->SetParent(b->tr.get(), false);
          // The local values are written after the change of parent because they are relative to
          // the new one.
          marker->SetLocalRotation(engine::Quaternion::identity());
          marker->SetLocalScale(engine::Vector3::one());
          marker->SetLocalPosition(mPositonSelect);
        }
        if (bk) bk->SetDimensions(mSelectW, mSelectH);
        if (label) Style(*label, mSelectColor, mSelectEffect, mSelectEffectColor);
      } else {
        if (bk) {
          bk->SetSpriteName(mNormalSpriteName);
          bk->SetDepth(mBkDepth);
          bk->SetDimensions(mNormalW, mNormalH);
        }
        if (label) Style(*label, mNormalColor, mNormalEffect, mNormalEffectColor);
      }
    }
  }

  // Unlocking swaps the lock for the label but leaves the background alone; its sprite, depth and
  // size come back with the next SetSelect.
  void SetActive(T page, bool active) {
    for (const PageBtnNode& node : mListBtn) {
      TabBtnUI* b = node.btnUI.get();
      // The loop goes on after a match, so several buttons naming the same page are all switched.
      if (!b || node.page != page) continue;
      if (LabelWidget* label = b->nameLab.get()) label->gameObject()->SetActive(active);
      if (SpriteWidget* lock = b->lockSpr.get()) lock->gameObject()->SetActive(!active);
      if (active) continue;
      if (SpriteWidget* bk = b->bkSpr.get()) {
        bk->SetSpriteName(kLockedSprite);
        bk->SetDepth(mBkDepth);
        bk->MakePixelPerfect();
      }
    }
  }

  void OnClickTab(engine::GameObject* go) {
    auto* listener = go ? go->GetComponent<engine::PointerListener>() : nullptr;
    // The pointer form of any_cast returns null instead of throwing when the parameter is empty or
    // of another type, so such a click is dropped.
    const T* page = listener ? std::any_cast<T>(&listener->parameter) : nullptr;
    if (page && actionCallBack) actionCallBack(*page);
  }

 private:
  static void Style(LabelWidget& label, const engine::Color& color, LabelWidget::Effect effect,
                    const engine::Color& effectColor) {
    label.SetColor(color);
    label.SetEffectStyle(effect);
    label.SetEffectColor(effectColor);
  }
  // Only the first button's marker is taken: the row has a single marker, which SetSelect moves
  // from button to button.
  void TakeSelectedLook(TabBtnUI& b) {
    if (engine::Transform* marker = b.selectTr.get()) {
      mTrSelect = engine::Ref<engine::Transform>(marker);
      mPositonSelect = marker->localPosition();
    }
    if (SpriteWidget* bk = b.bkSpr.get()) {
      mSelectW = bk->width();
      mSelectH = bk->height();
      mSelectSpriteName = bk->spriteName();
    }
    if (LabelWidget* label = b.nameLab.get()) {
      mSelectColor = label->color();
      mSelectEffect = label->effectStyle();
      mSelectEffectColor = label->effectColor();
    }
  }
  void TakeNormalLook(TabBtnUI& b) {
    if (SpriteWidget* bk = b.bkSpr.get()) {
      // The base depth is read here and not from the selected button, as SetSelect derives the
      // raised depth by adding 1 to it.
      mBkDepth = bk->depth();
      mNormalW = bk->width();
      mNormalH = bk->height();
      mNormalSpriteName = bk->spriteName();
    }
    if (LabelWidget* label = b.nameLab.get()) {
      mNormalColor = label->color();
      mNormalEffect = label->effectStyle();
      mNormalEffectColor = label->effectColor();
    }
  }

  // The listeners whose onClick this row has set, kept so that the destructor can clear them.
  std::vector<engine::Ref<engine::PointerListener>> listeners_;
};

}  // namespace varnos
