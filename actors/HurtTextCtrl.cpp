/*
 * Keeps a queue of floating texts for each target and lets them out frame by frame. AddText finds
 * or makes the queue, and OnUpdate moves the queues of live targets on and then drops the finished
 * ones.
 */
#include "actors/HurtTextCtrl.h"

#include <algorithm>

#include "actors/LifeTarget.h"

namespace varnos {

void HurtTextCtrl::AddText(LifeTarget* target, const std::string& value,
                           HurtText::TextColorType color, HurtText::MoveType moveType,
                           std::int32_t size) {
  if (!target) return;
  auto& entries = *actorHurts;
  // The address alone is not enough: a new target may get the address of a destroyed one, so the
  // reference must still be live too.
  auto it = std::find_if(entries.begin(), entries.end(),
                         [&](const Entry& e) { return e.key == target && e.target.get(); });
  if (it == entries.end()) {
    entries.push_back(Entry{engine::Ref<LifeTarget>(target), target, ActorHurt{}});
    it = entries.end() - 1;
  }
  it->queue.AddText(value, color, moveType, size);
}

void HurtTextCtrl::OnUpdate() {
  auto* entries = actorHurts.find();
  if (!entries || entries->empty()) return;
  // By index: a text released now may not add to the list, but stay safe if it does.
  for (std::size_t i = 0; i < entries->size(); ++i) {
    Entry& entry = (*entries)[i];
    if (LifeTarget* target = entry.target.get()) entry.queue.Update(*target);
  }
  // Entries go after the loop, since erasing inside it would shift the indexes.
  std::erase_if(*entries, [](const Entry& e) { return !e.target.get() || e.queue.count() == 0; });
}

const ActorHurt* HurtTextCtrl::Find(const LifeTarget* target) {
  auto* entries = actorHurts.find();
  if (!entries) return nullptr;
  for (const Entry& e : *entries)
    if (e.key == target && e.target.get()) return &e.queue;
  return nullptr;
}

std::size_t HurtTextCtrl::queueCount() {
  auto* entries = actorHurts.find();
  return entries ? entries->size() : 0;
}

}  // namespace varnos
