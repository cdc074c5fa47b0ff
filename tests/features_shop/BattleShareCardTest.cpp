// The battle result share card in a battle scene: what it shows by mode, rank
// and team result; the message and its filter; the back key reached through
// the result screen's share slots, mid-capture and after, on the manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/presentation/BattlePresentationRegistration.h"
#include "battle/presentation/background/BackGroundMapEffect.h"
#include "battle/presentation/result/Ingame_Result.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/TeamContexts.h"
#include "core/text/LocalizationDB.h"
#include "core/text/SwearWordData.h"
#include "core/text/SwearWordManager.h"
#include "core/ui/ZuUIManager.h"
#include "data/records/BattleRecords.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/share/ZuUIB_Share.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/kits/Kits.h"
#include "platform/kits/Pictures.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TempDir.h"

namespace {

using Duskwarden::Model::BattleResult;
using Duskwarden::Model::LeagueBorder;
using Duskwarden::Model::PlayMode;
using TeamResult = TeamGameContext::TeamResult;

// Most expected strings in the tests are assembled from these short values. The card joins a mode
// name and a detail, so "Solo" and "normal" come out as "Solo (normal)", while the "{0}/{1}"
// pattern takes a league name and a stage and gives "<league>/final". TearDown removes the same
// keys, so a key added here is cleaned up with the rest.
const std::pair<const char*, const char*> kTexts[] = {
    {"개인전", "Solo"},
    {"팀대전", "Team"},
    {"SB_SHARE_MODEDETAIL_01", "normal"},
    {"SB_SHARE_MODEDETAIL_02", "ranked"},
    {"SB_SHARE_MODEDETAIL_03", "private"},
    {"TOURNAMENT_08", "{0}/{1}"},
    {"TOURNAMENT_FINAL", "final"},
    {"TOURNAMENT_PRELIMINARY", "heats"},
    {"승리", "Won"},
    {"패배", "Lost"},
    {"무승부", "Drawn"},
    {"SB_RESULT_GUIDE_01", "Say something"},
};

// A match at its end: the battle modules registered, the result screen
// hidden under the main camera as the battle scene keeps it.
Ingame* StartResultScene() {
    RegisterBattleSession();
    RegisterBattlePanels();
    RegisterBattlePresentation();
    Ingame* session = Ingame::InitScenario();
    session->game->gameStatus = GameContext::IngameStatus::Idle;
    pf::SceneObject* camera = pf::SceneObject::Create("Camera");
    camera->AddComponent<pf::Camera>();
    camera->SetTag("MainCamera");
    // The result screen goes under the camera object made just above, and the fixture later finds
    // that object by the name "Camera" to hang the card there too. Renaming it breaks both places.
    pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/Ingame_Result"), camera);
    return session;
}

// The area picture behind the card, which the card darkens while shown.
BackGroundMapEffect* BuildAreaPicture() {
    pf::SceneObject* root = pf::SceneObject::Create("BackGroundMapEffect");
    pf::SceneObject* picture = pf::SceneObject::Create("BackGround");
    picture->transform()->SetParent(root->transform(), false);
    picture->AddComponent<pf::SpriteRenderer>()->SetSharedMaterial(
        pf::Material::Create(pf::Shader::Find(BackgroundShader::SearchShaderName)));
    // The effect component is added last, when the child picture and its material already exist,
    // so a lookup made as it is added finds them.
    return root->AddComponent<BackGroundMapEffect>();
}

// Each test gets a fresh scene, session and card. The card's rank and battle result are static, as
// are the result screen's share slots, so they outlive a scene. SetUp and TearDown therefore both
// reset the card's shared data, and TearDown empties the slots.
class BattleShareCard : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        for (const auto& [key, text] : kTexts) LocalizationDB::localData.Set(key, text);
        pf::Application::SetPersistentDataPath(folder.path());
        // The test keeps its own share of the scripted picture service, so that it can count the
        // saved pictures after a capture.
        pictures = std::make_shared<pf::kits::ScriptedPictures>();
        pf::kits::Kits::SetPictureServices(pictures);
        pf::SceneObject* global = pf::SceneObject::Create("UIG_Global");
        box = global->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);

        session = StartResultScene();
        session->player->fieldCharacter->userNickname = "Wren";
        SetMode(PlayMode::NORMAL);
        ZuUIB_Share::ResetShared();
        // The card's type, template and the result screen's share slots, as
        // the client registers them.
        RegisterFeaturesShop();
        // This needs StartResultScene to have run, because the parent looked up here is the camera
        // object it created, and RegisterFeaturesShop, which supplies the card's type and
        // template.
        pf::BuildTemplate(pf::Resources::Load<pf::Template>(ZuUIB_Share::TEMPLATE_NAME),
                          pf::SceneObject::Find("Camera"));
        card = ZuUIB_Share::Find();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the card
        // without checking it for null. TearDown still runs.
        ASSERT_NE(card, nullptr);

        pf::SceneObject* holder = pf::SceneObject::Create("Words");
        auto* words = holder->AddComponent<SwearWordData>();
        // One flagged word is enough for the filter: "you badword" contains it, while "see you"
        // and "nice" pass.
        words->SetWords({"badword"});
        SwearWordManager::Instance()->SetSwearWordData(words);
    }
    void TearDown() override {
        for (const auto& entry : kTexts) LocalizationDB::localData.Remove(entry.first);
        ResultScreenHooks::Get() = {};
        ZuUIB_Share::ResetShared();
        // The session is destroyed only if one exists, so TearDown also copes with a SetUp that
        // stopped early. The application is reset last, after the session is gone.
        if (Ingame::inst()) Ingame::Destroy();
        pf::Application::Reset();
    }

    // This changes the mode of the current game context in place, whereas SetTeam replaces the
    // whole context with a team one. SetTeam therefore sets the mode on the new object, and a
    // pointer to the earlier context must not be kept across the call.
    void SetMode(PlayMode mode) { session->game->mode = static_cast<int>(mode); }
    void SetTeam(PlayMode mode, TeamResult result) {
        auto team = std::make_unique<TeamGameContext>(*session->eventManager);
        team->mode = static_cast<int>(mode);
        team->endResult = result;
        session->game = std::move(team);
    }
    // With the default step of 0.1 seconds, Frames(5) passes half a second and Frames(12) passes
    // 1.2 seconds.
    void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) engine.Step(dt);
    }
    // The result screen's share button, through its slot.
    void OpenFromResult() { ResultScreenHooks::Get().zuUIShareShow(); }
    // The whole parent chain counts: a part that is active itself but sits under a hidden object
    // is not shown. A null part counts as not shown.
    static bool Shown(const pf::Component* part) { return part && part->gameObject()->ActiveInHierarchy(); }
    static bool Shown(const pf::SceneObject* part) { return part && part->ActiveInHierarchy(); }
    static std::string Text(const pf::ui::Label* label) { return label ? label->Text() : "<none>"; }
    // The tests read the label and the field straight after this call without stepping a frame, so
    // they rely on the card reacting to the change within SetValue.
    void Type(const std::string& text) {
        card->p_input()->SetValue(text);
    }

    // Members are destroyed in reverse order, so the engine, declared first, goes last. The raw
    // pointers further down own nothing here and are set again by SetUp for each test.
    pf::Engine engine;
    dwtest::TempDir folder;
    pf::ManualWallClock clock{pf::DateTime(2027, 3, 4, 5, 6, 7, pf::DateTimeKind::Local)};
    std::shared_ptr<pf::kits::ScriptedPictures> pictures;
    dwtest::RecordingMessageBox* box = nullptr;
    Ingame* session = nullptr;
    ZuUIB_Share* card = nullptr;
};

