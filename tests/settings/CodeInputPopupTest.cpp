// The code popup as the popup manager makes it: entry and display modes,
// the countdown of a shown code on the manual clock, and what OK and the
// texts do.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIPopupManager.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "settings/SettingsRegistration.h"
#include "settings/popups/ZuUIL_CodeInputPopup.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"

namespace {

using CodePopup = ZuUIL_CodeInputPopup;

// Holds one live popup per test, taken from the popup manager; the fixture keeps a plain pointer
// and never deletes it. The helpers read the popup through its child paths, so a test sees what is
// on screen and not only the popup's own fields. Time moves only when Seconds steps the engine, so
// every countdown result is exact.
class CodeInputPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterUi();
        RegisterSettings();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        // Every slot of a key holds the same text, so the result does not depend on which slot the
        // language picks. The templates nest: for 61 s the minutes give "1m" and the seconds "1s",
        // and the pair goes into the timer text as "valid 1m 1s". The expired text passes through
        // the timer text too, hence "valid expired".
        LocalizationDB::LoadDB(SupportLanguage::Korean,
                               {{CodePopup::MINUTES_KEY, std::vector<std::string>(16, "{0}m")},
                                {CodePopup::SECONDS_KEY, std::vector<std::string>(16, "{0}s")},
                                {CodePopup::TIMER_KEY, std::vector<std::string>(16, "valid {0}")},
                                {CodePopup::EXPIRED_KEY, std::vector<std::string>(16, "expired")}});
        popup = ZuUIPopupManager::Instance().p_codeInput<CodePopup>();
        ASSERT_NE(popup, nullptr);
    }
    // The path runs from the popup's own transform and must exist, since the result of Find is
    // used at once.
    pf::SceneObject* Child(const char* path) const { return popup->transform()->Find(path)->gameObject(); }
    const std::string& Label(const char* path) const {
        return Child(path)->GetComponent<pf::ui::Label>()->Text();
    }
    bool Shown(const char* path) const { return Child(path)->ActiveSelf(); }
    // A closing popup can still be active, so the active flag alone would report it as open.
    bool Open() const { return popup->gameObject()->ActiveSelf() && !popup->p_isClosing(); }
    // A quarter second is exact in binary, so the steps add up without drift: 1.0 takes four
    // steps. The small margin keeps a rounding error in the argument from adding a fifth.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.25f) engine.Step(0.25f);
    }

    pf::Engine engine;
    CodePopup* popup = nullptr;
};

TEST_F(CodeInputPopupTest, EntryModeTypesAndOkHandsOverTheValueThenCloses) {
    std::vector<std::string> typed;
    // The cast picks the overload that takes the braced info; called on the popup itself, SetData
    // takes a std::any, as the last test does. The empty fourth text, the code, is what makes this
    // an entry popup.
    static_cast<dw::ICodeInputPopup*>(popup)->SetData(
        {"Coupon", "", "Items go to the mailbox", "", 0.0f, [&](const std::string& v) { typed.push_back(v); }});
    ASSERT_TRUE(Open());
    EXPECT_EQ(Label("Table/Label_Title"), "Coupon");
    EXPECT_FALSE(Shown("Table/Label_SubTitle")) << "an empty text hides its label";
    EXPECT_TRUE(Shown("Table/Label_Contents"));
    EXPECT_FALSE(Shown("Table/Label_Timer"));
    EXPECT_TRUE(Shown("Table/Button"));
    EXPECT_TRUE(popup->p_input()->Enabled());
    EXPECT_TRUE(Child("Table/Input")->GetComponent<pf::BoxCollider>()->Enabled());

    popup->p_input()->SetValue("AB-CD-12");
    dwtest::TapWidget(popup, "Table/Button/Btn_OK");
    EXPECT_EQ(typed, std::vector<std::string>{"AB-CD-12"});
    // Leaves time for the closing to finish before the same popup is opened again below.
    Seconds(1.0f);
    EXPECT_FALSE(Open());

    // Without a callback OK only closes; Cancel never calls back.
    static_cast<dw::ICodeInputPopup*>(popup)->SetData({"T", "S", "C", "", 0.0f, {}});
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Shown("Table/Label_SubTitle")) << "each opening sets the texts anew";
    dwtest::TapWidget(popup, "Table/Button/Btn_OK");
    Seconds(1.0f);
    EXPECT_FALSE(Open());
    // This callback would add to the same list, so a size still at 1, from the first OK, proves
    // that Cancel did not call it.
    static_cast<dw::ICodeInputPopup*>(popup)->SetData(
        {"T", "", "", "", 0.0f, [&](const std::string& v) { typed.push_back(v); }});
    dwtest::TapWidget(popup, "Table/Button/Btn_Cancel");
    EXPECT_EQ(typed.size(), 1u);
}

