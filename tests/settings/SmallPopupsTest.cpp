// The PC page's game-rating notice on the manual clock (its fades, the back
// key taken while it shows) and the account-linking button's texts by
// provider.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "core/app/ZuNetworkManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Table.h"
#include "ui/base/ZuUIButton.h"
#include "settings/SettingsRegistration.h"
#include "settings/pages/ZuUIL_SettingPopup.h"
#include "settings/pages/ZuUIL_Setting_Steam.h"
#include "settings/popups/ZuUIL_ButtonPopup.h"
#include "settings/popups/ZuUIL_GameRatingPopup.h"
#include "settings/popups/ZuUIL_SocialButton.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"

namespace {

using Provider = Duskwarden::Model::AuthProvider;

// Drives the settings popups on a fixture that builds an empty scene, registers the screens and
// only then instantiates them, since the templates have to be registered first. Where a test needs
// a popup, it takes it from the popup manager or makes one from its template, feeds it with
// SetData, setters or taps, and reads the outcome from its widgets. Time moves only when a test
// calls engine.Step, so alpha and closing states can be checked between frames.
class SmallPopupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterUi();
        RegisterSettings();
        dwtest::InstantiateScreensFromRegisteredTemplates();
    }
    pf::Engine engine;
};

// The share is elapsed over the 0.5 duration, capped at 1, and moves alpha from one end to the
// other. Fading out at 0.125, the share is 0.25 and alpha 1 - 0.25 = 0.75; at elapsed 2 it rests
// at 0 and does not go negative.
TEST_F(SmallPopupsTest, AFadeSetsTheElapsedShareAndStopsAtItsTarget) {
    struct Case {
        float from, to, elapsed, alpha;
    };
    for (const Case c : {Case{0, 1, 0, 0}, Case{0, 1, 0.25f, 0.5f}, Case{0, 1, 0.5f, 1}, Case{0, 1, 0.75f, 1},
                         Case{1, 0, 0.125f, 0.75f}, Case{1, 0, 2, 0}})
        EXPECT_FLOAT_EQ(ZuUIL_GameRatingPopup::FadeAlpha(c.from, c.to, c.elapsed, 0.5f), c.alpha)
            << c.from << "->" << c.to << " at " << c.elapsed;
}

TEST_F(SmallPopupsTest, TheRatingNoticeFadesInStaysFadesOutAndHoldsTheBackKeyMeanwhile) {
    auto* popup = ZuUIPopupManager::Instance().p_setting<ZuUIL_SettingPopup>();
    ASSERT_NE(popup, nullptr);
    popup->SetData(std::any());
    popup->OnClick_Btn_Steam();
    ZuUIL_Setting_Steam* page = nullptr;
    for (const auto& p : popup->p_listTabUI())
        if (auto* steam = dynamic_cast<ZuUIL_Setting_Steam*>(p.Get())) page = steam;
    ASSERT_NE(page, nullptr);
    engine.Step(0.1f);
    EXPECT_FALSE(page->OnBack()) << "no notice yet";

    dwtest::TapWidget(page, "Btn_GameRating");
    ZuUIL_GameRatingPopup* notice = page->p_ratingPopup();
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->p_panel(), nullptr);
    EXPECT_FLOAT_EQ(notice->p_panel()->Alpha(), 0.0f);
    // True means the back key was taken. The popup answers true here as well, so its closing flag
    // is checked too, which tells a key held by the notice from one that closes the popup.
    EXPECT_TRUE(page->OnBack()) << "the back key stays with the notice";
    EXPECT_TRUE(popup->OnBack());
    EXPECT_FALSE(popup->p_isClosing()) << "the settings popup stays open";
    engine.Step(0.25f);
    EXPECT_NEAR(notice->p_panel()->Alpha(), 0.5f, 1e-4f);
    engine.Step(0.25f); // elapsed 0.5: not past the duration yet
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(notice->p_panel()->Alpha(), 1.0f);
    for (int i = 0; i < 8; ++i) engine.Step(0.25f); // the two seconds shown
    EXPECT_FLOAT_EQ(notice->p_panel()->Alpha(), 1.0f);
    EXPECT_TRUE(notice->gameObject()->ActiveSelf());
    // The end of the fade-out is awaited, not counted. The bound of 20 steps, 5 seconds, makes a
    // notice that never hides fail the next check instead of looping forever.
    for (int i = 0; i < 20 && notice->gameObject()->ActiveSelf(); ++i) engine.Step(0.25f);
    EXPECT_FALSE(notice->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(notice->p_panel()->Alpha(), 0.0f);
    EXPECT_FALSE(page->OnBack());

    // A finished notice is deactivated and kept, so the pointer taken before the fade-out must
    // match the one shown now.
    dwtest::TapWidget(page, "Btn_GameRating");
    EXPECT_EQ(page->p_ratingPopup(), notice) << "made once, shown again";
    EXPECT_TRUE(notice->gameObject()->ActiveSelf());
}

