/*
 * Walks the argument list once, left to right, and turns it into an Options value or one error
 * text. The argc/argv form of Parse only drops the program name and hands over to the span form,
 * which does the work with the small helpers above it. Parsing stops at the first word it cannot
 * accept, so a Result with an error still holds whatever was set before that word. An option given
 * twice keeps its last value.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <limits>
#include <optional>
#include <vector>

#include "platform/base/EnumInfo.h"
#include "platform/base/Text.h"
#include "platform/sdk/ShareSDK.h"

namespace varnos {
namespace {

// Parse uses this table both to recognise an option and to notice that a value was left out. A new
// option needs an entry here and a branch of its own in Parse: with the entry alone it would fall
// through to the last branch and be read as --fps.
constexpr std::string_view kOptionsWithValue[] = {
    "--data-dir",     "--assets", "--frames", "--fps",           "--web-server",
    "--asset-server", "--input",  "--window", "--share-clients", "--renderer"};

// The whole word must match, so "--fps=30" is not found here and ends up as an unknown option.
bool TakesValue(std::string_view word) {
  for (std::string_view o : kOptionsWithValue) {
    if (word == o) return true;
  }
  return false;
}

// Reads decimal digits with an optional minus sign and accepts the text only when all of it was
// used: "60" gives 60, while "60x", "+60" and " 60" give nothing. A number too large for 64 bits
// comes back as an error code from from_chars and also gives nothing. Both limits are inclusive.
std::optional<std::int64_t> WholeNumber(std::string_view text, std::int64_t min, std::int64_t max) {
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < min || value > max) return std::nullopt;
  return value;
}

// For example "--fps needs a whole number from 1 to 1000, not '0'". The limits passed here must be
// the ones given to WholeNumber, or the message misleads.
std::string NumberError(std::string_view option, std::int64_t min, std::int64_t max,
                        std::string_view value) {
  return std::string(option) + " needs a whole number from " + std::to_string(min) + " to " +
         std::to_string(max) + ", not '" + std::string(value) + "'";
}

// "http://host[:port]/..." (or https) with a trailing "/"; nothing when the text is no such
// address.
std::optional<std::string> HttpAddress(std::string_view text) {
  if (!text.starts_with("http://") && !text.starts_with("https://")) return std::nullopt;
  // The scheme test above guarantees that "//" is found, so this is the index just after it: 7 for
  // http, 8 for https.
  const std::size_t host = text.find("//") + 2;
  if (host >= text.size() || text[host] == '/') return std::nullopt;
  // Refuses spaces and control characters anywhere in the address. Without the cast, bytes from
  // 0x80 up would be negative where char is signed and would be refused as well.
  for (char c : text) {
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return std::nullopt;
  }
  std::string address(text);
  if (!address.ends_with('/')) address += '/';
  return address;
}

}  // namespace

// Flags without a value are handled first, then the option is checked against the table and its
// value is taken, then the branch for that option converts it. The branches set fields in the
// result directly and return at once on a bad value.
CommandLine::Result CommandLine::Parse(std::span<const std::string_view> args) {
  Result result;
  Options& o = result.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view option = args[i];
    if (option == "-h" || option == "--help") {
      // Only words to the left of it count: "--bogus --help" reports the unknown option, "--help
      // --bogus" asks for help.
      o.help = true;  // asking for help wins over the rest of the line
      return result;
    }
    if (option == "--headless") {
      o.headless = true;
      continue;
    }
    if (option == "--log-state") {
      o.logState = true;
      continue;
    }
    // The flags without a value were dealt with above, so a word missing from the table is
    // unknown. That includes plain words, since there are no positional arguments.
    if (!TakesValue(option)) {
      result.error = "unknown option '" + std::string(option) + "'";
      return result;
    }
    // An option word where the value belongs means the value was left out.
    if (i + 1 >= args.size() || args[i + 1].empty() || TakesValue(args[i + 1])) {
      result.error = std::string(option) + " needs a value";
      return result;
    }
    // Steps onto the value, and the loop's own increment then moves on to the next option. The
    // test above has made sure that this index exists.
    std::string_view value = args[++i];
    if (option == "--input") {
      o.inputFile = std::string(value);
    } else if (option == "--data-dir") {
      o.dataDir = value;
    } else if (option == "--assets") {
      o.assetsDir = value;
    } else if (option == "--web-server") {
      auto address = HttpAddress(value);
      if (!address) {
        result.error =
            "--web-server needs an http:// or https:// address, not '" + std::string(value) + "'";
        return result;
      }
      o.webServer = *address;
    } else if (option == "--asset-server") {
      // The bundle downloader keeps the address without its scheme.
      auto address = HttpAddress(value);
      // HttpAddress also accepts https, which has to be turned down separately here.
      if (!address || !address->starts_with("http://")) {
        result.error = "--asset-server needs an http:// address, not '" + std::string(value) + "'";
        return result;
      }
      o.assetServer = address->substr(7);
    } else if (option == "--window") {
      // "WxH", each side a whole number of pixels.
      std::size_t x = value.find('x');
      // The first 'x' splits the text, so "1280x720" gives 1280 and 720, and "1280x720x2" fails on
      // "720x2". Both sides test for a missing 'x' because substr would otherwise return the whole
      // text twice (npos + 1 wraps to 0) and "800" would pass as 800x800.
      auto w = x == std::string_view::npos ? std::nullopt
                                           : WholeNumber(value.substr(0, x), 1, kMaxWindowSide);
      auto h = x == std::string_view::npos ? std::nullopt
                                           : WholeNumber(value.substr(x + 1), 1, kMaxWindowSide);
      if (!w || !h) {
        result.error = "--window needs WIDTHxHEIGHT in pixels (each 1 to " +
                       std::to_string(kMaxWindowSide) + "), not '" + std::string(value) + "'";
        return result;
      }
      // The two sides are set together or not at all, and main relies on that when it tests only
      // the width.
      o.windowWidth = static_cast<int>(*w);
      o.windowHeight = static_cast<int>(*h);
    } else if (option == "--share-clients") {
      // A repeated --share-clients replaces the earlier list instead of adding to it.
      o.shareClients.clear();
      for (std::string_view name : engine::Split(value, ",")) {
        auto platform = engine::EnumParse<engine::ShareSDK::PlatformType>(name);
        if (!platform || *platform == engine::ShareSDK::PlatformType::Unknown) {
          result.error = "--share-clients knows no sharing platform '" + std::string(name) + "'";
          return result;
        }
        // The name is kept as text. main turns it into the platform value again and can count on
        // it being a known one.
        o.shareClients.emplace_back(name);
      }
    } else if (option == "--renderer") {
      if (value == "auto") {
        o.renderer = Renderer::Auto;
      } else if (value == "software") {
        o.renderer = Renderer::Software;
      } else if (value == "hardware") {
        o.renderer = Renderer::Hardware;
      } else {
        result.error =
            "--renderer needs auto, software or hardware, not '" + std::string(value) + "'";
        return result;
      }
    } else if (option == "--frames") {
      // Zero is allowed and means no frames. The minimum of 0 also keeps -1 free as the mark for
      // "no limit".
      constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
      auto n = WholeNumber(value, 0, kMax);
      if (!n) {
        result.error = NumberError(option, 0, kMax, value);
        return result;
      }
      o.frames = *n;
    } else {
      // This branch is --fps, the one table entry not named above. The minimum of 1 leaves 0 to
      // mean "not given" and keeps zero out of the division in the frame loop.
      auto n = WholeNumber(value, 1, kMaxFps);
      if (!n) {
        result.error = NumberError(option, 1, kMaxFps, value);
        return result;
      }
      o.fps = static_cast<int>(*n);
    }
  }
  return result;
}

// With argc of 0 or 1 the list is empty and the result is the default options. The views point
// into argv, while the result holds its own strings.
CommandLine::Result CommandLine::Parse(int argc, char** argv) {
  std::vector<std::string_view> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return Parse(args);
}

// The limits and defaults in this text are typed by hand. They must follow kMaxFps here and the
// default window size and exit codes in main.cpp.
std::string CommandLine::Usage() {
  return "usage: varnoskelmar [--data-dir DIR] [--assets DIR] [--frames N] [--fps N]\n"
         "                    [--web-server URL] [--asset-server URL] [--input FILE]\n"
         "                    [--log-state] [--headless] [--window WxH]\n"
         "                    [--renderer auto|software|hardware] [--share-clients LIST]\n"
         "                    [--help]\n"
         "  --data-dir DIR      folder for saved data (default $XDG_DATA_HOME/varnoskelmar,\n"
         "                      else ~/.local/share/varnoskelmar); created when missing\n"
         "  --assets DIR        packaged assets folder (default: assets beside the executable)\n"
         "  --frames N          run N frames, then quit (0: none, only the start-up checks);\n"
         "                      as fast as possible, or paced at --fps when it is given\n"
         "  --fps N             pace frames at N per second (1 to 1000) instead of the game's\n"
         "                      rate\n"
         "  --web-server URL    account web server base address (https://host/, or http:// to\n"
         "                      this machine); without it nothing is posted\n"
         "  --asset-server URL  asset server the bundle downloader starts from, until the\n"
         "                      version check reports one (http://host:port/)\n"
         "  --input FILE        replay the input events of FILE (see the README)\n"
         "  --log-state         print a line per stage change, window opened or closed,\n"
         "                      message sent and message received as the dispatcher took it\n"
         "                      (recv TAG, or refuse TAG and why); tags only, escaped\n"
         "  --headless          draw nothing and play no sound even with a display (the\n"
         "                      recording back ends); without a display this is the way it runs\n"
         "  --window WxH        the window's size in pixels (default 1280x720); the screen size\n"
         "                      the UI lays out for when headless\n"
         "  --renderer WHO      who draws the window: auto (default) a graphics card where\n"
         "                      there is one, else SDL's software renderer, which also serves\n"
         "                      where OpenGL itself draws in software; software or hardware\n"
         "                      force either\n"
         "  --share-clients LIST\n"
         "                      sharing platforms whose client app counts as installed,\n"
         "                      comma-separated (SinaWeibo, QZone, Mail, WeChat,\n"
         "                      WeChatMoments, QQ); none by default\n"
         "  --help              print this and exit\n"
         "Stops cleanly on SIGINT, SIGTERM or SIGHUP. Exit codes: 0 done, 1 the data or assets\n"
         "folder is unusable or the game cannot start, 2 a bad command line or --input FILE.\n";
}

}  // namespace varnos
