// The settings popups as a finger meets them: every control a player taps
// takes a touch at its own place on the 1280 x 720 screen, a touch between
// them lands on the popup's window, a hidden page or a key row scrolled out
// of the list's clip takes none, and a popup opened from the settings lies
// over them.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/config/ZuUserConfig.h"
#include "core/ui/ZuUIPopupManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"
#include "settings/pages/ZuUIL_SettingPopup.h"
#include "settings/popups/ZuUIL_ButtonPopup.h"
#include "settings/popups/ZuUIL_CodeInputPopup.h"
#include "settings/popups/ZuUIL_NickCheckPopup.h"
#include "settings/popups/ZuUIL_TermAgreePopup.h"
#include "tests/settings/SettingsStage.h"
#include "tests/support/WidgetTaps.h"

namespace {

class SettingsFingerTapsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sliders save what a finger sets; each test starts from none.
        pf::PlayerPrefs::Reset();
        settingstest::StartSettingsStage();
        camera = dwtest::MakeTouchCamera();
        settings = ZuUIPopupManager::Instance().p_setting<ZuUIL_SettingPopup>();
        ASSERT_NE(settings, nullptr);
        settings->SetData(std::any());
        engine.Step(0.05f);
    }
    void TearDown() override { pf::PlayerPrefs::Reset(); }

    static pf::SceneObject* At(pf::Component* under, const std::string& path) {
        pf::Transform* found = under->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }
    pf::SceneObject* Reached(pf::SceneObject* target) const { return dwtest::FingerReaches(target, camera); }
    static std::string NameOf(const pf::SceneObject* object) { return object ? object->Name() : "nothing"; }
    // Each control under `under`, shown, reached by a finger at its place.
    void ExpectFingersReach(pf::Component* under, const std::vector<std::string>& paths) const {
        for (const std::string& path : paths) {
            pf::SceneObject* control = At(under, path);
            ASSERT_NE(control, nullptr) << path;
            ASSERT_TRUE(control->ActiveInHierarchy()) << path;
            pf::SceneObject* reached = Reached(control);
            EXPECT_EQ(reached, control) << path << " reached " << NameOf(reached);
        }
    }

    pf::Engine engine;
    pf::Camera* camera = nullptr;
    ZuUIL_SettingPopup* settings = nullptr;
};

TEST_F(SettingsFingerTapsTest, EachPageTakesTouchesOnItsControlsAndAHiddenPageNone) {
    const std::vector<std::string> tabs{"Btn_Basic", "Btn_Game", "Btn_Close", "Window"};
    const std::vector<std::string> basic{"Basic/Btn_LogOut",           "Basic/Btn_terms",
                                         "Basic/Btn_Coupon",           "Basic/Btn_Community",
                                         "Basic/Btn_SendOtherDevice",  "Basic/Btn_GetOtherDevice",
                                         "Basic/Btn_Help",             "Basic/ComboBox_Language/Btn_SeletedBox",
                                         "Basic/ComboBox_Voice/Btn_SeletedBox", "Basic/Slider_BGM",
                                         "Basic/Slider_FX",            "Basic/Slider_Notch",
                                         "Basic/Slider_LobbyBlur",     "Basic/SocialButton/Btn_Connected",
                                         "Basic/Toggle_Push/Btn_Toogle", "Basic/Toggle_InGameNotch/Btn_Toogle"};
    const std::vector<std::string> game{"Game/Btn_WatchWord",
                                        "Game/Btn_LastWord",
                                        "Game/Toggle_Live2d/Btn_Toogle",
                                        "Game/Toggle_PVELive2d/Btn_Toogle",
                                        "Game/Toggle_SkillEffect/Btn_Toogle",
                                        "Game/Toggle_MatchingVibration/Btn_Toogle",
                                        "Game/Toggle_VeteranAlert/Btn_Toogle",
                                        "Game/Toggle_InvenTypeAutoChange/Btn_Toogle",
                                        "Game/Toggle_UseNewNavi/Btn_Toogle"};
    const std::vector<std::string> steam{"Steam/Tab_PvP", "Steam/Tab_PvE", "Steam/Btn_Cache", "Steam/Btn_Reset",
                                         "Steam/Btn_Apply", "Steam/ComboBox/Btn_SeletedBox",
                                         "Steam/Toggle_Overlay/Btn_Toogle"};
    struct Case {
        const char* page;
        void (ZuUIL_SettingPopup::*open)();
        const std::vector<std::string>* shown;
        std::vector<const std::vector<std::string>*> hidden;
    };
    for (const Case& c : {Case{"basic", &ZuUIL_SettingPopup::OnClick_Btn_Basic, &basic, {&game, &steam}},
                          Case{"game", &ZuUIL_SettingPopup::OnClick_Btn_Game, &game, {&basic, &steam}},
                          Case{"PC", &ZuUIL_SettingPopup::OnClick_Btn_Steam, &steam, {&basic, &game}}}) {
        SCOPED_TRACE(c.page);
        (settings->*c.open)();
        engine.Step(0.05f);
        ExpectFingersReach(settings, tabs);
        ExpectFingersReach(settings, *c.shown);
        for (const auto* page : c.hidden)
            for (const std::string& path : *page) {
                pf::SceneObject* control = At(settings, path);
                ASSERT_NE(control, nullptr) << path;
                EXPECT_NE(Reached(control), control) << path << " of a hidden page took the touch";
            }
    }
}

