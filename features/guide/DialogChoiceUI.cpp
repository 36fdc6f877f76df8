/*
 * Shows one option's text, fits the box collider to it, and passes a click on to the owner's
 * actionClickChoice together with the row held. The row is stored before the cell is shown or
 * hidden, so choice() matches what is displayed.
 */
#include "features/guide/DialogChoiceUI.h"

#include "core/Utils.h"
#include "core/text/LanguageManager.h"
#include "data/tables/TextRows.h"
#include "data/team/GameUtils.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "ui/widgets/LabelWidget.h"

namespace varnos {

void DialogChoiceUI::Reflect(engine::Fields& f) {
  engine::Component::Reflect(f);
  f("mLabInfo", mLabInfo)("mBoxCollider", mBoxCollider);
}

void DialogChoiceUI::ReflectMethods(engine::Methods& m) {
  engine::Component::ReflectMethods(m);
  m("OnClickChoice", [this] { OnClickChoice(); });
}

void DialogChoiceUI::SetDialogChoice(std::shared_ptr<const DialogChoiceData> data) {
  mDialogChoiceData = std::move(data);
  if (!mDialogChoiceData) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  LabelWidget* label = mLabInfo.get();
  if (!label) return;
  label->SetText(Utils::GetFormatStr(
      LanguageManager::Instance().GetLanguage(mDialogChoiceData->opLid),
      [](const std::string& n) { return GameUtils::DialogStringInfo(n).value_or(std::string()); }));
  // Run before the width is read, so the touch area is measured from the new text.
  label->ProcessText();
  const int width = label->width() + kTouchPadding;
  if (engine::BoxCollider* box = mBoxCollider.get()) {
    box->SetSize(engine::Vector3(static_cast<float>(width), kTouchHeight, 0));
    // With a label width of 140 the box is 240 wide and centred at 120 - 30 = 90, so it spans x
    // from -30 to 210.
    box->SetCenter(engine::Vector3(static_cast<float>(width / 2 - kTouchLeft), 0, 0));
  }
}

void DialogChoiceUI::OnClickChoice() {
  if (actionClickChoice) actionClickChoice(mDialogChoiceData);
}

}  // namespace varnos
