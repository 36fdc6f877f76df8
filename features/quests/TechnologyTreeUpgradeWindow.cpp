/*
 * Shows a technology's present and next level side by side and sends the request to study it. The
 * opening parameters set id, level and openness; FreshUI then works out the texts, the cost,
 * whether the maximum is reached and, where the next level has prerequisites, whether it is open.
 * OnClickStudy judges by the state that the last FreshUI left behind. The answer arrives in
 * OnResponseStudy, which takes over the new level and draws again.
 */
#include "features/quests/TechnologyTreeUpgradeWindow.h"

#include <optional>

#include "core/Utils.h"
#include "core/base/Parse.h"
#include "core/text/LanguageManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/TownRows.h"
#include "features/items/ItemWindowUtils.h"
#include "features/quests/ProgressionMessages.h"
#include "features/quests/TechnologyManager.h"
#include "platform/base/Text.h"
#include "platform/objects/Transform.h"
#include "ui/window/UIManager.h"

namespace varnos {

namespace {

const engine::Color kRed(1, 0, 0, 1);
const engine::Color kGreen(0, 1, 0, 1);

engine::Transform* Tr(const engine::Ref<LabelWidget>& label) {
  return label ? label->transform() : nullptr;
}

void Show(const engine::Ref<LabelWidget>& label, bool shown) {
  ItemWindowUtils::Show(label.get(), shown);
}

// A level's description with its placeholders filled by the level row (none without one).
std::string Detail(std::int32_t desLid, const TreeLevelData* level) {
  if (!level) return {};
  // A placeholder for which the row has no detail is filled with its own name.
  return Utils::GetFormatStr(
      LanguageManager::Instance().GetLanguage(desLid),
      [level](const std::string& name) { return level->GetDetail(name).value_or(name); });
}

}  // namespace

void TechnologyTreeUpgradeWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("_labelTitleBig1", _labelTitleBig1)("_labelTitle1", _labelTitle1);
  f("_labelDetailTitle1", _labelDetailTitle1)("_labelLevel1", _labelLevel1)("_icon1", _icon1);
  f("_labelTitleBig2", _labelTitleBig2)("_labelTitle2", _labelTitle2);
  f("_labelDetailTitle2", _labelDetailTitle2)("_labelLevel2", _labelLevel2)("_icon2", _icon2);
  f("_labelTitleLabel", _labelTitleLabel)("_labelTechnologyNum", _labelTechnologyNum);
  f("_technologyNumIcon", _technologyNumIcon)("_labelTitleLabel2", _labelTitleLabel2);
  f("_labelTechnologyNum2", _labelTechnologyNum2);
}

void TechnologyTreeUpgradeWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickStudy", [this] { OnClickStudy(); });
  m("OnClickClose", [this] { OnClickClose(); });
}

void TechnologyTreeUpgradeWindow::OnSetWndParamList(const ParamList& params) {
  const auto* id = Param<std::int32_t>(params, 0);
  const auto* level = Param<std::int32_t>(params, 1);
  const auto* grey = Param<bool>(params, 2);
  _id = id ? *id : 0;
  _currentLevel = level ? *level : 0;
  // Grey is the opposite of open, and a missing parameter counts as not open. FreshUI keeps this
  // value when the next level has no prerequisites.
  _isOpened = grey ? !*grey : false;
}

void TechnologyTreeUpgradeWindow::OnOpenWindow() {
  ItemWindowUtils::SetText(_labelTitleLabel.get(), ItemWindowUtils::Text(kCostText));
  ItemWindowUtils::SetText(_labelTitleLabel2.get(), ItemWindowUtils::Text(kNeedText));
  FreshUI();
}

