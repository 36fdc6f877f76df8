#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/OrderedMap.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/objects/PerRuntime.h"
#include "platform/objects/RuntimeInstance.h"
#include "ui/window/MyWindow.h"

namespace engine {
class Camera;
class WidgetPanel;
class WidgetRoot;
}  // namespace engine

namespace varnos {

// The single owner of every screen. It creates a window from the UI template named like the
// window's type on first use and keeps it registered under that name, opens it with a parameter
// list above the other open windows by depth, closes it, records and restores the open windows
// around navigation, keeps related windows in step with their openers and destroys windows that
// stayed closed once too many wait. It lives on the UI root object ("UIPrefab/UIRoot"), made on
// first use and kept across scene loads. Main thread only.
class UIManager : public engine::Component {
  ENGINE_COMPONENT(UIManager, engine::Component)

 public:
  using ParamList = MyWindow::ParamList;

  // One saved window of a navigation record.
  struct WndSaveData {
    std::string wndName;
    std::optional<ParamList> paramList;
    int depth = 0;
    // The window's openers that were open; none when it was not a related window.
    std::optional<std::vector<std::string>> relatedWnd;
  };

  // One navigation record: the dependent windows open when `mainGui` opened.
  struct OpNode {
    std::string mainGui;
    std::vector<WndSaveData> visibleList;
    bool forceClose = false;
    bool Contains(std::string_view name) const;
  };

  // Closed windows waiting past this number are destroyed in batches of kDestroyBatch.
  static constexpr std::size_t kMaxRemoveWnd = 10;
  static constexpr std::size_t kDestroyBatch = 8;
  static constexpr int kBaseDepth = 5;
  static constexpr int kDragPanelDepth = 10000;
  static constexpr float kRaycastUIDistance = 10;
  static constexpr float kRaycastPositionDistance = 1000;

  // The manager, made with its UI root on first use; nullptr only when the root cannot be made.
  static UIManager* Instance();
  static UIManager* TryGetInstance() { return sInstance.get(); }

  engine::Camera* uiCamera() const { return mCamera.get(); }
  engine::WidgetRoot* uiRoot() const { return mUiRoot.get(); }
  // The UI root's visible area in the UI camera's local units.
  static float width() { return *sWidth; }
  static float height() { return *sHeight; }

  // The navigation stack (top last), shared by every manager of the run.
  static const std::vector<OpNode>& opStack() { return *sOpStack; }

  // Switches the map's follow camera; empty while no follow camera exists. The map installs it.
  static void SetFollowCameraSwitch(std::function<void(bool)> enable) {
    *sFollowCamera = std::move(enable);
  }

  // The screens CloseTopWindow returns to: the town's main screen and its companion (opened as
  // a related window of it). The town installs them; either may be empty.
  void SetBaseScreens(std::string mainScreen, std::string companion);
  const std::string& baseScreen() const { return mBaseScreen; }
  const std::string& baseCompanion() const { return mBaseCompanion; }

  // ---- lookup and creation ----
  MyWindow* FindWindow(std::string_view winName) const;
  template <class T>
  T* FindWindow() const {
    return dynamic_cast<T*>(FindWindow(T::StaticTypeName()));
  }
  MyWindow* CreateWindow(std::string_view winName);
  template <class T>
  T* CreateWindow() {
    return dynamic_cast<T*>(CreateWindow(T::StaticTypeName()));
  }
  template <class T>
  T* GetWindow() {
    if (T* w = FindWindow<T>()) return w;
    return CreateWindow<T>();
  }
  // The window, made when needed and hidden without opening.
  template <class T>
  T* InitWindow() {
    T* w = GetWindow<T>();
    if (w) w->gameObject()->SetActive(false);
    return w;
  }
  // Destroys the window and forgets it; no close hook runs.
  void DistoryWindow(std::string_view winName);
  template <class T>
  void DistoryWindow() {
    DistoryWindow(T::StaticTypeName());
  }

  // ---- opening: the window, or nullptr when it cannot be made ----
  template <class T>
  T* OpenWindowByParamList(std::optional<ParamList> param, bool usenode = false) {
    return dynamic_cast<T*>(OpenWindowByName(T::StaticTypeName(), param, usenode));
  }
  template <class T>
  T* OpenWindowByParamList(ParamList param, bool usenode = false) {
    return OpenWindowByParamList<T>(std::optional<ParamList>(std::move(param)), usenode);
  }
  template <class T>
  T* OpenWindow(bool usenode = false) {
    return OpenWindowByParamList<T>(std::optional<ParamList>(), usenode);
  }
  template <class T, class V>
  T* OpenWindowByParam(V&& param, bool usenode = false) {
    ParamList list;
    list.emplace_back(std::forward<V>(param));
    return OpenWindowByParamList<T>(std::move(list), usenode);
  }
  // By registry name: the typed forms come here.
  MyWindow* OpenWindowByName(std::string_view winName, const std::optional<ParamList>& param,
                             bool usenode);

