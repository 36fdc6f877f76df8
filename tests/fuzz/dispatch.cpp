// Arbitrary lines, most with a registered tag, through the dispatcher: no error escapes, only
// registered tags reach handlers, and masked fields never reach the logged form of a line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "net/transport/MsgMgr.h"
#include "net/transport/MsgRedaction.h"
#include "platform/base/Log.h"

namespace {

using varnos::Message::SCNetMsgBaseAck;

// Each ack reads its fields by fixed position without checking how many arrived, so short lines
// and malformed numbers reach the IntAt, LongAt and ULongAt readers unfiltered.
class NumbersAck : public SCNetMsgBaseAck {
 public:
  NumbersAck() { SetTag("sNumbers"); }
  std::int32_t a = 0;
  std::int64_t b = 0;
  std::uint64_t c = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& p) override {
    a = IntAt(p, 0);
    b = LongAt(p, 1);
    c = ULongAt(p, 2);
  }
};
class TextAck : public SCNetMsgBaseAck {
 public:
  TextAck() { SetTag("sText"); }
  std::string text;

 protected:
  void OnDeserialize(const std::vector<std::string>& p) override {
    // The empty case comes first because p.size() - 1 would wrap around to a huge index.
    text = p.empty() ? "" : TextAt(p, p.size() - 1);
  }
};
class SecretAck : public SCNetMsgBaseAck {
 public:
  SecretAck() { SetTag("sSecret"); }

 protected:
  void OnDeserialize(const std::vector<std::string>& p) override { (void)TextAt(p, 1); }
};

const char* const kTags[] = {"sNumbers", "sText", "sSecret", "sOther", "cLogin", ""};
// Handlers receive only their ack, so the expected tag is passed to Check through this global. It
// points into the current line's buffer and holds only until that line changes or goes away.
std::string_view gTag;

struct Setup {
  Setup() {
    engine::Log::SetStderr(false);
    mgr.RegisterMsgHandler<NumbersAck>([](NumbersAck&) { Check("sNumbers"); });
    mgr.RegisterMsgHandler<TextAck>([](TextAck& a) {
      Check("sText");
      if (a.text.find(' ') != std::string::npos) std::abort();
    });
    mgr.RegisterMsgHandler<SecretAck>([](SecretAck&) { Check("sSecret"); });
    varnos::MsgRedaction::Register("sSecret");
    varnos::MsgRedaction::Register("sText", {0, 2});
  }
  static void Check(std::string_view tag) {
    if (gTag != tag) std::abort();
  }
  varnos::Message::MsgMgr mgr;
};

// Leading spaces are skipped, so "  sText a b" gives "sText"; a line of spaces alone gives an
// empty view.
std::string_view TagOf(std::string_view line) {
  std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  std::size_t end = line.find(' ', start);
  return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Setup setup;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t start = 0;
  // With <= an empty input, or the end after a final line break, still yields one empty line:
  // "a\n" runs "a", then "".
  while (start <= input.size()) {
    std::size_t end = input.find('\n', start);
    if (end == std::string_view::npos) end = input.size();
    std::string line(input.substr(start, end - start));
    start = end + 1;
    // A leading byte below 6 puts a known tag in front.
    if (!line.empty() && static_cast<unsigned char>(line[0]) < 6) {
      // Byte 1 followed by " a b" becomes "sText a b". The separating space must come from the
      // input: byte 1 followed by "a" gives the unregistered tag "sTexta".
      line = std::string(kTags[static_cast<unsigned char>(line[0])]) + line.substr(1);
    }
    gTag = TagOf(line);
    setup.mgr.ProcessMsg(line);

    std::string logged = varnos::MsgRedaction::Redact(line);
    if (gTag == "sSecret") {
      // Skips the 7 characters of the tag; after it only spaces and whole "***" groups may remain,
      // so " *** ***" passes and " ***x" aborts.
      std::string_view rest = std::string_view(logged).substr(logged.find("sSecret") + 7);
      for (std::size_t i = 0; i < rest.size();) {
        if (rest[i] == ' ') {
          ++i;
        } else if (rest.substr(i, 3) == "***") {
          i += 3;
        } else {
          std::abort();
        }
      }
    }
  }
  return 0;
}
