// The perk-page requests against the development server: every user's pages
// live there, eight at most, and each reply replaces the player's list whole.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/player/ZuPlayerInfo.h"
#include "net/api/PerkApi.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"
#include "tests/support/RestSessionTest.h"

namespace {

class ResearchPagesServer : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        SignInFreshUser();
    }

    const std::vector<PerkApi::PerkPreset>& Pages() { return *ZuPlayerInfo::Get().p_perkPresetList; }

    // Buys one page; false when the server refused (no callback came).
    bool Buy() {
        std::optional<PerkApi::PerkResult> reply;
        PerkApi::RequestAddNewPerk([&](const PerkApi::PerkResult& r) { reply = r; });
        return StepUntil([&] { return reply.has_value(); });
    }

    // The server's refusal of a request the wrappers would swallow.
    std::optional<RequestDelegateError> Refusal(PerkApi::RequestPtr request) {
        std::optional<RequestDelegateError> error;
        bool done = false;
        RequestDelegate::request<PerkApi::PerkResult>(
            std::move(request), false,
            [&](std::optional<RequestDelegateError> e, std::optional<PerkApi::PerkResult>) {
                error = std::move(e);
                done = true;
            });
        EXPECT_TRUE(StepUntil([&] { return done; }));
        return error;
    }

    bool Save(const PerkApi::PerkPreset& page) {
        std::optional<PerkApi::PerkResult> reply;
        PerkApi::RequestPerkUpdate(page, [&](const PerkApi::PerkResult& r) { reply = r; });
        return StepUntil([&] { return reply.has_value(); });
    }

    void FetchPotentials() {
        bool done = false;
        UserApi::RequestPotentialList([&](const UserApi::PotentialSkillListResult&) { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
    }
};

TEST_F(ResearchPagesServer, APlayerStartsWithOnePageAndBuysUpToEight) {
    FetchPotentials();
    ASSERT_EQ(Pages().size(), 1u);
    EXPECT_EQ(Pages()[0].name, "DEFAULT");

    for (int bought = 2; bought <= 8; ++bought) {
        ASSERT_TRUE(Buy()) << "page " << bought;
        ASSERT_EQ(Pages().size(), static_cast<std::size_t>(bought));
        const PerkApi::PerkPreset& last = Pages().back();
        EXPECT_EQ(last.userNum, userNum);
        EXPECT_EQ(last.category, 0) << "a bought page has no perks yet";
        EXPECT_NE(last.num, Pages()[bought - 2].num) << "each page has its own number";
    }
    EXPECT_TRUE(Refusal(PerkApi::AddNew(userNum)).has_value()) << "a ninth page is refused";
    bool listed = false;
    PerkApi::RequestGetPerkAllList([&](const PerkApi::PerkResult&) { listed = true; });
    ASSERT_TRUE(StepUntil([&] { return listed; }));
    EXPECT_EQ(Pages().size(), 8u);
}

TEST_F(ResearchPagesServer, ASaveOfAPageNotOwnedIsRefused) {
    FetchPotentials();
    const PerkApi::PerkPreset own = Pages()[0];
    EXPECT_TRUE(Refusal(PerkApi::Update(userNum, PerkApi::PerkPreset(own.num + 5, userNum, "x", 1, 2, 3))));
    // Another user's page number is not this user's page either.
    EXPECT_TRUE(Refusal(PerkApi::Update(userNum, PerkApi::PerkPreset(own.num + 10, userNum, "x", 1, 2, 3))));
    FetchPotentials();
    EXPECT_EQ(Pages()[0].name, "DEFAULT");
}

TEST_F(ResearchPagesServer, ASaveReplacesThePageOfItsNumberAndTheListsAgree) {
    ASSERT_TRUE(Buy());
    PerkApi::PerkPreset edited(Pages().back().num, userNum, "mine", 30001, 30101, 30201);
    ASSERT_TRUE(Save(edited));
    ASSERT_EQ(Pages().size(), 2u);
    EXPECT_EQ(Pages()[1].name, "mine");
    EXPECT_EQ(Pages()[1].category, 30001);
    EXPECT_EQ(Pages()[1].baseFirst, 30101);
    EXPECT_EQ(Pages()[1].baseSecond, 30201);
    EXPECT_EQ(Pages()[0].name, "DEFAULT") << "the other page is untouched";

    // The potential list carries the same pages, so opening that tab keeps the save.
    ZuPlayerInfo::Get().p_perkPresetList.reset();
    FetchPotentials();
    ASSERT_EQ(Pages().size(), 2u);
    EXPECT_EQ(Pages()[1].name, "mine");
}

} // namespace
