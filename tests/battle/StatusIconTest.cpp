// One status icon's countdown, label and flash, the grid's rows and the
// tooltip's texts, on a bare scene with the manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/session/panels/StatusIcon.h"
#include "battle/session/skills/StatusEffectContext_Special.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/Hooks.h"
#include "core/log/ZuFirebase.h"
#include "data/records/ZuAtlasType.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"

namespace {

using Duskwarden::Model::StackType;

// Tests the icon, the grid and the tooltip without a session, a strip or skill tables. Rows are
// filled in by hand, and the clock moves only when a test calls Frames.
class StatusIconTest : public ::testing::Test {
protected:
    void SetUp() override { dwtest::StartInEmptyScene(); }

    // Builds the icon in the order the strip's parts need: template first for the child objects,
    // then Init, then the data. Duration and stack kind are the two row values that decide what
    // the label shows, so they are parameters. The icon gets no tooltip.
    StatusIcon* NewIcon(pf::SceneObject* parent = nullptr, StackType stackType = StackType::NONE, int duration = 10) {
        pf::SceneObject* object = pf::SceneObject::CreateUI("StatusIcon");
        if (parent) object->transform()->SetParent(parent->transform(), false);
        StatusIcon::BuildTemplate(*object);
        auto* icon = object->GetComponent<StatusIcon>();
        icon->Init();
        SkillData row;
        row.duration = duration;
        row.stackType = stackType;
        icon->SetData(row, 0, nullptr, 0);
        return icon;
    }
    // Reads the label object itself, so the tests check the text on screen and not a value kept by
    // the icon.
    static std::string Label(StatusIcon& icon) {
        return icon.transform()->Find("label")->gameObject()->GetComponent<pf::ui::Label>()->Text();
    }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }

    pf::Engine engine;
};

TEST_F(StatusIconTest, ACoolDownEmptiesTheMaskADurationFillsItAndTheLabelCountsWholeSecondsUp) {
    StatusIcon* icon = NewIcon();
    int ended = 0;
    // A full cooldown covers the icon at once. After 0.5 s the mask is 3.5 / 4, and after fifteen
    // frames 0.25 s is left, which still reads "1" because seconds round up. The sixteenth frame
    // ends the run and calls the callback once.
    icon->StartCoolTime(4, 4, [&ended] { ++ended; });
    EXPECT_FLOAT_EQ(icon->MaskFill(), 1);
    EXPECT_EQ(Label(*icon), "4");
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(icon->MaskFill(), 3.5f / 4);
    EXPECT_EQ(Label(*icon), "4") << "3.5 s left rounds up";
    Frames(13, 0.25f);
    EXPECT_TRUE(icon->TimerRunning());
    EXPECT_EQ(Label(*icon), "1") << "0.25 s left";
    Frames(1, 0.25f);
    EXPECT_FALSE(icon->TimerRunning());
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(icon->MaskFill(), 0);

    const auto* mask = icon->transform()->Find("mask")->gameObject()->GetComponent<pf::ui::Sprite>();
    EXPECT_FALSE(mask->Invert());
    // Starts with 2 of 4 s already run. One second later 3 of 4 have passed, so the mask is at
    // 0.75 and growing, where a cooldown would shrink.
    icon->StartDuration(2, 4);
    EXPECT_TRUE(mask->Invert()) << "a duration fills the other way";
    EXPECT_TRUE(icon->DurationRunning());
    EXPECT_FLOAT_EQ(icon->RemainingTime(), 2);
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(icon->MaskFill(), 0.75f) << "3 of 4 s run";
    EXPECT_EQ(Label(*icon), "1");
}

TEST_F(StatusIconTest, AnEffectsIconTakesTheEffectsRenewKind) {
    IngameEventManager hub;
    SkillData row;
    row.duration = 10;
    // The context's class decides the renew kind, not the skill row: both contexts share one row
    // and give different results. The second SetData also shows that the kind is taken afresh and
    // does not stick to the icon.
    StatusEffectContext_RenewType kept(&row, hub);
    StatusEffectContext plain(&row, hub);
    StatusIcon* icon = NewIcon();
    icon->SetData(kept, 0, nullptr, 0);
    EXPECT_EQ(icon->renewType, StatusIcon::RenewType::KeepIcon);
    icon->SetData(plain, 0, nullptr, 0);
    EXPECT_EQ(icon->renewType, StatusIcon::RenewType::NewIcon);
}

