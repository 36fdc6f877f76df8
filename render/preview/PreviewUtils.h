#pragma once

#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/objects/Component.h"
#include "render/preview/Preview.h"

namespace varnos {

// The preview service: hands out previews from their templates, each with an actor model from
// the model pool, and lays the previews in use 50 units apart so that every camera films only
// its own stand.
class PreviewUtils : public engine::Component {
  ENGINE_COMPONENT(PreviewUtils, engine::Component)
 public:
  static constexpr float kSpacing = 50;
  static constexpr int kTextureSize = 512;

  // The current runtime's service, made on first use on an object kept across scene loads.
  static PreviewUtils* Instance();

  std::vector<engine::Ref<Preview>> mCurPreview;

  // The preview of that template (the given one when it is of the template) showing the model
  // of actorName at the scale; without the model the error is logged and the preview shows
  // nothing; nullptr when the template gives no preview.
  Preview* PreviewActor(Preview* preview, const std::string& pervierName,
                        const std::string& actorName, float scale);
  Preview* GetPreview(const std::string& pervierName);
  void Recycle(Preview* preview);

 private:
  void Layout();
};

}  // namespace varnos
