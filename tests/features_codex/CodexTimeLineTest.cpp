// The codex's timeline page: markers bound by their issue names, page 2's
// opening and closing animations, Next ignored while one plays, and the
// timeline popup's four views with the back key: the cut scene replayed
// through the cut-scene player's role between two fades, the photo, the
// voice, and the pass episode linking to the pass archive's role.
#include "features/codex/codex/ZuUIL_CodexPopup_TimeLine.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/Roles.h"
#include "core/log/ZuFirebase.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "features/codex/CodexRegistration.h"
#include "features/codex/ZuCodexManager.h"
#include "features/codex/codex/CodexCutScene.h"
#include "features/codex/codex/CodexPassArchive.h"
#include "features/codex/codex/ZuUIL_CodexPopup.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Texture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/features_codex/CodexStage.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"
#include "ui/ZuUIG_FadeInOut.h"
#include "ui/studio/ZuAnimator.h"

namespace {

// The opening's player as the codex sees it: the play names it knows, the
// scenes asked of it, and the end it was given, run by the test.
struct TimeLineCutScenePlayer final : dw::CodexCutScene {
    // One entry per accepted Start call. A refused start adds none, so the size of runs is the
    // number of scenes that really began.
    struct Run {
        std::int32_t playType;
        std::int32_t scene;
        bool recordEventLog;
    };
    // The keys are "Codex_TimeLine_" followed by the issue's name, so Issue_200811 gives play type
    // 1 and Issue_201404 gives 2. Any other name is unknown to this player.
    std::map<std::string, std::int32_t> known{{"Codex_TimeLine_Issue_200811", 1}, {"Codex_TimeLine_Issue_201404", 2}};
    // Set to false to make Start refuse.
    bool shows = true;
    std::vector<Run> runs;
    // Held from an accepted Start until End takes it; empty when no scene waits for its end.
    std::function<void()> ended;
    int hides = 0;