// A new popup is made for each provider, but on and off are switched on the same button. On comes
// first, so the off text has to replace one already shown, also where it is empty.
TEST_F(SmallPopupsTest, TheLinkingButtonShowsTheProvidersTextOnItsButton) {
    struct Case {
        Provider provider;
        const char* onKey;  // looked up; empty: none
        const char* offKey; // looked up; empty: an empty text
        bool google;
    };
    const Case cases[] = {{Provider::GOOGLE, "구글연결됨", "구글연결안됨", true},
                          {Provider::STEAM, "스팀연결됨", "스팀연결안됨", false},
                          {Provider::MOBTECH_QQ, "QQ연결됨", "", false},
                          {Provider::MOBTECH_SMS, "SMS연결됨", "", false},
                          {Provider::GUEST, "켜짐", "꺼짐", false}};
    for (const Case& c : cases) {
        ZuNetworkManager::Instance().set_p_mobteckProvider(c.provider);
        // The basic page's button, in a settings popup made from the
        // registered template under the provider, as the client makes it.
        pf::SceneObject* popupRoot = dwtest::InstantiateRegisteredTemplate(ZuUIL_SettingPopup::TEMPLATE_NAME);
        ASSERT_NE(popupRoot, nullptr);
        auto* button = popupRoot->GetComponentInChildren<ZuUIL_SocialButton>(true);
        ASSERT_NE(button, nullptr);
        pf::Transform* root = button->transform();
        const std::string name = PfEnumTable(c.provider).ToString(c.provider);
        for (const bool on : {true, false}) {
            button->SetEnable(on);
            const char* key = on ? c.onKey : c.offKey;
            EXPECT_EQ(button->p_lblDesc()->Text(), *key ? LocalizationDB::Dynamic(key) : std::string()) << name << on;
        }
        // Exactly one of the two buttons is active, and the description label must sit under that
        // one, or the text would belong to a hidden button.
        EXPECT_EQ(root->Find("Btn_Google")->gameObject()->ActiveSelf(), c.google) << name;
        EXPECT_EQ(root->Find("Btn_Connected")->gameObject()->ActiveSelf(), !c.google) << name;
        EXPECT_EQ(button->p_lblDesc()->transform()->parent()->gameObject()->Name(), c.google ? "Btn_Google" : "Btn_Connected");
        pf::DestroyImmediate(popupRoot);
    }
    EXPECT_EQ(ZuUIL_SocialButton::TextsOf(Provider::PANDREL_IOS).on, "Quenford_Connected") << "not looked up";
}

// The popup shows at most four buttons, so five entries still give four. One popup instance takes
// the data of all rows, so SetData has to refresh buttons and columns each time.
TEST_F(SmallPopupsTest, TheButtonListShowsOneButtonPerEntryInOneColumnBelowThreeAndClosesOnNoEntries) {
    auto* list = ZuUIPopupManager::Instance().p_button<ZuUIL_ButtonPopup>();
    ASSERT_NE(list, nullptr);
    struct Case {
        int entries;
        int shown;
        int columns;
    };
    for (const Case c : {Case{2, 2, 1}, Case{3, 3, 2}, Case{4, 4, 2}, Case{5, 4, 2}}) {
        std::vector<ZuUIL_ButtonPopup::ZuButtonPopupInfo> entries;
        int clicked = -1;
        // Each callback copies i but refers to this row's clicked, so it may run only within the
        // row. Counting starts at 0: Btn_1 belongs to the second entry, and tapping it sets
        // clicked to 1.
        for (int i = 0; i < c.entries; ++i) entries.push_back({"entry " + std::to_string(i), [&clicked, i] { clicked = i; }});
        list->SetData(entries);
        int shown = 0;
        for (const auto& button : list->p_listButtons()) shown += button && button->gameObject()->ActiveSelf();
        EXPECT_EQ(shown, c.shown) << c.entries;
        EXPECT_EQ(list->p_table()->columns, c.columns) << c.entries;
        EXPECT_EQ(list->transform()->Find("Table/Btn_1/Label")->gameObject()->GetComponent<pf::ui::Label>()->Text(),
                  "entry 1");
        dwtest::TapWidget(list, "Table/Btn_1");
        EXPECT_EQ(clicked, 1);
        EXPECT_TRUE(list->gameObject()->ActiveSelf() && !list->p_isClosing()) << "a click leaves it open";
    }
    // Two payloads must close the list: a vector without entries and an int, which is no entry
    // vector at all. The list is opened with one entry before each, so an earlier closing cannot
    // pass for this one.
    for (const std::any& data : {std::any(std::vector<ZuUIL_ButtonPopup::ZuButtonPopupInfo>{}), std::any(3)}) {
        list->SetData(std::vector<ZuUIL_ButtonPopup::ZuButtonPopupInfo>{{"open", nullptr}});
        list->ZuUIPopup::SetData(data);
        EXPECT_TRUE(list->p_isClosing() || !list->gameObject()->ActiveSelf());
        engine.Step(0.5f);
    }
}

} // namespace
