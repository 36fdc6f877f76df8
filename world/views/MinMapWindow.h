#pragma once

#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace engine {
class TextLabel;
class TextureImage;
class Transform;
}  // namespace engine

namespace varnos {

// The corner window of the map screen: the minimap picture, the map's name and the feature
// buttons; on a dreamland map the run's score and the round in place of the picture.
class MinMapWindow : public MyWindow {
  ENGINE_COMPONENT(MinMapWindow, MyWindow)

 public:
  static constexpr int kEndlessTitleText = 144;
  static constexpr int kScoreText = 265;
  static constexpr int kRoundText = 266;

  engine::Ref<engine::TextureImage> mTexMap;
  engine::Ref<engine::TextLabel> mLabName;
  engine::Ref<engine::Transform> mTrNewMailFlag;
  engine::Ref<engine::Transform> mTrTeam;
  engine::Ref<engine::Transform> mTrMail;
  engine::Ref<engine::Transform> mTrHangUp;
  engine::Ref<engine::Transform> mTrRank;
  engine::Ref<engine::Transform> mTrMercenary;
  engine::Ref<engine::Transform> mTrTree;
  engine::Ref<engine::Transform> mTrGlory;
  engine::Ref<engine::Transform> mTrScore;
  engine::Ref<engine::TextLabel> mLabRound;
  engine::Ref<engine::TextLabel> mLabScore;

  void OnRefreshScore();
  void OnRefreshRound();
  void OnRefreshNewMail();

  void OnClickMaxMap();
  void OnClickSystem();
  void OnClickMail();
  void OnClickRank();
  void OnClickHangUp();
  void OnClickMercenary();
  void OnClickTree();
  void OnClickMall();
  // The glory-war hall.
  void OnClickGlory();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnOpenWindow() override;
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;
  void OnUpdate() override;

 private:
  static bool IsDreamland();
  // Opens a window of the map screen without a navigation node.
  static void Open(const char* window);
};

}  // namespace varnos