    std::optional<std::int32_t> PlayTypeOf(const std::string& playName) const override {
        const auto found = known.find(playName);
        if (found == known.end()) return std::nullopt;
        return found->second;
    }
    // A refusal returns before anything is recorded, and the end callback is dropped without being
    // called. The caller then has to bring the screen back on the strength of the false result
    // alone.
    bool Start(std::int32_t playType, std::int32_t scene, bool recordEventLog, std::function<void()> end) override {
        if (!shows) return false;
        runs.push_back({playType, scene, recordEventLog});
        ended = std::move(end);
        return true;
    }
    void Hide() override { ++hides; }
    // Plays the moment a scene finishes. The callback is moved out and the member emptied before
    // the call, so a second End does nothing, and a callback that starts another scene would not
    // have its new end wiped.
    void End() {
        auto end = std::move(ended);
        ended = nullptr;
        if (end) end();
    }
};

struct TimeLinePassArchive final : dw::CodexPassArchive {
    std::vector<std::int32_t> episodes;
    void SetWantShowEpisode(std::int32_t episode) override { episodes.push_back(episode); }
};

// An issue with just its name and kind set; the other fields keep their defaults. Tests add what
// their view needs, such as an episode or an atlas.
ZuCodexTimeLineData TimeLineIssue(std::string name, ZuE_CODEX_TIMELINE_TYPE type) {
    ZuCodexTimeLineData issue;
    issue.issue = std::move(name);
    issue.type = type;
    return issue;
}

class CodexTimeLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The view captures this fixture and writes into logLines, so TearDown has to replace it
        // with an empty one before the fixture goes.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { logLines.emplace_back(text); });
        dw::SetRole<dw::CodexCutScene>(&cutScenePlayer);
        dw::SetRole<dw::CodexPassArchive>(&passArchive);
        codextest::StartCodexLobby(engine, [] { return codextest::ShippedCodexFile(); });
        // Has to follow StartCodexLobby, which installs the handler that serves the codex file,
        // and come before SetData, which binds the page to the loaded issues.
        ZuCodexManager::Instance().Load();
        codex = ZuUIPopupManager::Instance().p_codex<ZuUIL_CodexPopup>();
        ASSERT_NE(codex, nullptr);
        codex->gameObject()->SetActive(true);
        timeLine = codex->p_timeLine();
        timeLine->SetData();
        // Ten steps of 0.05 s, so half a second of engine time passes before a test touches the
        // page.
        Frames(10);
    }
    void TearDown() override {
        // The handlers sit in a double reached through a shared accessor, and some tests install
        // lambdas that hold references to their own local vectors. Those vectors are gone by now,
        // so no handler may stay behind.
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        dwtest::CoreRoles().Resources().loadTexture = nullptr;
        dwtest::CoreRoles().Resources().loadAtlas = nullptr;
        // Both doubles are members of the fixture; a role left pointing at them would dangle in
        // the next test.
        dw::SetRole<dw::CodexCutScene>(nullptr);
        dw::SetRole<dw::CodexPassArchive>(nullptr);
        ZuFirebase::SetLineView({});
    }
    // Steps the engine n times. At the default step, ten frames are 0.5 s, the unit in which the
    // waits below are reckoned.
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    // True if one collected line contains the part; a text split over two lines does not match.
    // Lines pile up from SetUp on, so a test that checks the same text twice clears logLines in
    // between.
    bool Logged(std::string_view part) const {
        for (const std::string& line : logLines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    TimeLineCutScenePlayer cutScenePlayer;
    TimeLinePassArchive passArchive;
    std::vector<std::string> logLines;
    // Declared after the doubles and the log lines, so it is destroyed before them and they are
    // still alive while the engine shuts down.
    pf::Engine engine;
    // Both point into the scene and own nothing. They are valid only while the codex object
    // exists, and one test destroys it on purpose.
    ZuUIL_CodexPopup* codex = nullptr;
    ZuUIL_CodexPopup_TimeLine* timeLine = nullptr;
};

TEST_F(CodexTimeLineTest, MarkersTakeTheirIssuesTitleAndKind) {
    ZuUIL_CodexPopup_TimeLine_IssueItem* text = timeLine->GetIssueItem("Issue_01");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->p_isInit());
    // The title is keyed by the issue's name in lower case: Issue_01 gives
    // timeline_issue_01_title.
    EXPECT_EQ(text->p_titleLabel()->Text(), "timeline_issue_01_title");
    text->OnClick_Btn(); // a Text issue's button is not bound; a direct call opens no view
    EXPECT_FALSE(timeLine->p_popup()->p_photo()->gameObject()->ActiveSelf());
    EXPECT_FALSE(timeLine->p_popup()->p_voice()->gameObject()->ActiveSelf());
}

TEST_F(CodexTimeLineTest, PageTwoOpensOnceAndClosesOnTheWayBack) {
    ZuAnimator* animator = timeLine->p_animator();
    EXPECT_EQ(timeLine->p_curPage(), 1);
    EXPECT_FALSE(timeLine->p_prevBtnObj()->ActiveSelf());
    timeLine->OnClick_Btn_Next();
    // Checked with no frame stepped: the animation state and the page number both change within
    // the click itself. The page number therefore says where the page is heading, not what the
    // animation has finished showing.
    EXPECT_TRUE(animator->IsPlayState("Codex_TimeLine02"));
    EXPECT_EQ(timeLine->p_curPage(), 2);
    timeLine->OnClick_Btn_Prev(); // ignored while the page animation plays
    EXPECT_EQ(timeLine->p_curPage(), 2);
    EXPECT_FALSE(timeLine->p_nextBtnObj()->ActiveSelf());
    EXPECT_TRUE(timeLine->p_prevBtnObj()->ActiveSelf());
    // Half a second lets the opening end. Without this wait the next Prev would be ignored just
    // like the one above.
    Frames(10);
    timeLine->OnClick_Btn_Prev();
    EXPECT_TRUE(animator->IsPlayState("Codex_TimeLine02Close"));
    EXPECT_EQ(timeLine->p_curPage(), 1);
    Frames(10);
    // The page still moves to 2, but without the opening animation, so it must not be assumed that
    // a page change plays something.
    timeLine->OnClick_Btn_Next();
    EXPECT_FALSE(animator->IsPlayState("Codex_TimeLine02")) << "page 2 opened once since the clear";
    EXPECT_EQ(timeLine->p_curPage(), 2);
}

