#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/MainGame.h"
#include "platform/objects/GameObject.h"
#include "tests/data/TeamTestSupport.h"
#include "tests/support/base/AssetFixtures.h"
#include "ui/window/MyWindow.h"
#include "ui/window/UIManager.h"

namespace varnos::testing {

// The team test's world (tables, texts and a recording sound player) over the packed sample
// content, so that windows come from their real templates, with the game's root object: its
// frame runs the timers and tweens, and the press-and-hold repeat runs on it. The stage
// templates are left out, so that the root starts no stage.
class WindowsTest : public TeamTest {
 protected:
  WindowsTest() {
    namespace fs = std::filesystem;
    fs::path packed = fs::path(VARNOS_ASSETS_DIR) / "Resources";
    fs::path resources = assets.assets() / "Resources";
    fs::create_directories(resources);
    for (const auto& e : fs::directory_iterator(packed))
      if (e.path().filename() != "Stage")
        fs::create_directory_symlink(e.path(), resources / e.path().filename());
    engine::GameObject* loop = engine::GameObject::Create("MainGame");
    loop->AddComponent<MainGame>();
    world.runtime.SetRootObject(loop);
    // Its start reports the missing launch stage.
    world.Step();
    world.errors.clear();
  }

  UIManager* ui() { return UIManager::Instance(); }
  template <class T>
  T* Open(MyWindow::ParamList list) {
    T* w = ui()->OpenWindowByParamList<T>(std::move(list));
    EXPECT_NE(w, nullptr);
    return w;
  }
  template <class T>
  T* Open() {
    T* w = ui()->OpenWindow<T>();
    EXPECT_NE(w, nullptr);
    return w;
  }
  // Frames of a sixtieth of a second until `seconds` have passed.
  void Run(double seconds) { world.Steps(static_cast<int>(seconds * 60 + 0.5)); }
  std::vector<std::string> TakeSounds() {
    std::vector<std::string> out = std::move(sound.played);
    sound.played.clear();
    return out;
  }

  engine::testing::TempAssets assets;
};

}  // namespace varnos::testing
