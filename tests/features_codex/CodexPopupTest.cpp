// The codex popup as the popup manager makes it, against the development
// server on loopback: the header from "/codex/info/", the weather's icon and
// text, one clock however often it opens, the home page's red dots, an app's
// opening animation and the back key closing the innermost layer.
#include "features/codex/codex/ZuUIL_CodexPopup.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "core/config/ZuUserConfig.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "features/codex/CodexRegistration.h"
#include "features/codex/ZuCodexManager.h"
#include "features/codex/codex/ZuUIL_CodexPopup_Home.h"
#include "features/codex/codex/ZuUIL_CodexPopup_Home_Popup.h"
#include "features/codex/codex/ZuUIL_CodexPopup_TimeLine.h"
#include "features/codex/codex/ZuUIL_CodexPopup_Wiki.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/features_codex/CodexStage.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/LoadingStandIn.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/TempDir.h"
#include "ui/UiRegistration.h"

namespace {

using App = ZuE_CODEX_HOME_APP_TYPE;

// The fixture starts the codex lobby with the shipped content, puts doubles in place of the global
// message box and loading overlay, signs in a new user and takes the popup from the popup manager.
// Tests open it with Open() and move time on by stepping the engine.
class CodexPopupTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        pf::Application::SetPersistentDataPath(dir / "persistent");
        pf::PlayerPrefs::Reset();
        codextest::StartCodexLobby(engine, [] { return codextest::ShippedCodexFile(); });
        // The message box and loading screens are registered before the popup is made, so that
        // both doubles are in place when the popup first needs them.
        pf::SceneObject* global = pf::SceneObject::Create("UIG_Global");
        box = global->AddComponent<dwtest::RecordingMessageBox>();
        loading = global->AddComponent<dwtest::LoadingStandIn>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, loading);
        SignInFreshUser();
        // Comes after the sign-in because the read state is loaded for the user who is signed in
        // at that moment.
        ZuCodexManager::Instance().Load();
        popup = ZuUIPopupManager::Instance().p_codex<ZuUIL_CodexPopup>();
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->p_home(), nullptr);
    }
    // The resource callbacks and stored preferences are shared by the whole process, so they are
    // cleared before the base class takes down the session.
    void TearDown() override {
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
        RestSessionTest::TearDown();
    }

    // The since label gets its text from the server's reply, so waiting for it means waiting for
    // the header. When the label still holds text from an earlier opening, the condition is met
    // already.
    void Open() {
        popup->SetData(std::any{});
        ASSERT_TRUE(StepUntil([this] { return popup->p_sinceLabel()->Text() != ""; }));
    }
    // With the default step, ten frames make 0.5 s, the time the tests allow for a closing
    // animation.
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    bool Shown() const { return popup->gameObject()->ActiveInHierarchy(); }
    ZuUIL_CodexPopup_App* Button(App app) const { return popup->p_home()->GetApp(app); }
    // Builds a reply with only the weather key filled in, so SetWeather can be tried with many
    // keys without asking the server.
    static ZuCodexApi::ZuCodexInfoResult Weather(const std::string& key) {
        ZuCodexApi::ZuCodexInfoResult result;
        result.codexInfo.weatherKey = key;
        return result;
    }

    dwtest::TempDir dir;
    dwtest::RecordingMessageBox* box = nullptr;
    dwtest::LoadingStandIn* loading = nullptr;
    ZuUIL_CodexPopup* popup = nullptr;
};

TEST_F(CodexPopupTest, OpeningShowsTheServersYearAgeWeatherAndAClock) {
    // Sets the year and day count for this user only, since the user number is part of the body.
    // The weather key is left out and therefore keeps the value of the server's sample.
    dwtest::DevControl(*server, "/_dev/codex/info",
                       R"({"userNum":)" + std::to_string(userNum) +
                           R"(,"accountCreateYear":2024,"accountPeriodDays":0})");
    Open();
    EXPECT_EQ(popup->p_sinceLabel()->Text(), "SINCE 2024");
    EXPECT_EQ(popup->p_dayLabel()->Text(), "DAY 0");
    EXPECT_EQ(popup->p_weatherSprite()->SpriteName(), "Codex_Rain") << "the sample's RAIN";
    // The test does not set the time, so only the hh:mm shape is checked.
    EXPECT_TRUE(std::regex_match(popup->p_timeLabel()->Text(), std::regex("[0-2][0-9]:[0-5][0-9]")))
        << popup->p_timeLabel()->Text();
    EXPECT_TRUE(popup->p_home()->gameObject()->ActiveInHierarchy());
    EXPECT_FALSE(loading->showing) << "the overlay went with the reply";
}

