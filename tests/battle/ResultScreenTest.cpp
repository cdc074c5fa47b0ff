// The result screen: its title by placing and mode, its buttons by status,
// one league step however the reward presentation ends, and one
// presentation however often an end screen's end is reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/panels/ChattingManager.h"
#include "battle/presentation/GameOverEffect.h"
#include "battle/presentation/result/IngameRewardWidget.h"
#include "battle/presentation/result/Ingame_Result.h"
#include "battle/presentation/result/Ingame_Result_Players.h"
#include "battle/presentation/result/RankUpEffect.h"
#include "battle/presentation/result/ZuUIB_Tournament_Win_Panel.h"
#include "core/Hooks.h"
#include "tests/support/CoreRoleDoubles.h"
#include "ui/UiRegistration.h"
#include "ui/base/UiSound.h"
#include "ui/popup/PopUpControl.h"
#include "battle/facade/IngameActionHooks.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "battle/session/state/PlayerContext.h"
#include "data/model/FieldCharacter.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "core/text/LocalizationDB.h"
#include "data/model/DeadReasonResult.h"
#include "data/records/BattleRecords.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/battle/EndScreenScene.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"

namespace {

using Duskwarden::Model::PlayMode;
// Seconds of game time in one engine step.
constexpr float kResultScreenStep = 0.02f;

// Tests the result screen without a server: each test fills a BattleResult by hand or calls the
// screen's setters, moves time forward with Run, and looks at which buttons, panels and texts are
// there.
class ResultScreen : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        session = dwtest::StartEndScreenScene({"UI/Ingame_Result", "UI/GameOverEffect"});
        session->game->mode = static_cast<int>(PlayMode::NORMAL);
    }
    // The hooks can hold lambdas over a test's locals, which are gone by now, so they are emptied
    // first. The battle state is destroyed only if it is still there, because leaving to the lobby
    // already removes it.
    void TearDown() override {
        ResultScreenHooks::Get() = {};
        if (Ingame::inst()) Ingame::Destroy();
    }
    // Steps the engine for the given time, rounded to whole steps: 0.2 s is 10 steps and 5.5 s is
    // 275. Without the added 0.5 a quotient that comes out just under a whole number would lose a
    // step.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kResultScreenStep + 0.5f); ++i) pf::Engine::Current()->Step(kResultScreenStep);
    }
    static Ingame_Result& Screen() { return *Ingame_Result::inst(); }
    // The whole text has to match, not just a part of it.
    int Logged(const std::string& text) const {
        const auto texts = log.Texts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }
    // A missing object counts as not shown, so a false answer does not tell a hidden object from
    // an absent one.
    static bool Shown(const pf::Ref<pf::SceneObject>& object) { return object && object->ActiveSelf(); }
    // A panel of the battle scene beside the screen.
    template <class Panel>
    static Panel& BuildBeside(const char* name) {
        // Built under the camera. The component is dereferenced unchecked, so the template must
        // carry the Panel on the very object that BuildTemplate returns.
        pf::SceneObject* object = pf::BuildTemplate(pf::Resources::Load<pf::Template>(name),
                                                    pf::SceneObject::Find("Camera"));
        return *object->GetComponent<Panel>();
    }

    dw::test::CapturedLog log;
    Ingame* session = nullptr;
};

