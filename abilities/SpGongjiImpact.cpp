/*
 * Sends the server a mana request when a strike on a Player passes its chance, and adds no node to
 * the plan.
 */
#include "abilities/SpGongjiImpact.h"

#include "actors/Player.h"
#include "net/messages/HurtMpReq.h"
#include "net/transport/NetworkManager.h"

namespace varnos {

PerformNodePtr SpGongjiImpact::OnHitTarget(LifeTarget* hurter) {
  // The chance is rolled before the target's type is known.
  if (!hurter || !IsProbability()) return nullptr;
  auto* hero = dynamic_cast<Player*>(hurter);
  if (!hero) return nullptr;
  Message::HurtMpReq req;
  if (auto partner = hero->partnerInfo()) req.petid = partner->id;
  req.mp = intParam();
  NetworkManager::Instance().SendMsgToServer(req);
  return nullptr;
}

}  // namespace varnos