TEST_F(CodexPopupTest, TheWeatherKeyGivesTheIconAndTheTextKey) {
    struct Case {
        const char* key;
        const char* sprite;
        const char* text;
    };
    // The name is the part before the first bar, and it must be all capitals to match. "SNOW|-2|x"
    // gives SNOW, which becomes Snow and so "Codex_Snow" and text 004. A name that matches nothing
    // falls back to icon 0 and text 000.
    const Case cases[] = {
        {"RAIN", "Codex_Rain", "home_info_weather_003"},
        {"SUN|3", "Codex_Sun", "home_info_weather_001"},
        {"SNOW|-2|x", "Codex_Snow", "home_info_weather_004"},
        {"CLOUD|", "Codex_Cloud", "home_info_weather_002"},
        {"Sun", "Codex_0", "home_info_weather_000"}, // already capitalised: no enumerator
        {"FOG|1", "Codex_0", "home_info_weather_000"},
        {"S", "Codex_0", "home_info_weather_000"}, // a single capital is no name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        popup->SetWeather(Weather(c.key));
        EXPECT_EQ(popup->p_weatherSprite()->SpriteName(), c.sprite);
        EXPECT_EQ(popup->p_weatherLabel()->Text(), c.text) << "the text database lacks the key: shown as the key";
    }
    // These keys have nothing before the bar. The last case above left "Codex_0" on the sprite,
    // and that must still be there.
    for (const char* unchanged : {"", "|5"}) {
        SCOPED_TRACE(unchanged);
        popup->SetWeather(Weather(unchanged));
        EXPECT_EQ(popup->p_weatherSprite()->SpriteName(), "Codex_0") << "a key without a name changes nothing";
    }
}

TEST_F(CodexPopupTest, OpeningAgainLeavesOneClockAndClosingStopsIt) {
    Open();
    EXPECT_EQ(popup->p_clockRoutines(), 1);
    // A second SetData without a Close must not start a second clock next to the running one.
    popup->SetData(std::any{}); // opened again while open
    EXPECT_EQ(popup->p_clockRoutines(), 1);
    popup->Close();
    Frames(10);
    EXPECT_FALSE(Shown());
    // The count has to fall to zero on closing, or the next opening would add a clock to one left
    // over.
    EXPECT_EQ(popup->p_clockRoutines(), 0);
    Open();
    EXPECT_EQ(popup->p_clockRoutines(), 1);
}

TEST_F(CodexPopupTest, TheHomePagesDotsFollowTheReadState) {
    ZuCodexManager& codex = ZuCodexManager::Instance();
    // The reads are made before opening, so the dots must be right from the first display. Docs is
    // the only category needed here, because its two items are all that Files holds.
    for (int n = 1; n <= 2; ++n) codex.ReadHomeItem(App::File, "Docs", n);
    codex.ReadHomeItem(App::Mail, "A", 1);
    Open();
    EXPECT_FALSE(Button(App::File)->p_redDotObj()->ActiveSelf()) << "both items of Files read";
    EXPECT_TRUE(Button(App::Mail)->p_redDotObj()->ActiveSelf()) << "one of seven read";
    EXPECT_TRUE(Button(App::News)->p_redDotObj()->ActiveSelf());
    EXPECT_EQ(Button(App::PrivateFolder)->p_app(), App::PrivateFolder);
}