TEST_F(ResultScreen, TitleFollowsThePlacing) {
    struct Case {
        int rank;
        pf::Color32 color;
        bool gradient;
        bool winLine;
    };
    // The first three places have a gradient, and only the first has the win line.
    const Case cases[] = {
        {1, Ingame_Result::success_color, true, true},
        {2, Ingame_Result::second_color, true, false},
        {3, Ingame_Result::third_color, true, false},
        {5, Ingame_Result::default_color, false, false},
    };
    // All cases run on the same screen, so each title must also undo the one before: the win line
    // that rank 1 turns on has to be off at rank 2. The order matters for the back light check
    // after the loop, which needs fifth place to come right after third.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        Screen().SetTitle(PlayMode::NORMAL, c.rank, false);
        const pf::ui::Label& title = *Screen().lbTitle;
        EXPECT_EQ(title.GetColor().ToColor32(), c.color);
        EXPECT_EQ(title.ApplyGradient(), c.gradient);
        EXPECT_EQ(Shown(Screen().win_line), c.winLine);
        const std::string expected = c.rank == 1 ? LocalizationDB::LoadText("승리")
                                                 : LocalizationDB::StringFormat("{0}위", c.rank);
        EXPECT_EQ(title.Text(), expected);
    }
    EXPECT_EQ(Screen().backlight_line->GetColor().ToColor32(), Ingame_Result::third_backlight)
        << "a fifth place leaves the last back light";

    // In the tutorial the last argument picks the title, and the rank of 0 plays no part.
    Screen().SetTitle(PlayMode::TUTORIAL, 0, true);
    EXPECT_EQ(Screen().lbTitle->Text(), "CLEAR");
    Screen().SetTitle(PlayMode::TUTORIAL, 0, false);
    EXPECT_EQ(Screen().lbTitle->Text(), "FAIL");
    Screen().SetTitle(PlayMode::TEAM, 0, false);
    EXPECT_EQ(Screen().lbTitle->Text(), LocalizationDB::LoadText("알 수 없는 오류")) << "no team context";
}