TEST_F(CodexTimeLineTest, PhotoAndVoiceIssuesOpenTheirViewsAndTheBackKeyClosesThePopupFirst) {
    ZuUIL_CodexPopup_TimeLine_Popup* popup = timeLine->p_popup();
    timeLine->GetIssueItem("Issue_03")->OnClick_Btn();
    ASSERT_TRUE(popup->gameObject()->ActiveSelf());
    ZuUIL_CodexPopup_TimeLine_Popup_Photo* photo = popup->p_photo();
    EXPECT_TRUE(photo->gameObject()->ActiveSelf());
    EXPECT_FALSE(photo->p_tipObj()->ActiveSelf());
    // The tip's text is already in place while its object is hidden.
    EXPECT_EQ(photo->p_tipLabel()->Text(), "timeline_issue_03_popup_desc");

    // Clicked with the photo still open, so the popup itself has to swap one view for the other.
    timeLine->GetIssueItem("Issue_04")->OnClick_Btn();
    ZuUIL_CodexPopup_TimeLine_Popup_Voice* voice = popup->p_voice();
    EXPECT_FALSE(photo->gameObject()->ActiveSelf()) << "one view at a time";
    EXPECT_TRUE(voice->gameObject()->ActiveSelf());
    // Type and code together pick the recording; for Issue_04 the shipped file leads to code 1
    // among the timeline sounds.
    EXPECT_EQ(voice->p_soundType(), ZuE_CODEX_SOUND_TYPE::TimeLine);
    EXPECT_EQ(voice->p_soundCode(), 1);
    voice->OnClick_Btn_Play();
    EXPECT_TRUE(voice->p_isPlayingVoice());

    // Close returns true when it only closed the popup and false when the page itself went. That
    // is why two calls are needed from here to close the page.
    EXPECT_TRUE(timeLine->Close()) << "the popup takes the back key";
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
    EXPECT_FALSE(voice->p_isPlayingVoice()) << "closing stops the recording";
    EXPECT_TRUE(timeLine->gameObject()->ActiveSelf());
    EXPECT_FALSE(timeLine->Close()) << "then the page closes";
    EXPECT_FALSE(timeLine->gameObject()->ActiveSelf());
}

} // namespace

// The cut-scene view with the lobby's global fade over it, as in the lobby:
// the player starts only once the screen is dark, and the view is free again
// only once the screen is back.
class CodexTimeLineCutSceneTest : public CodexTimeLineTest {
protected:
    // The base comes first because it starts the lobby and finds timeLine. The global screens are
    // instantiated before CreateGlobalUI, and the fade overlay is checked here since every scene
    // start below waits on it.
    void SetUp() override {
        CodexTimeLineTest::SetUp();
        dwtest::InstantiateGlobalsFromRegisteredTemplates();
        ZuUIManager::Instance().CreateGlobalUI();
        ASSERT_NE(ZuUIManager::Instance().p_fadeInOut(), nullptr);
        popup = timeLine->p_popup();
        view = popup->p_cutScene();
        ASSERT_NE(view, nullptr);
    }
    // Past the fade of 0.5 s (the overlay starts its tween a frame late).
    void PastFade() { Frames(14); }

    ZuUIL_CodexPopup_TimeLine_Popup* popup = nullptr;
    ZuUIL_CodexPopup_TimeLine_Popup_CutScene* view = nullptr;
};

