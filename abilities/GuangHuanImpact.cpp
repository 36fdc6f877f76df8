/*
 * Keeps a buff on a changing group of actors. Refresh compares the group from CurrentSet, which a
 * subclass may replace, with the tracked holders in mListActor and acts only on the differences.
 * It runs on activation, at the owner's round start and from the move watch, until
 * OnAbilityDisable stops the watch and takes the buffs back.
 */
#include "abilities/GuangHuanImpact.h"

#include <algorithm>

#include "actors/Actor.h"
#include "render/canvas/ParticleCtrl.h"
#include "world/manager/TileMapManager.h"

namespace varnos {

void GuangHuanImpact::OnAbilityActive() {
  Actor* owner = actor();
  if (!owner) return;
  // The callback captures this object, so the watch must not outlive the aura's active time.
  mWatch.Start([this] { Refresh(); });
  ParticleCtrl* effect = owner->ShowEffect(ActorPlace::bottom, kEffect, false);
  // A timed effect goes back to its pool by itself and may serve someone else meanwhile.
  if (effect && !ParticleCtrl::EndsByTime(effect->duration)) mParticle = effect;
  Refresh();
}

void GuangHuanImpact::OnAbilityDisable() {
  // The watch stops first, so that no later move can run Refresh and hand the buff out again.
  mWatch.Stop();
  for (const auto& held : mListActor)
    if (Actor* a = held.get()) a->RemoveBuff(buffID());
  mListActor.clear();
  // mParticle is set only for effects without a timed end, so a timed one is left to finish by
  // itself.
  if (ParticleCtrl* effect = mParticle.get())
    if (Actor* owner = actor()) owner->HideEffect(effect);
  mParticle.reset();
}

PerformNodePtr GuangHuanImpact::OnEnterRound() {
  Refresh();
  return nullptr;
}

std::vector<Actor*> GuangHuanImpact::holders() const {
  std::vector<Actor*> out;
  for (const auto& held : mListActor)
    if (Actor* a = held.get()) out.push_back(a);
  return out;
}

std::vector<Actor*> GuangHuanImpact::CurrentSet() const {
  TileMapManager* map = TileMapManager::current();
  if (!map) return {};
  return map->GetRangeActors(actor(), static_cast<FindCampType>(rateParam()),
                             static_cast<FindRangType>(roundParam()), intParam());
}

void GuangHuanImpact::Refresh() {
  Actor* owner = actor();
  if (!owner) return;
  const std::vector<Actor*> now = CurrentSet();
  const std::int32_t buff = buffID();
  // With A and B tracked and B and C now in range, A loses the buff and is forgotten, B is left
  // alone and C gains it below.
  std::erase_if(mListActor, [&](const SceneObjRef<Actor>& held) {
    Actor* a = held.get();
    if (!a) return true;
    if (std::find(now.begin(), now.end(), a) != now.end()) return false;
    a->RemoveBuff(buff);
    return true;
  });
  for (Actor* a : now) {
    // An actor that stays in range is not given the buff a second time.
    const bool tracked =
        std::any_of(mListActor.begin(), mListActor.end(),
                    [a](const SceneObjRef<Actor>& held) { return held.get() == a; });
    if (tracked) continue;
    a->AddBuff(owner, buff);
    mListActor.emplace_back(a);
  }
}

}  // namespace varnos
