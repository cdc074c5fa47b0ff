// The developer administration popup against the development server's
// administration paths: the gem draw's threshold, the league chosen by its
// upper rank-point limit, the kill read back after it is applied, the grade
// of a class the account lacks, the inventory reloaded on closing after a
// currency fill only, and a buy-all whose purchase is never answered.
#include <gtest/gtest.h>

#include <any>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "core/config/ZuUserConfig.h"
#include "core/log/ZuFirebase.h"
#include "core/app/Roles.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/Character.h"
#include "data/records/LeagueRecords.h"
#include "data/records/User.h"
#include "data/tables/GameDB.h"
#include "data/tables/LeagueDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Json.h"
#include "settings/debug/SettingsAdminLobby.h"
#include "settings/debug/ZuUIL_AdminPopup.h"
#include "tests/settings/SettingsStage.h"
#include "tests/support/DevControl.h"
#include "tests/support/LoadingStandIn.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/SampleLeagues.h"
#include "tests/support/SampleTables.h"
#include "ui/studio/ZuUIComboBox.h"

namespace {

using namespace Duskwarden::Model;

// The shop and the rest above the settings: purchases are recorded and
// answered only when the test says so.
class AdminTestLobby : public dw::SettingsAdminLobby {
public:
    // Answers within the call, so a click that refreshes the products first still reaches Purchase
    // before it returns. The tests rely on this when they read the bought list right after a
    // click.
    void UpdateAllProduct(std::function<void(bool)> done) override { done(true); }
    bool IsAvailableProduct(const std::string&) const override { return true; }
    // The id is recorded before the answer, so an unanswered purchase still shows up in the list.
    // With answerPurchases off the answer is dropped for good, and the caller can only end by its
    // own time limit.
    void Purchase(const Product& product, PurchaseAnswer answer, bool) override {
        bought.push_back(product.productId);
        if (answerPurchases) answer(std::make_shared<ProductApi::PurchaseResult>());
    }
    void RefreshLobbyGoods() override {}
    void RequestQuest(std::function<void(bool)> done) override { done(true); }
    void ReloadTournament() override {}
    void ResetTutorial() override {}
    void ClearFinishLoginOpenEvent() override {}