TEST_F(CodexTimeLineCutSceneTest, AKnownIssueNamesItsPlayTypeAndScene) {
    struct Case {
        const char* name;
        std::int32_t playCutScene;
        std::int32_t playType;
    };
    // Dereferenced without a check, so the shipped file must hold Issue_200811. Working on a copy
    // lets each case change the name and scene while the loaded entry stays as it is.
    ZuCodexTimeLineData fromFile = *ZuCodexManager::Instance().GetTimeLineData("Issue_200811");
    // The first case takes its scene number from the file; the second sets 3 under another name.
    // Play type and scene thus come from different places: the type from the player's answer to
    // the name, the scene from the issue's own field.
    for (const Case& c : {Case{"Issue_200811", fromFile.playCutScene, 1}, Case{"Issue_201404", 3, 2}}) {
        SCOPED_TRACE(c.name);
        cutScenePlayer.runs.clear();
        ZuCodexTimeLineData issue = fromFile;
        issue.issue = c.name;
        issue.playCutScene = c.playCutScene;
        popup->SetData(issue);
        ASSERT_TRUE(view->gameObject()->ActiveSelf());
        EXPECT_EQ(view->p_playType(), c.playType);
        EXPECT_EQ(view->p_playCutSceneNum(), c.playCutScene);
        EXPECT_EQ(view->p_descLabel()->Text(), issue.GetPopupDesc());
        // The same sprite is expected in both cases: it does not follow the changed issue name.
        EXPECT_EQ(view->p_issueSprite()->SpriteName(), "Codex_Issue_200811");
        view->OnClick_Btn_Play();
        PastFade();
        ASSERT_EQ(cutScenePlayer.runs.size(), 1u);
        EXPECT_EQ(cutScenePlayer.runs[0].playType, c.playType);
        EXPECT_EQ(cutScenePlayer.runs[0].scene, c.playCutScene);
        EXPECT_TRUE(cutScenePlayer.runs[0].recordEventLog);
        // Ends the run and waits for the screen to return. Otherwise the view would still count as
        // playing, the next case's Play would be ignored and runs would stay empty.
        cutScenePlayer.End();
        PastFade();
    }
}

TEST_F(CodexTimeLineCutSceneTest, TheIssueSpriteTakesTheIssuesAtlasOnce) {
    std::vector<std::string> atlases;
    // Records the names asked for and hands back no atlas; the sprite name is still expected to be
    // set without one.
    dwtest::CoreRoles().Resources().loadAtlas = [&atlases](const std::string& name) -> pf::ui::Atlas* {
        atlases.push_back(name);
        return nullptr;
    };
    ZuCodexTimeLineData issue = TimeLineIssue("Issue_200811", ZuE_CODEX_TIMELINE_TYPE::CutScene);
    issue.popupAtlas = ZuE_ATLAS_TYPE::LobbyUI_3rd;
    issue.popupSprite = "Codex_Bridge";
    popup->SetData(issue);
    // Comparing the whole list checks two things: the atlas is asked for by its enum name, and it
    // is asked for once.
    EXPECT_EQ(atlases, (std::vector<std::string>{"LobbyUI_3rd"}));
    EXPECT_EQ(view->p_issueSprite()->SpriteName(), "Codex_Bridge");
}

TEST_F(CodexTimeLineCutSceneTest, AnIssueThePlayerDoesNotKnowClosesThePopupWithALogLine) {
    // Two ways to have no play type. With the player, Issue_1999 becomes
    // Codex_TimeLine_Issue_1999, which it does not list; without the player, even the listed
    // Issue_200811 cannot be looked up. Both have to end in the same log line and a closed popup.
    for (const bool withPlayer : {true, false}) {
        SCOPED_TRACE(withPlayer ? "an unknown name" : "no player");
        // Keeps the second pass from matching a line left by the first.
        logLines.clear();
        // Swapping the role between two SetData calls takes effect, so the view must look the
        // player up each time and not keep an earlier one.
        dw::SetRole<dw::CodexCutScene>(withPlayer ? &cutScenePlayer : nullptr);
        popup->SetData(TimeLineIssue(withPlayer ? "Issue_1999" : "Issue_200811", ZuE_CODEX_TIMELINE_TYPE::CutScene));
        EXPECT_FALSE(view->gameObject()->ActiveSelf());
        EXPECT_FALSE(popup->gameObject()->ActiveSelf());
        EXPECT_TRUE(Logged(std::string("ZuUIL_CodexPopup_TimeLine_Popup_CutScene._SetData) "
                                       "<ZuTutorialOpening.ZuE_PLAY_TYPE> Not Exist Codex_TimeLine_") +
                           (withPlayer ? "Issue_1999" : "Issue_200811")));
    }
}

