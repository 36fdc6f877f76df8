#include "data/assets/AssetRequest.h"

#include <utility>

#include "platform/base/File.h"
#include "platform/base/Md5.h"
#include "platform/io/Bundle.h"
#include "platform/io/BundleCache.h"
#include "platform/io/WebRequest.h"

namespace varnos {

AssetRequest::AssetRequest(std::string url, Mode mode, std::string name, std::string md5)
    : url_(std::move(url)), mode_(mode), name_(std::move(name)), md5_(std::move(md5)) {}

AssetRequest::~AssetRequest() { Release(); }

std::shared_ptr<AssetRequest> AssetRequest::Get(std::string url, double timeoutSeconds) {
  // Copied ahead of the constructor call: arguments are evaluated in no fixed order, so the URL
  // might already be moved from there.
  std::string name = url;
  std::shared_ptr<AssetRequest> r(
      new AssetRequest(std::move(url), Mode::Bytes, std::move(name), {}));
  r->timeout_ = timeoutSeconds;
  return Start(std::move(r));
}

std::shared_ptr<AssetRequest> AssetRequest::GetBundle(std::string url, std::string name,
                                                      std::string md5) {
  return Start(std::shared_ptr<AssetRequest>(
      new AssetRequest(std::move(url), Mode::Bundle, std::move(name), std::move(md5))));
}

std::shared_ptr<AssetRequest> AssetRequest::Failed(std::string url, std::string error) {
  std::shared_ptr<AssetRequest> r(new AssetRequest(std::move(url), Mode::Bytes, {}, {}));
  r->error_ = std::move(error);
  r->Complete();
  return r;
}

std::shared_ptr<AssetRequest> AssetRequest::LoadFromCacheOrDownload(std::string url,
                                                                    std::string shortPath,
                                                                    std::string md5) {
  std::shared_ptr<AssetRequest> r(
      new AssetRequest(std::move(url), Mode::CachedBundle, std::move(shortPath), std::move(md5)));
  if (engine::BundleCache::IsCached(r->name_, r->md5_)) {
    if (auto bundle = engine::BundleCache::Open(r->name_, r->md5_)) {
      r->bundle_ = std::move(bundle);
      r->Complete();
      return r;
    }
    // A damaged copy was dropped by the cache: fetch it again.
  }
  return Start(std::move(r));
}

std::shared_ptr<AssetRequest> AssetRequest::Start(std::shared_ptr<AssetRequest> r) {
  std::string_view url = r->url_;
  if (url.starts_with(kFileScheme)) {
    std::string_view path = url.substr(kFileScheme.size());
    // Without a '?' find gives npos and the whole path stays; "/a/b.bundle?v=2" becomes
    // "/a/b.bundle".
    path = path.substr(0, path.find('?'));
    if (auto bytes =
            engine::File::ReadAll(std::string(path), engine::WebRequest::kMaxResponseBytes)) {
      r->Finish({}, std::move(*bytes));
    } else {
      r->Finish("cannot read " + std::string(path), {});
    }
    return r;
  }
  r->web_ = engine::WebRequest::Get(r->url_);
  if (r->timeout_ > 0) r->web_->SetTimeout(r->timeout_);
  // The request owns the web request, which holds this callback: a strong pointer would close a
  // cycle and keep a dropped request alive while its transfer runs.
  std::weak_ptr<AssetRequest> weak = r;
  r->web_->SetOnComplete([weak](engine::WebRequest& web) {
    if (auto self = weak.lock()) self->Finish(web.error(), web.bytes());
  });
  r->web_->Send();
  // Refused at once (no network, no runtime): the outcome is already known.
  if (r->web_ && r->web_->isDone()) r->Finish(r->web_->error(), r->web_->bytes());
  return r;
}

void AssetRequest::Finish(std::string error, std::string bytes) {
  // The first outcome wins, so a late reply cannot replace the "aborted" that Release has set.
  if (isDone()) return;
  web_.reset();
  if (error.empty() && mode_ != Mode::Bytes) {
    // With no expected MD5 both strings are empty, so the comparison passes and no hash is
    // computed.
    std::string digest = md5_.empty() ? std::string() : engine::Md5::HexOf(bytes);
    if (digest != md5_) {
      error = "the bytes have MD5 " + digest + ", not " + md5_;
    } else {
      // Opened before it is cached, so that the cache never keeps an unreadable bundle.
      std::string kept = mode_ == Mode::CachedBundle ? bytes : std::string();
      bundle_ = engine::Bundle::OpenBytes(std::move(bytes), name_);
      if (!bundle_) {
        error = "not a readable bundle";
      } else if (mode_ == Mode::CachedBundle) {
        // A full disk costs the next run a download, not this one its bundle (Store logs).
        engine::BundleCache::Store(name_, md5_, kept);
      }
    }
    // After a failed digest the bytes are still here, after the move their content is unspecified;
    // either way a bundle request ends with none.
    bytes.clear();
  }
  error_ = std::move(error);
  bytes_ = std::move(bytes);
  Complete();
}

void AssetRequest::Release() {
  if (web_) {
    web_->Abort();
    web_.reset();
  }
  // A request that finished earlier keeps its own error, empty on success.
  if (!isDone()) {
    error_ = "aborted";
    Complete();
  }
  bytes_.clear();
  bytes_.shrink_to_fit();
  bundle_.reset();
}

}  // namespace varnos