TEST_F(StatusIconTest, ZeroSecondsLeftShowsTheEndAtOnceWithoutTheCallback) {
    StatusIcon* icon = NewIcon();
    int ended = 0;
    // With nothing left, no timer starts and the mask jumps to its end state, 0 for a cooldown and
    // 1 for a duration. The callback reports a run that ended, so it stays silent here and on the
    // later frames.
    icon->StartCoolTime(0, 5, [&ended] { ++ended; });
    EXPECT_FALSE(icon->TimerRunning());
    EXPECT_FLOAT_EQ(icon->MaskFill(), 0);
    icon->StartDuration(0, 5, [&ended] { ++ended; });
    EXPECT_FLOAT_EQ(icon->MaskFill(), 1);
    Frames(3, 0.25f);
    EXPECT_EQ(ended, 0);
}

TEST_F(StatusIconTest, AKeptIconIsLengthenedOnlyByALongerFullTime) {
    StatusIcon* icon = NewIcon();
    icon->renewType = StatusIcon::RenewType::KeepIcon;
    // After 4 of 10 s, 6 are left. A new 5 s is shorter than that and changes nothing. A new 8 s
    // is longer than the 6 left, though shorter than the original 10, so 8 s remain and the run
    // length becomes 4 + 8 = 12, which keeps the time already run in the mask.
    icon->StartDuration(10, 10);
    Frames(16, 0.25f); // 6 s left
    icon->StartDuration(5, 5);
    EXPECT_FLOAT_EQ(icon->RemainingTime(), 6) << "a shorter full time keeps the run";
    EXPECT_FLOAT_EQ(icon->RunLength(), 10);
    icon->StartDuration(8, 8);
    EXPECT_FLOAT_EQ(icon->RemainingTime(), 8) << "a longer one leaves exactly its full time";
    EXPECT_FLOAT_EQ(icon->RunLength(), 12);

    StatusIcon* fresh = NewIcon();
    // The same start with the default renew kind: the shorter 5 s replaces the 6 s that were left.
    fresh->StartDuration(10, 10);
    Frames(16, 0.25f);
    fresh->StartDuration(5, 5);
    EXPECT_FLOAT_EQ(fresh->RemainingTime(), 5) << "a new icon restarts";
}

TEST_F(StatusIconTest, AStackAvailableSkillFlashesUncoveredWhenItsCoolDownEnds) {
    // The two stack-available kinds flash when the cooldown ends; CHARGE is the counter-case, and
    // its mask still clears.
    for (StackType kind : {StackType::STACK_AVAILABLE, StackType::AUTO_INCREASE_STACK_AVAILABLE, StackType::CHARGE}) {
        StatusIcon* icon = NewIcon(nullptr, kind);
        icon->SetStack(0, 3);
        icon->StartCoolTime(1, 1);
        Frames(4, 0.25f);
        const bool flashes = kind != StackType::CHARGE;
        EXPECT_EQ(icon->HighlightCount(), flashes ? 1 : 0) << static_cast<int>(kind);
        EXPECT_FLOAT_EQ(icon->MaskFill(), 0);
    }
}

TEST_F(StatusIconTest, EnableUncoversAndFlashesDisableCoversBothWithoutTheCallback) {
    StatusIcon* icon = NewIcon();
    int ended = 0;
    icon->StartCoolTime(5, 5, [&ended] { ++ended; });
    icon->Enable();
    EXPECT_FLOAT_EQ(icon->MaskFill(), 0);
    EXPECT_EQ(icon->HighlightCount(), 1);
    // A second run is needed because Enable has already stopped the first. Neither Enable nor
    // Disable counts as a finished run, so ended stays 0.
    icon->StartCoolTime(5, 5, [&ended] { ++ended; });
    icon->Disable();
    EXPECT_FLOAT_EQ(icon->MaskFill(), 1);
    EXPECT_FALSE(icon->TimerRunning());
    EXPECT_EQ(ended, 0);
}