TEST_F(CodexTimeLineCutSceneTest, WhileAScenePlaysTheBackdropAndTheBackKeyLeaveThePopupOpen) {
    timeLine->GetIssueItem("Issue_200811")->OnClick_Btn();
    ASSERT_TRUE(view->gameObject()->ActiveSelf());
    dwtest::TapWidget(view, "Button_Play");
    EXPECT_TRUE(view->p_isPlayingCutScene());
    // Four steps are 0.2 s, well inside the 0.5 s fade: the view already counts as playing
    // although the player has not been asked yet.
    Frames(4);
    EXPECT_TRUE(cutScenePlayer.runs.empty()) << "the screen is still going dark";
    PastFade();
    ASSERT_EQ(cutScenePlayer.runs.size(), 1u);

    view->OnClick_Btn_Play();
    PastFade();
    EXPECT_EQ(cutScenePlayer.runs.size(), 1u) << "no second run while one plays";
    popup->OnClick_Btn_Close();
    view->OnClick_Btn_Close();
    EXPECT_TRUE(popup->gameObject()->ActiveSelf()) << "the backdrop and the close button";
    // OnBack returns true although nothing closes. The key counts as used, so the codex stays open
    // around the running scene.
    EXPECT_TRUE(codex->OnBack()) << "the back key is taken";
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());
    EXPECT_TRUE(view->gameObject()->ActiveSelf());

    cutScenePlayer.End();
    // Hide is called within the end callback, before any frame is stepped; only the fade back and
    // the release of the view take time.
    EXPECT_EQ(cutScenePlayer.hides, 1);
    EXPECT_TRUE(view->p_isPlayingCutScene()) << "until the screen is back";
    PastFade();
    EXPECT_FALSE(view->p_isPlayingCutScene());
    // True again, but this time because the popup really closed; the page behind it stays.
    EXPECT_TRUE(codex->OnBack());
    EXPECT_FALSE(popup->gameObject()->ActiveSelf()) << "now the back key closes the popup";
    EXPECT_TRUE(timeLine->gameObject()->ActiveSelf());
}

TEST_F(CodexTimeLineCutSceneTest, ASceneThatDoesNotStartGivesTheScreenAndTheViewBack) {
    // Makes the player refuse once the screen is dark.
    cutScenePlayer.shows = false;
    timeLine->GetIssueItem("Issue_200811")->OnClick_Btn();
    view->OnClick_Btn_Play();
    // The first wait reaches the dark screen, where Start is tried and refused. The second, below,
    // covers the fade back, after which the view is free.
    PastFade();
    EXPECT_TRUE(Logged("did not start"));
    EXPECT_EQ(cutScenePlayer.hides, 0) << "nothing was shown";
    PastFade();
    EXPECT_FALSE(view->p_isPlayingCutScene());
    EXPECT_FALSE(ZuUIManager::Instance().p_fadeInOut()->isPlayFading()) << "the screen is not left dark";
    EXPECT_TRUE(popup->Close());
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
}

// The codex's popup may go while the scene plays (a change of scene): the
// player is still hidden and the screen faded back.
TEST_F(CodexTimeLineCutSceneTest, TheEndOfASceneAfterTheCodexWentStillHidesThePlayer) {
    timeLine->GetIssueItem("Issue_200811")->OnClick_Btn();
    view->OnClick_Btn_Play();
    PastFade();
    ASSERT_EQ(cutScenePlayer.runs.size(), 1u);
    // From here codex, timeLine, popup and view all dangle, so the test touches only the player
    // double and the global fade. The end callback likewise has to do its work without the view.
    pf::DestroyImmediate(codex->gameObject());
    cutScenePlayer.End();
    PastFade();
    EXPECT_EQ(cutScenePlayer.hides, 1);
    EXPECT_FALSE(ZuUIManager::Instance().p_fadeInOut()->isPlayFading());
}

