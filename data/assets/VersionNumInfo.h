#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varnos {

// One line of a version table ("VersionNum.txt"): a bundle's short path, version, size in KB,
// MD5 and whether it is served from the packaged assets.
//
// Lines come from outside (the server's table, the device's file), and short paths become file
// names, so a line is only accepted in the expected form: a safe relative path of letters,
// digits, "_", "-", "." and "/" that ends in the bundle extension, a decimal version, a finite
// size of 0 or more, 32 lower-case hexadecimal digits and, where read, "1" or "0".
struct VersionNumInfo {
  std::string shortUrl;
  std::int32_t version = 0;
  float size = 0;
  std::string md5;
  bool islocal = false;

  // How many fields a table's lines carry: the packaged and the server table are read for the
  // first four, the device table for all five, and LoadVersionNum's table for the first three.
  enum class Fields { Three = 3, Four = 4, Five = 5 };

  // The line read for `fields` fields (more are ignored); nothing when it is not in the form
  // above, with the reason in `error`. With Three the MD5 is left empty.
  static std::optional<VersionNumInfo> Parse(std::string_view line, Fields fields,
                                             std::string* error = nullptr);
  // The device table's line: shortUrl,version,size,md5,1|0 (no line end).
  std::string ToLine() const;
  // The size as its shortest decimal text of at most 7 significant digits, "." as the point.
  static std::string SizeText(float size);

  static bool IsValidShortUrl(std::string_view shortUrl);

  friend bool operator==(const VersionNumInfo&, const VersionNumInfo&) = default;
};

}  // namespace varnos
