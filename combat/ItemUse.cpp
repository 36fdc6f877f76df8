/*
 * Turns the use of an item into a server request, on two paths. UseItem handles scene items: it
 * checks the turn, works out a target cell, lets CellRefusal judge that cell, then checks silence
 * and mana before it sends. UseBagItem handles the rest by subtype, either sending at once or
 * first opening a window whose callback sends later. Both need the player's turn in the current
 * round, and the team's force-operation flag, raised before a scene item is sent, keeps UseItem
 * from starting again while it is up.
 */
#include "combat/ItemUse.h"

#include <any>
#include <functional>

#include "actors/Player.h"
#include "core/TileMapLayer.h"
#include "core/text/LanguageManager.h"
#include "core/timers/TimerManager.h"
#include "data/tables/MapRows.h"
#include "data/team/IGameNotice.h"
#include "data/team/ItemInfo.h"
#include "data/team/ItemSubType.h"
#include "data/team/MapType.h"
#include "data/team/PartnerChooseType.h"
#include "data/team/PartnerInfo.h"
#include "data/team/TeamManager.h"
#include "features/items/ItemMessages.h"
#include "net/messages/DreamLandUseItemReq.h"
#include "net/messages/UseCombatItemReq.h"
#include "net/transport/NetworkManager.h"
#include "render/audio/AudioBase.h"
#include "render/audio/AudioSourceManager.h"
#include "ui/notice/GameNotice.h"
#include "ui/window/UIManager.h"
#include "ui/windows/NumberInputWindow.h"
#include "ui/windows/ProcessWindow.h"
#include "world/grid/FindPath.h"
#include "world/manager/IMapRound.h"
#include "world/manager/TileMapManager.h"
#include "world/objects/ActorPlace.h"
#include "world/views/TownFlyWindow.h"

