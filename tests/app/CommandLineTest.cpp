/*
 * Checks the command-line parser with tables of argument lists, each paired with the options or
 * the error text it must give. The lists hold no program name, and every call to Parse returns a
 * fresh result, so cases do not affect each other. A result is either ok, with its options filled
 * in, or carries one message that names the option or argument at fault. Most tests compare
 * options only when parsing succeeded.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varnos {
namespace {

using Args = std::vector<std::string_view>;

// The arguments are views, so the text behind them has to outlive the call. The tables here use
// string literals, which last for the whole run.
CommandLine::Result Parse(const Args& args) { return CommandLine::Parse(args); }

TEST(CommandLineTest, ParsesEveryOptionAndItsValue) {
  struct Case {
    const char* name;
    Args args;
    std::string dataDir, assetsDir;
    // Without the option this is -1, which keeps "not given" apart from a real count of 0. For fps
    // 0 can play that part, since its range starts at 1.
    std::int64_t frames;
    int fps;
    bool help;
  };
  // When an option is repeated the last value wins, yet each value is checked: --fps 1 followed by
  // 1000 covers both bounds in one case. Help ends the parsing, so the unknown option after it is
  // not reported. One leading dash is allowed in a value, as in "-d".
  const Case cases[] = {
      {"nothing", {}, "", "", -1, 0, false},
      {"all",
       {"--data-dir", "d", "--assets", "a b", "--frames", "3", "--fps", "30"},
       "d",
       "a b",
       3,
       30,
       false},
      {"zero frames run none", {"--frames", "0"}, "", "", 0, 0, false},
      {"the largest count", {"--frames", "9223372036854775807"}, "", "", INT64_MAX, 0, false},
      {"fps at its bounds", {"--fps", "1", "--fps", "1000"}, "", "", -1, 1000, false},
      {"the last one wins", {"--data-dir", "x", "--data-dir", "y"}, "y", "", -1, 0, false},
      {"a path that starts with a dash", {"--data-dir", "-d"}, "-d", "", -1, 0, false},
      {"help", {"--help"}, "", "", -1, 0, true},
      {"short help", {"-h"}, "", "", -1, 0, true},
      {"help wins over what follows", {"--help", "--bogus"}, "", "", -1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommandLine::Result r = Parse(c.args);
    // A failed ASSERT leaves the whole test, so the cases after it do not run; the trace names the
    // one that stopped it.
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.dataDir, c.dataDir);
    EXPECT_EQ(r.options.assetsDir, c.assetsDir);
    EXPECT_EQ(r.options.frames, c.frames);
    EXPECT_EQ(r.options.fps, c.fps);
    EXPECT_EQ(r.options.help, c.help);
  }
}

// The two addresses are stored differently. The web server keeps its scheme, http or https, and
// gains a final slash if it has none. The asset server takes http only and is stored without the
// scheme.
TEST(CommandLineTest, ServerAddressesAreCheckedAndEndInASlash) {
  struct Case {
    Args args;
    std::string webServer, assetServer, error;
  };
  const Case cases[] = {
      {{"--web-server", "http://127.0.0.1:8080"}, "http://127.0.0.1:8080/", "", ""},
      {{"--web-server", "https://example.org/game/"}, "https://example.org/game/", "", ""},
      {{"--asset-server", "http://127.0.0.1:8081/"}, "", "127.0.0.1:8081/", ""},
      {{"--web-server", "ftp://host/"}, "", "", "--web-server needs an http:// or https://"},
      {{"--web-server", "http://"}, "", "", "--web-server needs an http:// or https://"},
      {{"--web-server", "http://a b/"}, "", "", "--web-server needs an http:// or https://"},
      {{"--asset-server", "https://host/"}, "", "", "--asset-server needs an http:// address"},
      {{"--asset-server"}, "", "", "--asset-server needs a value"},
  };
  for (const Case& c : cases) {
    // The case with a missing value has one argument, so the second is read only after a check of
    // the size.
    SCOPED_TRACE(std::string(c.args[0]) + (c.args.size() > 1 ? " " + std::string(c.args[1]) : ""));
    CommandLine::Result r = Parse(c.args);
    if (c.error.empty()) {
      ASSERT_TRUE(r.ok()) << r.error;
      EXPECT_EQ(r.options.webServer, c.webServer);
      EXPECT_EQ(r.options.assetServer, c.assetServer);
    } else {
      // Compares just the start of the message, so its ending may vary. If parsing wrongly
      // succeeds, the empty error differs from the expected text and the case fails without an
      // exception.
      EXPECT_EQ(r.error.substr(0, c.error.size()), c.error);
    }
  }
}

// Names must match in case, so "qq" is refused. A second --share-clients replaces the first list
// instead of adding to it. An empty piece between two commas counts as an unknown name and is
// quoted as ''.
TEST(CommandLineTest, ShareClientsAreSharingPlatformsByName) {
  using Names = std::vector<std::string>;
  struct Case {
    Args args;
    Names clients;
    std::string error;
  };
  const std::string unknown = "--share-clients knows no sharing platform ";
  const Case cases[] = {
      {{}, {}, ""},
      {{"--share-clients", "QQ"}, {"QQ"}, ""},
      {{"--share-clients", "QQ,WeChat,SinaWeibo"}, {"QQ", "WeChat", "SinaWeibo"}, ""},
      {{"--share-clients", "QQ", "--share-clients", "Mail"}, {"Mail"}, ""},
      {{"--share-clients", "qq"}, {}, unknown + "'qq'"},
      {{"--share-clients", "QQ,,Mail"}, {}, unknown + "''"},
      {{"--share-clients", "Unknown"}, {}, unknown + "'Unknown'"},
      {{"--share-clients"}, {}, "--share-clients needs a value"},
  };
  for (const Case& c : cases) {
    CommandLine::Result r = Parse(c.args);
    SCOPED_TRACE(c.args.empty() ? "" : std::string(c.args.back()));
    // On success the expected error is empty, so this line checks good and bad cases alike.
    EXPECT_EQ(r.error, c.error);
    if (r.ok()) {
      EXPECT_EQ(r.options.shareClients, c.clients);
    }
  }
}

TEST(CommandLineTest, EachMistakeHasItsOwnMessage) {
  struct Case {
    Args args;
    std::string error;
  };
  const std::string frames = "--frames needs a whole number from 0 to 9223372036854775807, not ";
  const std::string fps = "--fps needs a whole number from 1 to 1000, not ";
  // Numbers are plain digits within range: a sign, a space, a suffix or an exponent is refused.
  // 9223372036854775808 is one above the largest 64-bit value and gets the same message as a much
  // longer number, so overflow must not wrap. An empty value counts as missing, and so does a next
  // argument that starts with two dashes, as in --data-dir --frames 3. The form with an equals
  // sign is not split.
  const Case cases[] = {
      {{"run"}, "unknown option 'run'"},
      {{"--bogus", "1"}, "unknown option '--bogus'"},
      {{"--frames=3"}, "unknown option '--frames=3'"},
      {{"--frames"}, "--frames needs a value"},
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"--assets", ""}, "--assets needs a value"},
      {{"--data-dir", "--frames", "3"}, "--data-dir needs a value"},
      {{"--frames", "99999999999999999999999"}, frames + "'99999999999999999999999'"},
      {{"--frames", "9223372036854775808"}, frames + "'9223372036854775808'"},
      {{"--frames", "-1"}, frames + "'-1'"},
      {{"--frames", "+1"}, frames + "'+1'"},
      {{"--frames", "3x"}, frames + "'3x'"},
      {{"--frames", " 3"}, frames + "' 3'"},
      {{"--frames", "1e3"}, frames + "'1e3'"},
      {{"--fps", "0"}, fps + "'0'"},
      {{"--fps", "1001"}, fps + "'1001'"},
      {{"--fps", "99999999999999999999"}, fps + "'99999999999999999999'"},
      {{"--frames", "1", "extra"}, "unknown option 'extra'"},
  };
  for (const Case& c : cases) {
    CommandLine::Result r = Parse(c.args);
    // Reading the first argument needs a list that is not empty, which holds for every case in
    // this table.
    EXPECT_EQ(r.error, c.error) << c.args.front();
  }
}

// Size 0x0 means that no --window was given. Each side may be 1 to 16384, so 1x16384 passes while
// 0x600 and 800x16385 fail. The separator is a small x only. The flag --headless takes no value,
// so "yes" after it is an unknown option.
TEST(CommandLineTest, DisplayOptionsChooseTheBackEndsAndTheWindowSize) {
  struct Case {
    Args args;
    bool headless;
    int width, height;
    std::string error;
  };
  const std::string window = "--window needs WIDTHxHEIGHT in pixels (each 1 to 16384), not ";
  const Case cases[] = {
      {{}, false, 0, 0, ""},
      {{"--headless"}, true, 0, 0, ""},
      {{"--window", "800x600", "--headless"}, true, 800, 600, ""},
      {{"--window", "1x16384"}, false, 1, 16384, ""},
      {{"--window", "800"}, false, 0, 0, window + "'800'"},
      {{"--window", "0x600"}, false, 0, 0, window + "'0x600'"},
      {{"--window", "800x16385"}, false, 0, 0, window + "'800x16385'"},
      {{"--window", "800x"}, false, 0, 0, window + "'800x'"},
      {{"--window", "800X600"}, false, 0, 0, window + "'800X600'"},
      {{"--window", "-8x600"}, false, 0, 0, window + "'-8x600'"},
      {{"--window"}, false, 0, 0, "--window needs a value"},
      {{"--headless", "yes"}, true, 0, 0, "unknown option 'yes'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.empty() ? "nothing" : std::string(c.args.back()));
    CommandLine::Result r = Parse(c.args);
    EXPECT_EQ(r.error, c.error);
    // After an error the options are not compared, so the flags and sizes in those rows are only
    // fillers.
    if (!r.ok()) continue;
    EXPECT_EQ(r.options.headless, c.headless);
    EXPECT_EQ(r.options.windowWidth, c.width);
    EXPECT_EQ(r.options.windowHeight, c.height);
  }
}

// Auto is the default as well as a name that can be given. Names are compared with their case, so
// "Software" fails where "software" passes.
TEST(CommandLineTest, TheRendererIsChosenByName) {
  using R = CommandLine::Renderer;
  struct Case {
    Args args;
    R renderer;
    std::string error;
  };
  const std::string wrong = "--renderer needs auto, software or hardware, not ";
  const Case cases[] = {
      {{}, R::Auto, ""},
      {{"--renderer", "auto"}, R::Auto, ""},
      {{"--renderer", "software"}, R::Software, ""},
      {{"--renderer", "hardware", "--window", "800x600"}, R::Hardware, ""},
      {{"--renderer", "opengl"}, R::Auto, wrong + "'opengl'"},
      {{"--renderer", "Software"}, R::Auto, wrong + "'Software'"},
      {{"--renderer"}, R::Auto, "--renderer needs a value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.empty() ? "nothing" : std::string(c.args.back()));
    CommandLine::Result r = Parse(c.args);
    EXPECT_EQ(r.error, c.error);
    // The renderer listed beside an error is not compared.
    if (!r.ok()) continue;
    EXPECT_EQ(r.options.renderer, c.renderer);
  }
}

// Each text only has to occur somewhere in the usage, so its wording and order are free to change.
// SIGHUP is a signal and not an option, but has to be mentioned too. The list is kept by hand and
// does not grow with the parser.
TEST(CommandLineTest, UsageNamesEveryOption) {
  const std::string usage = CommandLine::Usage();
  for (const char* option : {"--data-dir", "--assets", "--frames", "--fps", "--headless",
                             "--window", "--renderer", "--share-clients", "--help", "SIGHUP"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace varnos