void TechnologyTreeUpgradeWindow::FreshUI() {
  engine::Transform* costLine =
      _labelTechnologyNum ? _labelTechnologyNum->transform()->parent() : nullptr;
  // FreshUI runs again on the same widgets after a study, so the positions and visibility that the
  // branches below change are first put back to the layout with both a cost line and a
  // prerequisite line.
  Utils::SetLocalPositionY(Tr(_labelTitleLabel), -84);
  Utils::SetLocalPositionY(costLine, -80);
  Utils::SetLocalPositionY(Tr(_labelTitleLabel2), -141);
  Utils::SetLocalPositionY(Tr(_labelTechnologyNum2), -140);
  Show(_labelTitleLabel, true);
  ItemWindowUtils::Show(_technologyNumIcon.get(), true);
  Show(_labelTitleLabel2, true);
  Show(_labelTechnologyNum2, true);

  LoaderManager* loader = LoaderManager::Instance();
  auto tree = loader ? loader->GetConfigData<TreeData>(_id) : nullptr;
  if (!tree) {
    Debuger::LogError("TechnologyTreeUpgradeWindow: no technology of id = " + std::to_string(_id));
    return;
  }
  // Level rows are keyed by id * 100 + level: technology 13 at level 2 reads row 1302 for the left
  // side and 1303 for the right. An unstudied technology has no left row, and at maxLevel no right
  // row is looked up. The loader needs no further null test, since tree could only come from it.
  auto current = _currentLevel >= 1
                     ? loader->GetConfigData<TreeLevelData>(_id * 100 + _currentLevel)
                     : nullptr;
  auto next = _currentLevel < tree->maxLevel
                  ? loader->GetConfigData<TreeLevelData>(_id * 100 + _currentLevel + 1)
                  : nullptr;
  ItemWindowUtils::SetSprite(_icon1.get(), tree->icon);
  ItemWindowUtils::SetSprite(_icon2.get(), tree->icon);
  _name = LanguageManager::Instance().GetLanguage(tree->nameLid);
  for (const auto* title : {&_labelTitleBig1, &_labelTitle1, &_labelTitleBig2, &_labelTitle2})
    ItemWindowUtils::SetText(title->get(), _name);

  // An unstudied technology shows just the large title and a grey icon on the left. Both branches
  // set the visibility of the same four labels, because the first study moves an open window from
  // one branch to the other.
  if (_currentLevel < 1) {
    Show(_labelLevel1, false);
    Show(_labelTitle1, false);
    Show(_labelDetailTitle1, false);
    Show(_labelTitleBig1, true);
    if (SpriteWidget* icon = _icon1.get()) icon->SetGrey(true);
  } else {
    Show(_labelLevel1, true);
    ItemWindowUtils::SetText(_labelLevel1.get(), "LV." + std::to_string(_currentLevel));
    Show(_labelTitle1, true);
    Show(_labelDetailTitle1, true);
    ItemWindowUtils::SetText(_labelDetailTitle1.get(), Detail(tree->desLid, current.get()));
    Show(_labelTitleBig1, false);
    if (SpriteWidget* icon = _icon1.get()) icon->SetGrey(false);
  }
  Show(_labelTitleBig2, false);
  Show(_labelTitle2, true);
  Show(_labelDetailTitle2, true);

  TechnologyManager* technology = TechnologyManager::Instance();
  // A null next row means either that maxLevel is reached or that the tables have no row for the
  // following level; both are drawn as the maximum.
  if (next) {
    ItemWindowUtils::SetText(_labelDetailTitle2.get(), Detail(tree->desLid, next.get()));
    _isMaxLevel = false;
    ItemWindowUtils::SetText(_labelLevel2.get(), "LV." + std::to_string(_currentLevel + 1));
    // Kept for OnClickStudy, which compares it with the points held at the time of the tap.
    _cost = next->cost;
    const std::int32_t points = technology ? technology->GetTechnologyCount() : 0;
    if (LabelWidget* num = _labelTechnologyNum.get()) {
      num->SetText(std::to_string(_cost) + "/" + std::to_string(points));
      // The cost stands first: "5/3" is red because 3 points do not cover a cost of 5, and "5/5"
      // is green.
      num->SetColor(points < _cost ? kRed : kGreen);
    }
    if (!next->needCondition.empty()) {
      // The openness given by the parameters is dropped here and worked out anew. The entries are
      // alternatives: with "3,2;5,1", technology 3 at level 2 or technology 5 at level 1 is
      // enough.
      _isOpened = false;
      std::string needs;
      for (std::string_view entry :
           engine::Split(next->needCondition, ";", engine::EmptyFields::Drop)) {
        auto parts = engine::Split(entry, ",", engine::EmptyFields::Keep);
        if (parts.size() < 2) continue;
        auto needId = Parse::Int32(parts[0]);
        auto needLevel = Parse::Int32(parts[1]);
        auto needRow = needId ? loader->GetConfigData<TreeData>(*needId) : nullptr;
        // Every entry with two fields is listed, satisfied or not. An id without a technology row
        // adds its level with an empty name, and the closing space parts one entry from the next.
        needs += (needRow ? LanguageManager::Instance().GetLanguage(needRow->nameLid) : "") +
                 std::string(parts[1]) + ItemWindowUtils::Text(kLevelText) + " ";
        if (technology && needId && needLevel &&
            technology->IsTechnologyItemOpen(*needId, *needLevel))
          _isOpened = true;
      }
      // The text stays empty when no entry had two fields. The layout is then the one used without
      // prerequisites, while _isOpened remains false.
      if (!needs.empty()) {
        ItemWindowUtils::SetText(_labelTechnologyNum2.get(), needs);
      } else {
        Utils::SetLocalPositionY(Tr(_labelTitleLabel), -104);
        Utils::SetLocalPositionY(costLine, -100);
        Show(_labelTitleLabel2, false);
        Show(_labelTechnologyNum2, false);
      }
    } else {
      // No prerequisite line to show.
      Utils::SetLocalPositionY(Tr(_labelTitleLabel), -104);
      Utils::SetLocalPositionY(costLine, -100);
      Show(_labelTitleLabel2, false);
      Show(_labelTechnologyNum2, false);
    }
  } else {
    ItemWindowUtils::SetText(_labelDetailTitle2.get(), ItemWindowUtils::Text(kMaxLevelText));
    // OnClickStudy tests this flag before the cost, so _cost needs no new value in this branch.
    _isMaxLevel = true;
    ItemWindowUtils::SetText(_labelLevel2.get(), "LV." + std::to_string(_currentLevel));
    ItemWindowUtils::SetText(_labelTechnologyNum2.get(), ItemWindowUtils::Text(kMaxLevelText));
    Utils::SetLocalPositionY(Tr(_labelTitleLabel2), -104);
    Utils::SetLocalPositionY(Tr(_labelTechnologyNum2), -103);
    Show(_labelTitleLabel, false);
    ItemWindowUtils::Show(_technologyNumIcon.get(), false);
  }

  // The prerequisite line is centred on its text.
  if (LabelWidget* num2 = _labelTechnologyNum2.get(); num2 && _labelTitleLabel2) {
    const float x = _labelTitleLabel2->transform()->position().x;
    const float w = static_cast<float>(num2->width());
    // A text 200 wide, centred on 0, reaches left to -100. A title at x = -60 lies inside that
    // half, so it moves to 30 - 100 = -70 and the text moves to 30. A title at x = -120 is clear
    // of it and stays, with the text at 0. Drawing again gives the same result, since -70 is still
    // greater than -100.
    if (x > -w / 2) {
      Utils::SetLocalPositionX(Tr(_labelTitleLabel2), 30 - w / 2);
      Utils::SetLocalPositionX(num2->transform(), 30);
    } else {
      Utils::SetLocalPositionX(Tr(_labelTitleLabel2), x);
      Utils::SetLocalPositionX(num2->transform(), 0);
    }
  }
}

