/*
 * Checks the parts of the local server one at a time, in memory, with no socket and no running
 * server. The tests share no state: they build their own input, call one part and compare the
 * text, fields or frames that come back. Frames make the longest path: lines go into
 * ServerFrames::Build, and Unframe takes the bytes apart again with the transport code, so the
 * lines that come out can be compared with the lines that went in. Refusals get as much room as
 * good input, together with the note, return value or unchanged field that a refusal leaves
 * behind.
 */
#include <gtest/gtest.h>

#include "net/transport/StrRevise.h"
#include "net/transport/TcpPipe.h"
#include "tools/form/FormFields.h"
#include "tools/localserver/PasswordHash.h"
#include "tools/localserver/PlayerState.h"
#include "tools/localserver/RequestFields.h"
#include "tools/localserver/RequestLog.h"
#include "tools/localserver/ServerFrames.h"
#include "tools/localserver/ServerOptions.h"
#include "tools/quicklz/QuickLzStrictCheck.h"

namespace varnos::localserver {
namespace {

TEST(PasswordHashTest, VerifiesOnlyTheSamePassword) {
  // The salt is part of the stored text, so Verify needs nothing but the password and that text.
  const std::string stored = PasswordHash::Make("correct horse", 1000);
  EXPECT_TRUE(PasswordHash::Verify("correct horse", stored));
  EXPECT_FALSE(PasswordHash::Verify("correct hors", stored));
  EXPECT_FALSE(PasswordHash::Verify("", stored));
  EXPECT_NE(PasswordHash::Make("correct horse", 1000), stored);  // a new salt each time
  // Stored texts that do not parse never verify.
  const std::string salt(32, 'a'), hash(64, 'b');
  // The texts break the form scheme$iterations$salt$hash in turn: empty, no separators, another
  // scheme, zero iterations, a count beyond 32 bits, an empty salt, a short hash, a hash of
  // letters that are not hex digits, and no hash at all.
  for (std::string bad :
       {std::string(), std::string("plain"), "md5$1000$" + salt + "$" + hash,
        "pbkdf2-sha256$0$" + salt + "$" + hash, "pbkdf2-sha256$99999999999$" + salt + "$" + hash,
        "pbkdf2-sha256$1000$$" + hash, "pbkdf2-sha256$1000$" + salt + "$abc",
        "pbkdf2-sha256$1000$" + salt + "$" + std::string(64, 'z'), "pbkdf2-sha256$1000$" + salt})
    EXPECT_FALSE(PasswordHash::Verify("x", bad)) << bad;
}

TEST(FormFieldsTest, KeepsOrderRepeatsAndDecodes) {
  // Five fields come out: the empty piece between the two & is dropped, while "flag" without = is
  // kept with an empty value. %2B has to end as + and a bare + as a space, so turning + into a
  // space after the percent decoding would spoil the password. A broken escape such as %zz stays
  // as written.
  FormFields f = FormFields::Parse("account=&account=bob%20b&password=a%2Bb+c&&flag&x=%zz");
  ASSERT_EQ(f.fields().size(), 5u);
  EXPECT_EQ(f.All("account"), (std::vector<std::string>{"", "bob b"}));
  EXPECT_EQ(f.Get("account", 1), "bob b");
  // An index past the last repeat gives nullopt, which keeps a missing field apart from one that
  // is present but empty, like "flag" below.
  EXPECT_EQ(f.Get("account", 2), std::nullopt);
  EXPECT_EQ(f.Get("password"), "a+b c");
  EXPECT_EQ(f.Get("flag"), "");
  EXPECT_EQ(f.Get("x"), "%zz");
  // The whole value of a named field is replaced, so not even its length shows. A decoded line
  // break is written as ?, which keeps one form on one line of the log.
  EXPECT_EQ(RequestLog::Form(FormFields::Parse("a=1&password=s%0Aecret"), {"password"}),
            "a=1 password=***");
  EXPECT_EQ(RequestLog::Form(FormFields::Parse("a=x%0Ay"), {}), "a=x?y");
}

// Takes one frame back to its lines and reports whether it was compressed. The first two bytes are
// a little-endian number: the lowest bit is the compressed flag and the upper 15 bits are the
// payload's length. A plain payload of 10 bytes has 20 there (0x14 0x00), a compressed one 21. The
// frame must hold at least these two bytes.
std::vector<std::string> Unframe(const std::vector<std::uint8_t>& frame, bool& compressed) {
  const unsigned h = frame[0] | unsigned{frame[1]} << 8;
  EXPECT_EQ(h >> 1, frame.size() - 2);
  compressed = h & 1;
  std::span<const std::uint8_t> payload(frame.data() + 2, frame.size() - 2);
  std::vector<std::uint8_t> unpacked;
  // The strict check comes on top of the client's own decoding below, which may accept blocks that
  // break the format's rules. Its unpacked bytes are not used further.
  if (compressed) {
    EXPECT_EQ(QuickLzStrictCheck::Check(payload, unpacked), "");
  }
  auto text = compressed ? TcpPipe::decode(payload) : std::optional(StrRevise::Decode(payload));
  // The marker matches no line the tests send, so a payload that fails to decode shows up in the
  // caller's comparison instead of an empty optional being read.
  return text ? TcpPipe::SplitLines(*text) : std::vector<std::string>{"<undecodable>"};
}

// A request's fields parse or note the refusal; a write's reply is its lines only once stored,
// and a failed one notes the write's own refusal before the database's failure.
TEST(RequestFieldsTest, RefusalsAndWriteRepliesNoteWhy) {
  std::string note;
  std::int32_t id = 0;
  std::string name;
  EXPECT_TRUE(fields::ParseOrRefuse({"7", "Ayla"}, note, id, name));
  EXPECT_EQ(id, 7);
  EXPECT_EQ(name, "Ayla");
  EXPECT_EQ(note, "");
  // Too few fields, a number with trailing text, an empty number and too many fields are all
  // refused with the same note.
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"7"}, {"7x", "Ayla"}, {"", "Ayla"}, {"7", "a", "b"}}) {
    // The note carries over between calls, so without this a refusal that wrote nothing would pass
    // on the text of the one before.
    note.clear();
    EXPECT_FALSE(fields::ParseOrRefuse(bad, note, id, name)) << bad.size();
    EXPECT_EQ(note, fields::kMalformed);
  }
  note.clear();
  // With no outputs to fill, an empty list is the exact match and a single field is already too
  // many.
  EXPECT_TRUE(fields::ParseOrRefuse({}, note));
  EXPECT_FALSE(fields::ParseOrRefuse({"1"}, note));

  const std::vector<std::string> lines{"sDone 1"};
  struct Case {
    bool written;
    const char* noteBefore;
    const char* why;  // null: the two-argument form
    std::vector<std::string> reply;
    std::string noteAfter;
  };
  // A stored write returns the lines and leaves the note alone, even when a reason was passed. A
  // failed one returns no lines and takes the first text that is not empty: the note already
  // there, then the reason, then kNotStored.
  for (const Case& c : {
           Case{true, "", nullptr, lines, ""},
           Case{true, "kept", nullptr, lines, "kept"},
           Case{false, "", nullptr, {}, fields::kNotStored},
           Case{false, "refused: no gold", nullptr, {}, "refused: no gold"},
           Case{true, "", "refused: unused", lines, ""},
           Case{false, "", "refused: taken", {}, "refused: taken"},
           Case{false, "", "", {}, fields::kNotStored},
       }) {
    note = c.noteBefore;
    // The choice is by null, not by empty text: "" still goes through the four-argument form,
    // which has to fall back to kNotStored by itself.
    const auto reply = c.why ? fields::AfterWrite(c.written, lines, note, c.why)
                             : fields::AfterWrite(c.written, lines, note);
    EXPECT_EQ(reply, c.reply) << c.written << " " << c.noteBefore;
    EXPECT_EQ(note, c.noteAfter) << c.written << " " << c.noteBefore;
  }
}

