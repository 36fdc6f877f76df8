// The mail box's rules over the server's lines, and the mail window over its template with the
// requests it sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/commerce/MailItemUI.h"
#include "features/commerce/MaillWindow.h"
#include "platform/physics/BoxCollider.h"
#include "tests/features/commerce/CommerceTestSupport.h"
#include "world/views/INewMail.h"

namespace varnos::testing {
namespace {

using S = MailStatus;

class MailTest : public MailRankTest {
 protected:
  // The ids in the order GetMailList returns them, which is the box's sort order and not the order
  // of arrival.
  std::vector<std::int64_t> Order() {
    std::vector<std::int64_t> ids;
    for (const auto& m : mail->GetMailList()) ids.push_back(m->id);
    return ids;
  }
};

TEST_F(MailTest, SummariesFillTheBoxUntilTheEndAndRaiseTheNewMailFlag) {
  int flips = 0, reloads = 0;
  mail->actionNewMailChange +=
      decltype(mail->actionNewMailChange)::Handler::Bind(1, [&] { ++flips; });
  // Adding the bool counts just the callbacks that ask for a full reload; a callback with false
  // would leave this number as it is.
  mail->actionMailUpdate +=
      decltype(mail->actionMailUpdate)::Handler::Bind(2, [&](bool reload) { reloads += reload; });
  EXPECT_EQ(INewMail::current(), mail.get());
  Dispatch(Mail(7, 0, 1, 100, 0, 0, "0", "Ann,Bob"));
  Dispatch(Mail(7, 1, 2, 200));  // a repeated id changes nothing
  Dispatch(Mail(8, 1, 2, 300));
  // Summaries arrive one by one, but listeners hear of a reload once, at the end line, and not for
  // a half-filled box.
  EXPECT_EQ(reloads, 0);
  Dispatch("sMailEnd");
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(flips, 1);
  EXPECT_TRUE(INewMail::current()->hasNewMail());
  // Three lines make two mails. The repeated line said mail 7 was read, yet it stays unread below,
  // so the first line for an id wins while the box is being filled.
  ASSERT_EQ(mail->mailCount(), 2u);
  const auto first = mail->GetMail(7);
  EXPECT_EQ(first->mailState(), S::NOREAD);
  EXPECT_EQ(first->title(), "Welcome");
  EXPECT_EQ(first->info(), "Hello Ann, a gift from Bob.");
  EXPECT_EQ(first->writer(), "The guild");
  // "sMailNew" sets the flag once; "sMailClear" empties the box without a callback.
  mail->ModifyMail(first, MailOperate::read);
  EXPECT_FALSE(mail->hasNewMail());
  Dispatch("sMailNew");
  Dispatch("sMailNew");
  EXPECT_EQ(flips, 3);
  Dispatch("sMailClear");
  EXPECT_EQ(mail->mailCount(), 0u);
  EXPECT_EQ(reloads, 1);
}

TEST_F(MailTest, AttachmentsAndDatesComeFromTheSummary) {
  // Gold and money become property awards placed before the items, whatever the item text says.
  // Items are "row,count" pieces split by semicolons; empty pieces are passed over, and "0" means
  // nothing is attached. A bad piece is dropped alone and its neighbours stay: "10,2;11" still
  // gives two of item 10.
  struct Case {
    const char* items;
    int gold, money;
    std::vector<std::pair<std::int32_t, std::int32_t>> want;  // item row (0: property), count
  } cases[] = {
      {"0", 0, 0, {}},
      {"10,2;11", 0, 0, {{10, 2}}},  // a piece of one number is skipped
      {"10,2;;14,1;", 50, 0, {{0, 50}, {10, 2}, {14, 1}}},
      {"999,1;10,0;10,-3;x,1", 0, 7, {{0, 7}}},  // missing rows and counts below 1 skipped
  };
  // The id goes on rising through both loops, because a summary that repeats an id would be
  // ignored and the checks would read the mail of an earlier case.
  std::int64_t id = 1;
  for (const Case& c : cases) {
    Dispatch(Mail(id, 0, 1, 0, c.gold, c.money, c.items));
    const auto m = mail->GetMail(id++);
    ASSERT_NE(m, nullptr) << c.items;
    std::vector<std::pair<std::int32_t, std::int32_t>> got;
    for (const auto& a : m->awards()) {
      // The cast gives null for an award that is not an item, which is recorded as row 0. That is
      // how the table tells gold and money from items.
      auto item = std::dynamic_pointer_cast<ItemInfo>(a);
      got.emplace_back(item ? item->configId() : 0, a->count());
    }
    EXPECT_EQ(got, c.want) << c.items;
    EXPECT_EQ(m->hasAward(), !c.want.empty()) << c.items;
  }
  // Dates are in UTC, and the hour has no leading zero: 1500000000 is 2:40:00. The table takes the
  // last second of the first day and the leap day of 2000. A time that can't be turned into a date
  // falls back to the start of 1970 instead of failing.
  struct Date {
    std::int64_t sent;
    const char* date;
    const char* time;
  } dates[] = {{1500000000, "2017-07-14", "2:40:00"},
               {0, "1970-01-01", "0:00:00"},
               {86399, "1970-01-01", "23:59:59"},
               {951782400, "2000-02-29", "0:00:00"},
               {-5, "1970-01-01", "0:00:00"},  // out of range: logged
               {9'000'000'000'000'000'000, "1970-01-01", "0:00:00"}};
  for (const Date& d : dates) {
    Dispatch(Mail(id, 0, 1, d.sent));
    const auto m = mail->GetMail(id++);
    ASSERT_NE(m, nullptr) << d.sent;
    EXPECT_EQ(m->sendDateStr(), d.date) << d.sent;
    EXPECT_EQ(m->sendTimeStr(), d.time) << d.sent;
  }
  // Just the two out-of-range times are logged. A send time of 0 is valid and gives the same text
  // without an error.
  EXPECT_EQ(std::count_if(world.errors.begin(), world.errors.end(),
                          [](const std::string& e) { return e.find("send time") != e.npos; }),
            2);
}

TEST_F(MailTest, FinishedMailSortsAfterTheRestLatestFirst) {
  // A mail is finished once nothing is left to do with it: read with nothing attached, attachment
  // taken, or timed out. The send times are mixed so that sorting by time alone would put mail 2
  // first.
  struct Case {
    std::int64_t id;
    int state;
    const char* items;
    std::int64_t sent;
    bool finished;
  } cases[] = {
      {1, 0, "0", 100, false},     // unread, nothing attached
      {2, 1, "0", 900, true},      // read, nothing attached
      {3, 1, "10,1", 200, false},  // read, attachment waiting
      {4, 2, "10,1", 800, true},   // attachment taken
      {5, 3, "0", 50, true},       // timed out
      {6, 0, "10,1", 300, false},
  };
  for (const Case& c : cases) Dispatch(Mail(c.id, c.state, 1, c.sent, 0, 0, c.items));
  for (const Case& c : cases) EXPECT_EQ(mail->GetMail(c.id)->isShowNewFlag(), !c.finished) << c.id;
  // Unfinished mail comes first by falling time, 6 (300), 3 (200), 1 (100), then the finished 2
  // (900), 4 (800), 5 (50).
  EXPECT_EQ(Order(), (std::vector<std::int64_t>{6, 3, 1, 2, 4, 5}));
  // This counts the unread mails 1 and 6. Mail 3 is read and is not counted, though its waiting
  // attachment still gives it the new mark.
  EXPECT_EQ(mail->GetNewMailNum(), 2);
  EXPECT_TRUE(mail->HasNotGetAwardMail());
}

TEST_F(MailTest, OperationsChangeTheBoxAndTellTheServer) {
  Dispatch(Mail(1, 0, 1, 10, 0, 0, "10,1"));
  Dispatch(Mail(2, 0, 2, 20));
  Dispatch(Mail(3, 1, 2, 30));
  Dispatch("sMailEnd");
  std::vector<bool> reloads;
  mail->actionMailUpdate += decltype(mail->actionMailUpdate)::Handler::Bind(
      3, [&](bool reload) { reloads.push_back(reload); });
  // The shared pointer keeps mail 1 alive after it leaves the box, so the later delete can be
  // tried with a mail the box no longer knows.
  auto withItem = mail->GetMail(1);
  const std::size_t before = SentCount();
  mail->ModifyMail(withItem, MailOperate::del);           // refused: the attachment waits
  mail->ModifyMail(mail->GetMail(3), MailOperate::read);  // refused: already read
  mail->ModifyMail(withItem, MailOperate::read);
  mail->ModifyMail(withItem, MailOperate::read);  // refused
  mail->ModifyMail(withItem, MailOperate::award);
  EXPECT_EQ(withItem->mailState(), S::ATTACH);
  mail->ModifyMail(withItem, MailOperate::award);  // refused
  mail->ModifyMail(withItem, MailOperate::del);
  EXPECT_EQ(mail->GetMail(1), nullptr);
  mail->ModifyMail(withItem, MailOperate::del);   // refused: no longer in the box
  mail->MailQuickOperateReq(MailOperate::award);  // nothing left to take: nothing sent
  // Quick delete takes unread mail without attachment too.
  mail->MailQuickOperateReq(MailOperate::del);
  EXPECT_EQ(mail->mailCount(), 0u);
  mail->MailQuickOperateReq(MailOperate::del);
  // The operation comes before the mail id: 0 reads, 1 takes the attachment, 2 deletes. Taking is
  // followed by a query, since the server has the last word on what was granted.
  EXPECT_EQ(Sent(before, 5),
            (std::vector<std::string>{"cMailOperate 0 1", "cMailOperate 1 1", "cMailQuery",
                                      "cMailOperate 2 1", "cMailQuickOperate 2"}));
  // The four accepted changes in order: reading asks for no reload, while taking, deleting and
  // quick delete do.
  EXPECT_EQ(reloads, (std::vector<bool>{false, true, true, true}));
}

// A claim the server refused must not show as taken: the box asked for again after a claim is
// the server's, keeping what was read or deleted while the answer was out.
TEST_F(MailTest, TheBoxAfterAClaimIsTheServersList) {
  Dispatch(Mail(1, 0, 1, 10, 0, 0, "10,1"));
  Dispatch(Mail(2, 0, 1, 20, 0, 0, "10,1"));
  Dispatch(Mail(3, 0, 2, 30));
  Dispatch(Mail(4, 1, 2, 40));
  Dispatch("sMailEnd");
  const std::size_t before = SentCount();
  mail->MailQuickOperateReq(MailOperate::award);
  // The box counts as reloading from the claim until the next "sMailEnd". The read and the delete
  // below fall into that gap, where the list on its way does not know of them yet.
  EXPECT_TRUE(mail->reloading());
  mail->ModifyMail(mail->GetMail(3), MailOperate::read);
  mail->ModifyMail(mail->GetMail(4), MailOperate::del);
  EXPECT_EQ(Sent(before, 4), (std::vector<std::string>{"cMailQuickOperate 1", "cMailQuery",
                                                       "cMailOperate 0 3", "cMailOperate 2 4"}));
  // The server granted mail 1 only and answers with the box before the read and the delete.
  Dispatch(Mail(1, 2, 1, 10, 0, 0, "10,1"));
  Dispatch(Mail(2, 1, 1, 20, 0, 0, "10,1"));
  Dispatch(Mail(3, 0, 2, 30));
  Dispatch(Mail(4, 1, 2, 40));
  Dispatch("sMailEnd");
  EXPECT_FALSE(mail->reloading());
  EXPECT_EQ(mail->GetMail(1)->mailState(), S::ATTACH);
  EXPECT_EQ(mail->GetMail(2)->mailState(), S::READ);
  EXPECT_TRUE(mail->GetMail(2)->isShowNewFlag());
  // The server's line said unread, but the player's read is newer and is kept. In the same way
  // mail 4 does not return although the list still names it.
  EXPECT_EQ(mail->GetMail(3)->mailState(), S::READ);
  EXPECT_EQ(mail->GetMail(4), nullptr);
}

class MailWindowTest : public MailTest {
 protected:
  MaillWindow* OpenBox() {
    const std::size_t before = SentCount();
    // The cast gives null when no window opens or it is of another type. ASSERT macros need a void
    // function, so the helper hands the null back and its callers assert before using it.
    auto* w =
        dynamic_cast<MaillWindow*>(ui()->OpenWindowByName("MaillWindow", std::nullopt, false));
    EXPECT_NE(w, nullptr);
    world.Step();
    EXPECT_EQ(Sent(before, 1), std::vector<std::string>{"cMailQuery"});
    return w;
  }
};

TEST_F(MailWindowTest, ListAndBodyFromTheAnswer) {
  MaillWindow* w = OpenBox();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->mTrInfo->gameObject()->activeSelf());
  // Mails 1 to 11 are read and finished; 12 is unread, sent at 112. Mail 13 is unfinished too but
  // was sent at 50, so 12 takes the first cell and 13 the second.
  for (int i = 1; i <= 12; ++i) Dispatch(Mail(i, i == 12 ? 0 : 1, 1, 100 + i, 0, 0, "0", "x,y"));
  Dispatch(Mail(13, 0, 1, 50, 30, 0, "10,2"));
  Dispatch("sMailEnd");
  world.Steps(3);
  EXPECT_EQ(w->mLabMailNum->text(), "Mail 13/100");
  ASSERT_FALSE(w->cells().empty());
  // The first cell holds the unfinished mail sent last.
  MailItemUI* top = w->cells().front().get();
  ASSERT_NE(top->nowMailInfo(), nullptr);
  EXPECT_EQ(top->nowMailInfo()->id, 12);
  EXPECT_EQ(top->mSprIcon->spriteName(), "youjianguanbi");
  EXPECT_EQ(top->mSprBk1->spriteName(), "youjiandiban2");
  EXPECT_EQ(top->mLabTime->text(), "1970-01-01");