// A finger pressed along a volume slider sets the value where it lies on
// the bar, from an end to the other, and the page keeps it.
TEST_F(SettingsFingerTapsTest, AFingerAlongTheMusicSliderSetsTheVolumeWhereItPresses) {
    pf::SceneObject* bar = At(settings, "Basic/Slider_BGM");
    ASSERT_NE(bar, nullptr);
    auto* slider = bar->GetComponent<pf::ui::Slider>();
    ASSERT_NE(slider, nullptr);
    const float half = float(bar->GetComponent<pf::ui::Sprite>()->Width()) / 2.f;
    struct Case {
        float along; // from the bar's left end, as a share of its width
        float value;
    };
    for (const Case c : {Case{0.95f, 0.95f}, Case{0.25f, 0.25f}, Case{0.02f, 0.02f}}) {
        SCOPED_TRACE(c.along);
        const pf::Vector3 at =
            camera->WorldToScreenPoint(bar->transform()->TransformPoint(pf::Vector3(-half + 2.f * half * c.along, 0, 0)));
        pf::ui::UiCamera::SimulatePress({at.x, at.y});
        engine.Step(0.05f);
        pf::ui::UiCamera::SimulateRelease({at.x, at.y});
        engine.Step(0.05f);
        EXPECT_NEAR(slider->Value(), c.value, 0.02f);
        EXPECT_NEAR(ZuUserConfig::Instance().GetVolumeBGM(), c.value, 0.02f);
    }
}

// The key list shows its first rows inside its clip; a row below the clip's
// edge takes no touch, however far the list reaches down the screen.
TEST_F(SettingsFingerTapsTest, TheKeyListTakesTouchesOnlyOnTheRowsInsideItsClip) {
    settings->OnClick_Btn_Steam();
    engine.Step(0.05f);
    pf::SceneObject* grid = At(settings, "Steam/ScrollView_Key/Grid_PvP");
    ASSERT_NE(grid, nullptr);
    std::vector<pf::SceneObject*> edits;
    for (int i = 0; i < grid->transform()->ChildCount(); ++i)
        if (pf::Transform* edit = grid->transform()->GetChild(i)->Find("Btn_Edit")) edits.push_back(edit->gameObject());
    ASSERT_GE(edits.size(), 4u);
    EXPECT_EQ(Reached(edits[0]), edits[0]) << "the first key row reached " << NameOf(Reached(edits[0]));
    for (std::size_t i = 2; i < edits.size(); ++i)
        EXPECT_NE(Reached(edits[i]), edits[i]) << "key row " << i << " lies below the clip";
}

// The popups the basic page opens come over the settings popup: each of
// their buttons takes the finger, not the settings control beneath it.
TEST_F(SettingsFingerTapsTest, ThePopupsOpenedFromTheSettingsTakeTheTouchesOnTheirButtons) {
    auto* code = ZuUIPopupManager::Instance().p_codeInput<ZuUIL_CodeInputPopup>();
    ASSERT_NE(code, nullptr);
    static_cast<dw::ICodeInputPopup*>(code)->SetData({"Coupon", "Type the code", "It goes to the mailbox", "", 0.0f,
                                                      [](const std::string&) {}});
    engine.Step(0.05f);
    ExpectFingersReach(code, {"Table/Input", "Table/Button/Btn_OK", "Table/Button/Btn_Cancel", "Btn_Close", "Window"});
    static_cast<dw::ICodeInputPopup*>(code)->SetData(
        {"Another device", "Type this there", "Keep this screen", "ABC123", 300.0f, nullptr});
    engine.Step(0.05f);
    ExpectFingersReach(code, {"Btn_Close"});
    code->Close();

    auto* list = ZuUIPopupManager::Instance().p_button<ZuUIL_ButtonPopup>();
    ASSERT_NE(list, nullptr);
    // One column below three entries, two from three: every entry on screen.
    for (std::size_t count : {2u, 3u, 4u}) {
        SCOPED_TRACE(count);
        std::vector<ZuUIL_ButtonPopup::ZuButtonPopupInfo> entries;
        std::vector<std::string> paths{"Btn_Close", "Window"};
        for (std::size_t i = 0; i < count; ++i) {
            entries.push_back({"entry " + std::to_string(i), [] {}});
            paths.push_back("Table/Btn_" + std::to_string(i));
        }
        list->SetData(std::any(entries));
        engine.Step(0.05f);
        ExpectFingersReach(list, paths);
    }

    auto* terms = ZuUIPopupManager::Instance().p_termAgree<ZuUIL_TermAgreePopup>();
    ASSERT_NE(terms, nullptr);
    terms->SetData(std::any());
    engine.Step(0.05f);
    ExpectFingersReach(terms, {"Btn_Close", "Window"});
    terms->Close();

    auto* nick = ZuUIPopupManager::Instance().p_nickCheck<ZuUIL_NickCheckPopup>();
    ASSERT_NE(nick, nullptr);
    nick->SetData(std::any());
    engine.Step(0.05f);
    ExpectFingersReach(nick, {"NameInput", "ConfirmButton", "Button_Close", "Window"});
}

} // namespace
