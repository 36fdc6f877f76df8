#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tools/localserver/HttpService.h"

namespace varnos::localserver {

// The asset server: "assets/VersionNum.txt" and every bundle that table lists, from a packed
// assets folder read once at start. Only the bundles the table names are served, and only when
// their bytes have the digest the table promises; nothing else of the folder is reachable.
class AssetServer : public HttpService {
 public:
  // Stops serving before the routes' object goes.
  ~AssetServer() override { Stop(); }
  AssetServer();

  // Reads the table and its bundles; false (logged) when the table cannot be read. A bundle
  // that is missing, named outside the folder or whose digest differs is logged and not served.
  bool Load(const std::filesystem::path& assetsDir);

  const std::string& table() const { return table_; }
  // MD5 of the table's bytes, as the version reply announces it.
  const std::string& tableMd5() const { return tableMd5_; }
  std::size_t bundleCount() const { return bundles_.size(); }

  // Whether a short path from the table may name a file below the folder.
  static bool IsShortPath(std::string_view path);

 private:
  std::string table_;
  std::string tableMd5_;
  std::map<std::string, std::string, std::less<>> bundles_;
};

}  // namespace varnos::localserver
