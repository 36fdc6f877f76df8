#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/tables/PropertyType.h"
#include "platform/base/Ref.h"
#include "platform/objects/PerRuntime.h"
#include "platform/objects/Transform.h"
#include "ui/widgets/LabelWidget.h"

namespace varnos {

class PropertyNameData;

// One line of a property list: the property's name, ": " and its value, optionally with the
// difference against a compared value in green ("+") or red ("-"). Owned by its window.
class PropertyUI {
 public:
  // Shows a text in the tips window; installed by the window layer in the current runtime.
  using ShowTips = std::function<void(const std::string&)>;
  static inline engine::PerRuntime<ShowTips> showTips;

  // Clicks on the row open the property's explanation.
  PropertyUI(engine::Transform* row, LabelWidget* name);
  // The label of the row's child "value"; clicks are not handled.
  explicit PropertyUI(engine::Transform* row);
  PropertyUI(const PropertyUI&) = delete;
  PropertyUI& operator=(const PropertyUI&) = delete;

  engine::Ref<engine::Transform> tr;
  engine::Ref<LabelWidget> labName;
  PropertyType propertType = {};

  void SetProperty(PropertyType type, int value);
  void SetProperty(int type, int value);
  // The compared value in the base text, the gain or loss of the value after it.
  void SetCompareProperty(int type, int value, int compareValue);
  // The value in the base text, its gain or loss against the compared value after it.
  void SetCompareEquipProperty(int type, int value, int compareValue);
  void OnClickTips(engine::GameObject* clicked);

  // The line texts, without a label (for the cells and for checks).
  static std::string PropertyText(PropertyType type, int value);
  static std::string CompareText(PropertyType type, int value, int compareValue, bool showCompare);

 private:
  static std::shared_ptr<const PropertyNameData> NameRow(PropertyType type);
  void Show(const std::string& text);
  // Lets the row's click handler tell whether this line still exists.
  std::shared_ptr<PropertyUI*> self_;
};

}  // namespace varnos
