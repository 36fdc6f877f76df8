/*
 * Each helper here is a static shortcut that looks up the service or singleton it needs at the
 * moment of the call and forwards to it. The sound, notice and window helpers do nothing when that
 * service is not there, and the label and sprite setters do nothing on a null widget, so callers
 * can chain them without tests of their own. No state is kept between calls.
 */
#include "features/items/ItemWindowUtils.h"

#include "core/text/LanguageManager.h"
#include "data/team/GameUtils.h"
#include "data/team/IGameNotice.h"
#include "data/team/ISoundPlayer.h"
#include "data/team/ItemInfo.h"
#include "features/items/ItemTipsWindow.h"
#include "platform/objects/GameObject.h"
#include "ui/notice/TipsWindow.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/window/UIManager.h"

namespace varnos {

void ItemWindowUtils::PlaySound(std::string_view clip) {
  if (ISoundPlayer* sound = ISoundPlayer::current()) sound->PlaySound(clip, false);
}

void ItemWindowUtils::Notice(std::int32_t id, const std::vector<std::string>& params) {
  if (IGameNotice* notice = IGameNotice::current()) notice->ShowNotcie(id, params);
}

void ItemWindowUtils::Confirm(std::int32_t id, std::function<void()> confirm) {
  // Without a notice service the callback is dropped unrun, so a caller must not count on it for
  // cleanup.
  if (IGameNotice* notice = IGameNotice::current())
    notice->ShowConfrimWindow(id, std::move(confirm));
}

std::string ItemWindowUtils::Text(std::int32_t id, std::initializer_list<FormatArg> args) {
  return LanguageManager::Instance().GetLanguage(id, args);
}

void ItemWindowUtils::Show(engine::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

void ItemWindowUtils::Show(engine::Transform* t, bool shown) { Utils::SetActive(t, shown); }

void ItemWindowUtils::SetText(LabelWidget* label, const std::string& text) {
  if (label) label->SetText(text);
}

void ItemWindowUtils::SetSprite(SpriteWidget* sprite, const std::string& name) {
  if (sprite) sprite->SetSpriteName(name);
}

void ItemWindowUtils::SetName(LabelWidget* label, const std::string& name,
                              const engine::Color& colour) {
  if (!label) return;
  label->SetColor(colour);
  label->SetText(GameUtils::EscapeMarkup(name));
}

void ItemWindowUtils::SetIcon(SpriteWidget* icon, SpriteWidget* rare, const ItemInfo* item) {
  // Both widgets are switched before the null test. Without an item they are hidden but keep their
  // last sprite names, which are set anew when an item comes.
  Show(icon, item != nullptr);
  Show(rare, item != nullptr);
  if (!item) return;
  SetSprite(icon, item->icon());
  SetSprite(rare, item->qualityIcon());
}

void ItemWindowUtils::OpenItemTips(const std::shared_ptr<ItemInfo>& item, TipsFrom from) {
  UIManager* ui = UIManager::Instance();
  // The list order is fixed, item first and then the source. The shared pointer goes in, not a raw
  // one.
  if (ui && item) ui->OpenWindowByParamList<ItemTipsWindow>(MyWindow::ParamList{item, from});
}

void ItemWindowUtils::OpenTips(std::int32_t title, std::int32_t text) {
  if (UIManager* ui = UIManager::Instance())
    if (TipsWindow* tips = ui->OpenWindow<TipsWindow>()) tips->ShowTips(title, text);
}

void ItemWindowUtils::OpenTips(const std::string& title, const std::string& text) {
  if (UIManager* ui = UIManager::Instance())
    if (TipsWindow* tips = ui->OpenWindow<TipsWindow>()) tips->ShowTips(title, text);
}

}  // namespace varnos
