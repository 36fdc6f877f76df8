#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// What an asset file holds, told by the end of its file name:
//   "LoginWindow.template.json"  Template (one object tree)
//   "Empty.scene.json"           Scene (the root objects of a scene)
//   "BagItemTable.json"          Data (a JSON data asset: a table, a curve, a language pack...)
//   "notes.txt"                  Text
//   anything else                Bytes
enum class AssetKind : std::uint8_t { Bytes, Text, Data, Template, Scene };

const char* AssetKindName(AssetKind kind);

// Paths of assets, inside the packaged folders and inside bundles. Every path that reaches the
// file system or names an entry goes through IsSafe first.
class AssetPath {
 public:
  static constexpr std::size_t kMaxLength = 512;

  // A relative path of "/"-separated names: no empty, "." or ".." segment, no leading "/", no
  // backslash, colon, control or wildcard character, at most kMaxLength bytes. Bytes above 0x7F
  // (UTF-8 names) are allowed.
  static bool IsSafe(std::string_view path);

  // The file name endings of the kinds other than Bytes, in the name order of their files
  // (as a folder lists "X.json", "X.scene.json", "X.template.json", "X.txt").
  struct Extension {
    std::string_view text;
    AssetKind kind;
  };
  static constexpr Extension kExtensions[] = {
      {".json", AssetKind::Data},
      {".scene.json", AssetKind::Scene},
      {".template.json", AssetKind::Template},
      {".txt", AssetKind::Text},
  };

  struct NameAndKind {
    std::string name;  // the path without the kind's extension ("UI/LoginWindow")
    AssetKind kind;
  };
  // The asset name and kind of a file path: the name is the path up to the first "." of its
  // last segment.
  static NameAndKind Split(std::string_view path);
};

}  // namespace engine
