// The launch, login and register windows driven from their packed templates through the window
// manager, with the root object's web side and the notices recorded.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/IRootServices.h"
#include "core/MainGame.h"
#include "core/MsgServer.h"
#include "data/team/IGameNotice.h"
#include "data/team/TeamManager.h"
#include "net/login/LaunchWindow.h"
#include "net/login/LoginWindow.h"
#include "net/login/RegisterWindow.h"
#include "net/transport/NetworkManager.h"
#include "platform/base/CredentialStore.h"
#include "platform/base/Prefs.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TextLabel.h"
#include "tests/ui/notice/NoticeTestSupport.h"

namespace varnos::testing {
namespace {

// Notices and confirmations by id; the last confirm action is kept to be pressed.
class RecordingNotice : public IGameNotice {
 public:
  void SetStopNotice(bool) override {}
  void QueueVoiceover(std::shared_ptr<GameEventInfo>) override {}
  void ShowConfrimWindow(std::int32_t id, std::function<void()> confirm) override {
    // Only the id goes into the list. The action is kept, not run, and a later confirmation
    // replaces it.
    confirms.push_back(id);
    lastConfirm = std::move(confirm);
  }
  // The text arguments are dropped: the tests compare ids alone.
  void ShowNotcie(std::int32_t id, const std::vector<std::string>&) override {
    notices.push_back(id);
  }
  std::vector<std::int32_t> confirms;
  std::vector<std::int32_t> notices;
  std::function<void()> lastConfirm;
};

// The account posts as the account web server would receive them; the game connection runs
// for real.
class RecordingServices : public IRootServices {
 public:
  struct Post {
    std::string name;
    std::string password;
    std::int32_t islogin = 0;
    // Lets a test compare whole lists of posts in one check, so an extra post fails it as surely
    // as a wrong one.
    bool operator==(const Post&) const = default;
  };
  void RegisterAccount(const std::string& name, const std::string& password, std::int32_t islogin,
                       Done callback) override {
    posts.push_back({name, password, islogin});
    // The callback is held rather than called: a test answers the post itself with pending(true)
    // or pending(false), at the frame it chooses. A further post replaces the one waiting.
    pending = std::move(callback);
  }
  void NetworkUpdate() override { NetworkManager::Instance().Update(); }
  std::vector<Post> posts;
  Done pending;
};

// A loopback port nothing listens on.
int ClosedPort() {
  // Binding with port 0 makes the system choose a free port, and getsockname reads back which. The
  // socket is closed without ever listening, so a connect to that port is refused. If binding
  // fails, the result is port 1.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  int port = 1;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
    port = ntohs(addr.sin_port);
  ::close(fd);
  return port;
}

// A loopback listener that counts the connections it accepts.
class CountingListener {
 public:
  CountingListener() {
    // Non-blocking, so that accept in Count returns at once when no connection waits instead of
    // stopping the test.
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // port_ stays 0 unless all three calls succeed, which is what the test checks before using it.
    // The queue of 8 leaves room for a surplus connection to wait and be counted.
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::listen(fd_, 8) == 0 && ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
      port_ = ntohs(addr.sin_port);
  }
  ~CountingListener() {
    // Accepted connections stay open until here, so the client does not see the server hang up
    // while the test still counts.
    for (int c : accepted_) ::close(c);
    ::close(fd_);
  }
  int port() const { return port_; }
  // Accepts what waits and gives the number accepted so far.
  int Count() {
    // Takes everything queued, until accept gives a negative result. The total is cumulative: two
    // calls with one connection in all both give 1.
    for (int c; (c = ::accept(fd_, nullptr, nullptr)) >= 0;) accepted_.push_back(c);
    return static_cast<int>(accepted_.size());
  }

