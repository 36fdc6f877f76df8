/*
 * Fills the full-screen map window each time it opens and passes the finger's input on to the map
 * camera. OnOpenWindow recolours the current map's mask, has MaxMapCamera render around the hero,
 * puts that picture in the widget and names the scene in the label. Presses and drags on the
 * picture go straight to the camera, which is looked up again at each event, so the window keeps
 * no pointer to it.
 */
#include "world/views/MaxMapWindow.h"

#include <memory>
#include <optional>

#include "actors/Player.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/MapRows.h"
#include "data/team/GameUtils.h"
#include "data/team/TeamManager.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureImage.h"
#include "ui/window/UIManager.h"
#include "world/objects/ISceneObjMap.h"
#include "world/tilemap/TileMapMask.h"
#include "world/views/MaxMapCamera.h"

namespace varnos {

void MaxMapWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mTexMap", mTexMap)("mLabName", mLabName);
}

void MaxMapWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void MaxMapWindow::OnOpenWindow() {
  ISceneObjMap* map = ISceneObjMap::Current();
  if (TileMapMask* mask = map ? map->tileMapBlackMask() : nullptr)
    mask->SetColor(GameUtils::maxMapMaskColor);
  Player* hero = Player::Instance();
  // Without a hero the map opens around the world origin.
  engine::Vector3 at = hero ? hero->position() : engine::Vector3::zero();
  if (engine::TextureImage* tex = mTexMap.get()) {
    // The picture is requested at the widget's own width and height. It is nullptr without a
    // camera instance, and the widget is then handed an empty texture.
    engine::RenderTexture* picture = MaxMapCamera::OpenMaxMap(tex->width(), tex->height(), at);
    // The camera owns its temporary texture; the widget only shows it.
    tex->SetMainTexture(std::shared_ptr<const engine::Texture>(std::shared_ptr<void>(), picture));
    engine::PointerListener* input = engine::PointerListener::Get(tex->gameObject());
    input->onPress = [](engine::GameObject*, bool pressed) {
      if (MaxMapCamera* cam = MaxMapCamera::Instance()) cam->OnPress(pressed);
    };
    input->onDrag = [](engine::GameObject*, const engine::Vector2& delta) {
      if (MaxMapCamera* cam = MaxMapCamera::Instance()) cam->OnDrag(delta);
    };
  }
  TeamManager* team = TeamManager::Instance();
  LoaderManager* loader = LoaderManager::Instance();
  if (team && loader && team->nowSceneName && mLabName) {
    // A scene name with no table row leaves the label's text as it was.
    if (auto row = loader->GetStringConfigData<MapData>(*team->nowSceneName))
      mLabName->SetText(GameUtils::GetSceneName(*row));
  }
  mNowScale = 1;
}

void MaxMapWindow::OnClickClose() {
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this, true);
}

}  // namespace varnos
