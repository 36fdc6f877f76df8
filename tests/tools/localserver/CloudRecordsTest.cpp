/*
 * Drives the local server's cloud record endpoints over HTTP and checks both the replies and what
 * ends up on disk. The fixture gives each test its own data folder, server and clock; a test
 * registers its accounts first, then sends requests that all end in Run, which pumps the client
 * until the reply is in. Accounts are numbered from 1 in the order of registration, and the tests
 * rely on that to find files such as records/1.record. The wait between downloads follows the
 * test's clock, while the stored time stamp is compared with the system's.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <set>

#include "LocalServerTestSupport.h"
#include "platform/base/Md5.h"
#include "tests/net/transport/TransportTestSupport.h"
#include "tools/localserver/CloudRecords.h"

namespace varnos::testing {
namespace {

namespace fs = std::filesystem;
using localserver::CloudRecords;
using Fields = std::vector<std::pair<std::string, std::string>>;

// The stand-in servers on a clock the test moves, spoken to with the engine's HTTP client.
class CloudRecordsTest : public ::testing::Test {
 protected:
  // Status and body are compared as one value, so a table row can state the whole expected answer.
  struct Reply {
    long status = 0;
    std::string body;
    bool operator==(const Reply&) const = default;
  };
  // A failed comparison prints at most 80 bytes of the body, since a package here can be as long
  // as kMaxBytes.
  friend std::ostream& operator<<(std::ostream& out, const Reply& r) {
    return out << r.status << " '" << r.body.substr(0, 80) << "'";
  }

  // Options() runs while the members are still being built. It uses data and captures this for the
  // clock, which works because data and now are declared before server.
  CloudRecordsTest() : server(Options()) {
    std::string error;
    EXPECT_TRUE(server.Start(&error)) << error;
  }
  localserver::ServerOptions Options() {
    auto o = ServerWorld::Options(data);
    // The server asks for the time through this callback, so adding to now moves its waits forward
    // without sleeping. The value is atomic, so the callback may run on another thread than the
    // test's.
    o.cloudClock = [this] { return now.load(); };
    return o;
  }
  std::string Url(const std::string& path) const { return server.webUrl() + path; }

  // A request that doesn't finish is recorded as a failure with its URL, but the reply is still
  // returned and the test goes on.
  Reply Run(const std::shared_ptr<engine::WebRequest>& request) {
    request->Send();
    EXPECT_TRUE(web.RunUntil([&] { return request->isDone(); })) << request->url();
    return {request->responseCode(), request->bytes()};
  }
  // A form post; with `file`, the named field is sent as bytes (multipart), as the client does.
  Reply Post(const std::string& path, const Fields& fields,
             const std::pair<std::string, std::string>& file = {}) {
    engine::WebForm form;
    for (const auto& [k, v] : fields) form.AddField(k, v);
    // An empty first half of the pair means no file part. Otherwise it is both the field's name
    // and the stem of the file name: "record" is sent as record.dat.
    if (!file.first.empty()) form.AddBinaryData(file.first, file.second, file.first + ".dat");
    return Run(engine::WebRequest::Post(Url(path), std::move(form)));
  }
  Reply Exists(const std::string& name, const std::string& user, const std::string& password) {
    // The name is escaped so that one such as "a/b" stays a single piece of the path. An empty
    // user sends the request with no credentials at all.
    auto request = engine::WebRequest::Get(Url("Record/" + engine::WebForm::Escape(name) + ".md5"));
    if (!user.empty()) request->SetBasicAuth(user, password);
    return Run(request);
  }
  // The account field goes out twice with the same value, which the server must accept. The
  // assertions leave only this helper when they fail, not the calling test.
  void Register(const std::string& name, const std::string& password) {
    const Reply r = Post("varnos_register.php", {{"account", name},
                                                 {"account", name},
                                                 {"password", password},
                                                 {"islogin", "0"},
                                                 {"version", "107"},
                                                 {"paltform", "1"}});
    ASSERT_EQ(r.status, 200);
    ASSERT_NE(r.body.find('|'), std::string::npos) << r.body;
  }
  static Fields Creds(const std::string& name, const std::string& password) {
    return {{"account", name}, {"password", password}};
  }
  // Builds a complete upload: one digest covers the package's bytes, the other the account name
  // followed by kUidText. Tests that want a refusal start from this and spoil one thing.
  static Fields Upload(const std::string& name, const std::string& password,
                       const std::string& package) {
    Fields f = Creds(name, password);
    f.insert(f.end(), {{"version", "107"},
                       {"md5_cont", engine::Md5::HexOf(package)},
                       {"md5_uid", engine::Md5::HexOf(name + CloudRecords::kUidText)}});
    return f;
  }
  static Fields WithVersion(Fields f) {
    f.emplace_back("version", "107");
    return f;
  }
  Reply SetRecord(const std::string& name, const std::string& password, const std::string& pkg) {
    return Post("setRecord.php", Upload(name, password, pkg), {"record", pkg});
  }
  // Reads the disk directly, not through an endpoint, so a test sees what was really kept. A
  // missing file gives an empty optional, which equals no package.
  std::optional<std::string> StoredRecord(std::int64_t id) {
    return engine::File::ReadAll(server.dataDir() + "/records/" + std::to_string(id) + ".record");
  }
  // Every file under the data folder but the database's.
  std::set<std::string> Files() {
    std::set<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(server.dataDir()))
      if (e.is_regular_file() && !e.path().filename().string().starts_with("localserver.sqlite3"))
        out.insert(fs::relative(e.path(), server.dataDir()).string());
    return out;
  }

  engine::testing::TempFolder data;
  WebWorld web;
  // Seconds, not milliseconds; the steps below add whole seconds to it.
  std::atomic<std::int64_t> now{1'700'000'000};
  // Declared last so that it is destroyed first, while the clock and the data folder it uses still
  // exist.
  localserver::LocalServer server;
};

// The steps share one account and run in order, each relying on the state left by those before it.
TEST_F(CloudRecordsTest, EveryEndpointAnswersInTurn) {
  Register("alice01", "pw-alice");
  // The length 8 is needed because the literal holds zero bytes: without it the string would end
  // after the first byte. The zeros also show that packages travel as binary, not as text.
  const std::string first = std::string("\x04\0\0\0head", 8) + "first save";
  const std::string second = std::string("\x04\0\0\0head", 8) + "second save, longer";
  const Fields alice = Creds("alice01", "pw-alice");
  const std::string ok = "success";
  struct Step {
    const char* what;
    std::string path;
    Fields fields;
    std::pair<std::string, std::string> file;
    Reply reply;
    std::int64_t advance = 0;  // seconds the clock moves first
  };
  // Only a served download starts the 60 second wait. The "no file" answer doesn't, so the first
  // real download succeeds at the same second. Served at T, the next ask at T is told 60 and the
  // one at T+59 is told 1; neither restarts the wait, so T+60 is served. The last download
  // therefore needs another 60 seconds. Uploads and digests aren't held back.
  const Step steps[] = {
      {"no package: no digest", "getMd5.php?", alice, {}, {200, ""}},
      {"no package: no file", "getRecord.php", WithVersion(alice), {}, {200, "no file"}},
      {"no package: no time", "RecordTimeStamp.php?", alice, {}, {200, "0"}},
      {"stored",
       "setRecord.php",
       Upload("alice01", "pw-alice", first),
       {"record", first},
       {200, ok}},
      {"its digest", "getMd5.php?", alice, {}, {200, engine::Md5::HexOf(first)}},
      {"its bytes", "getRecord.php", WithVersion(alice), {}, {200, first}},
      {"again at once", "getRecord.php", WithVersion(alice), {}, {200, "timeout,60"}},
      {"a second before", "getRecord.php", WithVersion(alice), {}, {200, "timeout,1"}, 59},
      {"once the wait is over", "getRecord.php", WithVersion(alice), {}, {200, first}, 1},
      {"replaced",
       "setRecord.php",
       Upload("alice01", "pw-alice", second),
       {"record", second},
       {200, ok}},
      {"the new digest", "getMd5.php?", alice, {}, {200, engine::Md5::HexOf(second)}},
      {"the new bytes", "getRecord.php", WithVersion(alice), {}, {200, second}, 60},
      {"a log", "log.php", WithVersion(alice), {"log", "line one\nline two\n"}, {200, ok}},
  };
  for (const Step& s : steps) {
    now += s.advance;
    EXPECT_EQ(Post(s.path, s.fields, s.file), s.reply) << s.what;
  }
  // The stamp is checked against the system's time, not the test's clock, with a minute of slack
  // for a slow run.
  const std::int64_t stamp = std::stoll(Post("RecordTimeStamp.php?", alice).body);
  EXPECT_NEAR(static_cast<double>(stamp), static_cast<double>(std::time(nullptr)), 60);
  // The parentheses keep the macro from taking the comma inside the braces as one between its
  // arguments.
  EXPECT_EQ(Exists("alice01", "alice01", "pw-alice"), (Reply{200, engine::Md5::HexOf(second)}));

  // Kept by the account's id, the user's alone.
  EXPECT_EQ(StoredRecord(1), second);
  EXPECT_EQ(engine::File::ReadAll(server.dataDir() + "/logs/1.log"), "line one\nline two\n");
  struct stat st {};
  ASSERT_EQ(::stat((server.dataDir() + "/records/1.record").c_str(), &st), 0);
  // The mask drops the file type bits that st_mode also carries, leaving the permissions alone.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat((server.dataDir() + "/records").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(CloudRecordsTest, OnlyTheAccountsOwnCredentialsOpenIt) {
  Register("alice01", "pw-alice");
  Register("bob0002", "pw-bob");
  const std::string package = std::string("\x04\0\0\0head", 8) + "alice's";
  // Must succeed, or the refusals below would protect nothing and the final look at the stored
  // record would be pointless.
  ASSERT_EQ(SetRecord("alice01", "pw-alice", package).body, "success");
  LogCapture log;
  struct Case {
    const char* what;
    Fields creds;
  };
  // With the name sent twice, a server taking the first value would accept bob0002 and answer "no
  // file" to the download instead of "no key". The quotes row would match an account if the fields
  // were pasted into the SQL text.
  const Case cases[] = {
      {"a wrong password", Creds("alice01", "pw-wrong")},
      {"another account's password", Creds("alice01", "pw-bob")},
      {"no password", {{"account", "alice01"}}},
      {"an unknown account", Creds("nobody9", "pw-alice")},
      {"the name twice", {{"account", "bob0002"}, {"account", "alice01"}, {"password", "pw-bob"}}},
      {"quotes", Creds("alice01' OR '1'='1", "x' OR '1'='1")},
  };
  // A well formed package with digests that fit alice01, so for the rows naming that account the
  // credentials are the only thing left to refuse.
  const std::string other = std::string("\x04\0\0\0head", 8) + "forged";
  for (const Case& c : cases) {
    Fields upload = c.creds;
    upload.insert(
        upload.end(),
        {{"version", "107"},
         {"md5_cont", engine::Md5::HexOf(other)},
         {"md5_uid", engine::Md5::HexOf("alice01" + std::string(CloudRecords::kUidText))}});
    EXPECT_EQ(Post("setRecord.php", upload, {"record", other}).body, "wrong") << c.what;
    // The refusal here is the same empty body an account without a package gets, so the reply
    // doesn't tell the two apart.
    EXPECT_EQ(Post("getMd5.php?", c.creds).body, "") << c.what;
    EXPECT_EQ(Post("getRecord.php", WithVersion(c.creds)).body, "no key") << c.what;
    EXPECT_EQ(Post("RecordTimeStamp.php?", c.creds).body, "wrong") << c.what;
    EXPECT_EQ(Post("log.php", WithVersion(c.creds), {"log", "forged"}).body, "wrong") << c.what;
  }
  // The existence test takes the credentials as basic authentication, for that name only.
  EXPECT_EQ(Exists("alice01", "", "").status, 401);
  EXPECT_EQ(Exists("alice01", "alice01", "pw-wrong").status, 401);
  EXPECT_EQ(Exists("alice01", "bob0002", "pw-bob").status, 401);
  // Valid credentials with no package give 404, while the wrong ones above give 401 although a
  // package exists. The status thus reveals a record's existence to its owner only.
  EXPECT_EQ(Exists("bob0002", "bob0002", "pw-bob").status, 404);
  EXPECT_EQ(Exists("alice01", "alice01", "pw-alice").status, 200);

  // Nothing changed, nothing was handed out; the secrets stay out of the log.
  EXPECT_EQ(StoredRecord(1), package);
  EXPECT_EQ(Files(), std::set<std::string>{"records/1.record"});
  EXPECT_FALSE(log.Contains("pw-bob"));
  // The existence requests carry the name in their URL, so this covers the path as well as the
  // form fields.
  EXPECT_FALSE(log.Contains("alice01")) << log.All();
  // Shows that the requests did reach the captured log, without which the two checks above would
  // pass on an empty one.
  EXPECT_TRUE(log.Contains("POST /setRecord.php account=*** md5_cont=")) << log.All();
}

TEST_F(CloudRecordsTest, MalformedUploadsAreWrong) {
  Register("alice01", "pw-alice");
  const std::string package = "some package";
  // Makes a valid upload with one field changed: the named field is left out, then added again at
  // the end if a value is given. An empty value therefore means a missing field, and an empty
  // field name changes nothing.
  auto upload = [&](const std::string& field, const std::string& value) {
    Fields f;
    for (auto [k, v] : Upload("alice01", "pw-alice", package))
      if (k != field) f.emplace_back(k, v);
    if (!value.empty()) f.emplace_back(field, value);
    return f;
  };
  struct Case {
    const char* what;
    Fields fields;
    std::pair<std::string, std::string> file;
  };
  const Case cases[] = {
      {"no package", upload("", ""), {}},
      {"a digest of other bytes",
       upload("md5_cont", engine::Md5::HexOf("other")),
       {"record", package}},
      {"no digest", upload("md5_cont", ""), {"record", package}},
      {"the digest of another account",
       upload("md5_uid", engine::Md5::HexOf("bob0002")),
       {"record", package}},
      {"no version", upload("version", ""), {"record", package}},
      {"a version not a number", upload("version", "1.0"), {"record", package}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Post("setRecord.php", c.fields, c.file).body, "wrong") << c.what;
  // The credentials are right in this request and the next, so the missing version alone causes
  // the refusal.
  EXPECT_EQ(Post("log.php", Creds("alice01", "pw-alice"), {"log", "x"}).body, "wrong")
      << "a log without its version";
  EXPECT_EQ(Post("getRecord.php", Creds("alice01", "pw-alice")).body, "wrong")
      << "a download without its version";
  EXPECT_EQ(Files(), std::set<std::string>{});
}

// The limit is inclusive: kMaxBytes is stored, one byte more is refused with a text answer, and a
// body a further mebibyte or so larger gets status 413.
TEST_F(CloudRecordsTest, PackagesAndLogsAreCapped) {
  Register("alice01", "pw-alice");
  const std::string whole(CloudRecords::kMaxBytes, 'p');
  const std::string over(CloudRecords::kMaxBytes + 1, 'q');
  EXPECT_EQ(SetRecord("alice01", "pw-alice", whole).body, "success");
  EXPECT_EQ(SetRecord("alice01", "pw-alice", over).body, "too large");
  EXPECT_EQ(Post("log.php", WithVersion(Creds("alice01", "pw-alice")), {"log", over}).body,
            "too large");
  // A body past what the server reads at all is refused before any form is made of it.
  const std::string far(CloudRecords::kMaxBytes + (1 << 20), 'r');
  EXPECT_EQ(SetRecord("alice01", "pw-alice", far).status, 413);
  // Each size uses its own letter, so this also shows that neither refused upload replaced or cut
  // the stored one.
  EXPECT_EQ(StoredRecord(1), whole);
  EXPECT_EQ(Post("getRecord.php", WithVersion(Creds("alice01", "pw-alice"))).body.size(),
            whole.size());
  EXPECT_EQ(Files(), std::set<std::string>{"records/1.record"});
}

// Names are looked up in the account table and files are named by the account's id: a name
// that looks like a path writes nowhere but its own account's file.
TEST_F(CloudRecordsTest, ANameNeverBecomesAPath) {
  // Ids follow this order, so "../alice" is account 1 and ".." is account 3. Passwords come from
  // the name's length: "a/b" gets pw-3 and ".." gets pw-2.
  const std::vector<std::string> names = {"../alice", "a/b", "..", "../../records/1"};
  for (const auto& name : names) Register(name, "pw-" + std::to_string(name.size()));
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string pkg = "package of " + std::to_string(i + 1);
    EXPECT_EQ(SetRecord(names[i], "pw-" + std::to_string(names[i].size()), pkg).body, "success")
        << names[i];
    EXPECT_EQ(StoredRecord(static_cast<std::int64_t>(i + 1)), pkg) << names[i];
  }
  // Not registered: nothing is written anywhere.
  EXPECT_EQ(SetRecord("../../../escape", "pw", "x").body, "wrong");
  EXPECT_EQ(Post("log.php", WithVersion(Creds("../escape", "pw")), {"log", "x"}).body, "wrong");
  EXPECT_EQ(Files(), (std::set<std::string>{"records/1.record", "records/2.record",
                                            "records/3.record", "records/4.record"}));
  // Files() looks only inside the data folder, so a file written beside it has to be looked for
  // separately.
  EXPECT_FALSE(fs::exists(fs::path(server.dataDir()).parent_path() / "escape"));
  // The existence test of such a name answers that account's own digest or nothing.
  const Reply dots = Exists("..", "..", "pw-2");
  // Both outcomes are allowed because a path with dots may not arrive as it was sent. What matters
  // is that no other account's digest comes back; ".." is third, hence "package of 3".
  EXPECT_TRUE(dots == (Reply{200, engine::Md5::HexOf("package of 3")}) || dots.status == 404)
      << dots;
  EXPECT_NE(Exists("a/b", "a/b", "pw-3").body, engine::Md5::HexOf("package of 1"));
}

}  // namespace
}  // namespace varnos::testing
