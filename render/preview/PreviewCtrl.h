#pragma once

#include <string>

#include "data/team/ModelInfo.h"
#include "data/team/PreviewType.h"
#include "platform/base/Ref.h"
#include "platform/objects/Component.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/TextureImage.h"
#include "render/preview/Preview.h"

namespace varnos {

// A window's view of an actor model: a texture widget showing one preview's render texture;
// drags on it turn the model.
class PreviewCtrl : public engine::Component, public engine::PointerHandler {
  ENGINE_COMPONENT(PreviewCtrl, engine::Component)
 public:
  engine::Ref<engine::TextureImage> playerPreview;
  engine::Ref<Preview> mPreview;

  // Recycles the previous preview first, so the control holds at most one.
  void PreviewActor(const ModelInfo& info, PreviewType type, float scale,
                    const std::string& weapon);
  void Recycle();
  void OnDrag(const engine::Vector2& delta) override;
  Preview* thePreview() const { return mPreview.get(); }

  void Reflect(engine::Fields& f) override;

 protected:
  // A window destroyed with a preview in use gives it back.
  void OnDestroy() override { Recycle(); }
};

}  // namespace varnos
