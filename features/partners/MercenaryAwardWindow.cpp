/*
 * Turns an award text into item cells, best quality first. The parameter is only stored when it
 * arrives; RefreshUI, run on opening, parses it through AwardItems and fills the grid. The text
 * "0" means no award in both of those steps.
 */
#include "features/partners/MercenaryAwardWindow.h"

#include <algorithm>
#include <map>

#include "core/base/Parse.h"
#include "data/team/GameUtils.h"
#include "data/team/ItemInfo.h"
#include "features/items/ItemWindowUtils.h"
#include "platform/base/Text.h"
#include "ui/window/UIManager.h"

namespace varnos {

void MercenaryAwardWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mGrid", mGrid);
}

void MercenaryAwardWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void MercenaryAwardWindow::OnSetWndParamList(const ParamList& params) {
  const auto* text = Param<std::string>(params, 0);
  // When no string comes in, the text falls back to "0", so a stale award from an earlier opening
  // cannot remain.
  strAward_ = text ? *text : "0";
}

std::vector<std::shared_ptr<IComonIconInfo>> MercenaryAwardWindow::AwardItems(
    const std::string& text) {
  std::vector<std::shared_ptr<IComonIconInfo>> list;
  if (text == "0") return list;
  std::map<std::int32_t, std::int32_t> counts;
  for (std::string_view pair : engine::Split(text, ";", engine::EmptyFields::Drop)) {
    auto pieces = engine::Split(pair, ",", engine::EmptyFields::Drop);
    auto id = pieces.size() >= 2 ? Parse::Int32(pieces[0]) : std::nullopt;
    auto count = pieces.size() >= 2 ? Parse::Int32(pieces[1]) : std::nullopt;
    // Assigning by key keeps the last count: "5,1;7,2;5,3" gives item 5 a count of 3 and item 7 a
    // count of 2. A pair with fewer than two pieces or an unreadable number is dropped.
    if (id && count) counts[*id] = *count;
  }
  std::vector<std::shared_ptr<ItemInfo>> items;
  for (const auto& [id, count] : counts)
    if (auto item = ItemInfo::NewItemInfo(id, count)) items.push_back(std::move(item));
  std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
    if (a->quality() != b->quality()) return a->quality() > b->quality();
    return a->configId() > b->configId();
  });
  list.assign(items.begin(), items.end());
  return list;
}

void MercenaryAwardWindow::RefreshUI() {
  // Returns before touching the grid, so existing cells are left as they are.
  if (strAward_ == "0") return;
  GameUtils::RefreshFinalItemUI(mGrid.get(), AwardItems(strAward_), mListFinalItemUI, 1.0f);
}

void MercenaryAwardWindow::OnClickClose() {
  ItemWindowUtils::PlaySound("click");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
