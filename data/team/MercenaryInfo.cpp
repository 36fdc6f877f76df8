/*
 * Keeps a mercenary contract: who fills which slot, whether its row's conditions are met, and the
 * texts and times derived from the partners. The message constructor turns the server's partner
 * text into live partner objects, and MercenaryToString writes the filled slots back as text.
 * Counting, searching, summing and writing skip slots that hold nullptr, so such a slot has no
 * effect on their results.
 */
#include "data/team/MercenaryInfo.h"

#include <charconv>
#include <vector>

#include "core/base/Parse.h"
#include "core/text/LanguageManager.h"
#include "core/text/SharesUtil.h"
#include "data/assets/LoaderManager.h"
#include "data/team/PartnerInfo.h"
#include "data/team/TeamManager.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace varnos {
namespace {

// The integers of a comma text; parts that are not integers are dropped.
std::vector<std::int32_t> IntsOf(const std::string& text) {
  std::vector<std::int32_t> list;
  // Dropping a bad part shortens the list, which CombatFightText then notices by its size check.
  for (std::string_view part : engine::Split(text, ",", engine::EmptyFields::Drop))
    if (auto value = Parse::Int32(part)) list.push_back(*value);
  return list;
}

}  // namespace

MercenaryInfo::MercenaryInfo(std::int32_t configId) : configID_(configId) {
  if (LoaderManager* loader = LoaderManager::Instance())
    row_ = loader->GetConfigData<MercenaryData>(configId);
}

// The delegated constructor loads the row first. State, duration and end time are set before the
// partner text is parsed, so they survive a text that cannot be read.
MercenaryInfo::MercenaryInfo(const MsgMercenary& msg) : MercenaryInfo(msg.config) {
  state = msg.state;
  duration = msg.duration;
  endTime = msg.endTime;
  // The text "0" stands for no partners and is not parsed.
  if (msg.partners == "0") return;
  TeamManager* team = TeamManager::Instance();
  OrderedMap<std::int32_t, std::int64_t> slots;
  try {
    // The text "1,1001;2,1002" puts partner 1001 in slot 1 and partner 1002 in slot 2.
    slots = SharesUtil::GetIntLongDic(msg.partners, ";", ",");
  } catch (const std::exception&) {
    engine::Log::Error("MercenaryInfo config = " + std::to_string(msg.config) +
                       " bad partners = " + msg.partners);
    return;
  }
  for (const auto& [slot, partnerId] : slots) {
    // Only the entry with the negative slot is dropped; the others are still taken.
    if (slot < 0) {
      engine::Log::Error("MercenaryInfo config = " + std::to_string(msg.config) +
                         " slot out of range = " + std::to_string(slot));
      continue;
    }
    auto partner = team ? team->GetPartner(partnerId) : nullptr;
    if (!partner)
      engine::Log::Warning(
          "MercenaryInfo config = " + std::to_string(msg.config) +
          " names a partner the team does not have = " + std::to_string(partnerId));
    partners_[slot] = std::move(partner);
  }
}

std::string MercenaryInfo::name() const {
  return row_ ? LanguageManager::Instance().GetLanguage(row_->nameLid) : std::string();
}

bool MercenaryInfo::isOpen() const {
  // A condition of 0 or less is not asked for. One that is asked for fails when its source, the
  // team or the callback, is absent.
  if (!row_) return false;
  if (row_->needChapter > 0) {
    TeamManager* team = TeamManager::Instance();
    if (!team || !team->HasPassChallenge(row_->needChapter)) return false;
  }
  if (row_->needOpen > 0 && !(handbookOpen && handbookOpen(row_->needOpen))) return false;
  return row_->needAchieve < 1 || (achievementFinished && achievementFinished(row_->needAchieve));
}

void MercenaryInfo::SetPartner(std::int32_t slot, std::shared_ptr<PartnerInfo> partner) {
  // Replaces whoever was in the slot. Passing nullptr keeps the slot as an empty entry, whereas
  // DelPartner removes the entry itself.
  partners_[slot] = std::move(partner);
}

std::shared_ptr<PartnerInfo> MercenaryInfo::GetPartnerAt(std::int32_t slot) const {
  auto it = partners_.find(slot);
  return it == partners_.end() ? nullptr : it->second;
}

std::shared_ptr<PartnerInfo> MercenaryInfo::GetPartner(std::int64_t partnerId) const {
  for (const auto& [slot, partner] : partners_)
    if (partner && partner->id == partnerId) return partner;
  return nullptr;
}

std::int32_t MercenaryInfo::GetPartnerCount() const {
  std::int32_t count = 0;
  for (const auto& [slot, partner] : partners_)
    if (partner) ++count;
  return count;
}

std::string MercenaryInfo::MercenaryToString() const {
  std::string text;
  for (const auto& [slot, partner] : partners_)
    if (partner) text += std::to_string(slot) + "," + std::to_string(partner->id) + ";";
  return text;
}

std::int32_t MercenaryInfo::ContractTime(std::int32_t length) const {
  std::int32_t count = GetPartnerCount();
  // Whole division: 10000 seconds with three partners gives 3333. The test also keeps an empty
  // contract from dividing by zero.
  return count > 0 ? length / count : 0;
}

std::string MercenaryInfo::HoursText(std::int32_t length, std::int32_t count) {
  if (count < 1) return std::to_string(length / 3600);
  // A length of 28800 with five partners shows "1.6"; with none, 5400 shows "1" by the whole
  // division above.
  const float hours = static_cast<float>(length) / static_cast<float>(count) / 3600.0f;
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, hours);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::int32_t MercenaryInfo::GetCombatFight() const {
  if (!row_) return 0;
  // Summed in 64 bits so that several large combat values do not overflow.
  std::int64_t sum = 0;
  for (const auto& [slot, partner] : partners_)
    if (partner) sum += partner->GetCombatValue();
  return CombatFightText(row_->battleEffectiveness, row_->tipLid, sum);
}

std::int32_t MercenaryInfo::CombatFightText(const std::string& thresholds, const std::string& texts,
                                            std::int64_t sum) {
  std::vector<std::int32_t> t = IntsOf(thresholds);
  std::vector<std::int32_t> x = IntsOf(texts);
  // Both lists must have exactly five numbers, since the indexes below rely on it; otherwise there
  // is no text.
  if (t.size() != 5 || x.size() != 5) return 0;
  // Counts thresholds up to the first one above the sum, so they must be in ascending order; a sum
  // equal to a threshold passes it. With 100,200,300,400,500 and a sum of 250, two are passed and
  // the second text is chosen.
  std::size_t passed = 0;
  while (passed < t.size() && t[passed] <= sum) ++passed;
  if (passed == 5) return x[4];
  if (passed == 0) return 0;
  // A text id of 0 in the chosen place falls back to the fifth text.
  return x[passed - 1] != 0 ? x[passed - 1] : x[4];
}

}  // namespace varnos
