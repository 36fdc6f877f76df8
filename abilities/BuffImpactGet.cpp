/*
 * Turns a buff record into its effect object by looking the record's status up in a constant table
 * of maker functions. GenerateBuffImpact falls back to the ShuXing maker for a status the table
 * lacks, then binds record, owner and extra attributes before handing the effect to the caller.
 */
#include "abilities/BuffImpactGet.h"

#include <set>
#include <string>

#include "core/base/Debuger.h"
#include "platform/objects/PerRuntime.h"

namespace varnos {

namespace {

template <class T>
std::unique_ptr<BuffImpact> Make() {
  return std::make_unique<T>();
}

// One table row; FindMaker returns the first match, so a second row for the same status would
// never be reached.
struct Entry {
  BuffStatus status;
  BuffImpactGet::Maker make;
};

// Every buff kind with its effect class.
constexpr Entry kTable[] = {
    {BuffStatus::ShuXing, &Make<BuffImpact>},
};

// The unknown kinds already reported in this runtime.
engine::PerRuntime<std::set<int>> gReported;

}  // namespace

BuffImpactGet::Maker BuffImpactGet::FindMaker(BuffStatus status) {
  for (const Entry& e : kTable)
    if (e.status == status) return e.make;
  return nullptr;
}

std::unique_ptr<BuffImpact> BuffImpactGet::GenerateBuffImpact(std::shared_ptr<BuffInfo> info,
                                                              Actor* owner,
                                                              const AttributeProtectSet* exSet) {
  if (!info) return nullptr;
  BuffStatus status = info->buffStatus();
  Maker make = FindMaker(status);
  if (!make) {
    // insert reports true only the first time a status enters the set, which limits the log to one
    // line per kind.
    if (gReported->insert(static_cast<int>(status)).second)
      Debuger::LogError("unknown buffStatus = " + std::to_string(static_cast<int>(status)) +
                        " of the buff id = " + std::to_string(info->buffID()));
    // The ShuXing row must stay in kTable: without it this lookup gives nullptr and the call below
    // goes through a null pointer.
    make = FindMaker(BuffStatus::ShuXing);
  }
  std::unique_ptr<BuffImpact> impact = make();
  impact->SetBuffInfo(std::move(info), owner, exSet);
  return impact;
}

}  // namespace varnos
