/*
 * Connects a texture widget to a preview borrowed from PreviewUtils. PreviewActor returns the old
 * preview, takes a new one and shows its texture; Recycle reverses this and does nothing when no
 * preview is held.
 */
#include "render/preview/PreviewCtrl.h"

#include <memory>

#include "platform/objects/Runtime.h"
#include "render/preview/PreviewUtils.h"

namespace varnos {

void PreviewCtrl::PreviewActor(const ModelInfo& info, PreviewType type, float scale,
                               const std::string& weapon) {
  Recycle();
  Preview* preview = PreviewUtils::Instance()->PreviewActor(nullptr, info.GetPreview(type),
                                                            info.actorPath(), scale);
  mPreview = preview;
  if (!preview) return;
  preview->AddWeapon(weapon);
  // The pointer is built on an empty owner, so the widget refers to the texture without owning it.
  // Preview releases it.
  if (engine::TextureImage* view = playerPreview.get())
    view->SetMainTexture(std::shared_ptr<const engine::Texture>(
        std::shared_ptr<const engine::Texture>(), preview->renderTexture));
}

void PreviewCtrl::Recycle() {
  Preview* preview = mPreview.get();
  if (!preview) return;
  // The widget drops the texture before the preview releases it.
  if (engine::TextureImage* view = playerPreview.get()) view->SetMainTexture(nullptr);
  // OnDestroy also comes here, possibly with no current runtime, and Instance needs one.
  if (engine::Runtime::Current()) PreviewUtils::Instance()->Recycle(preview);
  mPreview = nullptr;
}

void PreviewCtrl::OnDrag(const engine::Vector2& delta) {
  if (Preview* preview = mPreview.get()) preview->OnDrag(delta);
}

void PreviewCtrl::Reflect(engine::Fields& f) { f("playerPreview", playerPreview); }

}  // namespace varnos