TEST_F(ResultScreen, ButtonsFollowTheStatusAndMode) {
    struct Case {
        Result_Status status;
        PlayMode mode;
        bool players;
        bool share;
    };
    // The status outranks the mode: NO_ACTION and SCENARIO hide the players, chat and share
    // buttons even in NORMAL mode. Where the status allows them, AI mode still takes away sharing.
    // The end button stays in each case, so the player can leave.
    const Case cases[] = {
        {Result_Status::NORMAL, PlayMode::NORMAL, true, true},
        {Result_Status::NORMAL, PlayMode::AI, true, false},
        {Result_Status::NONE, PlayMode::TOURNURMENT, true, true},
        {Result_Status::NO_ACTION, PlayMode::NORMAL, false, false},
        {Result_Status::SCENARIO, PlayMode::NORMAL, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        session->game->mode = static_cast<int>(c.mode);
        Screen().SetResultStatus(c.status);
        // Status and mode are both in place before this call, as the buttons depend on the two
        // together.
        Screen().SetEnableButtons();
        EXPECT_EQ(Shown(Screen().objDetailBtn), c.players);
        EXPECT_EQ(Shown(Screen().objChatBtn), c.players);
        EXPECT_EQ(Shown(Screen().objSnsBtn), c.share);
        EXPECT_TRUE(Shown(Screen().transEndBtn));
    }
}

TEST_F(ResultScreen, SkipAndTheNaturalEndMakeOneLeagueStep) {
    int rankUps = 0;
    // The comparison adds 1 for the league sound and 0 for other sounds, so rankUps counts league
    // steps. The lambda refers to a local, which is why the player is replaced at the end of the
    // test.
    dw::SetUiSoundPlayerForTests(
        [&](ZuE_SOUND_FX_TYPE sound) { rankUps += sound == ZuE_SOUND_FX_TYPE::RESULT_LEAGUE_UP; });
    pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/RankUpEffect"), pf::SceneObject::Find("Camera"));
    Duskwarden::Model::BattleResult result;
    result.showRank = 3;
    result.beforeLeague = Duskwarden::Model::League::HORSE4;
    result.afterLeague = Duskwarden::Model::League::HORSE3;
    // SetResult already settles the tier state from the two leagues, here HORSE4 to HORSE3, before
    // anything is shown.
    Ingame_Result::inst()->SetResult(result);
    ASSERT_EQ(Screen().ResultTierState(), Result_TierState::RANKUP);
    EXPECT_FALSE(Shown(Screen().transEndBtn)) << "the buttons wait for the presentation";

    Screen().Show();
    Screen().OnClickSkip();
    // Ten steps after the skip give the presentation's own course a chance to reach the league
    // step as well; the sound must still have played only once.
    Run(0.2f);
    EXPECT_EQ(rankUps, 1);
    EXPECT_FLOAT_EQ(RankUpEffect::Instance()->Alpha(), 1.f) << "the promotion plays over the screen";
    dw::SetUiSoundPlayerForTests({});
}

TEST_F(ResultScreen, WithoutALeagueChangeTheButtonsComeAfterThePresentation) {
    Duskwarden::Model::BattleResult result;
    // Both leagues keep their defaults, so there is no league step to play and the buttons follow
    // directly.
    result.showRank = 4;
    Ingame_Result::inst()->SetResult(result);
    Ingame_Result::OpenAndShow();
    Run(0.1f);
    EXPECT_FALSE(Shown(Screen().transEndBtn)) << "the rewards still count";
    // The card's second, a tenth of a second for each of the panels' 33
    // lines, then a fixed step a line for the booster marks.
    Run(5.5f);
    // The two runs make 5.6 s. The card's 1 s and 33 lines at 0.1 s take 4.3 s of it, which leaves
    // 1.3 s for the booster marks.
    EXPECT_TRUE(Shown(Screen().transEndBtn));
    EXPECT_TRUE(Shown(Screen().objDetailBtn));
}

TEST_F(ResultScreen, ClearedDiariesWithoutTheClassesDiaryGoStraightToTheLeagueStep) {
    Duskwarden::Model::BattleResult result;
    result.showRank = 2;
    // The scene has no panel to present these diaries. The skip must therefore not wait for one:
    // the end button shows at once, without a further engine step.
    result.cleardDiaries = {3, 5};
    Ingame_Result::inst()->SetResult(result);
    EXPECT_EQ(Screen().p_clearedDiaries(), (std::vector<std::int32_t>{3, 5}));
    Ingame_Result::OpenAndShow();
    Screen().OnClickSkip();
    EXPECT_TRUE(Shown(Screen().transEndBtn));
}

TEST_F(ResultScreen, TheDefeatHandsOverOnceWhenItsEndIsReachedTwice) {
    const Duskwarden::Model::DeadReasonResult reason(Duskwarden::Model::DeadReasonResult::Type::Damage);
    GameOverEffect::ShowDefeat(reason);
    // The defeat needs time to open before its end can be reached; the assertion below makes sure
    // that it did.
    Run(3.5f);
    GameOverEffect& defeat = *GameOverEffect::inst();
    ASSERT_TRUE(defeat.IsOpened());
    defeat.OnClickEnd(); // the end animation
    defeat.OnClickEnd(); // and the confirm key
    // Checked before time moves on: the handover happens inside the first call, and the second
    // adds nothing.
    EXPECT_EQ(Logged("[Ingame_Result] Show!"), 1);
    // Gives the two panels time to change places.
    Run(0.5f);
    EXPECT_TRUE(Screen().IsOpened());
    EXPECT_FALSE(defeat.IsOpened());
}

// SetUp adds these keys and TearDown removes them, both from this one list, so a key added here is
// also cleaned up.
const char* const kTournamentKeys[] = {
    "TOURNAMENT_RESULT_FX_WIN_01", "TOURNAMENT_RESULT_FX_WIN_03", "TOURNAMENT_RESULT_FX_PASS_01",
    "TOURNAMENT_RESULT_POPUP_01",  "TOURNAMENT_RESULT_POPUP_02",  "TOURNAMENT_RESULT_POPUP_03",
    "TOURNAMENT_RESULT_POPUP_04",  "TOURNAMENT_RESULT_POPUP_05"};

// The result screen with the scene's popup, for the steps that end in one.
class ResultScreenPopups : public ResultScreen {
protected:
    // The base fixture comes first because the popup and the banner are built under its camera.
    // The registration and the asset loader are in place before those two templates are loaded.
    void SetUp() override {
        ResultScreen::SetUp();
        RegisterUi();
        dwtest::LoadTemplateAssetsFromRegistry();
        // The texts show under their own keys.
        for (const char* key : kTournamentKeys) LocalizationDB::localData.Set(key, key);
        pf::SceneObject* popupObject = pf::BuildTemplate(pf::Resources::Load<pf::Template>("PopUpControl"),
                                                         pf::SceneObject::Find("Camera"));
        popup = popupObject->GetComponent<PopUpControl>();
        // Makes the popup built here the shared instance, so the screens under test open the same
        // one that the fixture reads.
        PopUpControl::SetInstance(popup);
        popup->InitConnectObject();
        pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/ZuUIB_Tournament_Win_Panel"),
                          pf::SceneObject::Find("Camera"));
    }
    // Every text the popup shows.
    std::vector<std::string> PopupTexts() const {
        std::vector<std::string> texts;
        if (!popup->IsOpen()) return texts;
        for (auto* label : popup->gameObject()->GetComponentsInChildren<pf::ui::Label>(true))
            texts.push_back(label->Text());
        return texts;
    }
    bool PopupShows(const std::string& text) const {
        // Kept in a local so that begin and end belong to the same list; each call of PopupTexts
        // returns a new one.
        const auto texts = PopupTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Plays a tournament's end up to its popup: sets the mode, hands over a result with the same
    // rank for rewards and title, opens the screen, skips the presentation and runs ten steps for
    // the panels that follow.
    void ShowTournament(int rank, bool final) {
        session->game->mode = static_cast<int>(PlayMode::TOURNURMENT);
        Duskwarden::Model::BattleResult result;
        result.rank = rank;
        result.showRank = rank;
        result.tournamentFinalStage = final;
        result.tournamentBonusTP = 40;
        Ingame_Result::inst()->SetResult(result);
        Ingame_Result::OpenAndShow();
        Screen().OnClickSkip();
        Run(0.2f);
    }

    // Takes back what SetUp added, the texts and the asset loader, since both live outside the
    // fixture, and then lets the base class end the battle.
    void TearDown() override {
        for (const char* key : kTournamentKeys) LocalizationDB::localData.Remove(key);
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        ResultScreen::TearDown();
    }

    PopUpControl* popup = nullptr;
};

TEST_F(ResultScreenPopups, ATournamentEndShowsTheBannerOrItsPopupThenTheButtons) {
    struct Case {
        const char* name;
        int rank;
        bool final;
        bool banner;
        const char* popupText; // the result screen's, or the banner's once it closed
    };
    // The banner is for the first three places of a final and for the first place of a stage. The
    // others get a notice from the result screen itself. Third and fourth place of the final end
    // in the same popup text, so only the banner tells them apart.
    const Case cases[] = {
        {"final, third place", 3, true, true, "TOURNAMENT_RESULT_POPUP_05"},
        {"final, fourth place", 4, true, false, "TOURNAMENT_RESULT_POPUP_05"},
        {"stage passed first", 1, false, true, "TOURNAMENT_RESULT_POPUP_02"},
        {"stage, second place", 2, false, false, "TOURNAMENT_RESULT_POPUP_03"},
        {"stage, fifth place", 5, false, false, "TOURNAMENT_RESULT_POPUP_04"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZuUIB_Tournament_Win_Panel& banner = *ZuUIB_Tournament_Win_Panel::inst();
        // The banner object is shared by all cases. Emptying its label first means that any text
        // found afterwards was set by this case.
        if (banner._stateLabel) banner._stateLabel->SetText("");
        ShowTournament(c.rank, c.final);
        EXPECT_EQ(banner._stateLabel && !banner._stateLabel->Text().empty(), c.banner);
        EXPECT_TRUE(PopupShows(c.popupText));
        EXPECT_TRUE(Shown(Screen().transEndBtn)) << "the league step follows at once";
        EXPECT_TRUE(Shown(Screen().objSnsBtn)) << "a tournament can be shared";
        // Both panels are closed before the next case. The first two cases expect the same text,
        // so a popup left open would let the second one pass on the first one's notice.
        popup->ClosePopUp();
        if (banner.IsOpened()) IngamePanelManager::Instance().closePanel(&banner);
        Run(0.5f);
    }
}

TEST_F(ResultScreenPopups, TheFinalsBannerWinsWithItsKeyThenThePointsPopup) {
    ShowTournament(1, true);
    ZuUIB_Tournament_Win_Panel& banner = *ZuUIB_Tournament_Win_Panel::inst();
    EXPECT_EQ(banner._stateLabel->Text(), "TOURNAMENT_RESULT_FX_WIN_01");
    EXPECT_EQ(banner._stateShadowLabel->Text(), "TOURNAMENT_RESULT_FX_WIN_01");
    // Its animation has no length here: it closes at once, then its popup.
    EXPECT_FALSE(banner.IsOpened());
    EXPECT_TRUE(PopupShows("TOURNAMENT_RESULT_POPUP_01"));
    // Closed first, so the next check cannot find the text of the banner's popup.
    popup->ClosePopUp();
    Run(0.5f);

    ShowTournament(2, false);
    EXPECT_TRUE(PopupShows("TOURNAMENT_RESULT_POPUP_03")) << "a stage's second place: the result screen's notice";

    Duskwarden::Model::BattleResult stage;
    // tournamentFinalStage keeps its default, so a first place here reads as a passed stage and
    // not as a won final.
    stage.rank = 1;
    EXPECT_EQ(ZuUIB_Tournament_Win_Panel::StateKey(stage), "TOURNAMENT_RESULT_FX_PASS_01");
}

TEST_F(ResultScreenPopups, TheBackKeyClosesThePlayersListFirstAndTheEndLeavesOnce) {
    auto& list = BuildBeside<Ingame_Result_Players>("UI/Ingame_Result_Players");
    list.openPopup();
    Run(0.5f);
    ASSERT_TRUE(list.IsOpened());
    // Activates the object directly instead of opening the screen, so no reward presentation runs
    // during the test.
    Screen().gameObject()->SetActive(true);
    Screen().OnClickBackKey();
    Run(0.5f);
    EXPECT_FALSE(list.IsOpened());
    EXPECT_FALSE(popup->IsOpen()) << "only the list closed";

    // With the list gone, the same key now reaches the result screen, which asks before it leaves.
    Screen().OnClickBackKey();
    Run(0.5f);
    EXPECT_TRUE(PopupShows(LocalizationDB::LoadText("로비로 이동하시겠습니까?")));
    popup->ClosePopUp();
    Run(0.5f);

    int cleared = 0;
    dw::IngameActionHooks::Get().scenarioLoaderClear = [&] { ++cleared; };
    Screen().OnClickLeft();
    // The second click finds the leave already under way, so the scenario loader is cleared once
    // and not twice.
    Screen().OnClickLeft();
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(Screen().IsClickedGoToLobby());
    // The leave waits for LeaveDelay; the extra 0.1 s is five steps for it to take place.
    Run(Ingame_Result::LeaveDelay + 0.1f);
    EXPECT_EQ(Ingame::inst(), nullptr) << "the battle state went with the leave";
    // The object it pointed to has been destroyed with the battle state.
    session = nullptr;
}

TEST_F(ResultScreen, ThePlayersAndChatButtonsFollowTheScreensState) {
    auto& list = BuildBeside<Ingame_Result_Players>("UI/Ingame_Result_Players");
    auto& chat = BuildBeside<ChattingManager>("UI/ChattingManager");
    Screen().SetResultStatus(Result_Status::NORMAL);
    Screen().SetEnableButtons();
    Screen().OnOpenPlayers();
    Run(0.5f);
    EXPECT_TRUE(list.IsOpened());
    EXPECT_FALSE(Shown(Screen().objChatBtn)) << "hidden while the list is open";
    // Brings the chat button back although the list is still open.
    Screen().ChattingButtonOn();
    EXPECT_TRUE(Shown(Screen().objChatBtn));
    Screen().OnClickChatBtn();
    Run(0.5f);
    EXPECT_TRUE(chat.IsOpened());
    // Both panels are closed before the second half, so an open panel there could only come from
    // the new clicks.
    chat.close();
    list.close();
    Run(0.5f);
    ASSERT_FALSE(chat.IsOpened());

    // Only the state is set; no promotion effect exists in this scene. The state alone has to
    // block the chat.
    Screen().SetResultTierState(Result_TierState::RANKUP);
    Screen().OnClickChatBtn();
    Run(0.5f);
    EXPECT_FALSE(chat.IsOpened()) << "no chat over the promotion effect";
    Screen().SetResultStatus(Result_Status::SCENARIO);
    Screen().OnOpenPlayers();
    Run(0.5f);
    EXPECT_FALSE(list.IsOpened()) << "a scenario has no players list";
}

TEST_F(ResultScreen, TheBackKeyClosesAShownShareCardAndOtherwiseReachesTheOpenScreen) {
    bool shareShown = false;
    int shareClosed = 0;
    // The share card is replaced by a flag and a counter, so no real card is needed. Both lambdas
    // refer to locals and are dropped in TearDown.
    ResultScreenHooks::Get().zuUIShareIsShown = [&] { return shareShown; };
    ResultScreenHooks::Get().zuUIShareClose = [&] { ++shareClosed; };
    EXPECT_FALSE(Screen().IsBackKeyActive(dw::BackKeyTarget::Result)) << "hidden";
    EXPECT_FALSE(Screen().IsBackKeyActive(dw::BackKeyTarget::ResultShare));
    shareShown = true;
    // The share target depends on the card alone: the result screen itself is still hidden here.
    ASSERT_TRUE(Screen().IsBackKeyActive(dw::BackKeyTarget::ResultShare));
    Screen().OnBackKey(dw::BackKeyTarget::ResultShare);
    EXPECT_EQ(shareClosed, 1);
    Ingame_Result::OpenAndShow();
    EXPECT_TRUE(Screen().IsBackKeyActive(dw::BackKeyTarget::Result));
}

TEST_F(ResultScreen, TheShareMessageNamesModeReasonAndPlacing) {
    struct Case {
        const char* name;
        int kills;
        bool hacking;
        int rank;
        const char* reason;
        std::string placing;
    };
    // A hacking win gives its own reason whatever the kills, here 0. Otherwise the kills choose
    // it, and 9 and 10 lie on the two sides of a limit. First place has a text of its own, while
    // the other places put their number into the format: 3 for "one kill".
    const Case cases[] = {
        {"hacking win", 0, true, 1, "SNS_Reason_01", LocalizationDB::LoadText("SNS_Result_01")},
        {"one kill", 1, false, 3, "SNS_Reason_06", LocalizationDB::StringFormat("{0}위", 3)},
        {"two kills", 2, false, 2, "SNS_Reason_04", LocalizationDB::StringFormat("{0}위", 2)},
        {"nine kills", 9, false, 2, "SNS_Reason_03", LocalizationDB::StringFormat("{0}위", 2)},
        {"ten kills", 10, false, 2, "SNS_Reason_05", LocalizationDB::StringFormat("{0}위", 2)},
    };
    // A plain body with one slot each for name, mode, reason and placing, so the expected message
    // can be put together piece by piece.
    LocalizationDB::localData.Set("SNS_BODY", "{0}|{1}|{2}|{3}");
    session->player->fieldCharacter->userNickname = "Wren";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Duskwarden::Model::BattleResult result;
        result.playerKillCount = c.kills;
        result.hackingWin = c.hacking;
        result.showRank = c.rank;
        Screen().SetSnsMsg(PlayMode::RANK, result, nullptr);
        EXPECT_EQ(Screen().GetSnsMsg(), "Wren|" + LocalizationDB::LoadText("SNS_GameMode_06") + "|" +
                                            LocalizationDB::LoadText(c.reason) + "|" + c.placing);
    }
    // An empty result has no kills and no hacking win, which gives the same reason as a single
    // kill.
    Screen().SetSnsMsg(PlayMode::TEAM, Duskwarden::Model::BattleResult{}, nullptr);
    EXPECT_EQ(Screen().GetSnsMsg(), "Wren|" + LocalizationDB::LoadText("SNS_GameMode_03") + "|" +
                                        LocalizationDB::LoadText("SNS_Reason_06") + "|" +
                                        LocalizationDB::LoadText("알 수 없는 오류"))
        << "a team mode without its context";
    // The text table outlives the test, so the body set above is taken out again.
    LocalizationDB::localData.Remove("SNS_BODY");
}

} // namespace
