/*
 * Drives the tooltip bubble through taps from the UI camera and through direct calls. The bubble,
 * a sprite with a label below it, is built on first use from an atlas that is loaded by name and
 * cached for all tooltips. The fixture supplies that atlas through the resource manager's hook,
 * counts the loads and collects the log lines. It resets the static cache before and after each
 * test, since a leftover atlas would hide a load.
 */
#include "tests/support/CoreRoleDoubles.h"
#include "ui/studio/OvikTooltip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/log/ZuFirebase.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/InputFixture.h"

namespace {

using pf::Vector2;

// An icon of 100 x 100 at (-200, 0) carrying the tooltip, and another
// button at (200, 0) to select instead. The common atlas comes through the
// resource manager's seam, counted.
class OvikTooltipTest : public uiinput::InputFixture {
protected:
    OvikTooltipTest() {
        OvikTooltip::ResetForTests();
        savedLoad = dwtest::CoreRoles().Resources().loadAtlas;
        auto* atlasGo = pf::SceneObject::Create("Common");
        atlas = atlasGo->AddComponent<pf::ui::Atlas>();
        pf::ui::SpriteData box;
        // The sprite must carry the name that the tooltip looks up, otherwise each test would run
        // with a missing background.
        box.name = OvikTooltip::BACKGROUND_SPRITE_NAME;
        box.SetRect(0, 0, 30, 30);
        box.SetBorder(10, 10, 10, 10);
        atlas->AddSprite(box);
        // Refers to the fixture, as the log view does, so both are taken out again in the
        // destructor.
        dwtest::CoreRoles().Resources().loadAtlas = [this](const std::string& name) -> pf::ui::Atlas* {
            loads.push_back(name);
            return atlas;
        };
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        panel = MakePanel("Panel", 1);
        icon = MakeHit("Icon", panel->gameObject(), -200.f, 0.f, 3);
        other = MakeHit("Other", panel->gameObject(), 200.f, 0.f, 3);
        tip = icon->gameObject()->AddComponent<OvikTooltip>();
        // Lets the new widgets go through a frame before the first tap has to hit them.
        Step();
    }
    ~OvikTooltipTest() override {
        ZuFirebase::SetLineView({});
        dwtest::CoreRoles().Resources().loadAtlas = savedLoad;
        OvikTooltip::ResetForTests();
    }
    // The sprite does not exist before first use, so a tooltip that was never opened counts as not
    // shown.
    bool Shown() const { return tip->uiSprite && tip->uiSprite->gameObject()->ActiveSelf(); }
    void Tap(float x, float y) {
        pf::ui::UiCamera::SimulateTap(Screen(x, y));
        Step();
    }

