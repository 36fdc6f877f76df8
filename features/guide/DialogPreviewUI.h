#pragma once

#include <memory>

#include "platform/base/Ref.h"
#include "platform/objects/Component.h"

namespace varnos {

class DialogData;
class LabelWidget;
class ModelInfo;
class NpcInfo;
class PreviewCtrl;

// One speaker panel of the dialog window: the speaking model in the preview and its name. The
// model stays while the same one keeps speaking on this side.
class DialogPreviewUI : public engine::Component {
  ENGINE_COMPONENT(DialogPreviewUI, engine::Component)

 public:
  engine::Ref<PreviewCtrl> mPreviewCtrl;
  engine::Ref<LabelWidget> mLabName;

  const ModelInfo* previewed() const { return mPreModelInfo.get(); }

  // The page's speaker: -1 the NPC's own model, 0 the hero's lead partner, else a model row. A
  // speaker without a model (a mob's dialog naming the NPC's model, a missing row) leaves the
  // panel empty.
  void ShowDialog(const std::shared_ptr<NpcInfo>& npc, const DialogData& data);
  void CloseDialog();
  void OnRecycle();

  void Reflect(engine::Fields& f) override;

 private:
  std::shared_ptr<ModelInfo> mPreModelInfo;
};

}  // namespace varnos