TEST(ServerFramesTest, PacksJoinsCompressesAndSplits) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    // 0 leaves the number open; for that case the check after the loop asks for more than one
    // frame.
    std::size_t frames;
    bool compressed;
  };
  std::vector<std::string> many;
  // 7919 and 10007 share no factor, so all 6000 item numbers differ (0, 7919, 5831, ...) and the
  // text does not shrink to a few repeats.
  for (int i = 0; i < 6000; ++i)
    many.push_back("sItem " + std::to_string(i) + " item-" + std::to_string(i * 7919 % 10007));
  const Case cases[] = {
      {"one short line", {"sHeart 7"}, 1, false},
      {"short lines share a frame", {"sAccountSuc 1", "sHeart 2", "sTeamOver"}, 1, false},
      {"a long frame is compressed", std::vector<std::string>(40, "sLoadItem 0 0 0 text text"), 1,
       true},
      {"more than a frame holds", many, 0, true},
  };
  for (const Case& c : cases) {
    auto frames = ServerFrames::Build(c.lines);
    if (c.frames) {
      EXPECT_EQ(frames.size(), c.frames) << c.what;
    }
    EXPECT_GE(frames.size(), 1u) << c.what;
    std::vector<std::string> back;
    for (const auto& frame : frames) {
      // The 2 is the length header, which kMaxPayload does not count.
      EXPECT_LE(frame.size(), ServerFrames::kMaxPayload + 2) << c.what;
      bool compressed = false;
      auto lines = Unframe(frame, compressed);
      EXPECT_EQ(compressed, c.compressed) << c.what;
      // Frames are split one by one and joined in order, so a line cut across two frames, lost or
      // moved would show in the comparison below.
      back.insert(back.end(), lines.begin(), lines.end());
    }
    EXPECT_EQ(back, c.lines) << c.what;
  }
  EXPECT_GT(ServerFrames::Build(many).size(), 1u);
  // A line that fits no frame is left out; its neighbours still go.
  std::string huge = "sText 1 ";
  // Makes 40008 characters, more than the 32767 that the 15 length bits of a frame can state for a
  // plain payload.
  for (int i = 0; i < 40000; ++i) huge += static_cast<char>('a' + (i * 7919) % 26);
  auto frames = ServerFrames::Build({"sHeart 1", huge, "sHeart 2"});
  std::vector<std::string> back;
  for (const auto& frame : frames) {
    bool compressed = false;
    auto lines = Unframe(frame, compressed);
    back.insert(back.end(), lines.begin(), lines.end());
  }
  EXPECT_EQ(back, (std::vector<std::string>{"sHeart 1", "sHeart 2"}));
}

