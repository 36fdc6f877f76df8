/*
 * Builds the packaged assets folder from the content folder. Pack clears the output, copies
 * resources and scenes, turns each bundle folder into an archive and finally writes the version
 * table from the bundles recorded on the way. Problems inside these steps go through Fail, which
 * sets a flag that stays set while the work goes on, so one run can report many of them. That
 * flag, not the return values of the steps, decides whether the table is written.
 */
#include "tools/pack/Packer.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "platform/base/AssetPath.h"
#include "platform/base/File.h"
#include "platform/base/JsonText.h"
#include "platform/base/Log.h"
#include "platform/base/Md5.h"
#include "platform/io/BundleWriter.h"

namespace varnos::tools {
namespace {

namespace fs = std::filesystem;
using engine::File;

bool Hidden(const fs::path& p) {
  std::string name = p.filename().string();
  return !name.empty() && name[0] == '.';
}

}  // namespace

// Returns false so that callers can write "return Fail(...)"; a caller that carries on instead
// still fails the pack, since only the next Pack resets failed_.
bool Packer::Fail(const std::string& message) {
  engine::Log::Error("pack: " + message);
  failed_ = true;
  return false;
}

std::string Packer::VersionLine(const Bundle& b) {
  char size[32];
  // A KB is 1024 bytes and %.7g drops trailing zeros: 1536 bytes give "1.5", 1000001 bytes give
  // "976.5635".
  std::snprintf(size, sizeof size, "%.7g", static_cast<double>(b.bytes) / 1024.0);
  return b.shortPath + "," + std::to_string(b.version) + "," + size + "," + b.md5 + ",1";
}

bool Packer::Pack(const fs::path& content, const fs::path& assets) {
  bundles_.clear();
  failed_ = false;
  if (!File::IsDirectory(content)) return Fail("no content folder '" + content.string() + "'");
  // Comes before any copying because it empties the folder; when it refuses, nothing has been
  // written.
  if (!PrepareOutput(assets)) return false;
  if (File::IsDirectory(content / "resources"))
    CopyTree(content / "resources", assets / "Resources", "resource");
  if (File::IsDirectory(content / "scenes")) {
    std::vector<std::string> scenes;
    if (ListFiles(content / "scenes", scenes)) {
      for (const std::string& s : scenes) {
        // Scenes lie directly in the folder, so a slash in the relative path means a subfolder and
        // is an error.
        if (engine::AssetPath::Split(s).kind != engine::AssetKind::Scene ||
            s.find('/') != std::string::npos)
          Fail("scenes/" + s + ": a built-in scene is a file <Name>.scene.json");
      }
      CopyTree(content / "scenes", assets / "Scenes", "scene");
    }
  }
  if (File::IsDirectory(content / "bundles")) PackBundles(content / "bundles", assets);
  if (failed_) return false;

  std::string table;
  for (const Bundle& b : bundles_) table += VersionLine(b) + "\n";
  // Written last: a failed pack leaves no version table, so the build runs it again.
  if (!File::WriteAtomic(assets / "VersionNum.txt", table))
    return Fail("cannot write VersionNum.txt");
  return true;
}

bool Packer::PrepareOutput(const fs::path& assets) {
  if (File::Exists(assets)) {
    if (!File::IsDirectory(assets)) return Fail("'" + assets.string() + "' is not a folder");
    // Only an empty folder or one with the marker may be cleared; this check must stay ahead of
    // remove_all.
    if (!File::List(assets).empty() && !File::Exists(assets / kMarker))
      return Fail("'" + assets.string() + "' holds files the packer did not make; not replaced");
    std::error_code ec;
    fs::remove_all(assets, ec);
    if (ec) return Fail("cannot clear '" + assets.string() + "': " + ec.message());
  }
  // The marker goes in before any content, so the leftovers of a failed pack can be cleared by the
  // next run.
  if (!File::CreateDirectories(assets) || !File::WriteAtomic(assets / kMarker, ""))
    return Fail("cannot create '" + assets.string() + "'");
  return true;
}

bool Packer::ListFiles(const fs::path& folder, std::vector<std::string>& out) {
  std::error_code ec;
  // The error_code overloads end the walk on an error instead of throwing; ec is looked at again
  // after the loop to tell a failure from a normal end.
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (Hidden(it->path())) {
      // Without this the walk would still enter a hidden folder and pick up the files in it whose
      // own names have no dot.
      if (it->is_directory()) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file()) continue;
    // The generic form uses forward slashes on every platform, which keeps names and sort order
    // the same.
    std::string rel = fs::relative(it->path(), folder).generic_string();
    if (!engine::AssetPath::IsSafe(rel)) {
      Fail("'" + it->path().string() + "': not a valid asset name");
      continue;
    }
    out.push_back(rel);
  }
  if (ec) return Fail("cannot list '" + folder.string() + "': " + ec.message());
  // Directory order is unspecified; sorting makes the order of the files, and so the archive,
  // repeatable.
  std::sort(out.begin(), out.end());
  return true;
}