TEST_F(StatusIconTest, TheFlashShowsBothLightsGrowsTheIconAndEndsHiddenAtNormalSize) {
    StatusIcon* icon = NewIcon();
    pf::SceneObject* cover = icon->transform()->Find("coverlight")->gameObject();
    pf::SceneObject* back = icon->transform()->Find("backlight")->gameObject();
    icon->ShowEffect();
    EXPECT_TRUE(cover->ActiveSelf());
    EXPECT_TRUE(back->ActiveSelf());
    // 0.2 s into the flash the icon is more than a tenth larger. Starting over from this enlarged
    // state must still bring it back to scale 1, which the 2 s of frames below check.
    Frames(4, 0.05f);
    EXPECT_GT(icon->transform()->LocalScale().x, 1.1f);
    icon->ShowEffect(); // starts over
    EXPECT_EQ(icon->HighlightCount(), 2);
    Frames(40, 0.05f);
    EXPECT_FALSE(cover->ActiveSelf());
    EXPECT_FALSE(back->ActiveSelf());
    EXPECT_NEAR(icon->transform()->LocalScale().x, 1.f, 1e-4);

    icon->gameObject()->SetActive(false);
    icon->ShowEffect();
    // The count stays at 2, so a flash asked of an inactive icon is dropped, not stored for later.
    EXPECT_EQ(icon->HighlightCount(), 2) << "a hidden icon does not flash";
}

