// The codex's timeline page: markers bound by their issue names, page 2's
// opening and closing animations, Next ignored while one plays, and the
// timeline popup's photo and voice views with the back key.
#include "features/codex/codex/ZuUIL_CodexPopup_TimeLine.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "features/codex/CodexRegistration.h"
#include "features/codex/ZuCodexManager.h"
#include "features/codex/codex/ZuUIL_CodexPopup.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/ui/Label.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "ui/UiRegistration.h"
#include "ui/studio/ZuAnimator.h"

namespace {

class CodexTimeLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        engine.Step(0.01f);
        RegisterUi();
        RegisterFeaturesCodex();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        dwtest::CoreRoles().Resources().loadTemplateAsset = [](const std::string& name) {
            return pf::Resources::Load<pf::Template>(name);
        };
        dwtest::CoreRoles().Resources().loadTextAsset =
            [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            if (name != ZuCodexManager::kFileName) return std::nullopt;
            const std::string text = dwtest::ReadBundleFile("lobby_common/tables/CodexData.xml");
            return std::vector<std::uint8_t>(text.begin(), text.end());
        };
        ZuCodexManager::Instance().Load();
        codex = ZuUIPopupManager::Instance().p_codex<ZuUIL_CodexPopup>();
        ASSERT_NE(codex, nullptr);
        codex->gameObject()->SetActive(true);
        timeLine = codex->p_timeLine();
        timeLine->SetData();
        Frames(10);
    }
    void TearDown() override {
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
    }
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }

    pf::Engine engine;
    ZuUIL_CodexPopup* codex = nullptr;
    ZuUIL_CodexPopup_TimeLine* timeLine = nullptr;
};

TEST_F(CodexTimeLineTest, MarkersTakeTheirIssuesTitleAndKind) {
    ZuUIL_CodexPopup_TimeLine_IssueItem* text = timeLine->GetIssueItem("Issue_01");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->p_isInit());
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
    EXPECT_TRUE(animator->IsPlayState("Codex_TimeLine02"));
    EXPECT_EQ(timeLine->p_curPage(), 2);
    timeLine->OnClick_Btn_Prev(); // ignored while the page animation plays
    EXPECT_EQ(timeLine->p_curPage(), 2);
    EXPECT_FALSE(timeLine->p_nextBtnObj()->ActiveSelf());
    EXPECT_TRUE(timeLine->p_prevBtnObj()->ActiveSelf());
    Frames(10);
    timeLine->OnClick_Btn_Prev();
    EXPECT_TRUE(animator->IsPlayState("Codex_TimeLine02Close"));
    EXPECT_EQ(timeLine->p_curPage(), 1);
    Frames(10);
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
    EXPECT_EQ(photo->p_tipLabel()->Text(), "timeline_issue_03_popup_desc");

    timeLine->GetIssueItem("Issue_04")->OnClick_Btn();
    ZuUIL_CodexPopup_TimeLine_Popup_Voice* voice = popup->p_voice();
    EXPECT_FALSE(photo->gameObject()->ActiveSelf()) << "one view at a time";
    EXPECT_TRUE(voice->gameObject()->ActiveSelf());
    EXPECT_EQ(voice->p_soundType(), ZuE_CODEX_SOUND_TYPE::TimeLine);
    EXPECT_EQ(voice->p_soundCode(), 1);
    voice->OnClick_Btn_Play();
    EXPECT_TRUE(voice->p_isPlayingVoice());

    EXPECT_TRUE(timeLine->Close()) << "the popup takes the back key";
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
    EXPECT_FALSE(voice->p_isPlayingVoice()) << "closing stops the recording";
    EXPECT_TRUE(timeLine->gameObject()->ActiveSelf());
    EXPECT_FALSE(timeLine->Close()) << "then the page closes";
    EXPECT_FALSE(timeLine->gameObject()->ActiveSelf());
}

} // namespace