    decltype(dwtest::CoreResourcesDouble::loadAtlas) savedLoad;
    pf::ui::Atlas* atlas = nullptr;
    std::vector<std::string> loads;
    std::vector<std::string> lines;
    pf::ui::Panel* panel = nullptr;
    pf::ui::Widget* icon = nullptr;
    pf::ui::Widget* other = nullptr;
    OvikTooltip* tip = nullptr;
};

// Two tooltips and three Init calls lead to a single load, because the atlas is shared. The
// repeated Init on the first one reuses its bubble, so the icon still has one child. Building
// alone does not show it.
TEST_F(OvikTooltipTest, FirstUseBuildsTheBubbleOnceFromTheCommonAtlas) {
    tip->Init();
    auto* second = other->gameObject()->AddComponent<OvikTooltip>();
    second->Init();
    tip->Init();
    EXPECT_EQ(loads, std::vector<std::string>{"Common"});
    ASSERT_TRUE(tip->uiSprite && tip->uiLabel);
    pf::ui::Sprite* bg = tip->uiSprite.Get();
    EXPECT_EQ(bg->gameObject()->Name(), "ToolTip");
    EXPECT_EQ(bg->gameObject()->Parent(), icon->gameObject());
    EXPECT_EQ(bg->GetAtlas(), atlas);
    EXPECT_EQ(bg->SpriteName(), "Ingame_Common_Box");
    EXPECT_EQ(bg->Type(), pf::ui::SpriteType::Sliced);
    EXPECT_FLOAT_EQ(bg->GetColor().a, 0.8f);
    EXPECT_EQ(tip->uiLabel->gameObject()->Name(), "text");
    EXPECT_EQ(tip->uiLabel->gameObject()->Parent(), bg->gameObject());
    EXPECT_EQ(icon->gameObject()->ChildCount(), 1);
    EXPECT_FALSE(Shown());
}

// The bubble opens at the tapped point, here 20 right of and 10 above the icon's centre, not at
// the centre itself. It then stays for as long as the icon is the selected object.
TEST_F(OvikTooltipTest, AClickOpensAtTheTouchAndAnotherSelectionClosesIt) {
    tip->SetText("Hello");
    Tap(-180.f, 10.f);
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(tip->isOpen);
    EXPECT_EQ(tip->openType, OvikTooltip::OpenType::OnClick);
    const pf::Vector3 at = tip->uiSprite->transform()->Position();
    EXPECT_NEAR(at.x, -180.f, 1e-3f);
    EXPECT_NEAR(at.y, 10.f, 1e-3f);
    EXPECT_EQ(tip->uiLabel->Text(), "Hello");
    Step(3);
    EXPECT_TRUE(Shown()) << "the icon is still the selection";
    // Tapping the other button moves the selection, and the tooltip closes without being called.
    Tap(200.f, 0.f);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(tip->isOpen);
}

TEST_F(OvikTooltipTest, AClickOnAnOpenTooltipClosesIt) {
    tip->SetText("Hello");
    Tap(-200.f, 0.f);
    ASSERT_TRUE(Shown());
    // The icon is still selected here, so it is the second click that closes the bubble and not a
    // change of selection.
    Tap(-200.f, 0.f);
    EXPECT_FALSE(Shown());
}

// With no text the click is refused altogether: isOpen stays false as well, so the next click is
// not taken for a closing one.
TEST_F(OvikTooltipTest, AnEmptyTextDoesNotOpen) {
    tip->SetText("");
    Tap(-200.f, 0.f);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(tip->isOpen);
}

// Opening from code uses the tooltip's own position, as there is no touch, and is not tied to the
// selection. It therefore takes a call such as Hide to close it.
TEST_F(OvikTooltipTest, ShowOpensAtTheTooltipAndStaysWhileOtherThingsAreSelected) {
    tip->Show();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(tip->openType, OvikTooltip::OpenType::Show);
    EXPECT_FLOAT_EQ(tip->uiSprite->transform()->Position().x, -200.f);
    Tap(200.f, 0.f);
    EXPECT_TRUE(Shown());
    tip->Hide();
    EXPECT_FALSE(Shown());
}

// Padding (20, 20) around what the label prints; with the top-left pivot the
// label sits at the bubble's centre, one depth above it.
TEST_F(OvikTooltipTest, AutoSizeFitsTheBubbleToThePrintedText) {
    tip->autoSize = true;
    tip->SetText("A longer tooltip text");
    tip->Show();
    pf::ui::Label* label = tip->uiLabel.Get();
    const Vector2 printed = label->PrintedSize();
    // Without this the size checks would also pass for a label that printed nothing and a bubble
    // made of padding alone.
    ASSERT_GT(printed.x, 0.f);
    EXPECT_FLOAT_EQ(tip->size.x, printed.x + 20.f);
    EXPECT_FLOAT_EQ(tip->size.y, printed.y + 20.f);
    pf::ui::Sprite* bg = tip->uiSprite.Get();
    // The widget's size is in whole units, so the fraction that `size` keeps is cut off: 120.5
    // would become 120.
    EXPECT_EQ(bg->Width(), static_cast<int>(printed.x + 20.f));
    EXPECT_EQ(bg->Height(), static_cast<int>(printed.y + 20.f));
    EXPECT_EQ(bg->GetPivot(), pf::ui::Pivot::TopLeft);
    const pf::Vector3 local = label->transform()->LocalPosition();
    EXPECT_FLOAT_EQ(local.x, 0.5f * tip->size.x);
    // Negative because y grows upwards while the bubble hangs down from its top-left pivot.
    EXPECT_FLOAT_EQ(local.y, -0.5f * tip->size.y);
    EXPECT_EQ(label->Depth(), bg->Depth() + 1);
}

// Left alone, the bubble goes above the highest depth in use, so 3 gives 4. SetDepth acts on an
// open bubble at once and takes the label along, one above.
TEST_F(OvikTooltipTest, ASetDepthIsUsedAndWithoutOneTheNextFreeDepth) {
    tip->Show();
    EXPECT_EQ(tip->uiSprite->Depth(), 4) << "one above the icon's 3";
    tip->SetDepth(50);
    EXPECT_EQ(tip->uiSprite->Depth(), 50);
    EXPECT_EQ(tip->uiLabel->Depth(), 51);
}

// Setters reach the open bubble without a new Show. The label is 20 smaller than the bubble in
// both directions: 200 x 90 leaves 180 x 70.
TEST_F(OvikTooltipTest, ASizeOrTextChangeWhileOpenRefreshesTheBubble) {
    tip->Show();
    tip->SetSize({200.f, 90.f});
    EXPECT_EQ(tip->uiSprite->Width(), 200);
    EXPECT_EQ(tip->uiLabel->Width(), 180);
    EXPECT_EQ(tip->uiLabel->Height(), 70);
    tip->SetText("New");
    EXPECT_EQ(tip->uiLabel->Text(), "New");
}

TEST_F(OvikTooltipTest, AnAtlasWithoutTheBoxIsLoggedAndTheTextStillShows) {
    // The atlas still loads but holds no sprites, which separates this case from an atlas that
    // does not load.
    atlas->SetSpriteList({});
    tip->SetText("Hello");
    tip->Show();
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(tip->uiSprite->IsValid());
    EXPECT_EQ(tip->uiLabel->Text(), "Hello");
    bool named = false;
    // Both names have to be in the same line, so that the log tells which sprite is missing from
    // which atlas.
    for (const auto& line : lines)
        named |= line.find("Common") != std::string::npos && line.find("Ingame_Common_Box") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(OvikTooltipTest, AnAtlasThatDoesNotLoadIsLoggedAndTriedAgain) {
    // With the hook emptied no atlas comes back. The bubble and text must still work, and the
    // cache must stay null, so that the failure is not remembered as a loaded atlas.
    dwtest::CoreRoles().Resources().loadAtlas = {};
    tip->SetText("Hello");
    tip->Show();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(tip->uiLabel->Text(), "Hello");
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("Ingame_Common_Box"), std::string::npos);
    EXPECT_EQ(OvikTooltip::atlasCache(), nullptr);
}

} // namespace