    std::vector<std::string> bought;
    bool answerPurchases = true;
};

class DebugAdminPopupTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        dwtest::RestSessionTest::SetUp();
        const settingstest::Overlays overlays = settingstest::StartSettingsStage();
        box = overlays.box;
        loading = overlays.loading;
        auto owned = std::make_unique<AdminTestLobby>();
        // The plain pointer is taken before ownership moves to the role, and is valid as long as
        // the role holds this lobby.
        lobby = owned.get();
        dw::SetRole<dw::SettingsAdminLobby>(std::move(owned));
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { logged.emplace_back(text); });
        ASSERT_TRUE(dwtest::LoadSampleLeagues());
        DecodeSampleTables({"product", "character"});
        SignInFreshUser();
        Character entered;
        // The kill and revival tests act on this character, and the grade test's request path and
        // list search expect its class, 1.
        entered.characterNum = 11;
        entered.characterClass = 1;
        ZuPlayerInfo::Get().p_enterCharacter = entered;
    }
    void TearDown() override {
        if (HasFailure())
            for (const std::string& line : logged) std::cerr << "log: " << line.substr(0, 300) << "\n";
        // The view captures this fixture, so it is removed before the session is torn down and no
        // later log line can reach a dead object.
        ZuFirebase::SetLineView({});
        dwtest::RestSessionTest::TearDown();
    }

    // Opens the popup and waits for its three opening tasks.
    void Open() {
        popup = ZuUIPopupManager::Instance().p_admin<ZuUIL_AdminPopup>();
        ASSERT_NE(popup, nullptr);
        popup->SetData(std::any());
        // Both conditions count: the loading screen must be gone and the character list filled. On
        // a second opening the list still holds the earlier characters, so there only the loading
        // screen tells that the tasks are over.
        ASSERT_TRUE(StepUntil([&] { return !loading->showing && !popup->p_characters().empty(); }));
        // Starts the request count anew, so that later Received counts leave out what the opening
        // itself asked for.
        MarkRequests();
    }
    bool Logged(const std::string& part) const {
        for (const std::string& line : logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::string Path(const std::string& tail) const { return "/users/" + std::to_string(userNum) + tail; }
    // Looks through all recorded boxes, since another box may have followed the one wanted.
    bool BoxShown(const std::string& text) const {
        for (const std::string& m : box->Messages())
            if (m == text) return true;
        return false;
    }

    dwtest::RecordingMessageBox* box = nullptr;
    dwtest::LoadingStandIn* loading = nullptr;
    AdminTestLobby* lobby = nullptr;
    ZuUIL_AdminPopup* popup = nullptr;
    std::vector<std::string> logged;
};

TEST_F(DebugAdminPopupTest, TheGemDrawNeedsTwoThousandGems) {
    Open();
    struct Case {
        std::int32_t gems;
        bool draws;
    };
    for (const Case c : {Case{1999, false}, Case{2000, true}}) {
        // Set on the client's user only, so the threshold is tested on what the client holds: 1999
        // must stop the draw, 2000 must let it through.
        ZuPlayerInfo::Get().p_user()->gem = c.gems;
        lobby->bought.clear();
        // Counts appearances instead of reading the showing flag: the purchase is answered at
        // once, so the loading screen may be hidden again by the time of the check.
        const int shows = loading->shown;
        popup->OnClickGacha();
        EXPECT_EQ(loading->shown > shows, c.draws) << c.gems;
        EXPECT_EQ(lobby->bought, c.draws ? std::vector<std::string>{"roulette_season_11"} : std::vector<std::string>{})
            << c.gems;
    }
}

TEST_F(DebugAdminPopupTest, AChosenLeagueSendsItsUpperLimitAndTakesTheServersUser) {
    Open();
    const LeagueData* fox = GameDB::league()->Find(League::FOX1);
    ASSERT_NE(fox, nullptr);
    ASSERT_NE(fox->p_rankPointUpperLimit(), static_cast<int>(League::FOX1)) << "the limit tells from the number";
    // Goes through the combo box, so the selection's own callback is tested as well; the placement
    // test calls OnClickLeague directly.
    popup->p_comboLeague()->SelectItem(ZuUIComboBox::ZuDropDownData(dw::EnumObject::Make(League::FOX1), ""));
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    EXPECT_EQ(Received(Path("/edit/" + std::to_string(fox->p_rankPointUpperLimit()))), 1);
    EXPECT_EQ(ZuPlayerInfo::Get().p_user()->league, League::FOX1);
    EXPECT_EQ(box->Last().message, LeagueExtension::GetLocalizationName(League::FOX1) + "로 리그 변경 완료.");
}

TEST_F(DebugAdminPopupTest, TheKilledCharacterIsReadAfterTheKillIsApplied) {
    Open();
    popup->OnClickEnterDead();
    ASSERT_TRUE(StepUntil([&] { return BoxShown("출전 캐릭 사망 완료"); }));
    EXPECT_EQ(ZuPlayerInfo::Get().p_enterCharacter->characterStatus, CharacterStatus::DEAD);
    EXPECT_FALSE(loading->showing);
    EXPECT_TRUE(Logged("[LobbyAdminView.OnCLickKillEnterCharacter] result = killed 1"));
    // Starts from the dead state left by the kill above; without it the check for a status other
    // than DEAD would hold even if the revival did nothing.
    popup->OnClickEnterRevival();
    ASSERT_TRUE(StepUntil([&] { return BoxShown("출전 캐릭 부활 완료"); }));
    EXPECT_NE(ZuPlayerInfo::Get().p_enterCharacter->characterStatus, CharacterStatus::DEAD);
}

TEST_F(DebugAdminPopupTest, AGradeChangeShowsItsBoxOnlyForAClassTheListHolds) {
    Open();
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    // Only the player's list is emptied. The popup keeps its own list from the opening, which the
    // second half of the test copies back.
    player.p_characters = std::vector<Character>{};
    popup->OnChangeGrade(CharacterGrade::FOUR_STAR);
    ASSERT_TRUE(StepUntil([&] { return Received("/characters/1/characterEdit/4") == 1; }));
    // The condition is never true, so this runs its full time and gives the answer room to arrive.
    // Without the wait, an empty box list could just mean that it was read too early.
    dwtest::StepUntilReal(engine, [] { return false; }, 0.3);
    EXPECT_TRUE(box->shown.empty()) << "class 1 is not in the account's list";

    player.p_characters = popup->p_characters();
    popup->OnChangeGrade(CharacterGrade::THREE_STAR);
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    EXPECT_EQ(box->Last().message, "THREE_STAR로 캐릭터 등급 변경 완료.");
    for (const Character& c : *player.p_characters)
        if (c.characterClass == 1) {
            EXPECT_EQ(c.characterGrade, CharacterGrade::THREE_STAR);
        }
}

TEST_F(DebugAdminPopupTest, ClosingReloadsTheInventoryOnceAfterAFillAndNotAfterAReset) {
    struct Case {
        const char* name;
        bool fill;
        int inventoryReads;
    };
    // The fill comes first on purpose: it leaves 999999 gems, so the 0 expected in the second case
    // can only come from the reset. Open restarts the request count, which keeps the first case's
    // inventory read out of the second.
    for (const Case c : {Case{"fill", true, 1}, Case{"reset only", false, 0}}) {
        Open();
        if (c.fill) popup->OnClickCurrency();
        else popup->OnClickResetCurrency();
        // Cleared after the click, which works because the result box comes only with later steps;
        // what remains is the box of this click.
        box->shown.clear();
        ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); })) << c.name;
        EXPECT_EQ(ZuPlayerInfo::Get().p_user()->gem, c.fill ? 999999 : 0) << c.name;
        popup->Close();
        // Waits the full time in both cases, so that an unwanted reload would be seen too and not
        // just the wanted one.
        dwtest::StepUntilReal(engine, [] { return false; }, 0.6);
        EXPECT_EQ(Received("/inven"), c.inventoryReads) << c.name;
        EXPECT_EQ(popup->p_isCurrencyCall(), false) << c.name;
    }
}

