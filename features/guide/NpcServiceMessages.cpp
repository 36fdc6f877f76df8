/*
 * Applies three server answers on the client: a prayer changes the lead partner's hit points, a
 * wish becomes a notice with a sound, and a puzzle help is passed on as an event. The constants
 * below register the handlers during static initialisation, so nothing in this code calls them
 * directly.
 */
#include "features/guide/NpcServiceMessages.h"

#include <algorithm>
#include <string>

#include "actors/Player.h"
#include "core/events/EventGenerator.h"
#include "data/tables/GameParamData.h"
#include "data/team/IGameNotice.h"
#include "data/team/ISoundPlayer.h"
#include "data/team/TeamManager.h"
#include "net/messages/NineHelpAck.h"
#include "net/messages/QiDaoAck.h"
#include "net/messages/XuYuanAck.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"

namespace varnos {
namespace {

using namespace Message;

const MsgManager::Registrar kQiDao(58,
                                   &MsgManager::Install<QiDaoAck, &NpcServiceMessages::OnQiDaoAck>);
const MsgManager::Registrar kNineHelp(
    61, &MsgManager::Install<NineHelpAck, &NpcServiceMessages::OnNineHelpAck>);
const MsgManager::Registrar kXuYuan(
    74, &MsgManager::Install<XuYuanAck, &NpcServiceMessages::OnXuYuanAck>);

}  // namespace

void NpcServiceMessages::OnQiDaoAck(QiDaoAck&) {
  TeamManager* team = TeamManager::Instance();
  std::shared_ptr<PartnerInfo> lead = team ? team->nowPartner() : nullptr;
  if (lead) {
    // Added in 64 bits so that a large bonus cannot overflow. With 90 hp, a bonus of 50 and a
    // maximum of 120, 140 is cut to 120; a partner at 130 stays at 130.
    const std::int64_t hp =
        std::int64_t{lead->hp()} + (GameParamData::Instance ? GameParamData::Instance->qiDaoHp : 0);
    // Never lowered: a partner already above its maximum keeps what it has.
    const std::int64_t healed = std::min<std::int64_t>(hp, lead->maxHp());
    lead->SetHp(static_cast<std::int32_t>(std::max<std::int64_t>(healed, lead->hp())));
  }
  // Shown even when there is no lead partner to heal.
  if (Player* hero = Player::Instance()) hero->ShowEffect(ActorPlace::bottom, kPrayEffect, false);
}

void NpcServiceMessages::OnXuYuanAck(XuYuanAck& msg) {
  int notice = 0;
  const char* sound = nullptr;
  switch (msg.type) {
    case 0:
      notice = kBadOmen;
      sound = "badfood";
      break;
    case 1:
      notice = kWishGranted;
      sound = "wish";
      break;
    case 2:
      notice = kWishRefused;
      sound = "wishfail";
      break;
    default:
      // An unknown type leaves before the notice, so `sound` is set whenever the lines below run.
      return;
  }
  // The bad omen's text takes no gold amount; the other two do.
  if (msg.type == 0)
    IGameNotice::Notice(notice);
  else
    IGameNotice::Notice(notice, {std::to_string(msg.gold)});
  if (ISoundPlayer* player = ISoundPlayer::current()) player->PlaySound(sound, false);
}

void NpcServiceMessages::OnNineHelpAck(NineHelpAck&) {
  EventGenerator::FireEvent(GeneratorType::NineHelp);
}

}  // namespace varnos
