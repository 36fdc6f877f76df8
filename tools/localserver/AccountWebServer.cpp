/*
 * Answers the client's account and cloud save posts and logs them with names and passwords masked.
 * The constructor wires the routes: account posts are parsed into FormFields and go to the reply
 * methods here, while cloud posts become a field map for CloudRecords. Both sides work on the same
 * Database. A refused post is a short text in the body, not an HTTP error; only the digest route
 * under "/Record/" answers with a status.
 */
#include "tools/localserver/AccountWebServer.h"

#include <httplib.h>

#include <charconv>

#include "platform/base/Base64.h"
#include "tools/localserver/Database.h"
#include "tools/localserver/PasswordHash.h"
#include "tools/localserver/PlayerState.h"
#include "tools/localserver/RequestLog.h"

namespace varnos::localserver {
namespace {

constexpr const char* kName = "web";
constexpr int kServerOpen = 1;

// The fields of a cloud request, urlencoded or multipart, and its log text: secrets masked, the
// package and the log given by their size.
CloudRecords::Fields CloudFields(const httplib::Request& req, std::string& logged) {
  CloudRecords::Fields fields;
  // A part sent as a file is noted by its size alone; other text is cut to 64 bytes before it
  // reaches the log.
  auto note = [&](const std::string& name, const std::string& value, bool bytes) {
    if (!logged.empty()) logged += ' ';
    logged +=
        name + "=" +
        (bytes                                     ? "<" + std::to_string(value.size()) + " bytes>"
         : name == "password" || name == "account" ? std::string(RequestLog::kMask)
                                                   : RequestLog::Printable(value.substr(0, 64)));
  };
  if (req.is_multipart_form_data()) {
    for (const auto& [name, part] : req.files) {
      // A multipart part with a file name is taken as file content, one without as a plain field.
      const bool bytes = !part.filename.empty();
      note(name, part.content, bytes);
      fields.emplace(name, part.content);
    }
  } else if (req.get_header_value("Content-Type")
                 .starts_with("application/x-www-form-urlencoded")) {
    // Matching the start of the type lets a charset follow it. With any other type the fields stay
    // empty, and the CloudRecords method is still called with them.
    const FormFields form = FormFields::Parse(req.body);
    for (const auto& [name, value] : form.fields()) {
      note(name, value, false);
      fields.emplace(name, value);
    }
  }
  return fields;
}

// The user and password of an HTTP basic authorization.
std::pair<std::string, std::string> BasicCredentials(const httplib::Request& req) {
  const std::string header = req.get_header_value("Authorization");
  constexpr std::string_view kBasic = "Basic ";
  if (!header.starts_with(kBasic)) return {};
  auto decoded = engine::Base64::Decode(std::string_view(header).substr(kBasic.size()));
  if (!decoded) return {};
  // The first colon splits, so a password may hold colons: "user:a:b" gives "user" and "a:b".
  // Without a colon the caller gets two empty strings, the same as for a missing header.
  const auto colon = decoded->find(':');
  if (colon == std::string::npos) return {};
  return {decoded->substr(0, colon), decoded->substr(colon + 1)};
}

// True only when the whole text is one decimal number that fits: "12a", "+5", " 5" and an overflow
// all fail. On false `out` may still have changed ("12a" leaves 12), so it must not be used then.
bool ParseInt(std::string_view text, std::int64_t& out) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out, 10);
  return !text.empty() && ec == std::errc() && p == text.data() + text.size();
}

}  // namespace

// cloud_ is built from db_ and settings_, not from the moved-from parameter, so those two members
// must stay declared before it.
AccountWebServer::AccountWebServer(Database& db, Settings settings)
    : HttpService(kName, kMaxBody),
      db_(db),
      settings_(std::move(settings)),
      cloud_(std::make_unique<CloudRecords>(db_, settings_.cloud)) {
  auto route = [this](std::string path, std::string (AccountWebServer::*reply)(const FormFields&)) {
    // The handler outlives this constructor, so it holds the path and the method pointer by value.
    server().Post(path, [this, path, reply](const httplib::Request& req, httplib::Response& res) {
      const bool form =
          req.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded");
      // A body of another type is never parsed: the reply method is skipped, "wrong" goes back and
      // the log shows an empty form.
      FormFields fields = form ? FormFields::Parse(req.body) : FormFields();
      std::string answer = form ? (this->*reply)(fields) : "wrong";
      // Names are masked too: with its id, a name is all a game login carries.
      RequestLog::Line(kName, "POST " + path + " " +
                                  RequestLog::Form(fields, {"password", "account"}) + " -> " +
                                  answer);
      res.set_content(answer, "text/plain");
    });
  };
  route("/varnos_register.php", &AccountWebServer::Register);
  route("/varnos_serverlist.php", &AccountWebServer::ServerList);
  route("/get_version.php", &AccountWebServer::Version);
  CloudRoutes();
}

std::string AccountWebServer::LoggedPath(const std::string& path) const {
  // The existence test's path holds the account's name.
  return path.starts_with("/Record/") ? "/Record/***" : path;
}

