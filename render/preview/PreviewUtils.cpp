/*
 * Lends out preview stands and pairs each with an actor model. PreviewActor reuses or fetches a
 * stand, takes the model from its pool, then has the stand create its texture and place the model.
 * Stands in use are listed in mCurPreview, which decides their positions and whether Recycle still
 * has to return their object.
 */
#include "render/preview/PreviewUtils.h"

#include <algorithm>

#include "core/Utils.h"
#include "core/base/Debuger.h"
#include "core/pools/GameObjectPool.h"
#include "core/pools/PoolCtrl.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "render/canvas/ActorCanvasPool.h"

namespace varnos {

namespace {
struct Holder {
  engine::Ref<PreviewUtils> instance;
};
}  // namespace

PreviewUtils* PreviewUtils::Instance() {
  Holder& holder = engine::Runtime::Service<Holder>();
  // An instance that has since been destroyed also reads as empty here, so the service is made
  // again.
  if (!holder.instance) {
    engine::GameObject* go = engine::GameObject::Create("PreviewUtils");
    go->DontDestroyOnLoad();
    holder.instance = go->AddComponent<PreviewUtils>();
  }
  return holder.instance.get();
}

Preview* PreviewUtils::PreviewActor(Preview* preview, const std::string& pervierName,
                                    const std::string& actorName, float scale) {
  // A stand of another template is handed back and replaced; one of the same template is only
  // emptied and used again.
  if (preview && preview->pervierName != pervierName) {
    Recycle(preview);
    preview = nullptr;
  }
  if (preview)
    preview->Recycle();  // the model and texture of its last use go back first
  else
    preview = GetPreview(pervierName);
  if (!preview) return nullptr;
  ActorCanvas* model = ActorCanvasPool::Instance().GetObject(actorName);
  if (!model) {
    Debuger::LogError("can not find the actorCanvas = " + actorName);
    // The stand is returned with no texture or model, and it stays in use until recycled.
    return preview;
  }
  model->canRenderOrder = false;
  preview->CreateRenderTexture(kTextureSize, kTextureSize);
  preview->SetActorCanvas(model, scale);
  return preview;
}

Preview* PreviewUtils::GetPreview(const std::string& pervierName) {
  engine::GameObject* go = GameObjectPool::Instance().GetObject(pervierName);
  if (!go) return nullptr;
  auto* preview = go->GetComponent<Preview>();
  if (!preview) {
    Debuger::LogError("the preview template " + pervierName + " has no preview");
    // The object has not been listed yet, so it must go back here.
    PoolCtrl::Revert(go);
    return nullptr;
  }
  preview->pervierName = pervierName;
  Utils::SetTransParent(go, transform());
  mCurPreview.emplace_back(preview);
  Layout();
  return preview;
}

void PreviewUtils::Recycle(Preview* preview) {
  if (!preview) return;
  preview->Recycle();
  auto it = std::find_if(mCurPreview.begin(), mCurPreview.end(),
                         [&](const engine::Ref<Preview>& p) { return p.get() == preview; });
  // A stand that is not listed was already returned; stopping here keeps its object from being
  // reverted twice.
  if (it == mCurPreview.end()) return;
  mCurPreview.erase(it);
  engine::GameObject* go = preview->gameObject();
  if (PoolCtrl::FindRecord(go))
    PoolCtrl::Revert(go);
  else
    GameObjectPool::Instance().RevertObject(preview->pervierName, go, true);
}

// Position follows list order: entry 2 stands at x = 100. Recycle leaves the others where they
// are, and gaps close when GetPreview next adds a stand.
void PreviewUtils::Layout() {
  std::erase_if(mCurPreview, [](const engine::Ref<Preview>& p) { return !p; });
  for (std::size_t i = 0; i < mCurPreview.size(); ++i)
    mCurPreview[i]->transform()->SetLocalPosition(
        engine::Vector3(kSpacing * static_cast<float>(i), 0, 0));
}

}  // namespace varnos
