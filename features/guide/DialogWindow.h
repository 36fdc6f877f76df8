#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "actors/NpcDialog.h"
#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class DialogChoiceData;
class DialogChoiceUI;
class DialogData;
class DialogPreviewUI;
class GameEventInfo;
class LabelWidget;
class NpcInfo;

// Every conversation: a page of text with its speaker on the left or the right panel, pages
// tapped through with "next", and on the last page up to as many options as the template has
// cells. It does not act on an option: it closes and hands the option, with the game event it
// was opened for, to its opener's callback, which runs exactly once per closing by an option or
// by "next" on a last page without options. The map is held (forced operation) while it is
// open. Parameters: [std::shared_ptr<NpcInfo> or none, std::shared_ptr<GameEventInfo> or none,
// std::int32_t first page, NpcDialog::OptionHandler (optional)].
class DialogWindow : public MyWindow {
  ENGINE_COMPONENT(DialogWindow, MyWindow)

 public:
  using Callback = NpcDialog::OptionHandler;

  engine::Ref<DialogPreviewUI> mLeftDialogUI;
  engine::Ref<DialogPreviewUI> mRightDialogUI;
  engine::Ref<LabelWidget> mLabInfo;
  std::vector<engine::Ref<DialogChoiceUI>> mListDialogChoiceUI;

  const std::shared_ptr<const DialogData>& nowDialogData() const { return mNowDialogData; }
  const std::shared_ptr<NpcInfo>& npcInfo() const { return mNpcInfo; }
  const std::shared_ptr<GameEventInfo>& gameEventInfo() const { return mGameEventInfo; }
  std::int32_t dialogID() const { return mDialgID; }

  // Shows a page. A missing page ends the conversation: the window closes and the callback
  // runs without an option, so that no other NPC's page stays up while the map is held.
  void OnDialog(std::int32_t dialogID);
  void OnClickDialogChoice(const std::shared_ptr<const DialogChoiceData>& data);
  void OnClickNext();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  std::optional<ParamList> OnGetWndParamList() override;
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override { OnDialog(mDialgID); }
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;

 private:
  void FillChoices(const DialogData& page);
  // Closes, then runs the callback once with the choice (none for none).
  void Finish(const std::shared_ptr<const DialogChoiceData>& choice, bool callBack);

  std::shared_ptr<NpcInfo> mNpcInfo;
  std::shared_ptr<GameEventInfo> mGameEventInfo;
  std::int32_t mDialgID = 0;
  Callback actionCallBack;
  std::shared_ptr<const DialogData> mNowDialogData;
};

}  // namespace varnos