TEST_F(CodeInputPopupTest, AShownCodeCountsDownFromTheTimeLeftToExpired) {
    struct Case {
        float validTimeLeft;
        std::vector<std::string> texts; // at opening, then after each second
    };
    // Minutes appear only from 60 s on, and then the seconds stay even at zero: 61 gives "1m 1s",
    // 60 gives "1m 0s", 59 drops the minutes. The repeated last text of the 2 s case checks that
    // the countdown rests at expired and does not go below zero.
    const Case cases[] = {
        {0.0f, {"valid expired", "valid expired"}},
        {59.0f, {"valid 59s", "valid 58s"}},
        {61.0f, {"valid 1m 1s", "valid 1m 0s", "valid 59s"}},
        {2.0f, {"valid 2s", "valid 1s", "valid expired", "valid expired"}},
        // A part second left still counts as a second.
        {0.4f, {"valid 1s", "valid expired"}},
    };
    for (const Case& c : cases) {
        // The popup is reopened without being closed. The 59 s case still has 58 s running when
        // the 61 s case opens, so a leftover countdown would spoil the next texts.
        static_cast<dw::ICodeInputPopup*>(popup)->SetData({"Send", "", "", "K7Q2M9XA", c.validTimeLeft, {}});
        ASSERT_TRUE(Open());
        EXPECT_TRUE(Shown("Table/Label_Timer"));
        EXPECT_FALSE(Shown("Table/Button")) << "a shown code has no buttons";
        EXPECT_FALSE(popup->p_input()->Enabled());
        EXPECT_FALSE(Child("Table/Input")->GetComponent<pf::BoxCollider>()->Enabled());
        EXPECT_EQ(popup->p_input()->Value(), "K7Q2M9XA");
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            if (i > 0) Seconds(1.0f);
            EXPECT_EQ(popup->p_lblTimer()->Text(), c.texts[i]) << c.validTimeLeft << " after " << i << " s";
        }
    }
}

TEST_F(CodeInputPopupTest, ClosingStopsTheCountdownAndOtherDataClosesThePopup) {
    static_cast<dw::ICodeInputPopup*>(popup)->SetData({"Send", "", "", "K7Q2M9XA", 30.0f, {}});
    Seconds(2.0f);
    EXPECT_EQ(popup->p_lblTimer()->Text(), "valid 28s");
    popup->Close();
    // Three more seconds would have brought the label to 25 s had the countdown gone on.
    Seconds(3.0f);
    EXPECT_EQ(popup->p_lblTimer()->Text(), "valid 28s") << "no countdown while closed";

    // A new opening starts its own countdown, never a second one beside it.
    static_cast<dw::ICodeInputPopup*>(popup)->SetData({"Send", "", "", "K7Q2M9XA", 10.0f, {}});
    static_cast<dw::ICodeInputPopup*>(popup)->SetData({"Send", "", "", "K7Q2M9XA", 10.0f, {}});
    Seconds(1.0f);
    EXPECT_EQ(popup->p_lblTimer()->Text(), "valid 9s");

    // The any holds a string, not the info type, so the popup has nothing to show and closes
    // itself.
    popup->SetData(std::any(std::string("not an info")));
    Seconds(1.0f);
    EXPECT_FALSE(Open());
}

} // namespace