TEST_F(BattleShareCard, WaitsHiddenAndTheResultScreenHandsItTheRankAndTheResult) {
    EXPECT_FALSE(card->IsShown());
    EXPECT_FALSE(ResultScreenHooks::Get().zuUIShareIsShown());
    BattleResult result;
    result.showRank = 4;
    result.tournamentFinalStage = true;
    // The result is handed over while the card is still hidden. SetResult passes the rank and the
    // whole result on to the card's static data, and the labels are checked only after the share
    // button has opened the card.
    Ingame_Result::inst()->SetResult(result);
    EXPECT_EQ(ZuUIB_Share::p_individualRank(), 4);
    ASSERT_TRUE(ZuUIB_Share::p_battleResult().has_value());
    EXPECT_TRUE(ZuUIB_Share::p_battleResult()->tournamentFinalStage);

    Ingame_Result::inst()->OnClickSnsBtn();
    EXPECT_TRUE(card->IsShown());
    EXPECT_TRUE(ResultScreenHooks::Get().zuUIShareIsShown());
    EXPECT_EQ(Text(card->p_nameLabel()), "Wren");
    EXPECT_EQ(Text(card->p_rankNumberLabel()), "4");
    EXPECT_EQ(Text(card->p_rankBackLabel()), "th");
    EXPECT_EQ(card->p_input()->DefaultText(), "Say something");
}

