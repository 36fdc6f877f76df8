/*
 * Binds the button's parts to their field names; TabBtnCtrl reads them and checks each for null.
 */
#include "ui/tabs/TabBtnUI.h"

#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

void TabBtnUI::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("tr", tr)("nameLab", nameLab)("bkSpr", bkSpr)("lockSpr", lockSpr)("selectTr", selectTr);
}

}  // namespace varnos
