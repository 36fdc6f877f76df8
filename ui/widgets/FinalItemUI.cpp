/*
 * Fills an icon cell from an entry and routes its clicks. The SetFinalItemUI overloads all end in
 * Fill, which stores the entry that OnClickInfo and nowItemInfo read later. ShowEffect is
 * independent of the entry and plays through one holder object kept by the cell.
 */
#include "ui/widgets/FinalItemUI.h"

#include <string>

#include "core/base/Debuger.h"
#include "data/team/GameUtils.h"
#include "platform/ui/WidgetTools.h"
#include "render/audio/AudioBase.h"
#include "render/audio/AudioSourceManager.h"
#include "render/canvas/ParticlePool.h"

namespace varnos {

namespace {
int CountOf(const std::shared_ptr<IComonIconInfo>& info) { return info ? info->count() : 0; }
}  // namespace

void FinalItemUI::SetFinalItemUI(const std::shared_ptr<IComonIconInfo>& info, bool enableCollider) {
  Fill(info, CountOf(info), nullptr, enableCollider);
}

void FinalItemUI::SetFinalItemUI(const std::shared_ptr<IComonIconInfo>& info, int count,
                                 bool enableCollider) {
  Fill(info, count, nullptr, enableCollider);
}

// The type of the second argument picks the overload: (info, 1, true) sets a count of 1, while
// (info, true, true) turns the cell grey.
void FinalItemUI::SetFinalItemUI(const std::shared_ptr<IComonIconInfo>& info, bool bGray,
                                 bool enableCollider) {
  Fill(info, CountOf(info), &bGray, enableCollider);
}

void FinalItemUI::SetFinalItemUI(const std::shared_ptr<IComonIconInfo>& info, int count, bool bGray,
                                 bool enableCollider) {
  Fill(info, count, &bGray, enableCollider);
}

// bGray is a pointer so that null can mean "leave the grey look as it is".
void FinalItemUI::Fill(const std::shared_ptr<IComonIconInfo>& info, int count, const bool* bGray,
                       bool enableCollider) {
  mInfo = info;
  // Applied before the null check, so a cell without an entry still gets the requested collider
  // state.
  if (engine::BoxCollider* box = mBoxCollider.get()) box->SetEnabled(enableCollider);
  if (!info) {
    Utils::SetActive(mTrItem.get(), false);
    return;
  }
  Utils::SetActive(mTrItem.get(), true);
  if (SpriteWidget* icon = mSprIcon.get()) icon->AtlasSprite::SetSpriteName(info->icon());
  if (SpriteWidget* rare = mSprRare.get()) rare->AtlasSprite::SetSpriteName(info->qualityIcon());
  // Counts of 1 or less show no number: 1 gives an empty label, 2 gives "2".
  if (LabelWidget* num = mLabNum.get()) num->SetText(count > 1 ? std::to_string(count) : "");
  if (bGray) GameUtils::SetGrey(mTrItem.get(), *bGray);
}

std::shared_ptr<ItemInfo> FinalItemUI::nowItemInfo() const {
  return std::dynamic_pointer_cast<ItemInfo>(mInfo);
}

void FinalItemUI::OnClickInfo() {
  if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->PlaySound("click", false);
  if (!mInfo) return;
  // The owner's handler takes precedence and gets any kind of entry. The tips path below accepts
  // items only, so another kind of entry ends there without a log line.
  if (actionClickInfo) {
    actionClickInfo(mInfo);
    return;
  }
  std::shared_ptr<ItemInfo> item = nowItemInfo();
  if (!item) return;
  const OpenItemTips* open = openItemTips.find();
  if (open && *open)
    (*open)(item, TipsFrom::tips);
  else
    Debuger::LogError("no item tips to open for item " + std::to_string(item->configId()));
}

void FinalItemUI::ShowEffect(std::string_view path) {
  // The first call makes the holder and its effect component; later calls reuse them instead of
  // adding a child per effect.
  if (!mGoEffect) {
    engine::GameObject* holder = engine::WidgetTools::AddChild(gameObject(), "effect");
    mGoEffect = holder;
    mUIEffect = GameUtils::GetUIEffect<UIEffect>(holder, 100);
  }
  GameUtils::ShowUIEffect<ParticlePool>(static_cast<ParticleCtrl*>(nullptr), mUIEffect.get(), path);
}

void FinalItemUI::Reflect(engine::Fields& f) {
  f("mTrItem", mTrItem)("mLabNum", mLabNum)("mSprIcon", mSprIcon)("mSprRare", mSprRare);
  f("mBoxCollider", mBoxCollider);
}

void FinalItemUI::ReflectMethods(engine::Methods& m) {
  m.Method("OnClickInfo", [this] { OnClickInfo(); });
}

}  // namespace varnos