 private:
  int fd_ = -1;
  int port_ = 0;
  std::vector<int> accepted_;
};

// The notice world with the game's root object beside the loop (its frame runs the game
// connection through the services); the stage templates are left out, so that it starts no
// stage. Preferences and the credential store are in memory.
class LoginWindowsTest : public NoticeWorld {
 protected:
  LoginWindowsTest() {
    // Both stores are switched before MainGame is created, so that whatever it reads or writes at
    // its start goes to memory.
    engine::Prefs::UseMemory();
    engine::CredentialStore::UseMemory();
    // This remove takes a single entry: a symbolic link goes without its target, while a folder
    // that still holds files makes it throw.
    std::filesystem::remove(assets.assets() / "Resources" / "Stage");
    // Has to come before the MainGame frame below, which reaches the game connection through these
    // services.
    IRootServices::SetCurrent(&services);
    engine::GameObject::Create("MainGame")->AddComponent<MainGame>();
    world.Step();
    // Errors of the start-up frame are dropped, so that the list holds only what the test itself
    // brings about.
    world.errors.clear();
    // Set after the first frame, so that notices from start-up do not reach the recorder.
    IGameNotice::SetCurrent(&notice);
  }
  ~LoginWindowsTest() override {
    // The recorders are members of this class and are destroyed before the base class takes the
    // world down. Clearing the current pointers first keeps that teardown from calling into
    // objects that are gone.
    IGameNotice::SetCurrent(nullptr);
    IRootServices::SetCurrent(nullptr);
    engine::Prefs::UseMemory();
    engine::CredentialStore::UseMemory();
  }

  // A missing window or path is recorded as a failure naming the path, and null is returned;
  // Widget and Active both cope with that null, so the test goes on to its next check.
  static engine::Transform* At(MyWindow* window, std::string_view path) {
    engine::Transform* t = window ? window->transform()->Find(path) : nullptr;
    EXPECT_NE(t, nullptr) << path;
    return t;
  }
  template <class T>
  static T* Widget(MyWindow* window, std::string_view path) {
    engine::Transform* t = At(window, path);
    T* w = t ? t->gameObject()->GetComponent<T>() : nullptr;
    EXPECT_NE(w, nullptr) << path;
    return w;
  }
  // Presses the button as a tap would: its template binding runs.
  void Click(MyWindow* window, std::string_view path) {
    // A missing button has already failed inside Widget; the frame is stepped either way, so the
    // effects of a press are in place on return.
    if (auto* button = Widget<engine::PushButton>(window, path)) button->OnClick();
    world.Step();
  }
  // Replaces the input's text by typing: erases what it holds, then types.
  static void Type(engine::TextInput* input, const std::string& text) {
    if (!input) return;
    input->SetSelected(true);
    // 32 backspaces are more than the 15 characters these inputs hold, so the old text goes
    // whatever its length. With an empty text this only erases.
    input->Insert(std::string(32, '\b') + text);
    input->SetSelected(false);
  }
  static bool Active(MyWindow* window, std::string_view path) {
    engine::Transform* t = At(window, path);
    // Asks for the state in the hierarchy, so a page under an inactive parent counts as not shown.
    return t && t->gameObject()->activeInHierarchy();
  }
  RegisterWindow* OpenRegister(RegisterState state) {
    auto* w = ui()->OpenWindowByParam<RegisterWindow>(state);
    world.Step();
    // A fatal assertion cannot be used in a function that returns a value, so callers check the
    // pointer again with ASSERT_NE.
    EXPECT_NE(w, nullptr);
    return w;
  }