// Walks through the layers in order: the animation blocks input, then the app popup opens over the
// home page, and each press of the back key takes away one layer.
TEST_F(CodexPopupTest, AnAppOpensAfterItsAnimationAndTheBackKeyClosesTheInnermostLayer) {
    Open();
    ZuUIL_CodexPopup_Home* home = popup->p_home();
    Button(App::Mail)->OnClick_Btn();
    EXPECT_TRUE(home->p_isRunningApp);
    Button(App::News)->OnClick_Btn(); // ignored while Mail's animation runs
    // True means that the popup has dealt with the key itself. Nothing closes during the
    // animation, but the key must not pass on to whatever lies below.
    EXPECT_TRUE(popup->OnBack()) << "the back key waits for the animation";
    EXPECT_TRUE(Shown());
    Frames(2, 0.1f);
    EXPECT_TRUE(home->p_isRunningApp) << "0.2 s of 0.25 s";
    // The fill follows the elapsed share of the animation: 0.2 / 0.25 = 0.8.
    EXPECT_NEAR(Button(App::Mail)->p_selectedSprite()->FillAmount(), 0.8f, 1e-4f);
    // Two more frames bring the time to 0.4 s, past the end at 0.25 s, and the app opens.
    Frames(2, 0.1f);
    EXPECT_FALSE(home->p_isRunningApp);
    ASSERT_EQ(home->p_popup()->p_curRunApp(), App::Mail) << "Mail opened, News never";
    Frames(5, 0.1f); // the app popup's opening animation

    Button(App::Mail)->OnClick_Btn();
    EXPECT_FALSE(home->p_isRunningApp) << "the app already open does nothing";

    EXPECT_TRUE(popup->OnBack()) << "the app popup closes first";
    Frames(5, 0.1f); // its closing animation
    EXPECT_FALSE(home->p_popup()->gameObject()->ActiveSelf());
    EXPECT_TRUE(Shown());
    // The app popup is gone by now, so this second press reaches the codex itself.
    popup->OnBack(); // on the plain home page the codex closes
    Frames(10);
    EXPECT_FALSE(Shown());
}

// A page that is left plays a closing animation and is switched off only at its end, so the checks
// for hidden pages come after some frames.
TEST_F(CodexPopupTest, TheTabsShowOnePageAtATime) {
    Open();
    popup->OnClick_Tab_TimeLine();
    Frames(10);
    EXPECT_TRUE(popup->p_timeLine()->gameObject()->ActiveSelf());
    EXPECT_FALSE(popup->p_home()->gameObject()->ActiveSelf());
    EXPECT_FALSE(popup->p_wiki()->gameObject()->ActiveSelf());
    popup->OnClick_Tab_Wiki();
    Frames(10);
    EXPECT_TRUE(popup->p_wiki()->gameObject()->ActiveSelf());
    EXPECT_FALSE(popup->p_timeLine()->gameObject()->ActiveSelf());
    popup->OnClick_Tab_Home();
    // No frame has passed since the click: the home page is active at once, while the wiki is
    // still closing.
    EXPECT_TRUE(popup->p_home()->gameObject()->ActiveSelf());
    Frames(10); // the wiki's closing animation
    EXPECT_FALSE(popup->p_wiki()->gameObject()->ActiveSelf());
    popup->OnBack();
    Frames(10);
    EXPECT_FALSE(Shown()) << "with only a page open the codex closes";
}

TEST_F(CodexPopupTest, AnAppTheFileLacksRunsItsAnimationAndOpensNothing) {
    Open();
    // Reset only after opening, so the home page and its buttons were already set up with content.
    // The new instance is never loaded and therefore knows no apps.
    ZuCodexManager::ResetInstanceForTests(); // an empty codex: no app has content
    ZuUIL_CodexPopup_Home* home = popup->p_home();
    Button(App::Media)->OnClick_Btn();
    // 0.5 s is twice the length of the opening animation, so it has ended and the running flag
    // must be cleared even though no app follows.
    Frames(5, 0.1f);
    EXPECT_FALSE(home->p_isRunningApp);
    EXPECT_EQ(home->p_popup()->p_curRunApp(), App::None);
}

} // namespace
