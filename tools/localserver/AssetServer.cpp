/*
 * Serves a version table and the bundles it lists from memory. Load fills table_ and bundles_, and
 * the handler set up by the constructor only looks paths up there, so a request never touches the
 * disk. The handler takes no lock, so Load has to finish before requests are served.
 */
#include "tools/localserver/AssetServer.h"

#include <httplib.h>

#include "platform/base/File.h"
#include "platform/base/Md5.h"
#include "tools/localserver/RequestLog.h"

namespace varnos::localserver {
namespace {

constexpr const char* kName = "assets";
constexpr std::string_view kPrefix = "/assets/";

// Empty pieces are kept: "a,,b" gives three, and an empty text gives one. The pieces are views, so
// the text must outlive them.
std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> out;
  for (std::size_t start = 0;;) {
    const std::size_t cut = text.find(sep, start);
    // At the last piece `cut` is npos and the length is huge; substr clips it to the end.
    out.push_back(text.substr(start, cut - start));
    if (cut == std::string_view::npos) return out;
    start = cut + 1;
  }
}

}  // namespace

AssetServer::AssetServer() : HttpService(kName) {
  server().Get("/assets/.*", [this](const httplib::Request& req, httplib::Response& res) {
    const std::string_view path = std::string_view(req.path).substr(kPrefix.size());
    if (path == "VersionNum.txt") {
      res.set_content(table_, "text/plain");
    } else if (auto it = bundles_.find(path); it != bundles_.end()) {
      res.set_content(it->second, "application/octet-stream");
    } else {
      res.status = 404;  // the error handler logs it
      return;
    }
    RequestLog::Line(kName,
                     "GET " + req.path + " -> " + std::to_string(res.body.size()) + " bytes");
  });
}

// Refuses "/a", "a//b", "a/../b" and backslashes, which could lead out of the folder. The table's
// own name is refused because the handler answers it before looking at the bundles.
bool AssetServer::IsShortPath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos)
    return false;
  for (std::string_view part : Split(path, '/'))
    if (part.empty() || part == "." || part == "..") return false;
  return path != "VersionNum.txt";
}

bool AssetServer::Load(const std::filesystem::path& assetsDir) {
  auto table = engine::File::ReadAll(assetsDir / "VersionNum.txt");
  if (!table) {
    RequestLog::Warning(kName, "cannot read " + (assetsDir / "VersionNum.txt").string());
    return false;
  }
  // The digest is taken over the same bytes that are served, so the two agree even if the file
  // changes later.
  table_ = *table;
  tableMd5_ = engine::Md5::HexOf(table_);
  bundles_.clear();
  for (std::string_view line : Split(table_, '\n')) {
    // Tables with Windows line ends work too; otherwise the '\r' would stay in the last field and
    // spoil a digest there.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    std::vector<std::string_view> f = Split(line, ',');
    if (f.size() < 4 || !IsShortPath(f[0]) || !engine::Md5::IsHex(f[3])) {
      RequestLog::Warning(kName, "table line not served: " + std::string(line));
      continue;
    }
    auto bytes = engine::File::ReadAll(assetsDir / std::string(f[0]));
    if (!bytes) {
      RequestLog::Warning(kName, "bundle missing: " + std::string(f[0]));
      continue;
    }
    // A failed line only loses its own bundle; the rest of the table is still loaded.
    if (engine::Md5::HexOf(*bytes) != f[3]) {
      RequestLog::Warning(kName, "bundle digest differs from the table: " + std::string(f[0]));
      continue;
    }
    bundles_.emplace(std::string(f[0]), std::move(*bytes));
  }
  RequestLog::Line(
      kName, "serving " + std::to_string(bundles_.size()) + " bundles from " + assetsDir.string());
  return true;
}

}  // namespace varnos::localserver