  RecordingServices services;
  RecordingNotice notice;
};

using Post = RecordingServices::Post;

// --- register window -------------------------------------------------------------------------

TEST_F(LoginWindowsTest, TheRegisterWindowShowsOnePageAtATimeAndItsButtonsSwitchThem) {
  RegisterWindow* w = OpenRegister(RegisterState::start);
  ASSERT_NE(w, nullptr);
  struct Step {
    const char* button;  // pressed before the check; nullptr for the opening
    const char* shown;
  };
  // The steps form one chain: each button is pressed on the page the step before it left open, so
  // their order matters. The last one closes from the register page with no name stored, which
  // leads back to the start.
  const Step steps[] = {
      {nullptr, "start"},
      {"Body/start/Register", "register"},
      {"Body/register/Back", "start"},
      {"Body/start/Account", "login"},
      {"Body/login/Register", "register"},
      {"Body/Close", "start"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.button ? s.button : "opening");
    if (s.button) Click(w, s.button);
    // All three pages are looked at after each step, so a page left open behind the right one
    // fails too.
    for (const char* page : {"start", "register", "login"})
      EXPECT_EQ(Active(w, std::string("Body/") + page), std::string(page) == s.shown) << page;
  }
  // Moving between pages sends nothing to the account server.
  EXPECT_TRUE(services.posts.empty());
  EXPECT_TRUE(w->hasOpen());

  // With a stored name, backing out leads to the login page; after a successful check it
  // closes the window.
  MainGame::SetGameServerID("hero01");
  // The name is stored but no account id yet, so the same button that led to the start page now
  // leads to the login page.
  Click(w, "Body/Close");
  EXPECT_TRUE(Active(w, "Body/login"));
  // With an account id as well, as a successful check leaves it, the button closes the window.
  MainGame::SetAccountID(77);
  Click(w, "Body/Close");
  EXPECT_FALSE(w->hasOpen());
}

TEST_F(LoginWindowsTest, RegisteringChecksTheLengthsOfNameAndPassword) {
  const std::string emoji = "\xF0\x9F\x98\x80";  // two UTF-16 units
  std::string eightEmoji;
  // Eight emoji are 8 characters but 16 UTF-16 units, one above the limit of 15, so a count by
  // characters would wrongly let them pass.
  for (int i = 0; i < 8; ++i) eightEmoji += emoji;
  struct Case {
    const char* what;
    std::string name;
    std::string password;
    bool posted;
  };
  // The allowed range is 6 to 15 units at both ends. The six Chinese characters take 18 bytes in
  // UTF-8 but only 6 units, so a count by bytes would refuse them.
  const Case cases[] = {
      {"empty name", "", "secret1", false},
      {"name too short", "abcde", "secret1", false},
      {"shortest name", "abcdef", "secret1", true},
      {"longest name", std::string(15, 'n'), "secret1", true},
      {"name too long in UTF-16 units", eightEmoji, "secret1", false},
      {"name of six characters outside ASCII",
       "\xE5\x90\x8D\xE5\xAD\x97\xE5\x90\x8D\xE5\xAD\x97"
       "\xE5\x90\x8D\xE5\xAD\x97",
       "secret1", true},
      {"empty password", "abcdef", "", false},
      {"password too short", "abcdef", "12345", false},
      {"shortest password", "abcdef", "123456", true},
      {"longest password", "abcdef", std::string(15, 'p'), true},
      {"password too long in UTF-16 units", "abcdef", eightEmoji, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RegisterWindow* w = OpenRegister(RegisterState::register_);
    ASSERT_NE(w, nullptr);
    // Cleared after the window has opened, so that only the press of Ok can fill the lists.
    services.posts.clear();
    notice.confirms.clear();
    Type(w->mInputName.get(), c.name);
    Type(w->mInputMima.get(), c.password);
    // The confirmation repeats the password in every case, so a refusal here comes from a length
    // and not from a mismatch.
    Type(w->mInputConfirm.get(), c.password);
    Click(w, "Body/register/Ok");
    if (c.posted) {
      // The posted islogin is 0 for registering; the login page's posts further down carry 1.
      EXPECT_EQ(services.posts, (std::vector<Post>{{c.name, c.password, 0}}));
      EXPECT_TRUE(notice.confirms.empty());
    } else {
      EXPECT_TRUE(services.posts.empty());
      EXPECT_EQ(notice.confirms, std::vector<std::int32_t>{RegisterWindow::kBadLengthNotice});
    }
    // Each case opens its own window, so nothing typed in one carries over to the next.
    ui()->CloseWindow(w, false);
    world.Step();
  }

  // The inputs hold 15 characters; the check itself also refuses 16.
  EXPECT_FALSE(RegisterWindow::LengthAllowed(std::string(16, 'x')));
  // The check is called directly because typing cannot reach it with 16 plain letters: the input
  // would already have cut them to 15.
  EXPECT_TRUE(RegisterWindow::LengthAllowed(std::string(15, 'x')));
}

TEST_F(LoginWindowsTest, APasswordConfirmedWronglyIsRefusedAndItsConfirmEmptiesBothInputs) {
  RegisterWindow* w = OpenRegister(RegisterState::register_);
  ASSERT_NE(w, nullptr);
  Type(w->mInputName.get(), "abcdef");
  Type(w->mInputMima.get(), "secret1");
  Type(w->mInputConfirm.get(), "secret2");
  Click(w, "Body/register/Ok");
  EXPECT_TRUE(services.posts.empty());
  ASSERT_EQ(notice.confirms, std::vector<std::int32_t>{RegisterWindow::kMismatchNotice});
  // Calling an empty std::function throws, so the action has to be there before it is pressed.
  ASSERT_TRUE(notice.lastConfirm);
  notice.lastConfirm();
  EXPECT_EQ(w->mInputMima->value(), "");
  EXPECT_EQ(w->mInputConfirm->value(), "");
  // Only the two password inputs are emptied; the name stays, so the player need not type it
  // again.
  EXPECT_EQ(w->mInputName->value(), "abcdef");

  // Reopening the register page empties what was typed.
  Type(w->mInputMima.get(), "secret1");
  // Leaves the page and comes back within the same window, so the emptying is tied to showing the
  // page and not to creating the window.
  Click(w, "Body/register/Back");
  Click(w, "Body/start/Register");
  EXPECT_EQ(w->mInputName->value(), "");
  EXPECT_EQ(w->mInputMima->value(), "");
}

TEST_F(LoginWindowsTest, ThePasswordInputsShowStarsOnly) {
  RegisterWindow* w = OpenRegister(RegisterState::register_);
  ASSERT_NE(w, nullptr);
  for (engine::TextInput* input : {w->mInputMima.get(), w->mInputConfirm.get()}) {
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->inputType, engine::TextInputType::Password);
    Type(input, "secret1");
    ASSERT_NE(input->label.get(), nullptr);
    // Seven letters give seven stars: the label tells the length and nothing else.
    EXPECT_EQ(input->label->text(), "*******");
  }
  // The login page has a password input of its own, reached here by way of the start page.
  Click(w, "Body/register/Back");
  Click(w, "Body/start/Account");
  ASSERT_NE(w->mInputLoginMima.get(), nullptr);
  EXPECT_EQ(w->mInputLoginMima->inputType, engine::TextInputType::Password);
  Type(w->mInputLoginMima.get(), "abc");
  EXPECT_EQ(w->mInputLoginMima->label->text(), "***");
  // The name is no secret.
  EXPECT_NE(w->mInputName->inputType, engine::TextInputType::Password);
}

// --- login window ----------------------------------------------------------------------------

TEST_F(LoginWindowsTest, TheServerLabelShowsTheIdInTwoDigitsThenTheName) {
  // Text 20 stands in the label when no server is chosen, the last case below.
  LoadLanguage(R"({"itemList": [{"id": 20, "data": "No server"}]})");
  struct Case {
    std::optional<MsgServer> server;
    const char* label;
  };
  // The id is padded to at least two digits and not cut: 3 gives 03, 12 stays, and 123 keeps all
  // three.
  const Case cases[] = {
      {MsgServer::Parse("3,Name,127.0.0.1,9000,1"), "(03)Name"},
      {MsgServer::Parse("12,Far Isle,127.0.0.1,9000,1"), "(12)Far Isle"},
      {MsgServer::Parse("123,Deep,127.0.0.1,9000,1"), "(123)Deep"},
      {std::nullopt, "No server"},
  };
  MainGame::SetGameServerID("hero01");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    MainGame::SetCurServer(c.server);
    auto* w = ui()->OpenWindow<LoginWindow>();
    world.Step();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Widget<engine::TextLabel>(w, "Server/Name")->text(), c.label);
    // The window is destroyed and a frame is run, so that the next case opens a new one with its
    // own server.
    ui()->DestoryWnds();
    world.Step();
  }
}