TEST_F(StatusIconTest, AnIconTakesThePotentialAtlasOnlyWhenAskedElseTheStatusOne) {
    std::vector<std::string> loaded;
    // Records the requested name and returns no atlas, since the choice of name is all that is
    // checked. The lambda refers to a local list and is removed before the test ends.
    dwtest::CoreRoles().Resources().loadAtlas = [&loaded](const std::string& name) -> pf::ui::Atlas* {
        loaded.push_back(name);
        return nullptr;
    };
    StatusIcon* icon = NewIcon();
    for (ZuE_ATLAS_TYPE kind : {ZuE_ATLAS_TYPE::PotentialIcons, ZuE_ATLAS_TYPE::StatusIcons, ZuE_ATLAS_TYPE::Common})
        icon->InitAtlas(kind);
    // Common is not an icon atlas of its own here: it falls back to StatusIcons, like every kind
    // in the list except PotentialIcons.
    EXPECT_EQ(loaded, (std::vector<std::string>{"PotentialIcons", "StatusIcons", "StatusIcons"}));

    std::vector<std::string> lines;
    ZuFirebase::SetLineView([&lines](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
    pf::SceneObject* bare = pf::SceneObject::CreateUI("Bare");
    // Added without BuildTemplate, so the icon has no sprite child. InitAtlas must then log and
    // return before it asks for an atlas, which leaves the list of loaded names at three.
    auto* broken = bare->AddComponent<StatusIcon>();
    broken->Init();
    broken->InitAtlas(ZuE_ATLAS_TYPE::StatusIcons);
    ZuFirebase::SetLineView({});
    dwtest::CoreRoles().Resources().loadAtlas = {};
    EXPECT_EQ(loaded.size(), 3u) << "no sprite: nothing loaded";
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("[StatusIcon.InitAtlas] iconSprite is Null"), std::string::npos);
}

TEST_F(StatusIconTest, TheCallbackMayDestroyTheIcon) {
    StatusIcon* icon = NewIcon(nullptr, StackType::STACK_AVAILABLE);
    pf::SceneObject* object = icon->gameObject();
    // The callback runs inside the icon's own update and destroys it there, so the icon may not
    // use its members after the call. The kind is one that also flashes at the end of a cooldown,
    // which gives that step more work around the callback. Reaching SUCCEED is the whole check.
    icon->StartCoolTime(1, 1, [object] { pf::DestroyImmediate(object); });
    Frames(4, 0.25f);
    SUCCEED();
}

TEST_F(StatusIconTest, TheLabelShowsSecondsOrStackByTheStackKind) {
    struct Case {
        StackType kind;
        int duration, stack, maxStack;
        bool running, showStack;
        std::string label;
    };
    // The limit rules match the strip's: 0 hides the stack and 99999 drops the limit. CHARGE shows
    // the seconds while it has no charge and the stack from one charge on, whereas STACK_AVAILABLE
    // with no duration shows "0/3". The invisible kinds leave the label empty, running or not.
    const std::vector<Case> cases = {
        {StackType::NONE, 10, 2, 3, true, false, "3"},
        {StackType::NONE, 10, 2, 3, true, true, "2/3"},
        {StackType::NONE, 10, 5, 99999, false, false, "5"},
        {StackType::NONE, 10, 5, 99998, false, false, "5/99998"},
        {StackType::NONE, 10, 5, 0, false, false, ""},
        {StackType::CHARGE, 10, 0, 3, true, true, "3"},
        {StackType::CHARGE, 10, 1, 3, true, true, "1/3"},
        {StackType::STACK_AVAILABLE, 0, 0, 3, true, true, "0/3"},
        {StackType::INVISIBLE, 10, 2, 3, true, true, ""},
        {StackType::EXAUST_CHARGE_APPEARANCE_STACK_INVISIBLE, 10, 2, 3, false, false, ""},
    };
    for (const Case& c : cases) {
        StatusIcon* icon = NewIcon(nullptr, c.kind, c.duration);
        icon->SetStack(c.stack, c.maxStack);
        // The stack is set and shown before the timer starts, so the expected label also proves
        // that starting a cooldown does not undo ShowStack.
        if (c.showStack) icon->ShowStack();
        if (c.running) icon->StartCoolTime(3, 5);
        EXPECT_EQ(Label(*icon), c.label) << static_cast<int>(c.kind) << " " << c.stack << "/" << c.maxStack;
    }
}

TEST_F(StatusIconTest, SevenIconsAtFivePerLineMakeALowerRowOfFiveAndTwoAbove) {
    pf::SceneObject* gridObject = pf::SceneObject::CreateUI("Grid");
    auto* grid = gridObject->AddComponent<StatusIconGrid>();
    grid->sorting = StatusIconGrid::Sorting::Custom;
    grid->maxPerLine = 5;
    grid->cellWidth = 30;
    grid->cellHeight = 40;
    gridObject->transform()->SetLocalPosition({0, 100, 0});
    std::vector<StatusIcon*> icons;
    // Created in one order, sorted by group and then creation number.
    const int groups[] = {2, 1, 2, 1, 0, 1, 2};
    for (int i = 0; i < 7; ++i) {
        icons.push_back(NewIcon(gridObject));
        icons.back()->sortingGroup = groups[i];
        icons.back()->iconIndex = i;
    }
    grid->Reposition();
    // Icons glide to their places, so the positions are compared after 6 s of frames and with a
    // tolerance. Slot 6, for example, ends at x 30 and y 40, in the second line.
    Frames(120, 0.05f); // the springs settle
    const std::vector<int> order = {4, 1, 3, 5, 0, 2, 6};
    for (int slot = 0; slot < 7; ++slot) {
        const pf::Vector3 at = icons[order[slot]]->transform()->LocalPosition();
        EXPECT_NEAR(at.x, 30.f * (slot % 5), 0.5f) << slot;
        EXPECT_NEAR(at.y, 40.f * (slot / 5), 0.5f) << slot;
    }
    // The grid's own height of 100, one full line of 40 and half a cell of 20 make 160.
    EXPECT_FLOAT_EQ(grid->GetTopPosition(), 100 + 1.5f * 40);
}

TEST_F(StatusIconTest, TheTooltipColoursNameAndNoteAndHidesEmptyDescriptions) {
    pf::SceneObject* tipObject = pf::SceneObject::CreateUI("ToolTip");
    StatusIconTooltip::BuildTemplate(*tipObject);
    auto* tip = tipObject->GetComponent<StatusIconTooltip>();
    StatusIcon* icon = NewIcon();
    icon->SetData("S1", 0, "Guard", 3, "Blocks.", "", pf::Color{1, 1, 1, 1}, tip, 0);
    icon->OnClick();
    EXPECT_TRUE(tip->IsShown());
    const auto label = [tipObject](const char* path) {
        return tipObject->transform()->Find(path)->gameObject()->GetComponent<pf::ui::Label>();
    };
    EXPECT_EQ(label("table/name_condition")->Text(),
              "[E46820FF]Guard[-] [88837BFF]" + icon->data().coolTimeText + "[-] ");
    // Keeps the comparison above meaningful: that text is built from coolTimeText, so it would
    // also match if the note were empty.
    EXPECT_FALSE(icon->data().coolTimeText.empty());
    EXPECT_EQ(label("table/desc")->Text(), "Blocks.");
    EXPECT_TRUE(label("table/desc")->gameObject()->ActiveSelf());
    // The second description is empty, so its label is switched off and not merely left blank.
    EXPECT_FALSE(label("table/desc_add")->gameObject()->ActiveSelf());

    StatusIcon* alone = NewIcon();
    // This icon has no tooltip to open, so a click must do nothing, and the tooltip of the first
    // icon keeps its text.
    alone->SetData("S2", 0, "Other", 0, "", "", pf::Color{1, 1, 1, 1}, nullptr, 1);
    alone->OnClick(); // no tooltip: nothing
    EXPECT_EQ(label("table/name_condition")->Text().find("Other"), std::string::npos);
}

} // namespace