void AccountWebServer::CloudRoutes() {
  using Reply = std::string (CloudRecords::*)(const CloudRecords::Fields&);
  auto route = [this](std::string path, Reply reply) {
    server().Post(path, [this, path, reply](const httplib::Request& req, httplib::Response& res) {
      std::string logged;
      const CloudRecords::Fields fields = CloudFields(req, logged);
      std::string answer = (cloud_.get()->*reply)(fields);
      // Only a getRecord answer that is none of the refusal texts counts as a package. It is then
      // logged by size and sent as binary; a new refusal text in CloudRecords has to be added here
      // too.
      const bool package = path == "/getRecord.php" && !fields.empty() && answer != "no key" &&
                           answer != "no file" && answer != "wrong" &&
                           !answer.starts_with("timeout");
      RequestLog::Line(kName,
                       "POST " + path + " " + logged + " -> " +
                           (package ? "<" + std::to_string(answer.size()) + " bytes>" : answer));
      res.set_content(std::move(answer), package ? "application/octet-stream" : "text/plain");
    });
  };
  route("/setRecord.php", &CloudRecords::SetRecord);
  route("/getMd5.php", &CloudRecords::GetMd5);
  route("/getRecord.php", &CloudRecords::GetRecord);
  route("/RecordTimeStamp.php", &CloudRecords::RecordTimeStamp);
  route("/log.php", &CloudRecords::Log);
  // The capture takes one path segment without the suffix: "/Record/abc.md5" asks for "abc".
  server().Get(R"(/Record/([^/]+)\.md5)",
               [this](const httplib::Request& req, httplib::Response& res) {
                 const auto [user, password] = BasicCredentials(req);
                 auto [status, digest] = cloud_->Exists(req.matches[1].str(), user, password);
                 // Refusals are logged by the error handler, with the name masked too.
                 if (status == 200)
                   RequestLog::Line(kName, "GET " + LoggedPath(req.path) + " -> 200");
                 res.status = status;
                 // A 401 must name the scheme, or an HTTP client does not know to send basic
                 // credentials.
                 if (status == 401) res.set_header("WWW-Authenticate", "Basic realm=\"record\"");
                 res.set_content(std::move(digest), "text/plain");
               });
}

// The limit counts bytes, not characters. A name such as "a,b" would read as two fields in the
// server list's account record.
bool AccountWebServer::IsAccountName(std::string_view name) {
  if (name.empty() || name.size() > kMaxName || !PlayerState::IsFieldText(name)) return false;
  return name.find_first_of("|,;&*") == std::string_view::npos;
}

std::string AccountWebServer::ServerRecord() const {
  return std::to_string(settings_.gameServerId) + "," + settings_.gameServerName + ",127.0.0.1," +
         std::to_string(settings_.gamePort ? settings_.gamePort() : 0) + "," +
         std::to_string(kServerOpen);
}

std::string AccountWebServer::Register(const FormFields& form) {
  // "account" comes twice: the stored name, then the name given.
  const auto name = form.Get("account", 1);
  const auto password = form.Get("password");
  const auto islogin = form.Get("islogin");
  std::int64_t number = 0;
  // Everything is checked before the database is touched. The version and "paltform" only have to
  // be integers; `number` just receives them and is not used further.
  if (!name || !IsAccountName(*name) || !password || password->empty() ||
      password->size() > kMaxPassword || !islogin || (*islogin != "0" && *islogin != "1") ||
      !ParseInt(form.Get("version").value_or(""), number) ||
      !ParseInt(form.Get("paltform").value_or(""), number))
    return "wrong";

  std::optional<std::int64_t> id;
  if (auto account = db_.FindAccount(*name)) {
    // The same wrong password reads "0" to a login and "1" to a registration, since the client
    // asked two different questions.
    if (!PasswordHash::Verify(*password, account->passwordHash)) return *islogin == "1" ? "0" : "1";
    id = account->id;
  } else if (*islogin == "1") {
    return "0";
  } else {
    id = db_.CreateAccount(*name, settings_.passwordIterations
                                      ? PasswordHash::Make(*password, settings_.passwordIterations)
                                      : PasswordHash::Make(*password));
    // Lost a race with another registration of the name.
    if (!id) return "1";
  }
  return std::to_string(*id) + "|" + (db_.UserOf(*id) != 0 ? ServerRecord() : "0");
}

std::string AccountWebServer::ServerList(const FormFields& form) {
  // "account" comes twice: the stored name, then the account id.
  std::string accounts = "0";
  const auto name = form.Get("account", 0);
  std::int64_t id = 0;
  if (name && ParseInt(form.Get("account", 1).value_or(""), id)) {
    auto account = db_.FindAccountById(id);
    // The id and the name must belong together, so an id alone does not yield the name. On a
    // mismatch the account part stays "0" but the server's record is still sent.
    if (account && account->name == *name && db_.UserOf(id) != 0)
      accounts = std::to_string(settings_.gameServerId) + "," + account->name;
  }
  return accounts + "|" + ServerRecord();
}

std::string AccountWebServer::Version(const FormFields&) {
  const int port = settings_.assetPort ? settings_.assetPort() : 0;
  return std::to_string(settings_.mainVersion * 1000 + settings_.subVersion) +
         ",127.0.0.1:" + std::to_string(port) + "/," + (settings_.serverCmd ? "1" : "0") + "," +
         (settings_.versionTableMd5 ? settings_.versionTableMd5() : std::string());
}

}  // namespace varnos::localserver