// A connection lost once the server has sent the player onto a map is the map stage's to offer
// back (the login window lives on for a few frames of the map change): no second word for it.
TEST_F(LoginWindowsTest, ALostConnectionGetsTheNoticeOnlyBeforeTheMapEntry) {
  struct Case {
    const char* name;
    NetworkType event;
    std::optional<std::string> map;  // the map the server sent the player to
    bool notice;
  };
  // The last two cases share the map and differ only in the event: having entered a map silences a
  // lost connection but not a failed connect.
  const Case cases[] = {
      {"lost at the login", NetworkType::DisConnect, std::nullopt, true},
      {"lost once a map is entered", NetworkType::DisConnect, "Scene1", false},
      {"a failed connect", NetworkType::ConnectFail, "Scene1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    notice.notices.clear();
    // The local pointer keeps the team manager alive while the window handles the event.
    auto team = std::make_shared<TeamManager>();
    team->Init();
    team->nowSceneName = c.map;
    auto* w = ui()->OpenWindow<LoginWindow>();
    world.Step();
    ASSERT_NE(w, nullptr);
    // Set by hand as if a connect were running. The event is then handed straight to the window,
    // so no socket is involved.
    w->mbEnter = true;
    w->OnNetworkType(c.event);
    EXPECT_EQ(notice.notices, c.notice ? std::vector<std::int32_t>{LoginWindow::kConnectFailNotice}
                                       : std::vector<std::int32_t>{});
    // The flag is cleared in all three cases, also where no notice is shown; otherwise the Start
    // button would stay blocked.
    EXPECT_FALSE(w->mbEnter);
    ui()->DestoryWnds();
    world.Step();
  }
}

TEST_F(LoginWindowsTest, AFailedConnectShowsItsNoticeAndAllowsAnotherTry) {
  MainGame::SetGameServerID("hero01");
  MainGame::SetGameServerMima("stored-pass");
  MainGame::SetCurServer(
      MsgServer::Parse("3,Name,127.0.0.1," + std::to_string(ClosedPort()) + ",1"));
  auto* w = ui()->OpenWindow<LoginWindow>();
  world.Step();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(services.posts.size(), 1u);  // the account check at opening
  // The recorder only holds the callback and stores no account, so the test sets the id itself
  // before it reports success.
  MainGame::SetAccountID(12345);
  services.pending(true);
  world.Step();

  // Steps frames until the notices arrive or ten seconds pass; the short sleeps give the real
  // connect time to finish. Running out of time fails nothing here, the comparison after it does.
  const auto waitForNotices = [&](std::size_t count) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (notice.notices.size() < count && std::chrono::steady_clock::now() < end) {
      world.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  };
  // The second round shows that the first failure left the window ready for another try.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    SCOPED_TRACE(attempt);
    // Taps while a connect runs start nothing more.
    Widget<engine::PushButton>(w, "Start")->OnClick();
    // The flag is up as soon as OnClick returns, without a frame in between, which is what makes
    // the second tap do nothing.
    EXPECT_TRUE(w->mbEnter);
    Widget<engine::PushButton>(w, "Start")->OnClick();
    waitForNotices(static_cast<std::size_t>(attempt));
    // Thirty more frames give a connect wrongly started by the second tap the chance to show its
    // own notice.
    world.Steps(30);
    // The notices are not cleared between rounds, so the first round expects one entry and the
    // second two.
    EXPECT_EQ(notice.notices, std::vector<std::int32_t>(static_cast<std::size_t>(attempt),
                                                        LoginWindow::kConnectFailNotice));
    EXPECT_FALSE(w->mbEnter);
  }
  // No further account post: the check had succeeded.
  EXPECT_EQ(services.posts.size(), 1u);

  // Against a server that answers, two taps make one connection.
  CountingListener listener;
  // Port 0 means the listener could not be set up, and the connection count below would tell
  // nothing.
  ASSERT_NE(listener.port(), 0);
  MainGame::SetCurServer(
      MsgServer::Parse("3,Name,127.0.0.1," + std::to_string(listener.port()) + ",1"));
  Widget<engine::PushButton>(w, "Start")->OnClick();
  Widget<engine::PushButton>(w, "Start")->OnClick();
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (listener.Count() < 1 && std::chrono::steady_clock::now() < end) world.Step();
  // Twenty more frames, 5 ms apart, leave about a tenth of a second for a surplus connection to
  // arrive after the first.
  for (int i = 0; i < 20; ++i) {
    world.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(listener.Count(), 1);
  // The connection stands and no failure has been reported, so the window still counts as
  // entering.
  EXPECT_TRUE(w->mbEnter);
}

TEST_F(LoginWindowsTest, TheStoredPasswordNeverShowsAndIsPostedOnlyForTheStoredName) {
  // An unusual text, so that finding it in a label or input can only mean that the stored password
  // leaked there.
  const std::string secret = "Xq7rT2pLm9";
  MainGame::SetGameServerID("hero01");
  MainGame::SetGameServerMima(secret);
  MainGame::SetCurServer(MsgServer::Parse("3,Name,127.0.0.1,9000,1"));

  struct Case {
    const char* what;
    std::optional<std::string> name;      // typed over the stored one
    std::optional<std::string> password;  // typed over the mask
    std::optional<Post> posted;           // nothing: notice 72
  };
  // An absent value leaves the input as it opened, while an empty one erases it. The masked
  // password goes with the stored name only: under other01 the untouched mask posts nothing, and a
  // typed password is posted with whichever name stands.
  const Case cases[] = {
      {"untouched", std::nullopt, std::nullopt, Post{"hero01", secret, 1}},
      {"new password", std::nullopt, "typed99", Post{"hero01", "typed99", 1}},
      {"other name, mask untouched", "other01", std::nullopt, std::nullopt},
      {"other name and password", "other01", "typed99", Post{"other01", "typed99", 1}},
      {"password typed then erased", std::nullopt, "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    services.posts.clear();
    notice.confirms.clear();
    auto* login = ui()->OpenWindow<LoginWindow>();
    world.Step();
    ASSERT_NE(login, nullptr);
    // The check at opening posts the stored account; its refusal opens the login page.
    ASSERT_EQ(services.posts, (std::vector<Post>{{"hero01", secret, 1}}));
    // Answers the held check with a refusal; the frames after it let the register window open on
    // its login page.
    services.pending(false);
    world.Steps(2);
    auto* reg = Find<RegisterWindow>();
    ASSERT_TRUE(reg && reg->hasOpen());
    ASSERT_TRUE(Active(reg, "Body/login"));

    // Both windows are searched, hidden widgets included, for the password in label texts, input
    // values and default texts.
    for (MyWindow* w : {static_cast<MyWindow*>(login), static_cast<MyWindow*>(reg)}) {
      for (auto* label : w->gameObject()->GetComponentsInChildren<engine::TextLabel>(true))
        EXPECT_EQ(label->text().find(secret), std::string::npos) << label->gameObject()->name();
      for (auto* input : w->gameObject()->GetComponentsInChildren<engine::TextInput>(true)) {
        EXPECT_EQ(input->value().find(secret), std::string::npos) << input->gameObject()->name();
        EXPECT_EQ(input->defaultText.find(secret), std::string::npos);
      }
    }
    // The stored name, unlike the password, is filled in openly.
    EXPECT_EQ(reg->mInputLoginName->value(), "hero01");

    // Removes the post made at opening, so that what is compared below comes from the Login
    // button.
    services.posts.clear();
    if (c.name) Type(reg->mInputLoginName.get(), *c.name);
    if (c.password) {
      // The x makes sure the password was really edited: in the erased case the input then goes
      // from x to empty, and the mask must not count any more.
      Type(reg->mInputLoginMima.get(), "x");
      Type(reg->mInputLoginMima.get(), *c.password);
    }
    Click(reg, "Body/login/Login");
    if (c.posted) {
      EXPECT_EQ(services.posts, std::vector<Post>{*c.posted});
      EXPECT_TRUE(notice.confirms.empty());
    } else {
      EXPECT_TRUE(services.posts.empty());
      EXPECT_EQ(notice.confirms, std::vector<std::int32_t>{RegisterWindow::kEmptyLoginNotice});
    }
    ui()->DestoryWnds();
    world.Step();
  }
}

// --- launch window ---------------------------------------------------------------------------

TEST_F(LoginWindowsTest, TheLaunchWindowShowsTheDownloadAndLoadProgress) {
  // The first text ends in a space because the amounts follow it directly.
  LoadLanguage(R"({"itemList": [{"id": 1000000, "data": "Downloading "},
                                {"id": 1000005, "data": "Loading tables"}]})");
  auto* w = ui()->OpenWindow<LaunchWindow>();
  world.Step();
  ASSERT_NE(w, nullptr);
  // The progress part stays hidden until the first report arrives.
  EXPECT_FALSE(Active(w, "Process"));

  struct Case {
    LoadProgressType type;
    float process;
    float param;
    const char* tip;
  };
  // For a download the param is the total and process the share done: 0.25 of 50 gives 12.5kb.
  // Both amounts are rounded to one decimal, so 0.4 of 0.3 is 0.12 and shows as 0.1. The other
  // kinds ignore the param.
  const Case cases[] = {
      {LoadProgressType::updateResProgress, 0.25f, 50, "Downloading 12.5kb/50.0kb"},
      {LoadProgressType::updateResProgress, 0, 0, "Downloading 0.0kb/0.0kb"},
      {LoadProgressType::updateResProgress, 1, 2048.04f, "Downloading 2048.0kb/2048.0kb"},
      {LoadProgressType::updateResProgress, 0.4f, 0.3f, "Downloading 0.1kb/0.3kb"},
      {LoadProgressType::decompressionProgress, 0.75f, 0, "Loading tables"},
      {LoadProgressType::none, 0.1f, 9, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tip);
    MainGame::Instance()->actionLoadProgress(c.type, c.process, c.param);
    EXPECT_TRUE(Active(w, "Process"));
    // The bar takes the share as it is, whatever the kind of report, even where the tip is empty.
    EXPECT_FLOAT_EQ(Widget<engine::ProgressBar>(w, "Process/Bar")->value(), c.process);
    EXPECT_EQ(Widget<engine::TextLabel>(w, "Process/Tips")->text(), c.tip);
  }

  // A closed window no longer follows the reports.
  ui()->CloseWindow(w, false);
  world.Step();
  // This report would set the tip to Loading tables if the window still listened; the empty tip
  // left by the last case shows that it does not.
  MainGame::Instance()->actionLoadProgress(LoadProgressType::decompressionProgress, 0.9f, 0);
  EXPECT_EQ(Widget<engine::TextLabel>(w, "Process/Tips")->text(), "");
}

}  // namespace
}  // namespace varnos::testing