TEST_F(CodexTimeLineTest, APassIssueShowsItsEpisodeAndLinksToTheArchiveAtIt) {
    std::vector<std::string> textures;
    // Hands back no texture; only the names asked for matter here.
    dwtest::CoreRoles().Resources().loadTexture = [&textures](const std::string& name, bool) -> pf::Texture* {
        textures.push_back(name);
        return nullptr;
    };
    ZuCodexTimeLineData issue = TimeLineIssue("Issue_05", ZuE_CODEX_TIMELINE_TYPE::ZovuzaPass);
    issue.zovuzaPassEpisod = 7;
    ZuUIL_CodexPopup_TimeLine_Popup* popup = timeLine->p_popup();
    popup->SetData(issue);
    ZuUIL_CodexPopup_TimeLine_Popup_ZovuzaPass* pass = popup->p_zovuzaPass();
    ASSERT_TRUE(pass->gameObject()->ActiveSelf());
    EXPECT_EQ(pass->p_episod(), 7);
    // The episode is padded to two digits in the texture's name: 7 gives ZovuzaPass_07.
    EXPECT_EQ(textures, (std::vector<std::string>{"ZovuzaPass_07"}));
    EXPECT_EQ(pass->transform()->Find("Label_Title")->gameObject()->GetComponent<pf::ui::Label>()->Text(), "SB_IP_01")
        << "the pass's own title over the view";
    EXPECT_EQ(pass->p_ismPassTitleLabel()->Text(), "timeline_issue_05_popup_title");
    EXPECT_EQ(pass->p_ismPassDescLabel()->Text(), "timeline_issue_05_popup_desc");
    EXPECT_FALSE(popup->p_photo()->gameObject()->ActiveSelf());

    // Checked without stepping a frame: the archive's episode, the new UI scene, the closed popup
    // and the cleared view all follow from the tap itself. The codex is checked only after ten
    // more frames.
    dwtest::TapWidget(pass, "Button_Link");
    EXPECT_EQ(passArchive.episodes, (std::vector<std::int32_t>{7}));
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_ZovuzaPass_Archive);
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
    EXPECT_TRUE(pass->p_ismPassTitleLabel()->Text().empty()) << "the view was closed";
    Frames(10);
    EXPECT_FALSE(codex->gameObject()->ActiveSelf()) << "the codex closed behind it";
}

// Closing asks the views in their order and stops at the first that closes;
// a shown pass, photo or voice view closes at once.
TEST_F(CodexTimeLineTest, EveryKindOpensOnlyItsOwnView) {
    ZuUIL_CodexPopup_TimeLine_Popup* popup = timeLine->p_popup();
    struct Case {
        ZuE_CODEX_TIMELINE_TYPE type;
        ZuUIL_CodexPopup_TimeLine_Popup_Base* view;
    };
    // Text pairs with a null view: none of the four views equals it, so each is expected hidden
    // while the popup itself still opens.
    for (const Case& c : {Case{ZuE_CODEX_TIMELINE_TYPE::CutScene, popup->p_cutScene()},
                          Case{ZuE_CODEX_TIMELINE_TYPE::Photo, popup->p_photo()},
                          Case{ZuE_CODEX_TIMELINE_TYPE::Voice, popup->p_voice()},
                          Case{ZuE_CODEX_TIMELINE_TYPE::ZovuzaPass, popup->p_zovuzaPass()},
                          Case{ZuE_CODEX_TIMELINE_TYPE::Text, nullptr}}) {
        SCOPED_TRACE(PfEnumTable(c.type).ToString(c.type));
        // Every kind uses Issue_200811 because the cut-scene view needs a name the player knows;
        // with another name the popup would close itself at once.
        popup->SetData(TimeLineIssue("Issue_200811", c.type));
        EXPECT_TRUE(popup->gameObject()->ActiveSelf());
        for (ZuUIL_CodexPopup_TimeLine_Popup_Base* view :
             {static_cast<ZuUIL_CodexPopup_TimeLine_Popup_Base*>(popup->p_cutScene()),
              static_cast<ZuUIL_CodexPopup_TimeLine_Popup_Base*>(popup->p_photo()),
              static_cast<ZuUIL_CodexPopup_TimeLine_Popup_Base*>(popup->p_voice()),
              static_cast<ZuUIL_CodexPopup_TimeLine_Popup_Base*>(popup->p_zovuzaPass())})
            EXPECT_EQ(view->gameObject()->ActiveSelf(), view == c.view);
        // True for Text as well: an open popup takes the close even with no view shown in it.
        EXPECT_TRUE(timeLine->Close());
        EXPECT_FALSE(popup->gameObject()->ActiveSelf());
    }
}