// Looks at the last extension only, so "Main.scene.json" is checked too. The bytes are parsed just
// to validate them and are packed unchanged.
bool Packer::CheckJson(const fs::path& file, const std::string& bytes) {
  if (file.extension() != ".json") return true;
  std::string error;
  if (engine::JsonText::TryParse(bytes, error)) return true;
  return Fail("'" + file.string() + "': not valid JSON: " + error);
}

bool Packer::CopyTree(const fs::path& from, const fs::path& to, const std::string& what) {
  std::vector<std::string> files;
  if (!ListFiles(from, files)) return false;
  for (const std::string& rel : files) {
    auto bytes = File::ReadAll(from / rel);
    if (!bytes) {
      Fail("cannot read the " + what + " '" + (from / rel).string() + "'");
      continue;
    }
    if (!CheckJson(from / rel, *bytes)) continue;
    fs::path target = to / rel;
    if (!File::CreateDirectories(target.parent_path()) || !File::WriteAtomic(target, *bytes))
      Fail("cannot write '" + target.string() + "'");
  }
  // Also false when an earlier step of the same Pack failed, since the flag is shared.
  return !failed_;
}

bool Packer::PackBundles(const fs::path& from, const fs::path& assets) {
  // Bundles are the folders two levels down: bundles/<group>/<name>/.
  for (const std::string& group : File::List(from)) {
    if (Hidden(group)) continue;
    if (!File::IsDirectory(from / group)) {
      Fail("bundles/" + group + ": bundles are folders bundles/<group>/<name>/");
      continue;
    }
    for (const std::string& name : File::List(from / group)) {
      if (Hidden(name)) continue;
      fs::path folder = from / group / name;
      std::string shortPath = group + "/" + name + ".bundle";
      if (!File::IsDirectory(folder) || !engine::AssetPath::IsSafe(shortPath)) {
        Fail("bundles/" + group + "/" + name + ": bundles are folders bundles/<group>/<name>/");
        continue;
      }
      std::vector<std::string> files;
      if (!ListFiles(folder, files)) continue;
      engine::BundleWriter writer;
      for (const std::string& rel : files) {
        auto bytes = File::ReadAll(folder / rel);
        if (!bytes) {
          Fail("cannot read '" + (folder / rel).string() + "'");
          continue;
        }
        // A file that fails is left out, but the rest are still checked and the archive still
        // made, to bring up further problems.
        if (CheckJson(folder / rel, *bytes)) writer.Add(rel, std::move(*bytes));
      }
      auto archive = writer.Write();
      if (!archive) {
        Fail("cannot pack " + shortPath);
        continue;
      }
      fs::path target = assets / shortPath;
      if (!File::CreateDirectories(target.parent_path()) || !File::WriteAtomic(target, *archive)) {
        Fail("cannot write '" + target.string() + "'");
        continue;
      }
      // Recorded only once the file is written; size and MD5 come from the same bytes in memory.
      bundles_.push_back({shortPath, 1, archive->size(), engine::Md5::HexOf(*archive)});
    }
  }
  // Sorts by the full short path, which can differ from folder name order: "ui/a-b.bundle" comes
  // before "ui/a.bundle", as '-' is less than '.'.
  std::sort(bundles_.begin(), bundles_.end(),
            [](const Bundle& a, const Bundle& b) { return a.shortPath < b.shortPath; });
  return !failed_;
}

}  // namespace varnos::tools
