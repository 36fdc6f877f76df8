/*
 * Draws one chapter cell from its bound row and passes clicks on. RefreshUI runs when the bound
 * data changes and whenever the owner calls it after a new choice; the cell stores no selection
 * itself but asks funIsSelect each time. The callbacks may still be unset, so each is tested
 * before use.
 */
#include "features/guide/StoryItemUI.h"

#include "core/text/LanguageManager.h"
#include "data/tables/TextRows.h"
#include "data/team/GameUtils.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {
namespace {

constexpr engine::Color Rgb(int r, int g, int b) {
  return engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                       static_cast<float>(b) / 255.0f, 1.0f);
}

}  // namespace

void StoryItemUI::Reflect(engine::Fields& f) {
  BetterScrollObject::Reflect(f);
  f("mSprBk", mSprBk)("mLabName", mLabName);
}

void StoryItemUI::ReflectMethods(engine::Methods& m) {
  BetterScrollObject::ReflectMethods(m);
  m("OnClickChoose", [this] { OnClickChoose(); });
}

void StoryItemUI::RefreshUI() {
  const StoryData* row = nowStoryData();
  if (!row) return;
  SpriteWidget* bk = mSprBk.get();
  LabelWidget* name = mLabName.get();
  if (!GameUtils::IsOpen(*row)) {
    if (name) name->SetText("");
    if (bk) bk->SetSpriteName(kClosedBk);
    return;
  }
  if (name)
    name->SetText(GameUtils::EscapeMarkup(LanguageManager::Instance().GetLanguage(row->nameLid)));
  const bool chosen = funIsSelect && funIsSelect(row);
  if (bk) bk->SetSpriteName(chosen ? kChosenBk : kOpenBk);
  // Both states set colour, effect colour and style, so a cell that loses the choice returns fully
  // to the plain look.
  if (name) {
    name->SetColor(chosen ? Rgb(254, 255, 195) : Rgb(96, 70, 70));
    name->SetEffectColor(chosen ? Rgb(99, 64, 6) : engine::Color::black());
    name->SetEffectStyle(chosen ? LabelWidget::Effect::Outline : LabelWidget::Effect::None);
  }
  // Reported on every refresh of the chosen cell, which lets the owner place its marker again.
  if (chosen && actionSelect) actionSelect(this);
}

void StoryItemUI::OnClickChoose() {
  const StoryData* row = nowStoryData();
  if (actionChooseInfo && row && GameUtils::IsOpen(*row)) actionChooseInfo(row);
}

}  // namespace varnos
