// A mate's status entry on the team HUD without a connection: the health
// rule (bar, low-health state, grey picture), the level and nickname labels,
// the same-area highlight and clearing.
#include <gtest/gtest.h>

#include <string>

#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/TeamPlayerViewEntries.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextureWidget.h"
#include "tests/support/EmptyScene.h"

namespace {

// Builds a single team HUD entry, runs one frame, and then feeds it profiles directly in place of
// a server. The tests read the results from the entry's named child widgets and from its own state
// queries. No session is needed for health, labels or clearing; only the shared-area test creates
// one, which is why the teardown asks whether an instance exists before destroying it.
class TeamHudEntry : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterBattleSession();
        RegisterBattlePanels();
        root = pf::SceneObject::Create("Entry");
        entry = TeamPlayerStatusViewEntry::Build(*root);
        engine.Step(0.1f);
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
    }
    // Looks up a child of the entry by name and uses the result unchecked, so the name must be one
    // the template builds and the child must carry a T.
    template <class T>
    T* Part(const char* name) {
        return root->transform()->Find(name)->gameObject()->GetComponent<T>();
    }
    // Varies only health, level and area. The number 7 and the nickname Ash stay fixed, and the
    // clearing test relies on them when it expects number 0 and no match for Ash afterwards.
    void Show(float hp, float maxHp, int level = 3, int field = 4) {
        entry->SetProfile(7, "Ash", nullptr, level, field, 1, 0, hp, maxHp, false);
    }

    pf::Engine engine;
    pf::SceneObject* root = nullptr;
    TeamPlayerStatusViewEntry* entry = nullptr;
};

TEST_F(TeamHudEntry, HealthFillsTheBarAndMarksLowHealthAtThirtyPercentAndBelow) {
    // The bar is health over maximum, held between 0 and 1: 150 of 100 gives 1 and -5 of 100 gives
    // 0. A maximum of 0 gives an empty bar, whatever the health. Low health covers 30 percent and
    // below but not 0, where the grey picture takes over, so the two marks never appear together
    // in these cases.
    const struct {
        float hp, maxHp;
        float bar;
        bool low, grey;
    } cases[] = {
        {30.f, 100.f, 0.3f, true, false},  // at the limit
        {31.f, 100.f, 0.31f, false, false}, // one past it
        {1.f, 100.f, 0.01f, true, false},
        {0.f, 100.f, 0.f, false, true},    // down: grey, no low-health state
        {150.f, 100.f, 1.f, false, false}, // above the maximum: full
        {10.f, 0.f, 0.f, false, true},     // no maximum: counts as down
        {-5.f, 100.f, 0.f, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << "/" << c.maxHp);
        // All cases go through the same entry, so a state also has to be switched off again: the
        // full bar at 150 of 100 comes right after the grey picture at 0.
        Show(c.hp, c.maxHp);
        EXPECT_FLOAT_EQ(Part<pf::ui::ProgressBar>("Hp")->Value(), c.bar);
        EXPECT_EQ(entry->IsLowHealth(), c.low);
        EXPECT_EQ(Part<pf::ui::TextureWidget>("Profile")->IsGray(), c.grey);
    }
}

TEST_F(TeamHudEntry, LabelsShowTheLevelFromOneAndTheNicknameWithoutMarkup) {
    // Level 0 is raised to 1, so it reads the same as level 1.
    for (const auto& [level, text] : {std::pair{0, "Lv.1"}, {1, "Lv.1"}, {2, "Lv.2"}, {15, "Lv.15"}}) {
        Show(50.f, 100.f, level);
        EXPECT_EQ(Part<pf::ui::Label>("Level")->Text(), text) << level;
    }
    // The opening bracket of the name is escaped as "[[]", so the label shows it as a character
    // and does not read a colour tag. The rest of the name passes through unchanged.
    entry->SetProfile(7, "[FF0000]Ash", nullptr, 3, 4, 1, 0, 50.f, 100.f, true);
    EXPECT_EQ(Part<pf::ui::Label>("NickName")->Text(), "[[]FF0000]Ash") << "a mate's name colours nothing";
    EXPECT_TRUE(entry->IsSamePlayer("[FF0000]Ash")) << "known by the name as sent";
    EXPECT_TRUE(root->transform()->Find("TagSlayer")->gameObject()->ActiveSelf());
}

TEST_F(TeamHudEntry, TheSharedAreaIsWrappedGreenUntilTheLocalPlayerMovesAway) {
    Ingame* session = Ingame::InitScenario();
    // The local player's area has to be set before Show, since the label is already wrapped in
    // green right after the profile is set.
    session->player->currentFieldType = 4;
    Show(50.f, 100.f, 3, /*field=*/4);
    // Holds the label as first shown, which here is the wrapped text, colour tag included.
    const std::string plain = Part<pf::ui::Label>("FieldName")->Text();
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // It is fatal because the comparison below builds on the wrapped form.
    ASSERT_EQ(plain.rfind("[00DD13FF]", 0), 0u) << plain;
    // The argument is the local player's new area. The mate stays in area 4, so the two no longer
    // match and the wrapping goes.
    entry->UpdateSameField(5);
    // Puts the tags back around the bare text and compares it with the earlier one, which proves
    // that only the wrapping changed without spelling out the area's name.
    EXPECT_EQ(plain, "[00DD13FF]" + Part<pf::ui::Label>("FieldName")->Text() + "[-]");
}

TEST_F(TeamHudEntry, AClearedEntryIsOutOfUseAndHidden) {
    // The entry is filled and checked as in use first, so the clearing below has something to
    // undo.
    Show(50.f, 100.f);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_TRUE(entry->IsDirty());
    entry->Clear();
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_FALSE(entry->IsDirty());
    EXPECT_EQ(entry->UserNumber(), 0);
    EXPECT_FALSE(entry->IsSamePlayer("Ash"));
    entry->Clear(); // already hidden: harmless
    EXPECT_FALSE(root->ActiveSelf());
}

} // namespace
