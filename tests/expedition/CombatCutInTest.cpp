// The combat-action cut-in on the manual clock, and the effect detail popup
// the battle screen opens for a unit's effect icons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expedition/screens/battle/ZuUIP_BattleUI_CombatActionUI.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_EffectDetailPopup.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "tests/expedition/EnemyPanelFixture.h"
#include "tests/support/WidgetTaps.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace dwtest::bscreen {
namespace {

using Duskwarden::PvE::ZuUIP_BattleUI_CombatActionUI;
using Duskwarden::PvE::ZuUIP_BattleUI_EffectDetailPopup;
using Duskwarden::PvE::ZuUIP_BattleUI_EffectDetailPopup_Item;

// Times the battle screen's cut-in by counting manual frames of 0.02 s, so 50 frames are one
// second and the two-second run ends at about frame 100. Show starts the sequence or starts it
// over; with rigs on it sends portrait events over the scene's event bus, and the tests read what
// arrived there. Without rigs a still picture is drawn instead and the length stays the same. The
// popup tests further down build the effect list from its template and open it by events, so
// frames have to run before its state can be read.
class CombatCutInTest : public EnemyPanelFixture {
protected:
    void SetUp() override {
        EnemyPanelFixture::SetUp();
        // A failed ASSERT in the base set-up leaves only that function, so the failure is looked
        // for here before screen is used.
        if (HasFatalFailure()) return;
        cutIn = screen->p_combatActionUI();
        ASSERT_NE(cutIn, nullptr);
        ASSERT_FALSE(cutIn->gameObject()->ActiveSelf()) << "added hidden";
    }
    // The level goes in as both the first and the last argument of Skill, so Play(1) and Play(2)
    // differ in more than their stars.
    std::shared_ptr<ZuPvESimpleUseCardInfo> Play(std::int32_t level) {
        return std::make_shared<ZuPvESimpleUseCardInfo>(Skill(level, 0, kCombat, level), MakeUnit(10001, ZuPvETeam::CharacterID::FIRST));
    }
    // Frames until the sequence ends.
    int FramesToEnd(int limit = 300) {
        // Counts just the frames run here; a caller that has already run some adds them itself.
        // The limit stops a sequence that does not end from hanging the test: the result would
        // then be 300, far outside the 102 the callers accept.
        int frames = 0;
        while (cutIn->p_isPlaying() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }
    ZuUIP_BattleUI_CombatActionUI* cutIn = nullptr;
};

TEST_F(CombatCutInTest, StarsFollowTheCardLevelAndNamesFillAllThreeLabels) {
    for (std::int32_t level : {1, 2, 3}) {
        // No frames run between the passes, so each Show comes while the one before is still
        // playing and has to replace its stars and names at once. Level 2, for example, lights
        // stars 0 and 1 and leaves star 2 dark.
        cutIn->Show(Play(level));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(cutIn->p_star(i)->ActiveSelf(), i < level) << level << " " << i;
        const std::string name = cutIn->p_skillNameLabel(0)->Text();
        EXPECT_EQ(cutIn->p_skillNameLabel(1)->Text(), name);
        EXPECT_EQ(cutIn->p_skillNameLabel(2)->Text(), name);
    }
    // The last pass showed level 3, so reading 3 afterwards proves that the null call kept the
    // previous card.
    cutIn->Show(nullptr);
    EXPECT_EQ(cutIn->p_card()->p_level(), 3) << "an empty card is ignored";
}

TEST_F(CombatCutInTest, WithRigsTheDefaultPortraitShowsMovesAndGoesWithinTwoSeconds) {
    // Drops what the set-up sent, so that the count of exactly one event below belongs to this
    // Show.
    ClearReceived();
    cutIn->Show(Play(1));
    EXPECT_TRUE(cutIn->gameObject()->ActiveSelf());
    // Events wait on the bus, so frames must pass before the receiver has them. These two are
    // counted in frames below, which measures from the Show and not from the start of the loop.
    Frames(2);
    ASSERT_EQ(Rig(Id::SKIN_CAMERA_UI_SET_DEFAULT_SKIN).size(), 1u);
    EXPECT_EQ(Rig(Id::SKIN_CAMERA_UI_SET_DEFAULT_SKIN)[0].param[0].Unbox<std::int32_t>(), 1) << "the card's owner";
    int frames = 2;
    while (Rig(Id::SKIN_CAMERA_UI_MOTION_DEFAULT_SKIN).empty() && frames < 200) {
        Frame();
        ++frames;
    }
    // 0.2 s is 10 frames; the upper bound leaves room for the start frame and the delivery.
    EXPECT_GE(frames, 10);
    EXPECT_LE(frames, 13) << "0.2 s after the sound, one frame after the show, then the bus";
    EXPECT_EQ(Rig(Id::SKIN_CAMERA_UI_MOTION_DEFAULT_SKIN)[0].param[0].Unbox<std::string>(), "attack");
    while (Rig(Id::SKIN_CAMERA_UI_DELETE_DEFAULT_SKIN).empty() && frames < 200) {
        Frame();
        ++frames;
    }
    // The portrait is taken away about one second in, halfway through the sequence, which itself
    // runs on to the second mark.
    EXPECT_GE(frames, 50);
    EXPECT_LE(frames, 53);
    EXPECT_EQ(Rig(Id::SKIN_CAMERA_UI_DELETE_DEFAULT_SKIN)[0].senderId, static_cast<std::int32_t>(Obj::SEARCH_ALLY_POPUP));
    // FramesToEnd starts from zero, so its result is added to the frames already run to get the
    // length of the whole sequence.
    frames += FramesToEnd();
    EXPECT_GE(frames, 100);
    EXPECT_LE(frames, 102);
    EXPECT_TRUE(cutIn->gameObject()->ActiveSelf()) << "only the battle screen hides it";
    EXPECT_FALSE(cutIn->p_animator()->Enabled());
}

// Had the first card's timer stayed in force, the sequence would end about 50 frames after the
// second Show, well below the 100 demanded here.
TEST_F(CombatCutInTest, ASecondCardASecondLaterRestartsTheFullTwoSeconds) {
    cutIn->Show(Play(1));
    Frames(50);
    ASSERT_TRUE(cutIn->p_isPlaying());
    cutIn->Show(Play(2));
    const int frames = FramesToEnd();
    EXPECT_GE(frames, 100) << "the second runs its own 2 s";
    EXPECT_LE(frames, 102);
    // The screen hides it when the battle state moves on.
    cutIn->Show(Play(1));
    // Sent while the third card is still playing, so the hiding comes from the event and not from
    // the end of the sequence.
    ToScreen(Id::BATTLE_BATTLE_UI_INITIALIZE, {});
    Frames(2);
    EXPECT_FALSE(cutIn->gameObject()->ActiveSelf());
}

class CombatCutInStillTest : public CombatCutInTest {
protected:
    // Set in the constructor because GoogleTest runs it before SetUp, so the flag already holds
    // when the set-up begins.
    CombatCutInStillTest() { rigs = false; }
};

TEST_F(CombatCutInStillTest, WithoutRigsNoEventReachesTheRigAndTheSequenceStillTakesTwoSeconds) {
    ClearReceived();
    cutIn->Show(Play(3));
    EXPECT_EQ(cutIn->p_texSkin(), nullptr);
    const int frames = FramesToEnd();
    EXPECT_GE(frames, 100);
    EXPECT_LE(frames, 102);
    // An event sent on the last frame would still be waiting on the bus; these frames let it
    // arrive, so that an empty list means nothing was sent.
    Frames(2);
    EXPECT_TRUE(received[Obj::SKIN_CAMERA_UI].empty());

    // A cut-in of its own, its renderer in place before it looks: the card's
    // owner (a character) is drawn as a character skin, a monster's card by
    // the monster texture.
    pf::SceneObject* own = pf::SceneObject::CreateUI("CutInStill");
    // The double goes on the picture's object first: the layout puts the
    // presentation's renderer only where none is.
    StillPictureDouble* still =
        pf::CreateChild(*own, "UIL_SkinRenderer", pf::TemplateRoot::UI)->AddComponent<StillPictureDouble>();
    ZuUIP_BattleUI_CombatActionUI::BuildLayout(*own);
    auto* stillCutIn = own->AddComponent<ZuUIP_BattleUI_CombatActionUI>();
    stillCutIn->Initialize();
    stillCutIn->Show(Play(1));
    const Unit crow = MakeUnit(10001, ZuPvETeam::CharacterID::FIRST);
    crow->p_CardData.push_back(*Row(kCombat));
    // No frame runs between the two Shows and the check, so both pictures must be drawn inside
    // Show itself. The crow's unit code 10001 comes back in the recorded call "monster 10001".
    stillCutIn->Show(std::make_shared<ZuPvESimpleUseCardInfo>(
        std::make_shared<ZuPvESimpleCardInfo>(9, crow, Row(kCombat), 1), units[0]));
    EXPECT_EQ(still->calls, (std::vector<std::string>{"skin " + std::to_string(units[0]->p_SkinCode), "monster 10001"}));
}

// ---- the effect detail popup ----

class EffectDetailPopupTest : public EnemyPanelFixture {
protected:
    void SetUp() override {
        EnemyPanelFixture::SetUp();
        if (HasFatalFailure()) return;
        const auto* source = pf::Resources::Load<pf::Template>(ZuUIP_BattleUI_EffectDetailPopup::TEMPLATE_NAME);
        ASSERT_NE(source, nullptr) << "registered";
        detail = pf::BuildTemplate(source, nullptr)->GetComponent<ZuUIP_BattleUI_EffectDetailPopup>();
        ASSERT_NE(detail, nullptr);
        // Initialised first and hidden afterwards, so each test begins with a closed popup that an
        // event has to open.
        detail->Initialize();
        detail->SetActive(false);
    }
    // Id and group get the same number and the rest of the row keeps its defaults. Each call makes
    // a new object, which lets a test tell effects apart by pointer.
    static std::shared_ptr<Duskwarden::PvE::ZuPvESkillEffectBase> Effect(std::int32_t group) {
        ExpeditionSkillData row;
        row.expeditionSkillId = group;
        row.skillGroupId = group;
        return std::make_shared<Duskwarden::PvE::ZuPvESkillEffectBase>(row);
    }
    std::vector<ZuUIP_BattleUI_EffectDetailPopup_Item*> BoundItems() const {
        std::vector<ZuUIP_BattleUI_EffectDetailPopup_Item*> items;
        std::vector<ZuUIP_BattleUI_EffectDetailPopup_Item*> all;
        ZuUIComponent::FindComponentsInChild(detail->p_scrollView()->transform(), all);
        // The scroll view may hold items that show nothing at the moment, so an item counts when
        // it is both bound to data and active.
        for (auto* item : all)
            if (item->IsBound() && item->gameObject()->ActiveSelf()) items.push_back(item);
        return items;
    }
    ZuUIP_BattleUI_EffectDetailPopup* detail = nullptr;
};

TEST_F(EffectDetailPopupTest, TheEnemysEffectIconsOpenTheListInIconOrder) {
    const std::vector<Unit> foes = Foes(1);
    Show(foes);
    // Group 5 is added before group 3, so a list sorted by group number would fail the order check
    // below.
    const auto first = Effect(5), second = Effect(3);
    ToPanel(Id::BATTLE_UI_ADD_EFFECT, {pf::Box(foes[0]), pf::Box(first)});
    ToPanel(Id::BATTLE_UI_ADD_EFFECT, {pf::Box(foes[0]), pf::Box(second)});
    dwtest::TapWidget(Enemy(0)->p_infoUI(), "Button_EffectDetail");
    Frames(4);
    EXPECT_TRUE(detail->gameObject()->ActiveSelf());
    EXPECT_EQ(detail->p_titleLabel()->Text(), "PVE_STATE_CONDITION_POPUP_TITLE_01 " + foes[0]->p_className());
    const auto items = BoundItems();
    ASSERT_EQ(items.size(), 2u);
    // any_cast needs exactly this shared_ptr type and throws on another. Comparing pointers shows
    // that the list holds the very effects that were added, not copies.
    EXPECT_EQ(std::any_cast<std::shared_ptr<Duskwarden::PvE::ZuPvESkillEffectBase>>(items[0]->BoundData()->data), first);
    EXPECT_EQ(std::any_cast<std::shared_ptr<Duskwarden::PvE::ZuPvESkillEffectBase>>(items[1]->BoundData()->data), second);

    // The back key closes it while open, and only then.
    EXPECT_TRUE(detail->OnBack());
    EXPECT_FALSE(detail->gameObject()->ActiveSelf());
    EXPECT_EQ(detail->p_titleLabel()->Text(), "");
    EXPECT_TRUE(BoundItems().empty());
    EXPECT_FALSE(detail->OnBack());
}

TEST_F(EffectDetailPopupTest, TheBackgroundClosesItAndOtherEventsAreWarnedOf) {
    // Sent straight to the popup with the unit and its effects, without going through the enemy
    // panel as the test above does.
    ZuPvEScene::RegistEvent(Id::BATTLE_BATTLE_UI_OPEN_EFFECT_DETAIL_POPUP, Obj::BATTLE_BATTLE_UI,
                            Obj::BATTLE_EFFECT_DETAIL_POPUP,
                            {pf::Box(Foes(1)[0]), pf::Box(ZuPvECharacter::EffectList{Effect(1)})});
    Frames(2);
    ASSERT_TRUE(detail->gameObject()->ActiveSelf());
    // The check follows with no frames between, so the tap must close the popup directly and not
    // through a queued event.
    dwtest::TapWidget(detail, "Sprite_Bg");
    EXPECT_FALSE(detail->gameObject()->ActiveSelf());

    // Emptied so that the single warning expected below can come from this event alone.
    warnings.clear();
    ZuPvEScene::RegistEvent(Id::OPEN_INFO_POPUP, Obj::BATTLE_BATTLE_UI, Obj::BATTLE_EFFECT_DETAIL_POPUP);
    Frames(2);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Not defined event."), std::string::npos);
    EXPECT_FALSE(detail->gameObject()->ActiveSelf());
}

} // namespace
} // namespace dwtest::bscreen