TEST_F(DebugAdminPopupTest, ABuyAllWhosePurchaseIsNeverAnsweredLogsAndStopsInTime) {
    dwtest::DevControl(*server, "/_dev/store/scenario",
                       "{\"userNum\": " + std::to_string(userNum) + ", \"roster\": \"store\"}");
    struct Case {
        bool answered;
        bool completes;
    };
    // The test lobby only records purchases, so nothing is really bought on the server and the
    // second opening finds the same characters missing. That is why char_2_gem is expected again.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        Open();
        lobby->answerPurchases = c.answered;
        lobby->bought.clear();
        box->shown.clear();
        logged.clear();
        popup->OnClickCharacters();
        // The buys go one at a time: an unanswered one stops the rest.
        const std::vector<std::string> bought =
            c.answered ? std::vector<std::string>{"char_2_gem", "char_3_gem"} : std::vector<std::string>{"char_2_gem"};
        // Read before any frame is stepped: with answers given inside Purchase, the whole chain
        // runs during the click.
        EXPECT_EQ(lobby->bought, bought);
        // 25 steps of 0.5 s make 12.5 s, beyond the 10 s that the log line names. The answered
        // case runs equally long, which shows that its wait does not fire late.
        for (int frame = 0; frame < 25; ++frame) engine.Step(0.5f); // past ZuUIL_AdminPopup::PURCHASE_WAIT
        EXPECT_EQ(BoxShown("미보유 캐릭터 구매 완료"), c.completes) << c.answered;
        EXPECT_EQ(Logged("no purchase answer within 10 s"), !c.answered) << c.answered;
        popup->Close();
        engine.Step(0.5f);
    }
}

TEST_F(DebugAdminPopupTest, PlacementIsForACarnivorousLeagueOnly) {
    Open();
    // The league is changed on the client alone, and the refusal box is expected before any frame
    // runs, so the check needs no server.
    ZuPlayerInfo::Get().p_user()->league = League::MOUSE5;
    popup->OnClickHideLeague();
    EXPECT_EQ(box->Last().message, "육식만 사용 가능");
    dwtest::StepUntilReal(engine, [] { return false; }, 0.2);
    EXPECT_EQ(Received(Path("/edit/hideLeague")), 0);

    // Now the league is changed through the server, so that both sides agree before placement is
    // asked for. The wait covers the user as well as the box, since either may come first.
    popup->OnClickLeague(League::FOX1);
    ASSERT_TRUE(StepUntil([&] { return ZuPlayerInfo::Get().p_user()->league == League::FOX1 && BoxShown(
        LeagueExtension::GetLocalizationName(League::FOX1) + "로 리그 변경 완료."); }));
    popup->OnClickHideLeague();
    ASSERT_TRUE(StepUntil([&] { return BoxShown("배치 상태로 변경 완료."); }));
    EXPECT_EQ(ZuPlayerInfo::Get().p_carnivorousTenPlay, 10);
    EXPECT_FALSE(loading->showing);
}

