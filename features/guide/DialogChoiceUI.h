#pragma once

#include <functional>
#include <memory>

#include "platform/base/Ref.h"
#include "platform/objects/Component.h"

namespace engine {
class BoxCollider;
}

namespace varnos {

class DialogChoiceData;
class LabelWidget;

// One option cell of the dialog window: the option's text and a touch area sized to it.
class DialogChoiceUI : public engine::Component {
  ENGINE_COMPONENT(DialogChoiceUI, engine::Component)

 public:
  using ChoiceCallback = std::function<void(const std::shared_ptr<const DialogChoiceData>&)>;

  // The touch area spans the label's width plus this, 60 high, reaching 30 left of the text.
  static constexpr int kTouchPadding = 100;
  static constexpr int kTouchHeight = 60;
  static constexpr int kTouchLeft = 30;

  ChoiceCallback actionClickChoice;
  engine::Ref<LabelWidget> mLabInfo;
  engine::Ref<engine::BoxCollider> mBoxCollider;

  const std::shared_ptr<const DialogChoiceData>& choice() const { return mDialogChoiceData; }

  // None hides the cell.
  void SetDialogChoice(std::shared_ptr<const DialogChoiceData> data);
  void OnClickChoice();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 private:
  std::shared_ptr<const DialogChoiceData> mDialogChoiceData;
};

}  // namespace varnos