void TechnologyTreeUpgradeWindow::OnClickStudy() {
  ItemWindowUtils::PlaySound("click");
  TechnologyManager* technology = TechnologyManager::Instance();
  // The first test that fails picks the message, so a technology that is not open says so even
  // when points are short as well. Sending the request changes nothing here; the level moves only
  // when OnResponseStudy is called.
  if (!_isOpened) {
    ItemWindowUtils::OpenTips(kTipsTitle, kNotOpenText);
  } else if (_isMaxLevel) {
    ItemWindowUtils::OpenTips(kTipsTitle, kMaxLevelText);
  } else if (!technology || technology->GetTechnologyCount() < _cost) {
    ItemWindowUtils::OpenTips(kTipsTitle, kTooFewText);
  } else {
    ProgressionMessages::SendTechTree(_id);
  }
}

void TechnologyTreeUpgradeWindow::OnResponseStudy(std::int32_t configId, std::int32_t level) {
  ItemWindowUtils::PlaySound("daojuup");
  ItemWindowUtils::Notice(kStudiedNotice, {_name, std::to_string(level)});
  // Id and level must be set before FreshUI, which builds its row keys from them. The old next
  // level becomes the left side, and cost and prerequisites are read from the row after it.
  _id = configId;
  _currentLevel = level;
  FreshUI();
}

void TechnologyTreeUpgradeWindow::OnClickClose() {
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