TEST_F(DebugAdminPopupTest, TheAccountResetAsksFirstThenForgetsTheStoredNumberAndThePopups) {
    Open();
    ZuUserConfig::Instance().SaveEncryptedUserNum("ENC-" + std::to_string(userNum));
    // Set against the value expected after the reset, so the final check cannot pass by default.
    ZuPlayerInfo::Get().isFirstLobby = false;
    popup->OnClickUserInit();
    ASSERT_FALSE(box->shown.empty());
    // This text holds a backslash and the letter n as two characters, while the completion text
    // further down has a real line break. The comparison is exact, so the two must not be made
    // alike.
    EXPECT_EQ(box->Last().message, "모든 데이터를\\n초기화 하시겠습니까?");
    EXPECT_EQ(box->Last().title, "경고");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL);
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL);
    dwtest::StepUntilReal(engine, [] { return false; }, 0.2);
    EXPECT_EQ(Received(Path("/leave")), 0);

    // A cancelled question leaves nothing pending, so the second click has to ask again;
    // AnswerLast then answers this newer box.
    popup->OnClickUserInit();
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    ASSERT_TRUE(StepUntil([&] { return BoxShown("계정 초기화 완료.\n 타이틀로 돌아갑니다."); }));
    EXPECT_EQ(Received(Path("/leave")), 1);
    EXPECT_FALSE(ZuUserConfig::Instance().GetEncryptedUserNum().empty()) << "kept until the box is answered";
    // Answers the completion box, not the question: this second OK is what removes the stored
    // number, sets the first-lobby flag and closes the popups.
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    engine.Step(0.016f);
    EXPECT_TRUE(ZuUserConfig::Instance().GetEncryptedUserNum().empty());
    EXPECT_TRUE(ZuPlayerInfo::Get().isFirstLobby);
    EXPECT_FALSE(ZuUIPopupManager::Instance().GetActivePopup());
}

TEST_F(DebugAdminPopupTest, ForgettingTheStoredNumberSaysWhetherThereWasOne) {
    Open();
    struct Case {
        bool stored;
        const char* text;
    };
    for (const Case c : {Case{false, "로컬 유저 넘버가 존재하지 않습니다."},
                         Case{true, "로컬 유저 넘버가 제거 됐습니다.\n게임을 재시작 하겠습니다."}}) {
        ZuUserConfig& config = ZuUserConfig::Instance();
        // The case without a number removes it explicitly, so that it does not depend on what the
        // configuration held before.
        if (c.stored) config.SaveEncryptedUserNum("ENC-1");
        else config.RemoveEncryptedUserNum();
        popup->OnClickRemoveUserNumber();
        EXPECT_EQ(box->Last().message, c.text);
        EXPECT_TRUE(config.GetEncryptedUserNum().empty());
    }
}

TEST_F(DebugAdminPopupTest, AFailedOpeningKeepsTheLastListsAndAFillStillReloadsOnClosing) {
    Open();
    const std::size_t held = popup->p_characters().size();
    popup->OnClickCurrency();
    // The flag is set only once the fill has been answered, so the test waits for it before making
    // the next opening fail.
    ASSERT_TRUE(StepUntil([&] { return popup->p_isCurrencyCall(); }));
    dwtest::DevControl(*server, "/_dev/characters/fail", "{\"paths\": [\"/characters\"]}");
    // Calls SetData directly and not Open, which would restart the request count and hide the one
    // failed read that the next line waits for.
    popup->SetData(std::any());
    ASSERT_TRUE(StepUntil([&] { return Received("/characters") == 1 && !loading->showing; }));
    EXPECT_EQ(popup->p_characters().size(), held) << "the last successful opening's list";
    EXPECT_TRUE(popup->p_isCurrencyCall()) << "cleared only by an opening whose tasks all succeed";
    // Lifts the failure before closing, so the reload depends only on the flag kept from the fill.
    dwtest::DevControl(*server, "/_dev/characters/fail", "{\"paths\": []}");
    popup->Close();
    dwtest::StepUntilReal(engine, [] { return false; }, 0.6);
    EXPECT_EQ(Received("/inven"), 1);
}

} // namespace
