// The game-ready screen's expedition part, wired as the application wires it,
// against the development server: the chosen difficulty and the start button,
// whose expedition steps start a new run or continue the stored one and load
// the expedition scene (8) on the reply.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/LobbyRoles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/app/ZuTimer.h"
#include "core/config/ZuGameConfig.h"
#include "core/config/ZuUserConfig.h"
#include "core/story/ScriptAsset.h"
#include "core/text/LocalizationDB.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuTimeCacheService.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "expedition/session/api/LabyrinthApi.h"
#include "lobby/gameready/ZuUIL_GameReadyPart_PvE.h"
#include "net/api/InvenApi.h"
#include "platform/canvas/CanvasTypes.h"
#include "platform/engine/Input.h"
#include "platform/engine/TextAsset.h"
#include "platform/ui/Label.h"
#include "platform/lib/Json.h"
#include "story/actors/StoryActorsRegistration.h"
#include "story/actors/printers/TextPrinterManager.h"
#include "story/commands/StoryCommandsRegistration.h"
#include "story/commands/mode/ZuLabyrinthStoryManager.h"
#include "story/engine/Engine.h"
#include "story/engine/ServiceTable.h"
#include "story/engine/StoryEngineRegistration.h"
#include "story/engine/script/ScriptPlayer.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GameReadyPartsFixture.h"
#include "tests/support/DevControl.h"

namespace {

using Part = ZuUIL_GameReadyPart_PvE;

constexpr int kExpeditionScene = 8;
constexpr std::int32_t kPlayable = 5;
constexpr std::int32_t kNotPlayable = 12;

struct Noted {
    std::string method;
    std::string path;
};
PF_JSON_FIELDS(Noted, method, path);

class ExpeditionEntryTest : public dwtest::GameReadyPartsTest {
protected:
    void SetUp() override {
        GameReadyPartsTest::SetUp();
        app::SetLobbyRoles();
        pf::SceneManager::RegisterScene(kExpeditionScene, "PvE", [](pf::Scene&) {});
        GameDB::set_expeditionUnit(std::make_shared<ExpeditionUnitDB>(pf::FromJson<ExpeditionUnitDB::Model>(
            R"({"expeditionUnit":[{"uc":5,"ug":201,"pab":true},{"uc":12,"ug":201,"pab":false}]})")));
        CharacterDB::Model characters;
        for (std::int32_t code : {kPlayable, kNotPlayable}) {
            CharacterClassData row;
            row.characterNum = code;
            characters.characters.push_back(row);
        }
        GameDB::set_character(std::make_shared<CharacterDB>(std::move(characters)));
        ZuPlayerInfo::Get().p_enterCharacter->characterClass = kPlayable;
        ZuTimeCacheService::Instance().Clear();
        BuildScreen();
        ShowPart(ZuE_UI_PART::L_GameReady_PvE);
        // The first showing refreshes the tickets and the owned goods.
        ASSERT_TRUE(StepUntil([&] { return Board()->p_ticketCountText() == "3 / 3"; }));
    }
    void TearDown() override {
        GameDB::set_expeditionUnit(nullptr);
        GameDB::set_character(nullptr);
        GameReadyPartsTest::TearDown();
    }

