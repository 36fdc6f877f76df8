/*
 * Resolves a page's speaker to a model id, previews that model and writes a name for it.
 * ShowDialog remembers the model in mPreModelInfo; CloseDialog merely hides the panel and keeps
 * it, while OnRecycle gives up both the preview and the memory, so the next ShowDialog builds the
 * model afresh.
 */
#include "features/guide/DialogPreviewUI.h"

#include "actors/NpcInfo.h"
#include "actors/Player.h"
#include "data/tables/TextRows.h"
#include "data/team/GameUtils.h"
#include "data/team/ModelInfo.h"
#include "data/team/PartnerInfo.h"
#include "data/team/TeamManager.h"
#include "platform/objects/GameObject.h"
#include "render/preview/PreviewCtrl.h"
#include "ui/widgets/LabelWidget.h"

namespace varnos {
namespace {

// The hero's lead partner's model; off the map, the team's lead.
std::int32_t HeroModel() {
  std::shared_ptr<PartnerInfo> lead;
  if (Player* hero = Player::Instance()) lead = hero->partnerInfo();
  if (!lead)
    if (TeamManager* team = TeamManager::Instance()) lead = team->nowPartner();
  return lead ? lead->modelID() : 0;
}

}  // namespace

void DialogPreviewUI::Reflect(engine::Fields& f) {
  engine::Component::Reflect(f);
  f("mPreviewCtrl", mPreviewCtrl)("mLabName", mLabName);
}

void DialogPreviewUI::ShowDialog(const std::shared_ptr<NpcInfo>& npc, const DialogData& data) {
  std::int32_t modelId = data.modelID;
  if (modelId == -1) modelId = npc ? npc->modelID() : 0;
  // Tests data.modelID as well, so the hero stands in only when the page asks for 0. A page with
  // -1 and no NPC also arrives here as 0, but stays empty.
  if (modelId == 0 && data.modelID == 0) modelId = HeroModel();
  gameObject()->SetActive(true);
  // Comes after the panel is activated, since CloseDialog may have hidden it with this same model
  // still loaded.
  if (mPreModelInfo && mPreModelInfo->modelID() == modelId) return;
  auto model =
      modelId > 0 ? std::make_shared<ModelInfo>(ModelInfo::NewModelInfo(modelId)) : nullptr;
  if (!model || !model->modelData()) {
    OnRecycle();
    if (LabelWidget* name = mLabName.get()) name->SetText("");
    return;
  }
  mPreModelInfo = model;
  if (PreviewCtrl* preview = mPreviewCtrl.get())
    preview->PreviewActor(*model, PreviewType::talk, 1.0f, model->GetWeaponPath());
  // The NPC's own name wins over the name of its model row.
  const std::string name = npc && modelId == npc->modelID() ? npc->name() : model->name();
  if (LabelWidget* label = mLabName.get()) label->SetText(GameUtils::EscapeMarkup(name));
}

void DialogPreviewUI::CloseDialog() { gameObject()->SetActive(false); }

void DialogPreviewUI::OnRecycle() {
  if (PreviewCtrl* preview = mPreviewCtrl.get()) preview->Recycle();
  mPreModelInfo.reset();
}

}  // namespace varnos
