// The owned-goods and lab endpoints against the development server: a save
// changes what the next load answers, the wrappers' state updates, using
// and selling goods, and a lab's production taken once.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/api/InvenApi.h"
#include "tests/net/SignedInDevServerTest.h"

namespace {

using namespace Duskwarden::Model;

// Returns a pointer into the given list, or null when no entry has that number. The pointer lives
// only as long as the list: the calls on a fresh Load() just test it for null, while the ones that
// read a field pass a list still in scope.
const InvenGoods* Find(const std::vector<InvenGoods>& list, std::int64_t num) {
    for (const InvenGoods& entry : list)
        if (entry.num == num) return &entry;
    return nullptr;
}

// The role doubles write into the shared events list as the wrappers call them, so a test can
// compare both which calls happened and their order.
class InvenApiTest : public dwtest::SignedInDevServerTest {
protected:
    void SetUp() override {
        SignedInDevServerTest::SetUp();
        dwtest::NetRoles().Records().replaceInvenGoods = [this](const std::optional<std::vector<InvenGoods>>& list) {
            // An absent list is logged as "replace none" and an empty one as "replace 0", so the
            // two stay distinguishable.
            events.push_back("replace " + (list ? std::to_string(list->size()) : std::string("none")));
        };
        dwtest::NetRoles().Tournament().setTournamentStartDtm = [this](const pf::DateTime& d) {
            events.push_back("tournament start " + std::to_string(d.ToUnixTimeMilliseconds()));
        };
    }
    // The hide event comes before the goods are replaced and the callback runs, so stopping at it
    // would miss the later events; hence the Settle. A failed ASSERT here leaves only this helper,
    // and the calling test carries on.
    void WaitForHide() {
        ASSERT_TRUE(StepUntil([&] { return Saw("loading hide 10"); }));
        Settle();
    }
    // Asks the server anew on each call. A reply without a list becomes an empty vector, so a size
    // check fails instead of a missing value being read.
    std::vector<InvenGoods> Load() {
        return Ok<InvenApi::InvenResult>(InvenApi::Inven()).invenGoodsList.value_or(std::vector<InvenGoods>{});
    }
};

TEST_F(InvenApiTest, ASavedInUseFlagIsWhatTheNextLoadAnswersAndTheCallersListKeepsItsEntries) {
    // The four of the seed and the lab sample's eight avatars, furniture and theme.
    std::vector<InvenGoods> list = Load();
    ASSERT_EQ(list.size(), 12u);
    ASSERT_TRUE(Find(list, 101)->isActivated);
    // The default the manager adds on its own has no number.
    list.emplace_back(GoodsType::BACKGROUND, "BASIC", 1);
    // Moves the in-use flag from 101 to 102 in one pass, so the save has to carry a cleared flag
    // as well as a set one.
    for (InvenGoods& entry : list) entry.isActivated = entry.num == 102;

    const auto saved = Ok<InvenApi::InvenResult>(InvenApi::SaveInven(list));
    EXPECT_EQ(list.size(), 13u) << "the unnumbered entry stays in the caller's list";
    ASSERT_TRUE(saved.invenGoodsList);
    EXPECT_TRUE(Find(*saved.invenGoodsList, 102)->isActivated);

    const std::vector<InvenGoods> again = Load();
    // 13 entries were sent and 12 come back: the unnumbered one was not stored.
    ASSERT_EQ(again.size(), 12u);
    EXPECT_FALSE(Find(again, 101)->isActivated);
    EXPECT_TRUE(Find(again, 102)->isActivated);
}

TEST_F(InvenApiTest, TheLoadSetsTheTournamentStartAndTheSaveDoesNot) {
    InvenApi::RequestInven([this](const InvenApi::InvenResult& r) {
        events.push_back("callback " + std::to_string(r.invenGoodsList->size()));
    });
    WaitForHide();
    // The callback comes last, so a caller's handler already finds the goods and the tournament
    // start updated.
    EXPECT_EQ(events, (std::vector<std::string>{"loading show 10", "loading hide 10", "replace 12",
                                                "tournament start 1714521600000", "callback 12"}));

    // The comparison below covers the whole list, so the first request's events must go. The
    // Load() in the next line adds none: the bare endpoint call leaves the roles alone, and only
    // the Request wrappers update them.
    events.clear();
    InvenApi::RequestSaveInven(Load(), [this](const InvenApi::InvenResult&) { events.push_back("callback"); });
    WaitForHide();
    EXPECT_EQ(events, (std::vector<std::string>{"loading show 10", "loading hide 10", "replace 12", "callback"}));
}

TEST_F(InvenApiTest, AFailedSaveKeepsTheOwnedGoodsAndCallsNothing) {
    // An entry the server does not know: refused with a code of its own.
    InvenGoods stranger(GoodsType::BGM, "NOT_OWNED", 1);
    stranger.num = 999;
    InvenApi::RequestSaveInven({stranger}, [this](const InvenApi::InvenResult&) { events.push_back("callback"); });
    WaitForHide();
    // The loading display is hidden on failure too; only the replace and the callback are left
    // out.
    EXPECT_EQ(events, (std::vector<std::string>{"loading show 10", "loading hide 10"}));
}

TEST_F(InvenApiTest, UsingTakesOneAndSellingTakesTheEntry) {
    InvenGoods ticket(GoodsType::EXPERIENCE_TICKET, "10001", 1);
    auto used = Ok<InvenApi::InvenResult>(InvenApi::UseInven(ticket));
    ASSERT_TRUE(used.invenGoodsList);
    // The ticket was built without a number, yet entry 104 is the one that changes, so the server
    // finds it by its type and code.
    ASSERT_TRUE(Find(*used.invenGoodsList, 104));
    EXPECT_EQ(Find(*used.invenGoodsList, 104)->amount, 1);

    // Only trial-skin tickets are sold; anything else is refused unchanged.
    auto [refusal, kept] = Run<InvenApi::InvenResult>(InvenApi::SellInven(InvenGoods(GoodsType::BGM, "RAIN", 1)));
    ASSERT_TRUE(refusal);
    EXPECT_EQ(static_cast<int>(refusal->errorType), 9222);
    EXPECT_TRUE(Find(Load(), 102));

    const auto sold = Ok<InvenApi::InvenResult>(InvenApi::SellInven(ticket));
    ASSERT_TRUE(sold.invenGoodsList);
    EXPECT_FALSE(Find(*sold.invenGoodsList, 104)) << "the whole entry sold";
    // The reply to a sale holds all the remaining goods, not just the changed ones, so its size
    // equals that of a fresh load.
    EXPECT_EQ(Load().size(), sold.invenGoodsList->size());
    EXPECT_TRUE(Find(Load(), 102)) << "the refused sale kept its entry";
}

TEST_F(InvenApiTest, ANewLabIsThereToGetAndAProductionIsTakenOnce) {
    const auto added = Ok<InvenApi::LabInfo>(InvenApi::AddLab(userNum, LabType::AVATAR));
    // The sample's labs are 1 to 3.
    EXPECT_EQ(added.labInfo.labNum, 4);
    EXPECT_EQ(added.labInfo.labType, LabType::AVATAR);

    // Copying the server's reply keeps the new lab number, so the save updates lab 4.
    LabGoods lab = added.labInfo;
    lab.bgSubType = "SUNSET";
    Ok<InvenApi::InvenResult>(InvenApi::SaveLab(lab));
    const auto all = Ok<InvenApi::LabResult>(InvenApi::LoadLabAll(userNum));
    // Must be an ASSERT, since index 3 is read next: labs 1 to 3 plus the new one make four.
    ASSERT_EQ(all.labList.size(), 4u);
    EXPECT_EQ(all.labList[3].bgSubType, "SUNSET");
    EXPECT_EQ(Ok<InvenApi::LabInfo>(InvenApi::GetLab(4)).labInfo.bgSubType, "SUNSET");

    const auto first = Ok<InvenApi::ProductionResult>(InvenApi::ProductionAcquire(1));
    ASSERT_EQ(first.goodsList.size(), 1u);
    EXPECT_EQ(first.goodsList[0].goodsCode, "35-Zividu-A_GROWTH") << "a DNA of the signature sample";
    // A second take from the same lab is still a successful reply, only with an empty list.
    EXPECT_TRUE(Ok<InvenApi::ProductionResult>(InvenApi::ProductionAcquire(1)).goodsList.empty());
}

} // namespace