    Part* PvE() const { return screen->p_partPvE(); }
    ZuUIL_GameReadyPart_PvE_TicketBoard* Board() const { return PvE()->p_ticketBoard(); }
    void ShowAgain() {
        screen->ChangeScene(ZuE_UI_PART::L_GameReady_PvE, ZuE_UI_PART::L_GameReady_MultiPlay);
        screen->ChangeScene(ZuE_UI_PART::L_GameReady_MultiPlay, ZuE_UI_PART::L_GameReady_PvE);
    }
    std::size_t Count(const std::string& path) const {
        const auto paths = LabyrinthPaths();
        return static_cast<std::size_t>(std::count(paths.begin(), paths.end(), path));
    }
    // What the next request of a route meets ("/_dev/labyrinth/script/{u}").
    void Script(const std::string& json) const {
        dwtest::DevControl(*server, "/_dev/labyrinth/script/" + std::to_string(userNum), json);
    }
    // Spends the user's tickets on the server, then reloads the owned goods.
    void SpendTickets(int n) {
        for (int i = 0; i < n; ++i) {
            bool done = false;
            LabyrinthApi::RequestUsePvETicket(userNum, [&] { done = true; });
            ASSERT_TRUE(StepUntil([&] { return done; }));
        }
        bool reloaded = false;
        InvenApi::RequestInven([&](const InvenApi::InvenResult&) { reloaded = true; });
        ASSERT_TRUE(StepUntil([&] { return reloaded; }));
    }
    void AnswerTheContinueBox(ZuE_MESSAGE_BOX_CONFIRM_TYPE answer, const std::string& start) {
        StoreRun(R"({"tix":0,"uc":12,"chp":0.0},{"tix":1,"uc":5,"chp":35.0})");
        const std::size_t before = LabyrinthPaths().size();
        Press(PvEPath(Part::kStartButton));
        ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
        EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::YES_NO);
        EXPECT_EQ(box->Last().ok, "PVE_CONTINUE_POPUP_BTN_01");
        EXPECT_EQ(Since(before), (std::vector<std::string>{"/labyrinth/info"})) << "nothing starts unasked";
        box->Last().handler(answer);
        ASSERT_TRUE(StepUntil([&] { return InExpeditionScene(); }));
        EXPECT_EQ(Since(before), (std::vector<std::string>{"/labyrinth/info", start}));
    }
    void DeleteStoredRun() {
        bool deleted = false;
        LabyrinthApi::RequestDeleteLabyrinth([&] { deleted = true; });
        ASSERT_TRUE(StepUntil([&] { return deleted; }));
    }
    std::string PvEPath(const char* child) const { return std::string("Part_PvE/") + child; }
    // The "/labyrinth/" paths the server received, in order, without the user number.
    std::vector<std::string> LabyrinthPaths() const {
        std::vector<std::string> out;
        const std::string own = "/" + std::to_string(userNum);
        for (Noted n : pf::FromJson<std::vector<Noted>>(dwtest::DevControl(*server, "/_dev/labyrinth/requests"))) {
            if (const auto at = n.path.find(own); at != std::string::npos) n.path.erase(at, own.size());
            out.push_back(n.path);
        }
        return out;
    }
    // Replaces the stored run on the server with a record of these units'
    // health, through the client's own upload.
    void StoreRun(const std::string& units) {
        bool done = false;
        const auto request = LabyrinthApi::UpdateLabyrinth(userNum, R"({"df":2,"sd":4,"lcr":[)" + units + "]}");
        RequestDelegate::request<LabyrinthResult>(
            request, false, [&](std::optional<RequestDelegateError>, std::optional<LabyrinthResult>) { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
    }
    bool InExpeditionScene() const { return pf::SceneManager::GetActiveScene()->BuildIndex() == kExpeditionScene; }
    std::vector<std::string> Since(std::size_t count) const {
        auto paths = LabyrinthPaths();
        return {paths.begin() + static_cast<std::ptrdiff_t>(std::min(count, paths.size())), paths.end()};
    }
};

TEST_F(ExpeditionEntryTest, EachShowingStartsAtEasyAndTheButtonsChooseTheDifficulty) {
    EXPECT_EQ(PvE()->p_selectDifficultyType(), ZuE_EXPEDITION_DIFFICULTY::EASY);
    const std::pair<const char*, ZuE_EXPEDITION_DIFFICULTY> cases[] = {
        {Part::kHardButton, ZuE_EXPEDITION_DIFFICULTY::HARD},
        {Part::kNormalButton, ZuE_EXPEDITION_DIFFICULTY::NORMAL},
        {Part::kEasyButton, ZuE_EXPEDITION_DIFFICULTY::EASY}};
    for (const auto& [button, difficulty] : cases) {
        Press(PvEPath(button));
        EXPECT_EQ(PvE()->p_selectDifficultyType(), difficulty) << button;
    }
    Press(PvEPath(Part::kHardButton));
    screen->ChangeScene(ZuE_UI_PART::L_GameReady_PvE, ZuE_UI_PART::L_GameReady_MultiPlay);
    EXPECT_EQ(PvE()->p_selectDifficultyType(), ZuE_EXPEDITION_DIFFICULTY::None) << "leaving the tab forgets it";
    screen->ChangeScene(ZuE_UI_PART::L_GameReady_MultiPlay, ZuE_UI_PART::L_GameReady_PvE);
    EXPECT_EQ(PvE()->p_selectDifficultyType(), ZuE_EXPEDITION_DIFFICULTY::EASY);
}

// Without a stored run the chosen difficulty starts a new run, and the
// scene changes on the server's reply.
TEST_F(ExpeditionEntryTest, WithoutAStoredRunTheChosenDifficultyStartsANewRun) {
    bool deleted = false;
    LabyrinthApi::RequestDeleteLabyrinth([&] { deleted = true; });
    ASSERT_TRUE(StepUntil([&] { return deleted; }));
    const std::size_t before = LabyrinthPaths().size();

    Press(PvEPath(Part::kHardButton));
    Press(PvEPath(Part::kStartButton));
    ASSERT_TRUE(StepUntil([&] { return InExpeditionScene(); }));
    EXPECT_EQ(Since(before), (std::vector<std::string>{"/labyrinth/info", "/labyrinth/autoStart/1/3"}));
    EXPECT_EQ(ZuPlayerInfo::Get().p_selectPvEDifficulty, ZuE_EXPEDITION_DIFFICULTY::HARD);
    EXPECT_EQ(ZuPlayerInfo::Get().p_PlayMode, Duskwarden::Model::PlayMode::LABYRINTH);
    ASSERT_TRUE(ZuPlayerInfo::Get().p_labyrinthData);
    EXPECT_TRUE(ZuPlayerInfo::Get().p_labyrinthData->data.empty()) << "the new run's record is not made yet";
}

// A stored run with a living unit is offered in the continue box: OK
// continues it, the other answer starts a new run, at the tab's difficulty.
TEST_F(ExpeditionEntryTest, TheContinueBoxContinuesTheStoredRunOnOk) {
    AnswerTheContinueBox(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK, "/labyrinth/autoStart/2/1");
}

TEST_F(ExpeditionEntryTest, TheContinueBoxStartsANewRunOnItsOtherAnswer) {
    AnswerTheContinueBox(ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL, "/labyrinth/autoStart/1/1");
}

// The refresh is throttled to once per 2 minutes: a second showing within
// them only redraws; past them it asks again.
TEST_F(ExpeditionEntryTest, ShowingTheTabTwiceWithinTwoMinutesSendsOneRefresh) {
    EXPECT_EQ(Count("/labyrinth/refresh"), 1u);
    ShowAgain();
    StepFor(0.3);
    EXPECT_EQ(Count("/labyrinth/refresh"), 1u);
    EXPECT_EQ(Board()->p_ticketCountText(), "3 / 3");
    const pf::DateTime past = pf::DateTime::Now().AddMinutes(-2.1);
    ZuTimeCacheService::Instance().SetRequestTime(ZuE_TimeCacheType::PVE_REFRESH_CALL, past);
    ShowAgain();
    ASSERT_TRUE(StepUntil([&] { return Count("/labyrinth/refresh") == 2; }));
}

// The board: the count as it stands over 3, and the countdown only below 3
// with a known refill time.
TEST_F(ExpeditionEntryTest, TheBoardShowsTheCountAndTheCountdownBelowThreeOnly) {
    auto& player = ZuPlayerInfo::Get();
    const pf::DateTime known = ZuTimer::GetUTC().AddHours(-1);
    const struct {
        int tickets;
        pf::DateTime refill;
        const char* text;
        bool timer;
    } cases[] = {{4, known, "4 / 3", false},
                 {3, known, "3 / 3", false},
                 {2, known, "2 / 3", true},
                 {2, pf::DateTime::MinValue, "2 / 3", false},
                 {0, known, "0 / 3", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        player.p_invenManager->Replace(std::vector<Duskwarden::Model::InvenGoods>{
            Duskwarden::Model::InvenGoods(Duskwarden::Model::GoodsType::TICKET, "LABYRINTH_TICKET", c.tickets)});
        player.p_user()->lastUpdatePvETicketDtm = c.refill;
        Board()->StartBoard();
        EXPECT_EQ(Board()->p_ticketCountText(), c.text);
        EXPECT_EQ(Board()->p_timerShown(), c.timer);
    }
}

// The refill time is an instant: 7.5 hours after it, minutes are left (the
// two units are minutes and seconds), whatever clock zone the device keeps;
// read as Korean wall time it would be 9 hours off: hours left, or over.
TEST_F(ExpeditionEntryTest, TheCountdownEndsEightHoursAfterTheRefillInstant) {
    auto& player = ZuPlayerInfo::Get();
    player.p_invenManager->Replace(std::vector<Duskwarden::Model::InvenGoods>{
        Duskwarden::Model::InvenGoods(Duskwarden::Model::GoodsType::TICKET, "LABYRINTH_TICKET", 1)});
    player.p_user()->lastUpdatePvETicketDtm = ZuTimer::GetUTC().ToUniversalTime().AddHours(-7.5);
    Board()->StartBoard();
    pf::SceneObject* time = ZuObjectFinder::FindChild(Board()->gameObject(), "Label_Time");
    ASSERT_NE(time, nullptr);
    const std::string text = time->GetComponent<pf::ui::Label>()->Text();
    EXPECT_NE(text.find("분"), std::string::npos) << text;
    EXPECT_EQ(text.find("시간"), std::string::npos) << text;
}

// A refresh answered after the player left for another screen finds the board
// out of sight: its countdown starts when the board shows again, without a
// routine started on a hidden object.
TEST_F(ExpeditionEntryTest, ABoardOutOfSightStartsItsCountdownWhenItShowsAgain) {
    auto& player = ZuPlayerInfo::Get();
    player.p_invenManager->Replace(std::vector<Duskwarden::Model::InvenGoods>{
        Duskwarden::Model::InvenGoods(Duskwarden::Model::GoodsType::TICKET, "LABYRINTH_TICKET", 1)});
    player.p_user()->lastUpdatePvETicketDtm = ZuTimer::GetUTC().ToUniversalTime().AddHours(-7.5);
    pf::SceneObject* time = ZuObjectFinder::FindChild(Board()->gameObject(), "Label_Time");
    ASSERT_NE(time, nullptr);
    dw::test::LogLines log;
    PvE()->gameObject()->SetActive(false);
    Board()->StartBoard();
    StepFor(0.3);
    EXPECT_EQ(Board()->p_ticketCountText(), "1 / 3");
    EXPECT_TRUE(Board()->p_timerShown());
    EXPECT_EQ(time->GetComponent<pf::ui::Label>()->Text(), "");
    PvE()->gameObject()->SetActive(true);
    StepFor(0.3);
    const std::string text = time->GetComponent<pf::ui::Label>()->Text();
    EXPECT_NE(text.find("분"), std::string::npos) << text;
    EXPECT_FALSE(log.Has("couldn't be started")) << "no routine on the hidden board";
}

// A refresh reply without its user record changes nothing on the tab.
TEST_F(ExpeditionEntryTest, ARefreshReplyWithoutItsUserLeavesTheTabAsItWas) {
    const pf::DateTime refill = ZuPlayerInfo::Get().p_user()->lastUpdatePvETicketDtm;
    Script(R"({"answer": {"refresh": {}}})");
    ZuTimeCacheService::Instance().Clear(ZuE_TimeCacheType::PVE_REFRESH_CALL);
    ShowAgain();
    ASSERT_TRUE(StepUntil([&] { return Count("/labyrinth/refresh") == 2; }));
    StepFor(0.3);
    EXPECT_EQ(Board()->p_ticketCountText(), "3 / 3");
    EXPECT_EQ(ZuPlayerInfo::Get().p_user()->lastUpdatePvETicketDtm, refill);
    EXPECT_EQ(PvE()->p_selectDifficultyType(), ZuE_EXPEDITION_DIFFICULTY::EASY);
}

// A start reply without the run does not leave the lobby for an empty
// expedition scene.
TEST_F(ExpeditionEntryTest, AStartReplyWithoutTheRunStaysInTheLobby) {
    DeleteStoredRun();
    Script(R"({"answer": {"autoStart": {"startDtm": 0, "roomKey": ""}}})");
    const std::size_t before = LabyrinthPaths().size();
    Press(PvEPath(Part::kStartButton));
    ASSERT_TRUE(StepUntil([&] { return Since(before).size() == 2; }));
    StepFor(0.3);
    EXPECT_FALSE(InExpeditionScene());
    EXPECT_FALSE(loading->shown) << "the overlay does not hold the player";
}

// No ticket and no membership: the start opens the ticket-empty box; its OK
// leads to the purchase, which asks before it buys and redraws the board.
TEST_F(ExpeditionEntryTest, WithoutTicketsTheStartLeadsToTheTicketPurchase) {
    DeleteStoredRun();
    SpendTickets(3);
    Board()->StartBoard();
    ASSERT_EQ(Board()->p_ticketCountText(), "0 / 3");
    const std::size_t before = LabyrinthPaths().size();
    Press(PvEPath(Part::kStartButton));
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    EXPECT_EQ(box->Last().message, "PVE_PURCHASE_GUIDE_TICKET_POPUP_LABEL_01");
    box->Last().handler(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_EQ(box->Last().message, "PVE_PURCHASE_TICKET_POPUP_LABEL_01");
    EXPECT_EQ(Since(before), (std::vector<std::string>{"/labyrinth/info"})) << "nothing bought unasked";
    box->Last().handler(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    ASSERT_TRUE(StepUntil([&] { return box->Last().message == "상품 구매 성공"; }));
    box->Last().handler(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_EQ(Board()->p_ticketCountText(), "1 / 3");
    EXPECT_EQ(Since(before), (std::vector<std::string>{"/labyrinth/info", "/labyrinth/purchase"}));
    EXPECT_FALSE(InExpeditionScene());
}

// A holding membership with its tickets shows the membership start button;
// when it has expired by the press (the server's clock past its expiry),
// the expiry box comes and nothing is asked of the expedition service.
TEST_F(ExpeditionEntryTest, AMembershipThatExpiredBeforeThePressIsRefused) {
    using Duskwarden::Model::GoodsType;
    using Duskwarden::Model::InvenGoods;
    InvenGoods membership(GoodsType::MEMBERSHIP, "LABYRINTH_MEMBERSHIP", 1);
    membership.expireDtm = pf::DateTime::Now().ToUniversalTime().AddSeconds(1);
    ZuPlayerInfo::Get().p_invenManager->Replace(std::vector<InvenGoods>{
        membership, InvenGoods(GoodsType::TICKET, "LABYRINTH_MEMBERSHIP_TICKET", 2)});
    PvE()->SetData();
    ASSERT_TRUE(PvE()->p_membershipStartShown());
    EXPECT_TRUE(PvE()->p_membershipIconOn());
    // The server's clock is what a reply said once it differs from the
    // device's by 5 s or more: past that, one more reply moves it on.
    StepFor(6.5);
    bool replied = false;
    InvenApi::RequestInven([&](const InvenApi::InvenResult&) { replied = true; });
    ASSERT_TRUE(StepUntil([&] { return replied; }));
    ZuPlayerInfo::Get().p_invenManager->Replace(std::vector<InvenGoods>{
        membership, InvenGoods(GoodsType::TICKET, "LABYRINTH_MEMBERSHIP_TICKET", 2)});
    const std::size_t before = LabyrinthPaths().size();
    Press(PvEPath(Part::kMembershipStartButton));
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    EXPECT_EQ(box->Last().message, "LOBBY_START_PVE_EXPIRED_MEMBERSHIP_SP");
    EXPECT_TRUE(Since(before).empty());
}

// Within 2 minutes a second start reuses the stored run it was given.
TEST_F(ExpeditionEntryTest, ASecondStartWithinTwoMinutesReusesTheStoredRun) {
    StoreRun(R"({"tix":0,"uc":5,"chp":0.0})");
    ShowAgain();
    const std::size_t before = LabyrinthPaths().size();
    for (int press = 1; press <= 2; ++press) {
        const std::size_t boxes = box->shown.size();
        Press(PvEPath(Part::kStartButton));
        ASSERT_TRUE(StepUntil([&] { return box->shown.size() > boxes; }));
        EXPECT_EQ(box->Last().message, "PVE_EXPEDITION_GAME_DATA_EXCEPTION_01");
    }
    EXPECT_EQ(Since(before), (std::vector<std::string>{"/labyrinth/info"}));
}

// A stored run without a living unit is offered for deletion; nothing starts.
TEST_F(ExpeditionEntryTest, AStoredRunWithoutALivingUnitIsDeletedOnTheAnswer) {
    StoreRun(R"({"tix":0,"uc":5,"chp":0.0})");
    const std::size_t before = LabyrinthPaths().size();
    Press(PvEPath(Part::kStartButton));
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    EXPECT_EQ(box->Last().message, "PVE_EXPEDITION_GAME_DATA_EXCEPTION_01");
    EXPECT_EQ(Since(before), (std::vector<std::string>{"/labyrinth/info"}));
    box->Last().handler(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    ASSERT_TRUE(StepUntil([&] { return Since(before).size() == 2; }));
    EXPECT_EQ(Since(before).back(), "/labyrinth/deletePlayData");
    StepFor(0.3);
    EXPECT_FALSE(InExpeditionScene());
}

TEST_F(ExpeditionEntryTest, ACharacterTheExpeditionCannotPlayIsRefusedBeforeAnyRequest) {
    ZuPlayerInfo::Get().p_enterCharacter->characterClass = kNotPlayable;
    const std::size_t before = LabyrinthPaths().size();
    Press(PvEPath(Part::kStartButton));
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    EXPECT_EQ(box->Last().message, "PVE_EXCEPTION_NOT_RELEASE_POPUP_LABEL_01");
    StepFor(0.3);
    EXPECT_TRUE(Since(before).empty());
    EXPECT_FALSE(InExpeditionScene());
    EXPECT_EQ(ZuPlayerInfo::Get().p_selectPvEDifficulty, ZuE_EXPEDITION_DIFFICULTY::None);
}

// The first showing writes the tab's own texts; the icons explain their state
// below themselves; the shop and the ranking, which this client does not
// have yet, are refused with the tab left as it was.
TEST_F(ExpeditionEntryTest, TheTabsTextsIconTipsAndTheScreensItCannotOpenYet) {
    EXPECT_EQ(Text("Part_PvE/Button_Shop/Label_Button_Shop"), "PVE_STORE_BTN_LABEL_01");
    EXPECT_EQ(Text("Part_PvE/Button_Rank/Label_Rank"), "LOBBY_COLLAPSED_08");
    EXPECT_EQ(Text("Part_PvE/ScrollView/Label"), "PVE_SYNOPSIS");

    pf::SceneObject* tipObject = pf::SceneObject::Create("UIG_TooltipBox");
    ZuUIG_ToolTipBox::BuildTemplate(*tipObject);
    auto* tip = tipObject->GetComponent<ZuUIG_ToolTipBox>();
    ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_TooltipBox, tip);
    StepFor(0.1);
    const struct {
        const char* icon;
        bool on;
        const char* shown;
    } tips[] = {{Part::kMembershipIcon, false, "LOBBY_START_PVE_MEMBERSHIP_OFF_TOOLTIP"},
                {Part::kBoosterIcon, false, "LOBBY_START_PVE_BOOSTER_OFF_TOOLTIP"},
                {Part::kMembershipIcon, true, "LOBBY_START_PVE_MEMBERSHIP_ON_TOOLTIP"}};
    for (const auto& t : tips) {
        SCOPED_TRACE(t.shown);
        if (t.on) {
            Duskwarden::Model::InvenGoods membership(Duskwarden::Model::GoodsType::MEMBERSHIP, "LABYRINTH_MEMBERSHIP", 1);
            membership.expireDtm = pf::DateTime::Now().ToUniversalTime().AddDays(1);
            ZuPlayerInfo::Get().p_invenManager->Replace(std::vector<Duskwarden::Model::InvenGoods>{membership});
            PvE()->SetData();
        }
        ASSERT_EQ(t.on, std::string(t.icon) == Part::kMembershipIcon ? PvE()->p_membershipIconOn()
                                                                     : PvE()->p_boosterIconOn());
        Press(PvEPath(t.icon));
        auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(tipObject, "Label_Message", false);
        ASSERT_TRUE(tipObject->ActiveSelf() && label);
        EXPECT_EQ(label->Text(), t.shown);
        tip->Close();
        StepFor(0.5);
    }

    for (const char* button : {Part::kShopButton, Part::kRankButton}) {
        SCOPED_TRACE(button);
        logLines.clear();
        Press(PvEPath(button));
        EXPECT_TRUE(Logged("is not available")) << "refused, logged";
        EXPECT_TRUE(Shown("Part_PvE")) << "the tab stays";
    }
}

// Without its story among the resources the prologue cannot play: the first
// run starts all the same, and the prologue stays due for the next one.
TEST_F(ExpeditionEntryTest, AFirstRunWhosePrologueCannotPlayStartsAndLeavesItDue) {
    DeleteStoredRun();
    ASSERT_FALSE(ZuUserConfig::Instance().GetPvEPrologue());
    const std::size_t before = LabyrinthPaths().size();
    Press(PvEPath(Part::kStartButton));
    ASSERT_TRUE(StepUntil([&] { return InExpeditionScene(); }));
    EXPECT_EQ(Since(before), (std::vector<std::string>{"/labyrinth/info", "/labyrinth/autoStart/1/1"}));
    EXPECT_FALSE(ZuUserConfig::Instance().GetPvEPrologue());
}

// The tab with the story engine the application registers and our own
// prologue among the built-in resources.
class ExpeditionPrologueTest : public ExpeditionEntryTest {
protected:
    void SetUp() override {
        ExpeditionEntryTest::SetUp();
        // The preferences persist in the test's folder from run to run: every
        // case starts before the first prologue.
        ZuGameConfig::Delete("PvEPrologue");
        Kestrova::ServiceTable::Clear();
        RegisterStoryEngine();
        pf::canvas::RegisterCanvasTypes();
        RegisterStoryActors();
        RegisterStoryCommands();
        // The prologue as the story bundle ships it, with its text lines.
        const std::string script = dwtest::ReadBundleFile("story/Labyrinth_Prologure.kesto");
        ASSERT_FALSE(script.empty());
        dwtest::CoreRoles().Resources().loadAsset = [script](const std::string& name) -> pf::Asset* {
            return name == "Labyrinth_Prologure.kesto" ? ScriptAsset::Create(name, script) : nullptr;
        };
        LocalizationDB::localData.Set("Labyrinth_Prologure", dwtest::ShippedGameText("Labyrinth_Prologure"));
    }
    void TearDown() override {
        dwtest::CoreRoles().Reset();
        Kestrova::Engine::Destroy();
        Kestrova::ServiceTable::Clear();
        ExpeditionEntryTest::TearDown();
    }
    static bool StoryWaits() {
        const auto players = Kestrova::Engine::GetAllServices<Kestrova::ScriptPlayer>();
        return !players.empty() && players.front()->IsWaitingForInput;
    }
    static std::vector<std::string> Printed() {
        const auto printers = Kestrova::Engine::GetAllServices<Kestrova::TextPrinterManager>();
        return printers.empty() ? std::vector<std::string>{} : printers.front()->PrintedTexts();
    }
    // "Continue" (Return) at each of the story's waits until it has ended
    // (the tab may be gone then: the first run leaves the lobby).
    void ContinueToTheEnd() {
        const ZuLabyrinthStoryManager& stories = ZuLabyrinthStoryManager::Instance();
        for (int wait = 0; wait < 20 && stories.p_isPlaying(); ++wait) {
            ASSERT_TRUE(StepUntil([&] { return StoryWaits() || !stories.p_isPlaying(); }));
            if (!StoryWaits()) break;
            printed = Printed();
            pf::Input::Driver().TapKey(pf::KeyCode::Return);
            StepFor(0.1);
        }
        EXPECT_FALSE(stories.p_isPlaying());
    }
    std::vector<std::string> printed;
};

// The replay plays the prologue to its end with the player's nickname; a
// second press while it plays changes nothing; at its end the engine is gone
// and the lobby goes on, without the first-run preference.
TEST_F(ExpeditionPrologueTest, TheReplayButtonPlaysThePrologueToItsEnd) {
    const std::size_t before = LabyrinthPaths().size();
    ZuPlayerInfo::Get().p_user()->nickname = "Wren";
    Press(PvEPath(Part::kPrologueButton));
    ASSERT_TRUE(StepUntil(StoryWaits));
    ASSERT_FALSE(Printed().empty());
    EXPECT_NE(Printed().front().find(", Wren."), std::string::npos) << Printed().front();
    Press(PvEPath(Part::kPrologueButton));
    EXPECT_TRUE(Logged("the prologue is playing already"));
    ContinueToTheEnd();
    EXPECT_FALSE(PvE()->p_isPlayingPrologue());
    EXPECT_GE(printed.size(), 3u);
    EXPECT_TRUE(Logged("the prologue has ended"));
    EXPECT_FALSE(Kestrova::Engine::IsInitialized());
    EXPECT_FALSE(ZuUserConfig::Instance().GetPvEPrologue()) << "a replay is no first run";
    EXPECT_TRUE(Since(before).empty());
}

// The first new run plays the prologue before it asks for the start, and
// saves that it was seen; the next run starts at once.
TEST_F(ExpeditionPrologueTest, TheFirstNewRunPlaysThePrologueBeforeItStartsAndLaterRunsDoNot) {
    DeleteStoredRun();
    std::size_t before = LabyrinthPaths().size();
    Press(PvEPath(Part::kStartButton));
    ASSERT_TRUE(StepUntil(StoryWaits));
    EXPECT_EQ(Since(before), (std::vector<std::string>{"/labyrinth/info"})) << "no start before the story's end";
    EXPECT_FALSE(ZuUserConfig::Instance().GetPvEPrologue());
    ContinueToTheEnd();
    ASSERT_TRUE(StepUntil([&] { return InExpeditionScene(); }));
    EXPECT_EQ(Since(before), (std::vector<std::string>{"/labyrinth/info", "/labyrinth/autoStart/1/1"}));
    EXPECT_TRUE(ZuUserConfig::Instance().GetPvEPrologue());

    pf::SceneManager::LoadScene(1);
    StepFor(0.1);
    DeleteStoredRun();
    BuildScreen();
    ShowPart(ZuE_UI_PART::L_GameReady_PvE);
    before = LabyrinthPaths().size();
    Press(PvEPath(Part::kStartButton));
    ASSERT_TRUE(StepUntil([&] { return InExpeditionScene(); }));
    EXPECT_EQ(Since(before), (std::vector<std::string>{"/labyrinth/info", "/labyrinth/autoStart/1/1"}));
    EXPECT_FALSE(Kestrova::Engine::IsInitialized()) << "no story the second time";
}

} // namespace