TEST(PlayerStateTest, FieldsKeepTheirKindsAndTheLineItsOrder) {
  PlayerState s;
  s.userId = 12;
  // Untouched fields are written as 0, text fields included, so the line has the same number of
  // words for any player. The expected text takes its length from kUserFields and follows when a
  // field is added.
  EXPECT_EQ(
      s.UserLine(), "sUser 12" + [] {
        std::string rest;
        for (std::size_t i = 0; i < PlayerState::kUserFields.size(); ++i) rest += " 0";
        return rest;
      }());
  struct Case {
    const char* field;
    const char* value;
    bool accepted;
  };
  // Numbers must parse to their end and may be negative. A text may be empty but may not hold a
  // space, which separates the words of a line, or a #.
  const Case cases[] = {
      {"gold", "1500", true},       {"gold", "-3", true},   {"gold", "12ab", false},
      {"gold", "", false},          {"name", "Hero", true}, {"name", "", true},
      {"name", "two words", false}, {"name", "a#b", false}, {"guides", "1,2,3", true},
      {"nosuchfield", "1", false},
  };
  for (const Case& c : cases) EXPECT_EQ(s.Set(c.field, c.value), c.accepted) << c.field << c.value;
  // All cases ran on the same object, so these are the last accepted values: the refused "12ab"
  // and "" left gold at -3, and "two words" and "a#b" left the name empty.
  EXPECT_EQ(s.Get("gold"), "-3");
  EXPECT_EQ(s.Get("name"), "");
  s.Set("name", "Hero");
  s.SetInt("partnerID", 2);
  s.partners.push_back(PartnerState{5, 2, 3, 4, 0, 6, 1, 0, {}, "501,7,2;502,8,1"});
  std::vector<std::string> lines = s.LoadLines(1700000000000);
  // gold, partnerID and name stand side by side in this order. The spaces around the text make it
  // match whole words, so a gold of 1-3 would not pass.
  EXPECT_NE(lines.front().find(" -3 2 Hero "), std::string::npos) << lines.front();
  EXPECT_EQ(lines[1], "sLoadPartner 5&2&3&4&0&6&1&0&501,7,2;502,8,1&0");
  // The time handed to LoadLines comes back unchanged in the closing line.
  EXPECT_EQ(lines.back(), "sLoadUserEnd 1700000000000 0 0");
}

