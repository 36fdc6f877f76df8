/*
 * Plays one toast as three curves running side by side on the same object: a rise, an alpha fade
 * and a scale that settles at 1. The curve ids are reserved once in Awake and used again by each
 * StartShow, so one instance can be shown many times. The end of the rise is passed on through
 * actionFinish, and whoever set that callback decides what becomes of the item. OnDestroy removes
 * the curves by the same ids.
 */
#include "ui/notice/ResourcesAchieveUI.h"

#include "core/curves/Curve.h"
#include "data/team/GameUtils.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/ui/AtlasSprite.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/WidgetPanel.h"

namespace varnos {

void ResourcesAchieveUI::Reflect(engine::Fields& f) {
  engine::Component::Reflect(f);
  f("panel", panel);
  f("iconSpr", iconSpr);
  f("rareSpr", rareSpr);
  f("bkSpr", bkSpr);
  f("infoLab", infoLab);
}

void ResourcesAchieveUI::Awake() {
  trans = transform();
  mCurveId1 = Curve::GenerInstanceID();
  mCurveId2 = Curve::GenerInstanceID();
  mCurveId3 = Curve::GenerInstanceID();
}

void ResourcesAchieveUI::OnDestroy() {
  Curve::RemoverCurveQuiet(mCurveId1);
  Curve::RemoverCurveQuiet(mCurveId2);
  Curve::RemoverCurveQuiet(mCurveId3);
}

void ResourcesAchieveUI::StartShow(const std::string& icon, ItemQualityType quality,
                                   const std::string& text, float time, float scale) {
  // Comes first because a reused item was deactivated when its last show ended.
  gameObject()->SetActive(true);
  engine::AtlasSprite* iconSprite = iconSpr.get();
  engine::AtlasSprite* rare = rareSpr.get();
  engine::AtlasSprite* bk = bkSpr.get();
  if (icon.empty()) {
    // An empty icon gives a text-only toast. The names are cleared too, since a reused item still
    // carries those of its previous show.
    if (iconSprite) iconSprite->SetSpriteName("");
    if (rare) rare->SetSpriteName("");
    if (bk) bk->gameObject()->SetActive(false);
  } else {
    if (iconSprite) iconSprite->SetSpriteName(icon);
    // The frame follows the number of the quality: a value of 3 selects "item3".
    if (rare) rare->SetSpriteName("item" + std::to_string(static_cast<int>(quality)));
    if (bk) bk->gameObject()->SetActive(true);
  }
  if (engine::TextLabel* label = infoLab.get()) {
    label->SetText(text);
    label->SetColor(GameUtils::GetQualityColor(static_cast<int>(quality)));
  }
  trans->SetLocalPosition({0, 0, 0});
  // The tweens report from the next tick on: start from their first values now.
  trans->SetLocalScale({scale, scale, scale});
  if (engine::WidgetPanel* p = panel.get()) p->SetAlpha(1);

  engine::Ref<ResourcesAchieveUI> self(this);
  // The rise lasts the whole `time` and is the one curve with an end callback, so actionFinish
  // runs once per completed show. The fade takes equally long, while the scale is done after
  // kPopSeconds.
  Curve::StartCurve(
      mCurveId1, "Curver3", engine::Vector3(0, 0, 0), engine::Vector3(0, kRise, 0), time,
      [self](engine::Vector3 p) {
        if (ResourcesAchieveUI* item = self.get()) item->trans->SetLocalPosition(p);
      },
      [self] {
        if (ResourcesAchieveUI* item = self.get(); item && item->actionFinish)
          item->actionFinish(item);
      });
  Curve::StartCurve(mCurveId2, Ease::Type::QuadIn, 1.0f, 0.0f, time, [self](float a) {
    if (ResourcesAchieveUI* item = self.get())
      if (engine::WidgetPanel* p = item->panel.get()) p->SetAlpha(a);
  });
  Curve::StartCurve(mCurveId3, Ease::Type::CubicIn, engine::Vector3(scale, scale, scale),
                    engine::Vector3(1, 1, 1), kPopSeconds, [self](engine::Vector3 s) {
                      if (ResourcesAchieveUI* item = self.get()) item->trans->SetLocalScale(s);
                    });
}

}  // namespace varnos
