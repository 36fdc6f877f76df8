#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "data/team/IComonIconInfo.h"
#include "data/team/ItemInfo.h"
#include "data/team/TipsFrom.h"
#include "platform/base/Ref.h"
#include "platform/objects/Component.h"
#include "platform/objects/PerRuntime.h"
#include "platform/physics/BoxCollider.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/widgets/UIEffect.h"

namespace varnos {

// The common icon cell of items, rewards and properties: icon, quality frame, count, optional
// grey look and effect. It shows what it is given and reports clicks to its owner.
class FinalItemUI : public engine::Component {
  ENGINE_COMPONENT(FinalItemUI, engine::Component)
 public:
  using ClickInfo = std::function<void(const std::shared_ptr<IComonIconInfo>&)>;
  // Opens the item tips; installed by the window layer in the current runtime. Without one a
  // click on an item is logged and nothing opens.
  using OpenItemTips = std::function<void(const std::shared_ptr<ItemInfo>&, TipsFrom)>;
  static inline engine::PerRuntime<OpenItemTips> openItemTips;

  engine::Ref<engine::Transform> mTrItem;
  engine::Ref<LabelWidget> mLabNum;
  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<SpriteWidget> mSprRare;
  engine::Ref<engine::BoxCollider> mBoxCollider;
  ClickInfo actionClickInfo;
  std::shared_ptr<IComonIconInfo> mInfo;
  engine::Ref<UIEffect> mUIEffect;
  engine::Ref<engine::GameObject> mGoEffect;

  // The forms without a count use the entry's own (0 without an entry); only the forms with
  // bGray change the grey look.
  void SetFinalItemUI(const std::shared_ptr<IComonIconInfo>& info, bool enableCollider);
  void SetFinalItemUI(const std::shared_ptr<IComonIconInfo>& info, int count, bool enableCollider);
  void SetFinalItemUI(const std::shared_ptr<IComonIconInfo>& info, bool bGray, bool enableCollider);
  void SetFinalItemUI(const std::shared_ptr<IComonIconInfo>& info, int count, bool bGray,
                      bool enableCollider);
  // The shown entry when it is an item.
  std::shared_ptr<ItemInfo> nowItemInfo() const;
  void OnClickInfo();
  // Plays the effect at that resource path inside the cell; the effect ends by its own timing.
  void ShowEffect(std::string_view path);

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 private:
  void Fill(const std::shared_ptr<IComonIconInfo>& info, int count, const bool* bGray,
            bool enableCollider);
};

}  // namespace varnos