TEST(ServerOptionsTest, ParsesAndRefuses) {
  ServerOptions o;
  // Parse returns 0 when it takes all arguments and 2 when it refuses. The checks below read what
  // it filled in, so a refusal ends the test here.
  ASSERT_EQ(ServerOptions::Parse({"--port-base",
                                  "41000",
                                  "--ready-file",
                                  "r",
                                  "--data-dir",
                                  "d",
                                  "--assets",
                                  "a",
                                  "--check-key",
                                  "-5",
                                  "--password-iterations",
                                  "1000",
                                  "--drop-on",
                                  "cAttackHurt",
                                  "--refuse-after-drop",
                                  "3",
                                  "--player-name",
                                  "Hero",
                                  "--idle-extra",
                                  "1200"},
                                 o),
            0);
  EXPECT_EQ(o.portBase, 41000);
  EXPECT_EQ(o.readyFile, "r");
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.assetsDir, "a");
  EXPECT_EQ(o.checkKey, -5);
  EXPECT_EQ(o.passwordIterations, 1000u);
  EXPECT_EQ(o.dropOn, "cAttackHurt");
  EXPECT_EQ(o.refuseAfterDrop, 3);
  EXPECT_EQ(o.playerName, "Hero");
  EXPECT_EQ(o.idleExtraSeconds, 1200);
  // Among these are a flag without its value, a port base of 65534 although ports go up to 65535,
  // a key beyond 32 bits, a command that starts with s where cAttackHurt was taken above, and one
  // second more than a day (86400).
  for (std::vector<std::string> bad : {std::vector<std::string>{"--port-base"},
                                       {"--port-base", "0"},
                                       {"--port-base", "65534"},
                                       {"--port-base", "12x"},
                                       {"--check-key", "99999999999"},
                                       {"--data-dir", ""},
                                       {"--password-iterations", "0"},
                                       {"--drop-on", "sHeart"},
                                       {"--refuse-after-drop", "-1"},
                                       {"--player-name", "two words"},
                                       {"--idle-extra", "-1"},
                                       {"--idle-extra", "86401"},
                                       {"--what", "1"}}) {
    ServerOptions b;
    // Keeps what Parse prints out of the test's output. GoogleTest allows one capture at a time,
    // so it must be closed before the next round; the check between is an EXPECT because an ASSERT
    // would return with the capture still open.
    testing::internal::CaptureStderr();
    EXPECT_EQ(ServerOptions::Parse(bad, b), 2) << bad[0];
    testing::internal::GetCapturedStderr();
  }
}

}  // namespace
}  // namespace varnos::localserver
