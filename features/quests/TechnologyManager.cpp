/*
 * Keeps a map from technology id to studied level, replaced whole from a saved text and later
 * changed one entry at a time. The lookups build on each other: the level comes from the map, and
 * a bonus comes from the config row that id and level select together. A level change is stored
 * first and then passed to the technology windows, which ask this object for levels and points
 * while they redraw. Init publishes the object as the current instance, and the destructor
 * withdraws it.
 */
#include "features/quests/TechnologyManager.h"

#include <stdexcept>
#include <vector>

#include "core/base/Debuger.h"
#include "core/base/Parse.h"
#include "data/GameDataManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/TownRows.h"
#include "data/team/IBagCounts.h"
#include "features/quests/TechnologyTreeUpgradeWindow.h"
#include "features/quests/TechnologyTreeWindow.h"
#include "platform/base/Text.h"
#include "ui/window/UIManager.h"

namespace varnos {

void TechnologyManager::Register() {
  GameDataManager::RegisterGameData(kRegistrationOrder, kFullName,
                                    [] { return std::make_shared<TechnologyManager>(); });
}

TechnologyManager::~TechnologyManager() {
  // Another manager may have taken the slot through its own Init by now, so the slot is emptied
  // only while it still points at this object.
  if (TechnologyManager** live = instance_.find(); live && *live == this) *live = nullptr;
  if (ITechnology::current() == this) ITechnology::SetCurrent(nullptr);
}

void TechnologyManager::Init() {
  instance_ = this;
  ITechnology::SetCurrent(this);
  mLevels.clear();
}

std::int32_t TechnologyManager::GetTechnologyCount() const {
  return IBagCounts::BagCount(kPointItem);
}

std::int32_t TechnologyManager::GetTechnologyLevelById(std::int32_t id) const {
  auto found = mLevels.find(id);
  return found == mLevels.end() ? 0 : found->second;
}

bool TechnologyManager::IsTechnologyItemOpen(std::int32_t id, std::int32_t level) const {
  const std::int32_t studied = GetTechnologyLevelById(id);
  // The test against 0 matters when the required level is 0 or below: an unstudied technology has
  // level 0 and would otherwise pass.
  return studied > 0 && studied >= level;
}

std::int32_t TechnologyManager::GetTechnologyNumById(std::int32_t id) const {
  const std::int32_t level = GetTechnologyLevelById(id);
  if (level <= 0) return 0;
  LoaderManager* loader = LoaderManager::Instance();
  // Level rows are keyed by id * 100 + level, so technology 13 at level 2 reads row 1302. The keys
  // of two technologies stay apart only while levels are below 100.
  auto row = loader ? loader->GetConfigData<TreeLevelData>(id * 100 + level) : nullptr;
  return row ? row->intParam : 0;
}

std::string TechnologyManager::GetDesTechnologyVPItemAddVP(std::string_view des) const {
  const std::int32_t bonus = GetTechnologyVPItemAddVP();
  if (bonus <= 0) return std::string(des);
  // With a bonus of 5, "Adds [00ff00]20[-] points" splits into "Adds [00ff00", "20[-" and "
  // points"; the middle piece splits into "20" and "-", and the result is "Adds [00ff00]25[-]
  // points". Empty fields are kept so that rejoining puts every bracket back.
  std::vector<std::string_view> pieces = engine::Split(des, "]", engine::EmptyFields::Keep);
  if (pieces.size() < 3) return std::string(des);
  std::vector<std::string_view> parts = engine::Split(pieces[1], "[", engine::EmptyFields::Keep);
  if (parts.size() < 2) return std::string(des);
  auto number = Parse::Int32(parts[0]);
  if (!number) return std::string(des);
  std::string out;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) out += ']';
    if (i != 1) {
      out += pieces[i];
      continue;
    }
    // The sum is made in 64 bits, so a number near the 32-bit limit does not overflow.
    out += std::to_string(static_cast<std::int64_t>(*number) + bonus);
    for (std::size_t j = 1; j < parts.size(); ++j) {
      out += '[';
      out += parts[j];
    }
  }
  return out;
}

void TechnologyManager::OnLoadTechnologyUpgradeStatus(std::string_view data) {
  if (data.empty()) return;
  // Gathering into a local map is what leaves mLevels whole when an entry throws. If an id appears
  // twice, the later entry wins.
  std::map<std::int32_t, std::int32_t> levels;
  for (std::string_view entry : engine::Split(data, ";", engine::EmptyFields::Drop)) {
    std::vector<std::string_view> parts = engine::Split(entry, ",", engine::EmptyFields::Drop);
    if (parts.size() < 2) continue;
    auto id = Parse::Int32(parts[0]);
    auto level = Parse::Int32(parts[1]);
    if (!id || !level) throw std::invalid_argument("a technology entry is not two numbers");
    levels[*id] = *level;
  }
  mLevels = std::move(levels);
}

void TechnologyManager::OnTechnologyUpgradeStausChange(std::int32_t configId, std::int32_t level) {
  LoaderManager* loader = LoaderManager::Instance();
  if (!loader || !loader->GetConfigData<TreeData>(configId)) {
    Debuger::LogError("sTechTree: no technology of id = " + std::to_string(configId) + "; ignored");
    return;
  }
  // The level is stored before the windows are told, because their redraw reads studied levels
  // from this manager.
  mLevels[configId] = level;
  UIManager* ui = UIManager::TryGetInstance();
  if (!ui) return;
  if (auto* upgrade = ui->FindWindow<TechnologyTreeUpgradeWindow>())
    upgrade->OnResponseStudy(configId, level);
  if (auto* tree = ui->FindWindow<TechnologyTreeWindow>()) tree->OnResponseStudy(configId, level);
}

}  // namespace varnos
