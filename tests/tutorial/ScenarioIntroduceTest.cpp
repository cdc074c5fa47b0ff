// The HUD introduction screen on the scripted battle, on the manual clock:
// which part each type shows, the cut-out rectangle its dimmer's material
// gets (fixed, or from a marker and the part's picture), the display-cutout
// layout, the English navigator's own marker, and the tap that closes it
// only once it has been up a second.
#include <gtest/gtest.h>

#include <string>

#include "core/config/ZuUserConfig.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/Material.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "tests/tutorial/ScenarioCursorBattleFixture.h"
#include "tutorial/scenario/tutorial/Introduce.h"
#include "tutorial/scenario/tutorial/IntroduceUI.h"
#include "ui/lobbykit/LobbyCustomAnchor.h"

namespace {

using Scenario::IntroduceUI;
using Scenario::ScenarioMethods::Tutorial::Introduce;

// The size given to the intro's background in SetUp and the divisor of every expected rectangle,
// so that both stay in step.
constexpr float kIntroWidth = 1280.f;
constexpr float kIntroHeight = 720.f;

class ScenarioIntroduceTest : public dwtest::ScenarioTutorialBattle {
protected:
    // A fatal failure in the base SetUp returns from that function alone, hence the check before
    // interpreter is used. Cutout and language are set here because the screen reads them when it
    // is made; a test that wants other values must set them before Load.
    void SetUp() override {
        ScenarioTutorialBattle::SetUp();
        if (HasFatalFailure()) return;
        ZuUserConfig::Instance().SetDisplayCutout(false);
        savedLanguage = LocalizationDB::language;
        LocalizationDB::language = SupportLanguage::Korean;
        // The intro's background, whose size the dimmer takes.
        pf::SceneObject* back = pf::FindOrCreateChild(*interpreter, "Intro/Obj_Bg_Intro/Bg_Back", pf::TemplateRoot::UI);
        back->AddComponent<pf::ui::Sprite>()->SetDimensions(int(kIntroWidth), int(kIntroHeight));
    }
    // Both settings are global and outlive the test. The cutout goes back to off, the language to
    // what it was before.
    void TearDown() override {
        ZuUserConfig::Instance().SetDisplayCutout(false);
        LocalizationDB::language = savedLanguage;
        ScenarioTutorialBattle::TearDown();
    }
    // Makes the screen, or returns the one the jobs share. EXPECT cannot stop the calling test, so
    // callers assert on the pointer before using it.
    IntroduceUI* Load() {
        LoadGroup();
        IntroduceUI* made = Introduce::Screen();
        EXPECT_NE(made, nullptr);
        return made;
    }
    static float AlphaOf(const pf::Ref<pf::ui::Panel>& part) { return part->Alpha(); }
    // The parts shown now, by name.
    static std::string Shown(IntroduceUI& screen) {
        // Parts are shown and hidden through their alpha. The names are joined with commas in
        // table order, so a second visible part gives a text such as "navi,stat" and fails the
        // comparison with a single name.
        std::string shown;
        const std::pair<const char*, pf::ui::Panel*> parts[] = {
            {"navi", screen.navi.Get()},         {"inven", screen.inven.Get()},   {"make", screen.make.Get()},
            {"location", screen.location.Get()}, {"fieldBtn", screen.fieldBtn.Get()}, {"stat", screen.stat.Get()},
            {"naviBtn", screen.naviBtn.Get()},   {"mastery", screen.mastery.Get()},
        };
        for (const auto& [name, part] : parts)
            if (part->Alpha() > 0.f) shown += std::string(shown.empty() ? "" : ",") + name;
        return shown;
    }
    // x and y are the centre of the cut-out and z and w half its size, as fractions of the
    // background. 1e-5 of 1280 is about a hundredth of a pixel.
    static void ExpectRect(const pf::Vector4& got, const pf::Vector4& want) {
        EXPECT_NEAR(got.x, want.x, 1e-5f);
        EXPECT_NEAR(got.y, want.y, 1e-5f);
        EXPECT_NEAR(got.z, want.z, 1e-5f);
        EXPECT_NEAR(got.w, want.w, 1e-5f);
    }