  template <class T>
  T* OpenRelatedWindowByParamList(MyWindow* mWnd, std::optional<ParamList> param) {
    return dynamic_cast<T*>(OpenRelatedWindowByName(T::StaticTypeName(), mWnd, param));
  }
  template <class T>
  T* OpenRelatedWindowByParamList(MyWindow* mWnd, ParamList param) {
    return OpenRelatedWindowByParamList<T>(mWnd, std::optional<ParamList>(std::move(param)));
  }
  template <class T>
  T* OpenRelatedWindow(MyWindow* mWnd) {
    return OpenRelatedWindowByParamList<T>(mWnd, std::optional<ParamList>());
  }
  template <class T, class V>
  T* OpenRelatedWindowByParam(MyWindow* mWnd, V&& param) {
    ParamList list;
    list.emplace_back(std::forward<V>(param));
    return OpenRelatedWindowByParamList<T>(mWnd, std::move(list));
  }
  MyWindow* OpenRelatedWindowByName(std::string_view winName, MyWindow* mWnd,
                                    const std::optional<ParamList>& param);

  // ---- closing ----
  template <class T>
  T* CloseWindow(bool usenode = false) {
    T* w = FindWindow<T>();
    if (w) CloseWindow(w, usenode);
    return w;
  }
  void CloseWindow(MyWindow* gui, bool usenode = false);
  void CloseAllWnd(std::string_view expname);
  // Back to the base screens; whether an open window that does not lock its depth existed.
  bool CloseTopWindow();
  void DestoryWnds();

  // ---- navigation ----
  std::string RecordCurrentNode(const std::string& name);
  void RecoveryCurrentNode();
  void RecoveryNode(std::string_view name);
  std::string RecoveryLastNode(const std::string& name);
  static void ClearOpStack() { sOpStack->clear(); }

  // ---- queries ----
  int GetTheHighestDepth(const MyWindow* exceptWnd) const;
  bool HasCloseCameraWnd() const;
  static bool HasTopperWnd(const MyWindow* gui);
  // The windows `related` was opened by, as recorded; empty when it is no related window.
  std::vector<MyWindow*> GetOpeners(const MyWindow* related) const;
  const OrderedMap<std::string, engine::Ref<MyWindow>>& windows() const { return mDicWnd; }
  // Closed windows awaiting destruction, oldest first.
  std::vector<MyWindow*> removeList() const;
  // The name the window is registered under; empty when it is not registered.
  std::string NameOf(const MyWindow* wnd) const;

  // ---- input and effects ----
  static bool RaycastUI(const engine::Vector2& pos);
  static engine::Vector3 GetRaycastPosition(const engine::Vector2& pos);
  engine::WidgetPanel* EnableDragUIPanel();
  void DisableDragUIRoot();
  void ShakePosition();

  std::function<void()> actionRecoveryEvent;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static UIManager* NewUIManager();
  static void SetTransParent(engine::Transform* child, engine::Transform* parent);

  void OnWndOpen(MyWindow* wnd);
  void OnWndClose(MyWindow* wnd);
  void OnOpenWndow(MyWindow* window);
  void OnFullScreenOpened(const engine::Ref<MyWindow>& window);
  void UpdateFollowCamera() const;
  void AskGuide(const MyWindow* wnd) const;
  void RemoveFromRemoveList(const MyWindow* wnd);
  std::vector<engine::Ref<MyWindow>>* FindOpeners(const MyWindow* related);
  // A base screen's window, made when needed; nullptr when it cannot be had.
  MyWindow* BaseScreenWindow(const std::string& name);
  void ScreenSizeChanged();
  void RefreshSceneSize();

  static inline engine::RuntimeInstance<UIManager> sInstance;
  static inline engine::PerRuntime<std::vector<OpNode>> sOpStack;
  static inline engine::PerRuntime<float> sWidth;
  static inline engine::PerRuntime<float> sHeight;
  static inline engine::PerRuntime<std::function<void(bool)>> sFollowCamera;

  OrderedMap<std::string, engine::Ref<MyWindow>> mDicWnd;
  std::vector<engine::Ref<MyWindow>> mListRemoveWnd;
  std::vector<std::pair<engine::Ref<MyWindow>, std::vector<engine::Ref<MyWindow>>>> mDicRelatedWnd;
  engine::Ref<engine::Camera> mCamera;
  engine::Ref<engine::WidgetRoot> mUiRoot;
  engine::Ref<engine::WidgetPanel> dragUIPanel;
  std::string mBaseScreen;
  std::string mBaseCompanion;
  bool mUpdated = false;
  engine::DelegateToken mResizeToken = 0;
};

}  // namespace varnos