TEST_F(BattleShareCard, TheIndividualModesShowTheRankWithItsSuffixAndTheMode) {
    struct Case {
        PlayMode mode;
        int rank;
        const char* suffix;
        const char* info;
    };
    // Ranks 1, 2 and 3 have a suffix of their own, and 0, 4, 11 and 22 all take "th": the suffix
    // follows the whole number, not its last digit. The three modes cover the three detail texts,
    // normal, ranked and private.
    const Case cases[] = {
        {PlayMode::NORMAL, 1, "st", "Solo (normal)"}, {PlayMode::NORMAL, 2, "nd", "Solo (normal)"},
        {PlayMode::RANK, 3, "rd", "Solo (ranked)"},   {PlayMode::RANK, 4, "th", "Solo (ranked)"},
        {PlayMode::HIDDEN, 11, "th", "Solo (private)"}, {PlayMode::HIDDEN, 22, "th", "Solo (private)"},
        {PlayMode::NORMAL, 0, "th", "Solo (normal)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rank));
        SetMode(c.mode);
        // The rank is stored before the card opens because opening is what fills the labels.
        // Closing the card at the end of the pass makes the next pass a fresh opening.
        ZuUIB_Share::SetIndividualRankData(c.rank);
        OpenFromResult();
        EXPECT_TRUE(Shown(card->p_individual()));
        EXPECT_FALSE(Shown(card->p_team()));
        EXPECT_EQ(Text(card->p_rankNumberLabel()), std::to_string(c.rank));
        EXPECT_EQ(Text(card->p_rankBackLabel()), c.suffix);
        EXPECT_EQ(Text(card->p_rankInfoLabel()), c.info);
        card->OnBack();
    }
}

TEST_F(BattleShareCard, ATournamentCardNamesTheLeagueAndStageAndWithoutAResultKeepsItsText) {
    SetMode(PlayMode::NORMAL);
    // Opening once in normal mode puts a known text, "Solo (normal)", into the info label. The
    // tournament opening below can then show that only the rank and its suffix changed, from
    // static data set in between.
    OpenFromResult();
    card->OnBack();
    SetMode(PlayMode::TOURNURMENT);
    ZuUIB_Share::SetIndividualRankData(2);
    OpenFromResult();
    EXPECT_EQ(Text(card->p_rankInfoLabel()), "Solo (normal)") << "no result stored: the text stays";
    EXPECT_EQ(Text(card->p_rankBackLabel()), "nd");
    card->OnBack();

    for (const bool final : {true, false}) {
        BattleResult result;
        result.tournamentleagueBorder = LeagueBorder::WOLF;
        result.tournamentFinalStage = final;
        ZuUIB_Share::SetBattleResult(result);
        OpenFromResult();
        EXPECT_EQ(Text(card->p_rankInfoLabel()),
                  Duskwarden::Model::LeagueBorderExtension::GetName(LeagueBorder::WOLF) + (final ? "/final" : "/heats"));
        card->OnBack();
    }
}

TEST_F(BattleShareCard, TheTeamModesShowTheTeamResultAndAnUnfinishedMatchKeepsTheText) {
    struct Case {
        PlayMode mode;
        TeamResult result;
        const char* shown;
        const char* info;
    };
    // The order of the rows matters. The last row expects "Drawn" only because the row before it
    // left that text in the label; an unfinished match writes no result, so moving that row would
    // change what it should expect.
    const Case cases[] = {
        {PlayMode::TEAM, TeamResult::WIN, "Won", "Team (normal)"},
        {PlayMode::TEAM_PRIVATE, TeamResult::LOSE, "Lost", "Team (private)"},
        {PlayMode::TEAM, TeamResult::DRAW, "Drawn", "Team (normal)"},
        {PlayMode::TEAM, TeamResult::PLAYING, "Drawn", "Team (normal)"},
    };
    ZuUIB_Share::SetIndividualRankData(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        SetTeam(c.mode, c.result);
        OpenFromResult();
        EXPECT_TRUE(Shown(card->p_team()));
        EXPECT_FALSE(Shown(card->p_individual()));
        EXPECT_EQ(Text(card->p_resultLabel()), c.shown);
        EXPECT_EQ(Text(card->p_rankInfoLabel()), c.info);
        card->OnBack();
    }
}

// The first opening leaves rank 3 in the labels. Rank 7 is then stored, but opening in AI mode
// does not copy it, so the card still reads 3 and the individual part stays visible.
TEST_F(BattleShareCard, AnotherModeChangesNeitherPart) {
    ZuUIB_Share::SetIndividualRankData(3);
    OpenFromResult();
    card->OnBack();
    SetMode(PlayMode::AI);
    ZuUIB_Share::SetIndividualRankData(7);
    OpenFromResult();
    EXPECT_TRUE(Shown(card->p_individual()));
    EXPECT_EQ(Text(card->p_rankNumberLabel()), "3");
    EXPECT_EQ(Text(card->p_rankInfoLabel()), "Solo (normal)");
}

TEST_F(BattleShareCard, TheMessageShowsAsTypedAndAFlaggedWordEmptiesIt) {
    OpenFromResult();
    EXPECT_FALSE(Shown(card->p_msgLabel())) << "a new card starts without a message";
    EXPECT_TRUE(Shown(card->p_inputObject()));

    Type("gg [ff0000]all");
    EXPECT_TRUE(Shown(card->p_msgLabel()));
    // The raw label text may carry extra symbols that keep "[ff0000]" from acting as a colour tag,
    // so the comparison is made on the text with its symbols stripped, which is what a player
    // reads.
    EXPECT_EQ(pf::ui::Markup::StripSymbols(Text(card->p_msgLabel())), "gg [ff0000]all") << "markup shows as typed";

    // The filter drops the entire message rather than masking the word: "you" goes as well, the
    // field is emptied and the label is hidden.
    Type("you badword");
    EXPECT_EQ(card->p_input()->Value(), "");
    EXPECT_FALSE(Shown(card->p_msgLabel()));
    EXPECT_EQ(Text(card->p_msgLabel()), "");

    // The picture: no input field, and no message label for an empty message.
    card->OffUIForCapture();
    EXPECT_FALSE(Shown(card->p_inputObject()));
    EXPECT_FALSE(Shown(card->p_msgLabel()));
    // The capture state is undone before typing again, so the second capture starts from the
    // card's ordinary state and differs from the first only in having a message.
    card->OnUIForCapture();
    Type("nice");
    card->OffUIForCapture();
    EXPECT_FALSE(Shown(card->p_inputObject()));
    EXPECT_TRUE(Shown(card->p_msgLabel())) << "the typed message is in the picture";
}

TEST_F(BattleShareCard, TheBackKeyWaitsForACaptureThenClosesTheCardAndReopensTheResult) {
    Ingame_Result& result = *Ingame_Result::inst();
    BackGroundMapEffect* background = BuildAreaPicture();
    background->SetColorDark(); // as the match's end leaves it
    // The weight is compared exactly with 0.7f, the value the dark state is expected to store, so
    // another shade of dark also counts as not darkened.
    const auto darkened = [background] { return background->shader->GetFloat("_Weight") == 0.7f; };
    Ingame_Result::OpenAndShow();
    Frames(5);
    result.OnClickSnsBtn();
    Frames(5);
    ASSERT_FALSE(result.IsOpened()) << "the card takes the result screen's place";
    ASSERT_TRUE(card->IsShown());
    EXPECT_TRUE(darkened());
    Type("see you");
    card->OnClick_Capture();
    // Two frames are 0.2 seconds, short enough that the capture is still under way. The two
    // assertions that follow make sure of it, since the back key check would prove nothing once
    // the capture had ended.
    Frames(2);
    ASSERT_TRUE(card->p_calledCaptureScreenshot());
    ASSERT_TRUE(result.IsBackKeyActive(dw::BackKeyTarget::ResultShare));
    result.OnBackKey(dw::BackKeyTarget::ResultShare);
    EXPECT_TRUE(card->IsShown()) << "the picture being taken keeps its card";
    EXPECT_EQ(card->p_input()->Value(), "see you");

    Frames(12);
    ASSERT_FALSE(card->p_calledCaptureScreenshot());
    EXPECT_EQ(pictures->saved.size(), 1u);
    // The same key now closes the card, because the capture flag has dropped. Hiding the card,
    // lifting the dark and emptying the field are checked at once, but the result screen gets five
    // more frames to open.
    result.OnBackKey(dw::BackKeyTarget::ResultShare);
    EXPECT_FALSE(card->IsShown());
    EXPECT_FALSE(darkened());
    EXPECT_FALSE(result.IsBackKeyActive(dw::BackKeyTarget::ResultShare));
    EXPECT_EQ(card->p_input()->Value(), "") << "the next card starts empty";
    Frames(5);
    EXPECT_TRUE(result.IsOpened()) << "the result screen comes back";
}

} // namespace
