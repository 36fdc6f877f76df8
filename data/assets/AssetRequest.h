#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/AsyncOperation.h"

namespace engine {
class Bundle;
class WebRequest;
}  // namespace engine

namespace varnos {

// One try at a file of the asset server or of the packaged assets, the handle the asset loader
// gives its requesters. Addresses are http(s) URLs or "file://" + an absolute path (the packaged
// assets; a "?query" is ignored). A bundle request opens the bytes as a bundle when they arrive:
// bytes that do not have the expected MD5, or are no readable bundle, end the try with an error,
// so a damaged or tampered download is never cached or opened. Reading the packaged assets and
// the bundle cache completes at once; HTTP completes in a later frame's poll step.
// Main thread only.
class AssetRequest : public engine::AsyncOperation {
 public:
  static constexpr std::string_view kFileScheme = "file://";

  // The bytes at the address; a time-out above 0 (seconds of real time) ends a transfer that
  // takes longer with an error.
  static std::shared_ptr<AssetRequest> Get(std::string url, double timeoutSeconds = 0);
  // A bundle; `md5` empty: no digest check. `name` names it in messages.
  static std::shared_ptr<AssetRequest> GetBundle(std::string url, std::string name,
                                                 std::string md5);
  // A bundle from the versioned bundle cache when it holds that version, else fetched, checked
  // against `md5` and kept in the cache.
  static std::shared_ptr<AssetRequest> LoadFromCacheOrDownload(std::string url,
                                                               std::string shortPath,
                                                               std::string md5);

  // A request that has failed already, with that error.
  static std::shared_ptr<AssetRequest> Failed(std::string url, std::string error);

  AssetRequest(const AssetRequest&) = delete;
  AssetRequest& operator=(const AssetRequest&) = delete;
  ~AssetRequest() override;

  const std::string& url() const { return url_; }
  // Empty on success.
  const std::string& error() const { return error_; }
  // The reply; a bundle request hands its bytes to the bundle.
  const std::string& bytes() const { return bytes_; }
  std::string_view text() const { return bytes_; }
  // The opened bundle of a successful bundle request, else nullptr.
  const std::shared_ptr<engine::Bundle>& assetBundle() const { return bundle_; }

  // Stops a transfer still running (it ends with the error "aborted") and drops the bytes and
  // the bundle handle; whoever holds the bundle keeps it.
  void Release();

 private:
  enum class Mode { Bytes, Bundle, CachedBundle };

  AssetRequest(std::string url, Mode mode, std::string name, std::string md5);
  static std::shared_ptr<AssetRequest> Start(std::shared_ptr<AssetRequest> r);
  void Finish(std::string error, std::string bytes);

  std::string url_;
  Mode mode_;
  std::string name_;
  std::string md5_;
  std::string error_;
  std::string bytes_;
  std::shared_ptr<engine::Bundle> bundle_;
  std::shared_ptr<engine::WebRequest> web_;
  double timeout_ = 0;
};

}  // namespace varnos