    SupportLanguage savedLanguage{};
};

TEST_F(ScenarioIntroduceTest, ATapClosesTheScreenOnlyOnceItHasBeenUpASecond) {
    IntroduceUI* screen = Load();
    ASSERT_NE(screen, nullptr);
    EXPECT_FLOAT_EQ(AlphaOf(screen->panel), 0.f) << "hidden until a step shows it";
    Play("<introduce type='stat'/>");
    Frames(1); // shown at T
    EXPECT_FLOAT_EQ(AlphaOf(screen->panel), 1.f);
    Frames(1);
    TapScreen({640.f, 360.f}); // released at T + 0.375 s
    EXPECT_TRUE(Running());
    EXPECT_FALSE(screen->Finished());
    // 0.375 s + 4 x 0.125 s = 0.875 s. Close is called directly from here on, because a tap takes
    // frames of its own and could not hit the one-second limit this precisely.
    Frames(4);
    screen->Close(); // T + 0.875 s
    EXPECT_FALSE(screen->Finished());
    // One more frame makes exactly 1 s, so the limit itself already counts as long enough.
    Frames(1);
    screen->Close(); // T + 1 s
    EXPECT_TRUE(screen->Finished());
    EXPECT_FLOAT_EQ(AlphaOf(screen->panel), 0.f);
    // The screen is finished at once, but the job notices at its next update.
    Frames(1);
    EXPECT_FALSE(Running());

    // The second job must reset Finished and start the second again; a time kept from the first
    // job would let an early tap close the screen.
    Play("<introduce type='fieldBtn'/>");
    Frames(1);
    EXPECT_FALSE(screen->Finished()) << "every job reuses the screen";
    Frames(9);
    TapScreen({100.f, 600.f}); // T' + 1.25 s, anywhere on the screen
    EXPECT_TRUE(screen->Finished());
    Frames(1);
    EXPECT_FALSE(Running());
}

// The first battle blocks touches on its screen before its first
// introduction: the introduction lies over the block and takes the tap
// that closes it.
TEST_F(ScenarioIntroduceTest, ATapClosesTheScreenWhileTheBattleScreenIsBlocked) {
    IntroduceUI* screen = Load();
    ASSERT_NE(screen, nullptr);
    Play("<clickBlock enable='true'/><introduce type='location'/>");
    // The first frame shows the screen and eight more make it 1 s old, so the time limit cannot be
    // what refuses the tap.
    Frames(9);
    // Still open before the tap, so the finish below is the tap's doing.
    ASSERT_FALSE(screen->Finished());
    TapScreen({640.f, 360.f});
    EXPECT_TRUE(screen->Finished()) << "the block took the tap";
}

TEST_F(ScenarioIntroduceTest, EachTypeShowsOnlyItsPartAndCutsOutItsRectangle) {
    IntroduceUI* screen = Load();
    ASSERT_NE(screen, nullptr);
    // Reads the picture's size from the built screen, so the expected rectangles follow the
    // template instead of repeating its numbers.
    auto picture = [](pf::ui::Panel* part, const char* path) {
        return part->transform()->Find(path)->gameObject()->GetComponent<pf::ui::Widget>()->LocalSize();
    };
    // Centre and half size as fractions of the 1280 x 720 background.
    auto around = [](float x, float y, pf::Vector2 size) {
        // Positions are measured from the middle of the background, fractions from its corner,
        // hence the added half. The marker at (-300, 40) gives 340 / 1280 = 0.266 and 400 / 720 =
        // 0.556.
        return pf::Vector4{(x + kIntroWidth / 2.f) / kIntroWidth, (y + kIntroHeight / 2.f) / kIntroHeight,
                           size.x / 2.f / kIntroWidth, size.y / 2.f / kIntroHeight};
    };
    struct Case {
        const char* type;
        const char* target;
        const char* shown;
        pf::Vector4 rect;
    };
    // Rows without a target have fixed rectangles; the others combine a marker's position with the
    // part's picture. A marker that is not found counts as (0, 0), the middle of the screen. The
    // order matters at the end: compass is expected to keep the rectangle of the row before it.
    const Case cases[] = {
        {"stat", "", "stat", {0.1f, 0.19f, 0.17f, 0.19f}},
        {"inven", "Left", "inven", around(-300.f, 40.f, picture(screen->inven.Get(), "Sprite"))},
        {"make", "Top", "make", around(120.f, 250.f, picture(screen->make.Get(), "Sprite"))},
        {"location", "Left", "location", around(-300.f, 40.f, picture(screen->location.Get(), "Sprite"))},
        {"navi", "Top", "navi", around(120.f, 250.f, picture(screen->navi.Get(), "Sprite_Ko"))},
        {"fieldBtn", "", "fieldBtn", {0.86f, 0.2f, 0.11f, 0.18f}},
        {"naviBtn", "", "naviBtn", {0.1f, 0.84f, 0.13f, 0.05f}},
        {"mastery", "", "mastery", {0.19f, 0.f, 0.053f, 0.16f}},
        {"inven", "NoSuchMarker", "inven", around(0.f, 0.f, picture(screen->inven.Get(), "Sprite"))},
        // Unknown: the field buttons' part, the rectangle as it was, a log line.
        {"compass", "", "fieldBtn", around(0.f, 0.f, picture(screen->inven.Get(), "Sprite"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.target);
        Play(std::string("<introduce type='") + c.type + "' target='" + c.target + "'/>");
        Frames(1);
        EXPECT_EQ(Shown(*screen), c.shown);
        ExpectRect(screen->ClipRect(), c.rect);
        EXPECT_FALSE(screen->Finished());
        // Eight frames after it was shown the screen is 1 s old, the earliest moment at which
        // Close works.
        Frames(8);
        screen->Close();
        Frames(1);
        // Fatal on purpose: a job still running would spoil every row after this one.
        ASSERT_FALSE(Running());
    }
    EXPECT_FLOAT_EQ(screen->naviKorean->Alpha(), 1.f);
    EXPECT_FLOAT_EQ(screen->naviEnglish->Alpha(), 0.f);
    // The first line comes from the compass row, the second from the row with NoSuchMarker.
    EXPECT_TRUE(Logged("[IntroduceUI] 적합하지 않은 type compass"));
    EXPECT_TRUE(Logged("[Cursor.GetTargetPosition] target is null"));
    // The dimmer took its width from the Bg_Back sprite made in SetUp.
    EXPECT_EQ(screen->widgetBackground->Width(), int(kIntroWidth));
}

TEST_F(ScenarioIntroduceTest, InEnglishTheNavigatorUsesItsOwnMarkerWhateverTheTarget) {
    // Set before Load, which makes the screen.
    LocalizationDB::language = SupportLanguage::English;
    IntroduceUI* screen = Load();
    ASSERT_NE(screen, nullptr);
    Play("<introduce type='navi' target='Top'/>");
    Frames(1);
    const pf::Vector2 size =
        screen->navi->transform()->Find("Sprite_En")->gameObject()->GetComponent<pf::ui::Widget>()->LocalSize();
    // The English marker lies at (-400, 300), which gives a centre of (0.1875, 0.917). Had the
    // target Top been followed, it would be (0.594, 0.847).
    ExpectRect(screen->ClipRect(), {(-400.f + 640.f) / kIntroWidth, (300.f + 360.f) / kIntroHeight,
                                    size.x / 2.f / kIntroWidth, size.y / 2.f / kIntroHeight});
    EXPECT_FLOAT_EQ(screen->naviEnglish->Alpha(), 1.f);
    EXPECT_FLOAT_EQ(screen->naviKorean->Alpha(), 0.f);
}

TEST_F(ScenarioIntroduceTest, WithTheDisplayCutoutTheAnchorsMoveOnceAndTwoRectanglesFollow) {
    // Has to come before Load, because the anchors are placed when the screen is made.
    ZuUserConfig::Instance().SetDisplayCutout(true);
    IntroduceUI* screen = Load();
    ASSERT_NE(screen, nullptr);
    // Finds the rectangle behind an anchor type. A panel on the same object is preferred to a
    // widget; an unknown type gives null, which the loop below asserts against.
    auto anchorOf = [screen](const char* type) -> pf::ui::RectBase* {
        for (const pf::Ref<LobbyCustomAnchor>& anchor : screen->customAnchors)
            if (anchor && anchor->AnchorType == type) {
                if (auto* panel = anchor->GetComponent<pf::ui::Panel>()) return panel;
                return anchor->GetComponent<pf::ui::Widget>();
            }
        return nullptr;
    };
    struct Case {
        const char* type;
        float leftRelative, rightRelative;
        int leftAbsolute, rightAbsolute;
    };
    // Left and right hang from the same edge, 0 for the left and 1 for the right, so the width is
    // the difference of the offsets: 378 - 76 = 302 for NaviBtn, 49 + 321 = 370 for Inven.
    const Case cases[] = {
        {"NaviBtn", 0.f, 0.f, 76, 378},      {"NaviKo", 0.f, 0.f, 68, 442}, {"MakeLabel", 0.f, 0.f, 569, 1217},
        {"Inven", 1.f, 1.f, -321, 49},       {"InvenLabel", 1.f, 1.f, -632, -332},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        pf::ui::RectBase* rect = anchorOf(c.type);
        ASSERT_NE(rect, nullptr);
        EXPECT_FLOAT_EQ(rect->leftAnchor.relative, c.leftRelative);
        EXPECT_FLOAT_EQ(rect->rightAnchor.relative, c.rightRelative);
        EXPECT_EQ(rect->leftAnchor.absolute, c.leftAbsolute);
        EXPECT_EQ(rect->rightAnchor.absolute, c.rightAbsolute);
    }
    // Placed once, when the screen was made: showing it again leaves a moved anchor alone.
    anchorOf("NaviBtn")->leftAnchor.absolute = 5;
    Play("<introduce type='mastery'/>");
    Frames(1);
    // Without the cutout this type has {0.19, 0, 0.053, 0.16}: the centre moves right and the half
    // width shrinks, while the vertical values stay.
    ExpectRect(screen->ClipRect(), {0.203f, 0.f, 0.04f, 0.16f});
    EXPECT_EQ(anchorOf("NaviBtn")->leftAnchor.absolute, 5);
    Frames(8);
    screen->Close();
    Frames(1);
    Play("<introduce type='naviBtn'/>");
    Frames(1);
    // The other type with a rectangle of its own here; without the cutout it is {0.1, 0.84, 0.13,
    // 0.05}.
    ExpectRect(screen->ClipRect(), {0.145f, 0.835f, 0.09f, 0.05f});
}

TEST_F(ScenarioIntroduceTest, WithoutTheCutoutTheAnchorsStayAsTheTemplateHasThem) {
    IntroduceUI* screen = Load();
    ASSERT_NE(screen, nullptr);
    for (const pf::Ref<LobbyCustomAnchor>& anchor : screen->customAnchors) {
        ASSERT_TRUE(anchor);
        const pf::ui::RectBase* rect = anchor->GetComponent<pf::ui::Widget>();
        ASSERT_NE(rect, nullptr) << anchor->AnchorType;
        // With the cutout these offsets would be values such as 76 or -321; zero shows that the
        // placement was not run.
        EXPECT_EQ(rect->leftAnchor.absolute, 0) << anchor->AnchorType;
    }
}

} // namespace