  const std::size_t before = SentCount();
  TapOn(top->transform());
  world.Step();
  ASSERT_EQ(w->selected(), mail->GetMail(12));
  EXPECT_TRUE(w->mTrInfo->gameObject()->activeSelf());
  EXPECT_EQ(w->mLabMailInfo->text(), "Hello x, a gift from y.");
  // The body's collider follows the measured body height.
  const int h = w->mLabMailInfo->height();
  // The box reaches from 0 down to 100 below the body height: with h = 60 the centre is -80 and
  // the size 160. The halving is done in integers, so an odd height is rounded toward zero before
  // the cast.
  EXPECT_FLOAT_EQ(w->mBoxInfo->center().y, static_cast<float>((-100 - h) / 2));
  EXPECT_FLOAT_EQ(w->mBoxInfo->size().y, static_cast<float>(h + 100));
  EXPECT_FALSE(w->mTrEx->gameObject()->activeSelf());
  EXPECT_FALSE(w->mTrOpAward->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(w->mLabMailAuthor->transform()->localPosition().y, w->exh() - h - 20);
  // Shown twice (the read refreshes the cells), read once.
  EXPECT_EQ(Sent(before, 1), std::vector<std::string>{"cMailOperate 0 12"});
  // Flushing first lets a late second read request show up before the count is compared.
  Flush();
  EXPECT_EQ(SentCount(), before + 1);
  // Mail 12 is finished now and would sort behind 13, yet the first cell still shows it: a read
  // redraws the cells in place and does not reorder the list under the player's finger.
  EXPECT_EQ(top->mSprIcon->spriteName(), "youjiandakai");
  EXPECT_EQ(top->mSprBk1->spriteName(), "youjiandiban1");
}

TEST_F(MailWindowTest, AttachmentBlockTakeButtonAndDelete) {
  MaillWindow* w = OpenBox();
  ASSERT_NE(w, nullptr);
  // Both mails arrive already read, so selecting one sends no read request and the take is the
  // first line expected below.
  Dispatch(Mail(13, 1, 1, 50, 30, 0, "10,2"));
  Dispatch(Mail(14, 1, 2, 40));
  Dispatch("sMailEnd");
  world.Steps(3);
  w->OnClickMailInfo(mail->GetMail(13).get());
  world.Step();
  ASSERT_TRUE(w->mTrEx->gameObject()->activeSelf());
  EXPECT_TRUE(w->mTrOpAward->gameObject()->activeSelf());
  EXPECT_EQ(w->mListAward.size(), 2u);  // gold and the item
  const int h = w->mLabMailInfo->height();
  // From top to bottom come the body, the attachment block and the author. The block starts where
  // the body ends, and the author sits one grid row and 20 units lower.
  EXPECT_FLOAT_EQ(w->mTrEx->localPosition().y, w->exh() - h);
  const float authorWithBlock = w->mLabMailAuthor->transform()->localPosition().y;
  EXPECT_FLOAT_EQ(authorWithBlock, w->exh() - h - w->mGridAward->cellHeight - 20);

  const std::size_t before = SentCount();
  w->OnClickDel();  // refused while the attachment waits
  w->OnClickAward();
  world.Step();
  EXPECT_FALSE(w->mTrEx->gameObject()->activeSelf());
  EXPECT_FALSE(w->mTrOpAward->gameObject()->activeSelf());
  // With the attachment taken the block disappears and the author moves up by that grid row, so no
  // gap is left.
  EXPECT_FLOAT_EQ(w->mLabMailAuthor->transform()->localPosition().y,
                  authorWithBlock + w->mGridAward->cellHeight);
  w->OnClickDel();
  world.Step();
  EXPECT_EQ(w->selected(), nullptr);
  EXPECT_FALSE(w->mTrInfo->gameObject()->activeSelf());
  EXPECT_FALSE(w->mTrOpDel->gameObject()->activeSelf());
  EXPECT_EQ(Sent(before, 3),
            (std::vector<std::string>{"cMailOperate 1 13", "cMailQuery", "cMailOperate 2 13"}));
  // Mail 14 alone is left. The query sent after the take has not been answered, so the number
  // comes from the local box.
  EXPECT_EQ(w->mLabMailNum->text(), "Mail 1/100");
}

}  // namespace
}  // namespace varnos::testing