namespace varnos {

namespace {

constexpr const char* kPartnerSelectWindow = "PartnerSelectWindow";

void Notice(int id) {
  if (IGameNotice* notice = IGameNotice::current()) notice->ShowNotcie(id, {});
}

// The meaning of target depends on the caller: the chosen map's id for BackTown, the chosen
// partner's id for FuHuo, and 0 where the item needs no target. A null item sends nothing.
void SendUse(const std::shared_ptr<ItemInfo>& item, std::int64_t target, std::int32_t count) {
  if (item) ItemMessages::Instance().SendUseItem(*item, target, count);
}

// The parameters are positional and type-erased, so callers must give them in the order and with
// the exact types the window W reads. Without a UIManager nothing opens, and a callback among the
// parameters is dropped unrun.
template <class W>
void Open(UIManager::ParamList params) {
  if (UIManager* ui = UIManager::Instance()) ui->OpenWindowByParamList<W>(std::move(params));
}

void OpenProgress(std::string caption, ProcessWindow::Callback done) {
  Open<ProcessWindow>(
      {std::any(ItemUse::kProgressTime), std::any(std::move(caption)), std::any(std::move(done))});
}

// The refusal notice of the target cell for the item's kind, or 0 when the cell will do.
int CellRefusal(ItemSubType type, const TileMapManager& map, int x, int y, MapType mapType) {
  using L = TileMapLayer;
  auto at = [&](L layer) { return map.GetRealSceneObj(static_cast<int>(layer), x, y); };
  // An empty layer also counts as not water, so cases that need solid ground must test separately
  // that a background object exists.
  auto isWater = [](const SceneObj* obj) {
    return obj && obj->sceneObjType == SceneObjType::Water;
  };
  switch (type) {
    case ItemSubType::Bomb:
    case ItemSubType::Summon:
    case ItemSubType::Wall:
      return map.IsEmptyFloor(x, y) ? 0 : ItemUse::kNoticeCellTaken;
    case ItemSubType::Floor:
      if (map.ExceedBorder(x, y)) return ItemUse::kNoticeOffMap;
      return map.CanPutFloor(x, y) ? 0 : ItemUse::kNoticeNoFloor;
    // These need the obscured and surface layers free and a background that exists and is not
    // water. A cell with no background at all gets the same notice as a water cell.
    case ItemSubType::WaterM:
    case ItemSubType::IceTrap:
    case ItemSubType::DuTrap:
      if (at(L::Obscured) || at(L::Surface)) return ItemUse::kNoticeCellTaken;
      return at(L::Background) && !isWater(at(L::Background)) ? 0 : ItemUse::kNoticeNeedsGround;
    case ItemSubType::FishingRod:
      if (at(L::Obscured)) return ItemUse::kNoticeCellTaken;
      return isWater(at(L::Background)) ? 0 : ItemUse::kNoticeNeedsWater;
    // Unlike the traps above, a fire wall looks only at the surface layer, so an object on the
    // obscured layer does not refuse it.
    case ItemSubType::FireWall:
      if (at(L::Surface)) return ItemUse::kNoticeCellTaken;
      return at(L::Background) && !isWater(at(L::Background)) ? 0 : ItemUse::kNoticeNeedsGround;
    // Here the map type decides and the cell plays no part.
    case ItemSubType::MagicMp:
      if (mapType == MapType::challenge) return ItemUse::kNoticeNotInChallenge;
      return mapType == MapType::endless ? ItemUse::kNoticeNotInEndless : 0;
    default:
      return 0;
  }
}

}  // namespace

// The order of the checks decides which notice the player sees, since the first failure returns. A
// null item, a non-scene item or an operation already in progress is dropped without a notice.
void ItemUse::UseItem(const std::shared_ptr<ItemInfo>& item) {
  TeamManager* team = TeamManager::Instance();
  if (!item || !item->isSceneItem() || !team || team->isForceOperation()) return;
  if (team->aotoCombat()) return Notice(kNoticeAotoCombat);
  IMapRound* round = IMapRound::current();
  if (!round || !round->IsPlayerOperation()) return Notice(kNoticeNotYourTurn);
  Player* hero = Player::Instance();
  TileMapManager* map = TileMapManager::current();
  // No hero or no map: nothing to aim from, so nothing is sent.
  if (!hero || !map) return;

  const ItemSubType type = item->itemSubType();
  int x = hero->xPos();
  int y = hero->yPos();
  // Blood and Buff keep the hero's own cell; other types aim one step ahead. A hero at (5, 7)
  // facing a direction with step (1, 0) targets (6, 7). A direction outside the table leaves the
  // target on the hero's own cell.
  if (type != ItemSubType::Blood && type != ItemSubType::Buff) {
    const auto dir = static_cast<std::size_t>(hero->moveDir());
    if (dir < FindPath::dX.size()) {
      x += FindPath::dX[dir];
      y += FindPath::dY[dir];
    }
  }
  const MapType mapType = team->nowMapType();
  if (int refusal = CellRefusal(type, *map, x, y, mapType)) return Notice(refusal);
  if (hero->tallyBook.isChenmo()) return Notice(kNoticeSilenced);
  std::shared_ptr<PartnerInfo> partner = hero->partnerInfo();
  // Mana equal to the cost is enough: 20 against a cost of 20 passes, 19 does not. A hero without
  // partner info gets the same notice as one short of mana.
  if (!partner || partner->mp() < item->realCostMp()) return Notice(kNoticeNoMana);

  // Raised before anything is sent, so a second call returns at the first check instead of sending
  // the item twice.
  team->set_isForceOperation(true);
  if (mapType == MapType::dreamland) {
    Message::DreamLandUseItemReq req;
    // The dreamland request names the item by its config id, while the ordinary combat request
    // below uses the item's own id.
    req.config = item->configId();
    req.xpos = x;
    req.ypos = y;
    NetworkManager::Instance().SendMsgToServer(req);
    team->HoldForAnswer(req.GetTag());
  } else if (type == ItemSubType::VpPool) {
    SendUse(item, 0, 1);
    // This branch registers no answer to wait for, so it lowers the flag itself; the other two
    // leave it up and pass their request's tag to HoldForAnswer.
    team->set_isForceOperation(false);
  } else {
    Message::UseCombatItemReq req;
    req.id = item->id;
    req.xpos = x;
    req.ypos = y;
    NetworkManager::Instance().SendMsgToServer(req);
    team->HoldForAnswer(req.GetTag());
  }
}

// Outside the player's turn this returns silently, where UseItem shows a notice. The callbacks
// capture the shared pointer by value, which keeps the item alive until a window or timer runs
// them.
void ItemUse::UseBagItem(const std::shared_ptr<ItemInfo>& item) {
  IMapRound* round = IMapRound::current();
  if (!item || !round || !round->IsPlayerOperation()) return;
  switch (item->itemSubType()) {
    case ItemSubType::Ability:
      OpenProgress(LanguageManager::Instance().GetLanguage(kAbilityCaption),
                   [item] { SendUse(item, 0, 1); });
      return;
    case ItemSubType::Drawing:
      // The sound starts before the progress window opens and is stopped by the window's callback,
      // after the request has gone out.
      if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlaySound(kDrawingSound, true);
      OpenProgress(LanguageManager::Instance().GetLanguage(kDrawingCaption), [item] {
        SendUse(item, 0, 1);
        if (AudioSourceManager* audio = AudioSourceManager::Instance())
          audio->Stop(AudioLayer::Sound, kDrawingSound);
      });
      return;
    case ItemSubType::BackTown: {
      TownFlyWindow::Callback picked = [item](const MapData& map) {
        if (Player* hero = Player::Instance())
          hero->ShowEffect(ActorPlace::bottom, kBackTownEffect, false);
        if (AudioSourceManager* audio = AudioSourceManager::Instance())
          audio->PlaySound(kBackTownEffect, false);
        // Raised as soon as a map is picked, so UseItem is blocked during the delay before the
        // request is sent.
        if (TeamManager* team = TeamManager::Instance()) team->set_isForceOperation(true);
        // The id is copied because the timer callback runs after this function has returned, when
        // the map reference may no longer be valid.
        const std::int32_t mapId = map.id;
        TimerManager::StartTimer(kBackTownDelay, TimeMode::Once, [item, mapId] {
          GameNotice::set_stopNotice(true);
          SendUse(item, mapId, 1);
          if (TeamManager* team = TeamManager::Instance()) team->HoldForAnswer("cUseItem");
        });
      };
      Open<TownFlyWindow>({std::any(std::move(picked))});
      return;
    }
    case ItemSubType::FuHuo: {
      // The explicit std::function type matters: std::any stores the exact type it is given, so a
      // bare lambda would be held as its closure type and a cast to std::function would fail.
      std::function<void(const std::shared_ptr<PartnerInfo>&)> chosen =
          [item](const std::shared_ptr<PartnerInfo>& partner) {
            if (partner) SendUse(item, partner->id, 1);
          };
      if (UIManager* ui = UIManager::Instance())
        ui->OpenWindowByName(
            kPartnerSelectWindow,
            UIManager::ParamList{std::any(PartnerChooseType::FuHuo), std::any(chosen)}, false);
      return;
    }
    case ItemSubType::MaDao:
    case ItemSubType::Reward:
    case ItemSubType::MpPool:
    case ItemSubType::PropBook:
      // A single item skips the number window and is sent with count 1. For a stack of 5, the
      // window's callback supplies both the item and the count to send.
      if (item->count() != 1) {
        NumberInputWindow::CountCallback send = [](const std::shared_ptr<ItemInfo>& chosen,
                                                   std::int32_t count) {
          SendUse(chosen, 0, count);
        };
        Open<NumberInputWindow>({std::any(item), std::any(std::move(send))});
        return;
      }
      SendUse(item, 0, 1);
      return;
    default:
      SendUse(item, 0, 1);
      return;
  }
}

}  // namespace varnos
