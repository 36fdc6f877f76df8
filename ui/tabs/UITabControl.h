#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/base/Ref.h"
#include "ui/tabs/UITabBase.h"
#include "ui/window/MyWindow.h"

namespace engine {
class Transform;
}

namespace varnos {

// The pages of one tabbed window, by full type name: each page is made on first use from the
// UI template named after its type and placed under the control's transform; opening one
// closes every other.
class UITabControl {
 public:
  UITabControl(MyWindow* window, engine::Transform* parent) : mMyWindow(window), mTr(parent) {}

  // The page opened, or nullptr when the name names no page class that can be made (nothing
  // changes then).
  UITabBase* OpenTab(std::string_view name);
  template <class T>
  T* OpenTab() {
    return dynamic_cast<T*>(OpenTab(T::StaticTypeName()));
  }
  // Makes the page of that name (a page class), or nullptr.
  UITabBase* GenGui(std::string_view name);
  UITabBase* GetTab(std::string_view name) const;
  UITabBase* curTab() const { return curTab_.get(); }
  void CloseAllTab();
  std::size_t count() const { return mDicTabs.size(); }

 private:
  // The page class's template, instantiated under the control.
  UITabBase* GenTab(std::string_view typeName);

  std::map<std::string, engine::Ref<UITabBase>, std::less<>> mDicTabs;
  engine::Ref<MyWindow> mMyWindow;
  engine::Transform* mTr = nullptr;
  engine::Ref<UITabBase> curTab_;
};

}  // namespace varnos
