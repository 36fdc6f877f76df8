#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Stage.h"
#include "data/assets/AssetLoader.h"
#include "data/assets/VersionResult.h"

namespace varnos {

// The first stage: checks the client and resource versions, offers and runs the resource
// download, loads the language pack (not waited for) and the configuration tables, registers the
// acknowledgement handlers, fills the shared game tables and changes to the login stage. Every
// failure is put to the player as a notice whose confirm retries and whose cancel quits.
class LaunchStage : public Stage {
  ENGINE_COMPONENT(LaunchStage, Stage)

 public:
  static constexpr std::int32_t kVersionSettled = 1006;
  static constexpr std::int32_t kLanguageLoading = 1007;
  static constexpr std::int32_t kConfigLoaded = 1008;

  static constexpr std::int32_t kDownloadNotice = 900000;
  static constexpr std::int32_t kDownloadWifiNotice = 900001;
  static constexpr std::int32_t kBinaryUpdateNotice = 900002;
  static constexpr std::int32_t kRetryNotice = 900004;
  static constexpr std::int32_t kVersionErrorNotice = 900006;
  static constexpr const char* kLaunchWindow = "LaunchWindow";

  // Reacts to the version check's outcome (public for the tests' scripted checks).
  void OnVersionChecked(VersionResult result, float sizeKB, const std::vector<std::string>& paths);
  // Reacts to the end of the resource download.
  void OnDownloaded(AssetLoader::EResult result);

 protected:
  void InitStateMachine() override;
  bool OnInitStage() override;
  void OnDestroyStage(bool restart, std::function<void()> completion) override;
  void EnterStartState(fsm::State* from, fsm::State* to, fsm::Event& event) override;

 private:
  void EnterCheckVersion();
  void OnCheckVersion();
  void Download(const std::vector<std::string>& paths, float sizeKB);
  void EnterLoadLanguageState();
  void UpdateLoadLanguageState();
  void EnterLoadTableState();
  void UpdateLoadTableState();
  void EnterEnterGameState();
  void OfferRetry(std::function<void()> retry);

  // Each check and download has its serial: a late answer of an earlier one is ignored.
  std::uint64_t checkSerial_ = 0;
  std::uint64_t downloadSerial_ = 0;
  // The failed configuration load has been put to the player.
  bool configFailureShown_ = false;
};

}  // namespace varnos
