// The enemy panel on the seeded battle: slot layouts, the real drop target
// under injected touches, target marks with a provoking enemy, forecasts,
// death and revival, effect icons and the enemy info popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expedition/screens/battle/ZuUIP_BattleUI_EffectUI.h"
#include "expedition/screens/team/ZuUIP_InfoPopup_SkillCardDetailUI.h"
#include "expedition/screens/team/ZuUIP_InfoPopup_SkillCardItem.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TemplateBuilder.h"
#include "expedition/session/units/ZuPvEUnitKinds.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"
#include "tests/expedition/EnemyPanelFixture.h"
#include "tests/support/WidgetTaps.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUISlider.h"

namespace dwtest::bscreen {
namespace {

using Effect = std::shared_ptr<Duskwarden::PvE::ZuPvESkillEffectBase>;

// The skill id and the group id get the same number, so a test can name the effect by that one
// number, as RemoveEffect(77) does. Two calls with one group give two separate objects of the same
// group, which the icon test needs.
Effect MakeEffect(std::int32_t group, std::int32_t subType = 0) {
    ExpeditionSkillData row;
    row.expeditionSkillId = group;
    row.skillGroupId = group;
    row.skillSubType = subType;
    return std::make_shared<Duskwarden::PvE::ZuPvESkillEffectBase>(row);
}

class EnemyPanelTest : public EnemyPanelFixture {};

TEST_F(EnemyPanelTest, EnemiesTakeTheLayoutOfTheirNumberAndABossTakesItsOwnHolder) {
    Show(Foes(3));
    ASSERT_EQ(panel->p_listEnemyItem().size(), 3u);
    EXPECT_TRUE(panel->p_countObject(3)->ActiveSelf());
    EXPECT_FALSE(panel->p_countObject(1)->ActiveSelf());
    EXPECT_FALSE(panel->p_countObject(2)->ActiveSelf());
    EXPECT_TRUE(panel->p_goPos()->ActiveSelf());
    EXPECT_FALSE(panel->p_bossPosObj()->ActiveSelf());
    // The keys count from 0 but the object names from 1: enemy 0 has the key 0 and stands under
    // Position_1, and its info block hangs under EnemyInfo_1. The info blocks are not children of
    // the enemies, so they need a clean-up of their own between battles.
    for (int i = 0; i < 3; ++i) {
        ZuUIP_BattleUI_EnemyUI_Item* enemy = Enemy(static_cast<std::size_t>(i));
        const std::string slot = "Position_" + std::to_string(i + 1);
        EXPECT_EQ(enemy->transform()->parent()->gameObject()->Name(), slot);
        EXPECT_EQ(enemy->transform()->parent()->parent(), panel->p_countObject(3)->transform());
        EXPECT_EQ(enemy->p_CharacterKey(), static_cast<ZuPvETeam::CharacterID>(i));
        EXPECT_EQ(enemy->p_infoUI()->transform()->parent()->gameObject()->Name(), "EnemyInfo_" + std::to_string(i + 1));
    }
    // One message per enemy. The recorded messages add up over the battles of this test, which is
    // why the later checks either count from the start or take the last one.
    EXPECT_EQ(Rig(Id::SKIN_CAMERA_UI_SET_SKIN).size(), 3u);

    // A new battle of one boss: the last battle's info blocks are gone.
    Show({MakeUnit(30001, ZuPvETeam::CharacterID::FIRST)});
    ASSERT_EQ(panel->p_listEnemyItem().size(), 1u);
    EXPECT_TRUE(panel->p_bossPosObj()->ActiveSelf());
    EXPECT_FALSE(panel->p_goPos()->ActiveSelf());
    EXPECT_EQ(Enemy(0)->gameObject()->Name(), ZuUIP_BattleUI_EnemyUI_Item::BOSS_OBJECT_NAME);
    EXPECT_EQ(panel->p_listEnemyInfoItem().size(), 1u);
    // The boss uses the first info holder, so the child counts must be 1, 0, 0. Blocks left over
    // from the three enemies before would leave a child under the second or third holder.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(panel->transform()->Find("EnemyInfo_" + std::to_string(i))->ChildCount(), i == 1 ? 1 : 0);
    EXPECT_EQ(Rig(Id::SKIN_CAMERA_UI_DELETE_ALL_ENEMY_SKIN).size(), 2u) << "cleared before each battle";
    // The last message is the boss's, since the three before it belong to the first battle.
    const ZuEventMessage set = Rig(Id::SKIN_CAMERA_UI_SET_SKIN).back();
    ASSERT_EQ(set.param.size(), 6u);
    EXPECT_EQ(set.param[1].Unbox<std::int32_t>(), 30001);
    EXPECT_TRUE(set.param[3].Unbox<bool>()) << "an enemy of team RED";
    EXPECT_TRUE(set.param[5].Unbox<bool>()) << "a boss";

    // An empty list only clears.
    Show({});
    EXPECT_TRUE(panel->p_listEnemyItem().empty());
    EXPECT_FALSE(panel->p_bossPosObj()->ActiveSelf());
    EXPECT_TRUE(RealErrors().empty()) << ::testing::PrintToString(RealErrors());
}

TEST_F(EnemyPanelTest, OnlyTheProvokingEnemyIsMarkedYetADropOnAnotherStillPlays) {
    const std::vector<Unit> foes = Foes(3);
    // The effect goes straight onto the unit before the battle is shown, with no effect message
    // sent. The mark therefore has to come from what the unit carries when the target message
    // arrives.
    foes[1]->AddEffect(MakeEffect(77, ZuUIP_BattleUI_EnemyUI::kProvokeSubType));
    Show(foes);
    ToPanel(Id::BATTLE_ENEMY_UI_TARGET_ON);
    EXPECT_FALSE(Enemy(0)->p_targetEffectPanel()->ActiveSelf());
    EXPECT_TRUE(Enemy(1)->p_targetEffectPanel()->ActiveSelf());
    EXPECT_FALSE(Enemy(2)->p_targetEffectPanel()->ActiveSelf());
    ToPanel(Id::BATTLE_ENEMY_UI_TARGET_OFF);
    EXPECT_FALSE(Enemy(1)->p_targetEffectPanel()->ActiveSelf());

    // The battle logic, not the panel, refuses a play past the provoker.
    Enemy(0)->OnDropObj(pf::Box(Skill(1, 0, kCombat, 1)));
    // The drop only posts a message, and the bus delivers it on a later fixed step. Without these
    // frames there would be nothing to find yet.
    Frames(2);
    const auto plays = Got(Obj::BATTLE_CONTROLLER, Id::BATTLE_CONTROLLER_USE_CARD);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].senderId, ZuUIP_BattleUI_EnemyUI_Item::kObjId);
    const auto use = plays[0].param[0].TryObject<ZuPvESimpleUseCardInfo>();
    ASSERT_NE(use, nullptr);
    // The target list holds the enemy dropped on and nobody else; the provoker is not put in its
    // place.
    EXPECT_EQ(use->p_target(), (std::vector<Unit>{foes[0]}));

    // Without a provoker every enemy is marked.
    foes[1]->RemoveEffect(77);
    // The effect was taken off the unit without telling the panel, so this message must look for a
    // provoker afresh. A result kept from the first time would still mark enemy 1 alone.
    ToPanel(Id::BATTLE_ENEMY_UI_TARGET_ON);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(Enemy(i)->p_targetEffectPanel()->ActiveSelf()) << i;
}

TEST_F(EnemyPanelTest, OnlyEnemyAimedSkillCardsDroppedOnALivingEnemyArePlayed) {
    ExpeditionCardDB::Model cards;
    const auto row = [](std::int32_t id, ZuE_CARD_TYPE type, ExpeditionSkillTargetType target) {
        ExpeditionCardData card;
        card.cardId = id;
        card.cardType = type;
        card.targetType = target;
        card.costPerLevel.Add(1, 0);
        return card;
    };
    // Row 32 is aimed at an enemy and is still refused, so a fitting target is not enough: the
    // card type counts too. Row 31 shows that a card aimed at all may also be dropped on an enemy.
    cards.expeditionCard = {row(31, ZuE_CARD_TYPE::SKILL_COMBAT, ExpeditionSkillTargetType::ALL),
                            row(32, ZuE_CARD_TYPE::SKILL_PASSIVE, ExpeditionSkillTargetType::ENEMY),
                            row(33, ZuE_CARD_TYPE::SKILL_FIELD, ExpeditionSkillTargetType::OUR_TEAM),
                            row(34, ZuE_CARD_TYPE::SKILL_SPECIAL_HAVE_EFFECT, ExpeditionSkillTargetType::ENEMY_TEAM)};
    // The rows must be in place before the drops, because the dragged cards carry just a card id
    // such as 31, and the type and target come from this table.
    GameDB::set_expeditionCard(std::make_shared<ExpeditionCardDB>(std::move(cards)));
    Show(Foes(1));
    struct Case {
        const char* what;
        // Holds a skill card, an item card or an empty box, the three kinds of thing the drop
        // target has to tell apart.
        pf::Box dragged;
        bool played;
    };
    const Case cases[] = {
        {"a row aimed at all", pf::Box(Skill(1, 0, 31, 1)), true},
        {"a passive row", pf::Box(Skill(2, 0, 32, 1)), false},
        {"a row aimed at the own team", pf::Box(Skill(3, 0, 33, 1)), false},
        {"a special row aimed at the enemy team", pf::Box(Skill(4, 0, 34, 1)), true},
        {"an item card", pf::Box(ItemCard(5)), false},
        {"nothing", pf::Box(), false},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the count of 1 or 0 below belongs to this drop alone and
        // a play from an earlier case can't hide a refusal.
        ClearReceived();
        Enemy(0)->OnDropObj(c.dragged);
        Frames(2);
        EXPECT_EQ(Got(Obj::BATTLE_CONTROLLER, Id::BATTLE_CONTROLLER_USE_CARD).size(), c.played ? 1u : 0u) << c.what;
    }
    // A dead enemy takes nothing.
    ToPanel(Id::BATTLE_UI_DEAD, {pf::Box(ZuPvEDamageData(nullptr, Enemy(0)->p_character(), 50.f,
                                                         Duskwarden::PvE::ZuE_DAMAGE_TYPE::ATTACK)),
                                 pf::Box(50.f)});
    ClearReceived();
    // This is the same row 31 that was played in the first case, so the refusal can come from
    // nothing but the enemy's death.
    Enemy(0)->OnDropObj(pf::Box(Skill(6, 0, 31, 1)));
    Frames(2);
    EXPECT_TRUE(Got(Obj::BATTLE_CONTROLLER, Id::BATTLE_CONTROLLER_USE_CARD).empty());
}

TEST_F(EnemyPanelTest, AHoveredSkillCardForecastsItsDamageAndLeavingHidesIt) {
    Show(Foes(1));
    ZuUIP_BattleUI_EnemyUI_ItemInfo* info = Enemy(0)->p_infoUI();
    EXPECT_FALSE(info->p_downIcon()->ActiveSelf());
    // The item card goes first, while no forecast is up. After the skill card, an icon left on
    // would look the same as one wrongly shown.
    Enemy(0)->OnTargetOver(pf::Box(ItemCard(1)));
    EXPECT_FALSE(info->p_downIcon()->ActiveSelf()) << "no forecast for an item card";
    Enemy(0)->OnTargetOver(pf::Box(Skill(2, 0, kCombat, 1)));
    EXPECT_TRUE(info->p_downIcon()->ActiveSelf());
    // The forecast is cut down to a whole number, so a fraction is dropped and not rounded up to
    // 42.
    EXPECT_EQ(info->p_downLabel()->Text(), "41") << "truncated";
    // Leaving has to clear both arrows, whichever of them the forecast had switched on.
    Enemy(0)->OnTargetOverOut(pf::Box(Skill(2, 0, kCombat, 1)));
    EXPECT_FALSE(info->p_downIcon()->ActiveSelf());
    EXPECT_FALSE(info->p_upIcon()->ActiveSelf());
}

TEST_F(EnemyPanelTest, DeathHidesTheEnemyAtOnceForNoDamageElseAfterHalfASecond) {
    const std::vector<Unit> foes = Foes(2);
    Show(foes);
    ZuUIP_BattleUI_EnemyUI_Item* hit = Enemy(0);
    ZuUIP_BattleUI_EnemyUI_Item* spent = Enemy(1);
    // What decides here is the damage of 0 inside the damage data, not the 3 sent beside it. This
    // form of the data names no attacker, while the hits below pass a null one.
    ToPanel(Id::BATTLE_UI_DEAD, {pf::Box(ZuPvEDamageData(foes[1], 0.f, Duskwarden::PvE::ZuE_DAMAGE_TYPE::SEARCH_EXHAUSTION)),
                                 pf::Box(3.f)});
    EXPECT_TRUE(spent->p_isDead());
    EXPECT_FALSE(spent->gameObject()->ActiveSelf()) << "a hit of 0 hides it at once";
    EXPECT_FALSE(spent->p_infoUI()->gameObject()->ActiveSelf());

    ToPanel(Id::BATTLE_UI_DEAD,
            {pf::Box(ZuPvEDamageData(nullptr, foes[0], 80.f, Duskwarden::PvE::ZuE_DAMAGE_TYPE::ATTACK)), pf::Box(80.f)});
    int frames = 0;
    // The limit of 100 frames, 2 s, ends the loop when the enemy is never hidden, so the test
    // fails on the count below and does not hang.
    while (hit->gameObject()->ActiveSelf() && frames < 100) {
        Frame();
        ++frames;
    }
    // 0.5 s in frames of 0.02 s is 25. The frames spent on delivery pass before the count starts,
    // so 23 is allowed, and 26 leaves one frame for rounding.
    EXPECT_GE(frames, 23) << "0.5 s of 0.02 s frames, less the frames the bus took";
    EXPECT_LE(frames, 26);
    EXPECT_FALSE(hit->p_infoUI()->gameObject()->ActiveSelf());

    // A further hit only puts the dead look on again.
    hit->gameObject()->SetActive(true);
    // The object was switched on by hand just above while the enemy still counts as dead. This hit
    // must hide it at once, with no second wait of half a second.
    ToPanel(Id::BATTLE_UI_DAMAGE, {pf::Box(ZuPvEDamageData(nullptr, foes[0], 10.f,
                                                           Duskwarden::PvE::ZuE_DAMAGE_TYPE::ATTACK)),
                                   pf::Box(0.f), pf::Box(0.f)});
    EXPECT_FALSE(hit->gameObject()->ActiveSelf());

    // Only a revival brings it back.
    ToPanel(Id::BATTLE_UI_RECOVERY_HP, {pf::Box(foes[0]), pf::Box(0.f), pf::Box(40.f), pf::Box(40.f), pf::Box(false)});
    // The hit points went from 0 to 40, yet the enemy stays dead. The next message carries the
    // same numbers and differs just in its last flag, so that flag and not the amount marks a
    // revival.
    EXPECT_TRUE(hit->p_isDead());
    ToPanel(Id::BATTLE_UI_RECOVERY_HP, {pf::Box(foes[0]), pf::Box(0.f), pf::Box(40.f), pf::Box(40.f), pf::Box(true)});
    EXPECT_FALSE(hit->p_isDead());
    EXPECT_TRUE(hit->gameObject()->ActiveSelf());
    EXPECT_TRUE(hit->p_infoUI()->gameObject()->ActiveSelf());

    // A new battle within the half second keeps its enemy shown.
    ToPanel(Id::BATTLE_UI_DEAD,
            {pf::Box(ZuPvEDamageData(nullptr, foes[0], 80.f, Duskwarden::PvE::ZuE_DAMAGE_TYPE::ATTACK)), pf::Box(40.f)});
    Show(Foes(2));
    // 40 frames are 0.8 s, well past the 0.5 s at which a hide still pending from the last battle
    // would strike the new enemy.
    Frames(40);
    EXPECT_TRUE(Enemy(0)->gameObject()->ActiveSelf());
    EXPECT_FALSE(Enemy(0)->p_isDead());
    EXPECT_TRUE(RealErrors().empty()) << ::testing::PrintToString(RealErrors());
}

TEST_F(EnemyPanelTest, AHitAnimatesTheHpBarAndEventsForOtherUnitsChangeNothing) {
    const std::vector<Unit> foes = Foes(1);
    Show(foes);
    ZuUISlider* hp = Enemy(0)->p_infoUI()->p_hpSlider();
    const float max = foes[0]->p_MaxHP;
    // The slider shows a share of the maximum, so a maximum of 0 would make the halves below
    // meaningless.
    ASSERT_GT(max, 0.f);
    EXPECT_FLOAT_EQ(hp->Value(), 1.f);
    ToPanel(Id::BATTLE_UI_DAMAGE,
            {pf::Box(ZuPvEDamageData(nullptr, foes[0], max / 2, Duskwarden::PvE::ZuE_DAMAGE_TYPE::ATTACK)),
             pf::Box(max), pf::Box(max / 2)});
    // Read right after the message, before the animation can end. A bar that jumped to its new
    // value would already stand at 0.5.
    EXPECT_GT(hp->Value(), 0.5f) << "still moving";
    // 0.8 s is enough for the bar to come to rest at the new share, max / 2 out of max, which is
    // 0.5.
    Frames(40);
    EXPECT_FLOAT_EQ(hp->Value(), 0.5f);
    EXPECT_FALSE(Enemy(0)->p_isDead());

    // A unit that is not shown (a player's in the same slot) moves nothing.
    const Unit stranger = MakeUnit(1, ZuPvETeam::CharacterID::FIRST);
    // The stranger shares the slot key FIRST with the shown enemy but is another unit of the other
    // team. A panel that matched by key would run the bar down to the 0 sent below; matching by
    // unit leaves it at 0.5.
    stranger->SetTeamID(TeamID::BLUE);
    ToPanel(Id::BATTLE_UI_DAMAGE, {pf::Box(ZuPvEDamageData(nullptr, stranger, 10.f,
                                                           Duskwarden::PvE::ZuE_DAMAGE_TYPE::ATTACK)),
                                   pf::Box(10.f), pf::Box(0.f)});
    Frames(40);
    EXPECT_FLOAT_EQ(hp->Value(), 0.5f);
}

TEST_F(EnemyPanelTest, EffectIconsGrowTheButtonByRowsOfFourAndTheDetailListsThemInOrder) {
    const std::vector<Unit> foes = Foes(1);
    Show(foes);
    ZuUIP_BattleUI_EnemyUI_ItemInfo* info = Enemy(0)->p_infoUI();
    // No icon: the tap asks for nothing.
    info->OnClick_EffectDetail();
    Frames(2);
    EXPECT_TRUE(Got(Obj::BATTLE_BATTLE_UI, Id::BATTLE_BATTLE_UI_OPEN_EFFECT_DETAIL_POPUP).empty());

    // The test keeps the effects so that it can send the same objects again for removal and
    // compare them by pointer in the list at the end.
    std::vector<Effect> effects;
    for (std::int32_t group = 1; group <= 4; ++group) effects.push_back(MakeEffect(group));
    for (int i = 0; i < 3; ++i) ToPanel(Id::BATTLE_UI_ADD_EFFECT, {pf::Box(foes[0]), pf::Box(effects[i])});
    // The heights seen here fit 45 * (count / 4 + 1) in whole numbers: 3 icons give 45 and 4 give
    // 90. The second row is thus added with the fourth icon, not with the fifth.
    EXPECT_EQ(info->p_effectButton()->Height(), 45);
    ToPanel(Id::BATTLE_UI_ADD_EFFECT, {pf::Box(foes[0]), pf::Box(effects[3])});
    EXPECT_EQ(info->p_effectButton()->Height(), 90);
    // The same group again updates its icon.
    const Effect again = MakeEffect(2);
    // A different object of group 2. The icon at index 1 must take over the new object and keep
    // its place, and the count stays 4, because icons are matched by group and not by pointer.
    ToPanel(Id::BATTLE_UI_ADD_EFFECT, {pf::Box(foes[0]), pf::Box(again)});
    ASSERT_EQ(info->p_listEffectUI().size(), 4u);
    EXPECT_EQ(info->p_listEffectUI()[1]->p_data(), again);
    // Removing an effect does not destroy its icon but sets it aside in the idle list. With 3
    // icons in use the button falls back to 45.
    ToPanel(Id::BATTLE_UI_REMOVE_EFFECT, {pf::Box(foes[0]), pf::Box(effects[0])});
    EXPECT_EQ(info->p_effectButton()->Height(), 45);
    EXPECT_EQ(info->p_idleEffectCount(), 1u);
    // The effect returns as a new entry at the end of the list, even though its icon is an old
    // one. This sets the order expected in the detail below.
    ToPanel(Id::BATTLE_UI_ADD_EFFECT, {pf::Box(foes[0]), pf::Box(effects[0])});
    EXPECT_EQ(info->p_idleEffectCount(), 0u) << "the idle icon is reused";

    ClearReceived();
    info->OnClick_EffectDetail();
    // The tap takes two deliveries: first to the battle screen, then from there to the popup. A
    // message posted during a dispatch waits for the next step, so one frame would be too few.
    Frames(2);
    const auto asked = Got(Obj::BATTLE_EFFECT_DETAIL_POPUP, Id::BATTLE_BATTLE_UI_OPEN_EFFECT_DETAIL_POPUP);
    ASSERT_EQ(asked.size(), 1u) << "through the battle screen";
    const auto* listed = asked[0].param[1].TryValue<ZuPvECharacter::EffectList>();
    ASSERT_NE(listed, nullptr);
    // The groups began as 1, 2, 3, 4. Group 2 was replaced in place, group 1 removed and then
    // added at the end, which leaves 2, 3, 4, 1, with the newer object for group 2.
    EXPECT_EQ(*listed, (ZuPvECharacter::EffectList{again, effects[2], effects[3], effects[0]}));
}

// An effect that brings an overlay onto its holder's picture.
class OverlayEffect : public Duskwarden::PvE::ZuPvESkillEffectBase {
public:
    OverlayEffect(ExpeditionSkillData row, std::string overlay)
        : ZuPvESkillEffectBase(std::move(row)), overlay(std::move(overlay)) {}
    // The panel reads the template name through this virtual call, so the test can pick a known or
    // an unknown name without a table row for it.
    std::string GetEffectUIPrefName() const override { return overlay; }
    std::string overlay;
};

TEST_F(EnemyPanelTest, AnEffectsOverlayIsMadeOnceShownWhileItLastsAndUnknownNamesShowNothing) {
    // The overlay is built by its name, so the template has to be registered before the effect
    // arrives. The builder adds nothing, as the test looks only at the object itself. The other
    // name used below is left unregistered on purpose.
    pf::RegisterTemplate("dwtest.BurnOverlay", [](pf::SceneObject&) {}, pf::TemplateRoot::UI);
    const std::vector<Unit> foes = Foes(1);
    Show(foes);
    ExpeditionSkillData row;
    row.skillGroupId = 9;
    const auto burn = std::make_shared<OverlayEffect>(row, "dwtest.BurnOverlay");
    const auto unknown = std::make_shared<OverlayEffect>(row, "dwtest.NoSuchOverlay");
    // The pointer is turned into one of the base type before boxing, so the box holds the same
    // type as the effects from MakeEffect and the receiver can read it in the same way.
    ToPanel(Id::BATTLE_UI_ADD_EFFECT, {pf::Box(foes[0]), pf::Box(std::shared_ptr<Duskwarden::PvE::ZuPvESkillEffectBase>(burn))});
    pf::SceneObject* overlay = Enemy(0)->p_effectUIObject("dwtest.BurnOverlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->transform()->parent(), Enemy(0)->p_effectUIRoot()->transform());
    EXPECT_TRUE(overlay->ActiveSelf());
    ToPanel(Id::BATTLE_UI_REMOVE_EFFECT, {pf::Box(foes[0]), pf::Box(std::shared_ptr<Duskwarden::PvE::ZuPvESkillEffectBase>(burn))});
    // The overlay is switched off, not destroyed, so the pointer taken above stays good for the
    // checks that follow.
    EXPECT_FALSE(overlay->ActiveSelf());
    ToPanel(Id::BATTLE_UI_ADD_EFFECT, {pf::Box(foes[0]), pf::Box(std::shared_ptr<Duskwarden::PvE::ZuPvESkillEffectBase>(burn))});
    EXPECT_EQ(Enemy(0)->p_effectUIObject("dwtest.BurnOverlay"), overlay) << "made once";
    EXPECT_TRUE(overlay->ActiveSelf());
    // Comparing pointers would miss a second overlay made beside the first, so the children of the
    // root are counted as well.
    EXPECT_EQ(Enemy(0)->p_effectUIRoot()->transform()->ChildCount(), 1);
    ToPanel(Id::BATTLE_UI_ADD_EFFECT, {pf::Box(foes[0]), pf::Box(std::shared_ptr<Duskwarden::PvE::ZuPvESkillEffectBase>(unknown))});
    // A name without a template leaves no entry behind, and the effect itself is accepted without
    // stopping the panel.
    EXPECT_EQ(Enemy(0)->p_effectUIObject("dwtest.NoSuchOverlay"), nullptr);

    // The next battle's enemy on the same object starts without it.
    Show(Foes(1));
    // The overlay outlives the battle together with the enemy's object. What has to be reset is
    // its visibility, or the new enemy would seem to burn from the start.
    EXPECT_EQ(Enemy(0)->p_effectUIObject("dwtest.BurnOverlay"), overlay);
    EXPECT_FALSE(overlay->ActiveSelf());
}

TEST_F(EnemyPanelTest, TheInfoPopupOpensTheSkillDetailAndItsBackDeselectsBothEntries) {
    const Unit foe = MakeUnit(10008, ZuPvETeam::CharacterID::FIRST);
    // The popup takes its skill entry from the unit's card rows, so without this row there would
    // be no combat skill to open.
    foe->p_CardData.push_back(*Row(kCombat));
    ZuPvEScene::RegistEvent(Id::OPEN_INFO_POPUP, Obj::BATTLE_BATTLE_UI, Obj::BATTLE_ENEMY_UI_INFO_POPUP, {pf::Box(foe)});
    // 10 frames are 0.2 s, more than the tenth of a second the popup waits before it shows itself.
    Frames(10);
    ASSERT_TRUE(popup->gameObject()->ActiveSelf());
    EXPECT_FALSE(popup->p_skillCardDetailUI()->gameObject()->ActiveSelf()) << "closed on opening";
    popup->p_combatSkillItem()->OnClick_Btn();
    Frames(2);
    ASSERT_TRUE(popup->p_skillCardDetailUI()->gameObject()->ActiveSelf());
    ASSERT_NE(popup->p_skillCardDetailUI()->p_uiData(), nullptr);
    EXPECT_EQ(popup->p_skillCardDetailUI()->p_uiData()->cardID, kCombat);
    EXPECT_TRUE(popup->p_combatSkillItem()->p_selected());
    // Closing the popup closes the detail, whose back deselects the entries.
    dwtest::TapWidget(popup, "Button_Close");
    EXPECT_FALSE(popup->p_skillCardDetailUI()->gameObject()->ActiveSelf());
    EXPECT_FALSE(popup->p_combatSkillItem()->p_selected());
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());

    // Emptied first, so that the single warning expected below is the one for the event the popup
    // does not handle.
    warnings.clear();
    ZuPvEScene::RegistEvent(Id::BATTLE_UI_UPDATE, Obj::BATTLE_BATTLE_UI, Obj::BATTLE_ENEMY_UI_INFO_POPUP);
    Frames(2);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Not defined event."), std::string::npos);
}

TEST_F(EnemyPanelTest, TheMasteryLineShowsForCharactersArmedMonstersAndBossesOnly) {
    struct Case {
        std::int32_t unitClass;
        bool shown;
    };
    // 10007 and 10008 are neighbours and fix the border between monsters without and with the
    // line. Above it, and for the character class 1, all the classes tried show it.
    for (const Case& c : {Case{1, true}, Case{10001, false}, Case{10007, false}, Case{10008, true}, Case{10009, true},
                          Case{20001, true}, Case{20011, true}, Case{20021, true}, Case{30001, true}}) {
        Show({MakeUnit(c.unitClass, ZuPvETeam::CharacterID::FIRST)});
        ASSERT_EQ(panel->p_listEnemyInfoItem().size(), 1u);
        EXPECT_EQ(panel->p_listEnemyInfoItem()[0]->p_masteryObj()->ActiveSelf(), c.shown) << c.unitClass;
    }
}

TEST_F(EnemyPanelTest, MasteryIconsFollowTheKindGivenAndIgnoreNoKindOrNoValue) {
    const std::vector<Unit> foes = {MakeUnit(10008, ZuPvETeam::CharacterID::FIRST)};
    Show(foes);
    ZuUIP_BattleUI_EnemyUI_ItemInfo* info = Enemy(0)->p_infoUI();
    using Kind = Duskwarden::PvE::ZuE_MASTERY_TYPE;
    const std::string blade = Duskwarden::PvE::ZuPvE_MasteryTypeExtension::GetIconName(Kind::BLADE);
    // An empty name would equal the name of a sprite that was never set, and the comparisons below
    // would then pass without proving anything.
    ASSERT_FALSE(blade.empty());
    ToPanel(Id::BATTLE_UI_UPDATE_MASTERY, {pf::Box(foes[0]), pf::Box(Kind::BLADE), pf::Box(150.f)});
    EXPECT_EQ(info->p_masterySprite()->SpriteName(), blade);
    // The two messages fail one condition each: this one has a value but no kind, the next a kind
    // but no value. Either one getting through would replace the blade icon.
    ToPanel(Id::BATTLE_UI_UPDATE_MASTERY, {pf::Box(foes[0]), pf::Box(Kind::NONE), pf::Box(150.f)});
    ToPanel(Id::BATTLE_UI_UPDATE_MASTERY, {pf::Box(foes[0]), pf::Box(Kind::GUN), pf::Box(0.f)});
    EXPECT_EQ(info->p_masterySprite()->SpriteName(), blade) << "no kind or no value changes nothing";
}

TEST_F(EnemyPanelTest, TappingAnEnemyOpensTheInfoPopupAfterATenthOfASecond) {
    const std::vector<Unit> foes = {MakeUnit(30001, ZuPvETeam::CharacterID::FIRST)};
    foes[0]->p_CardData.push_back(*Row(kCombat));
    Show(foes);
    ClearReceived();
    auto* button = Enemy(0)->gameObject()->GetComponent<ZuUIButton>();
    ASSERT_NE(button, nullptr);
    button->_time = pf::DateTime::MinValue;
    button->OnClick();
    // Enough for the tap to travel through the battle screen to the popup, which takes the unit at
    // once but stays hidden for now.
    Frames(3);
    EXPECT_EQ(popup->p_character(), foes[0]);
    EXPECT_FALSE(popup->gameObject()->ActiveSelf()) << "shown 0.1 s later";
    // 6 frames are 0.12 s, which carries the popup past its delay of 0.1 s.
    Frames(6);
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());
    EXPECT_EQ(popup->p_titleLabel()->Text(), "PVE_STATUS_POPUP_TITLE_01 " + foes[0]->p_className());
    EXPECT_EQ(popup->p_combatSkillItem()->p_data().cardData, foes[0]->GetCardData(ZuE_CARD_TYPE::SKILL_COMBAT));
    // The unit was given a combat row and nothing else, so the passive entry must cope with having
    // no card.
    EXPECT_EQ(popup->p_passiveSkillItem()->p_data().cardData, nullptr);
    EXPECT_TRUE(popup->p_combatSkillItem()->p_data().isBossSkill);
    EXPECT_FALSE(popup->p_combatSkillItem()->p_data().isTeamData);
    const auto moves = Rig(Id::SKIN_CAMERA_UI_MOVE_CAMERA);
    ASSERT_EQ(moves.size(), 1u);
    // The first parameter is the index of the enemy to look at, here 0 for the single enemy.
    EXPECT_EQ(moves[0].param[0].Unbox<std::int32_t>(), 0);

    // The back key closes it and sends the rig's camera home.
    EXPECT_TRUE(popup->OnBack());
    Frames(2);
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
    // The return value tells whether the key was used up: true while the popup was open, false
    // now, so that another screen may act on it.
    EXPECT_FALSE(popup->OnBack()) << "closed, the key passes on";
    ASSERT_EQ(Rig(Id::SKIN_CAMERA_UI_MOVE_CAMERA).size(), 2u);
    EXPECT_EQ(Rig(Id::SKIN_CAMERA_UI_MOVE_CAMERA)[1].param[0].Unbox<std::int32_t>(), 999);
}

class EnemyPanelStillTest : public EnemyPanelFixture {
protected:
    // Set in the constructor because gtest runs SetUp only after it, so the flag already holds
    // when the base fixture prepares the scene.
    EnemyPanelStillTest() { rigs = false; }
};

TEST_F(EnemyPanelStillTest, WithoutRigsPicturesAreStillSkinsAndNothingReachesTheRig) {
    // A panel and a popup of their own, their renderers in place before
    // they look for them.
    pf::SceneObject* own = pf::SceneObject::CreateUI("EnemyPanelStill");
    // The order matters: the layout makes the objects, the doubles are put on them, and only then
    // does Initialize search for the renderers. A double added later would not be found and would
    // record no calls.
    ZuUIP_BattleUI_EnemyUI::BuildLayout(*own);
    StillPictureDouble* single =
        StillOn(own->transform()->Find("Position/Count_1/Position_1/UIP_Battle_EnemyUI_Item")->gameObject(),
                "SkinRenderer");
    StillPictureDouble* boss =
        StillOn(own->transform()->Find("BossPosition/UIP_Battle_EnemyUI_BossItem")->gameObject(), "SkinRenderer");
    auto* still = own->AddComponent<ZuUIP_BattleUI_EnemyUI>();
    still->Initialize();
    pf::SceneObject* popupObject = pf::SceneObject::CreateUI("EnemyPopupStill");
    ZuUIP_BattleUI_EnemyUI_InfoPopup::BuildLayout(*popupObject);
    StillPictureDouble* popupStill = StillOn(popupObject, "UIL_SkinRenderer");
    auto* stillPopup = popupObject->AddComponent<ZuUIP_BattleUI_EnemyUI_InfoPopup>();
    stillPopup->Initialize();
    popupObject->SetActive(false);
    EXPECT_EQ(stillPopup->p_texSkin(), nullptr) << "the rig's texture is emptied and dropped";

    const Unit crow = MakeUnit(10001, ZuPvETeam::CharacterID::FIRST);
    Show({crow});
    // The battle is announced over the bus, so this second panel receives it as well as the
    // fixture's own.
    ASSERT_EQ(still->p_listEnemyItem().size(), 1u);
    EXPECT_EQ(still->p_listEnemyItem()[0]->p_texSkin(), nullptr);
    EXPECT_EQ(single->calls, (std::vector<std::string>{"monster 10001"}));
    const Unit chief = MakeUnit(30001, ZuPvETeam::CharacterID::FIRST);
    Show({chief});
    EXPECT_EQ(boss->calls, (std::vector<std::string>{"skin 30001"})) << "a boss is drawn as a character skin";
    ToPanel(Id::BATTLE_UI_DEAD,
            {pf::Box(ZuPvEDamageData(chief, 0.f, Duskwarden::PvE::ZuE_DAMAGE_TYPE::SEARCH_EXHAUSTION)), pf::Box(1.f)});
    EXPECT_EQ(boss->calls.back(), "clear") << "the dead look clears the picture";

    ZuPvEScene::RegistEvent(Id::OPEN_INFO_POPUP, Obj::BATTLE_BATTLE_UI, Obj::BATTLE_ENEMY_UI_INFO_POPUP,
                            {pf::Box(crow)});
    Frames(2);
    // Without the rig there is no delay: the popup is up within 2 frames, 0.04 s.
    EXPECT_TRUE(popupObject->ActiveSelf());
    EXPECT_EQ(popupStill->calls, (std::vector<std::string>{"monster 10001"}));
    dwtest::TapWidget(stillPopup, "Button_Close");
    EXPECT_FALSE(popupObject->ActiveSelf());
    EXPECT_EQ(popupStill->calls.back(), "clear") << "closing clears its picture";
    Frames(2);
    // Checked last, so that it covers both battles, the death and the popup's opening and closing.
    EXPECT_TRUE(received[Obj::SKIN_CAMERA_UI].empty());
    EXPECT_TRUE(RealErrors().empty()) << ::testing::PrintToString(RealErrors());
}

// The drag cursor over the real panel, with injected touches.
class EnemyPanelDragTest : public EnemyPanelFixture {
protected:
    void SetUp() override {
        EnemyPanelFixture::SetUp();
        // A failed ASSERT in the base SetUp leaves just that function. Without this check the code
        // below would go on to use a panel that may not be there.
        if (HasFatalFailure()) return;
        pf::SceneObject* eye = pf::SceneObject::Create("UICamera");
        auto* camera = eye->AddComponent<pf::Camera>();
        camera->SetOrthographic(true);
        // Half the screen height as the orthographic size makes one world unit equal to one pixel,
        // with the origin in the middle. The enemy placed at (250, 250) is thus found under
        // ScreenAt(250, 250).
        camera->SetOrthographicSize(static_cast<float>(pf::Screen::Height()) / 2.f);
        eye->transform()->SetPosition(pf::Vector3{0.f, 0.f, -10.f});
        eye->SetTag("MainCamera");
        cursor = pf::SceneObject::CreateUI("Cursor")->AddComponent<ZuPvECursorUI>();
        cursor->Initialize();
        // The single enemy stands away from the hand.
        panel->p_countObject(1)->transform()->Find("Position_1")->SetPosition(pf::Vector3{250.f, 250.f, 0.f});
    }
    // Takes an offset from the middle of the screen and gives pixels from its corner, so the tests
    // can use the same numbers for touches and for objects.
    static pf::Vector2 ScreenAt(float x, float y) {
        return {static_cast<float>(pf::Screen::Width()) / 2.f + x, static_cast<float>(pf::Screen::Height()) / 2.f + y};
    }
    // Leaves the finger down at the end, so that a test can look at the forecast before it calls
    // Lift. The press goes straight to the card, as no UiCamera is there to pass it on.
    void Drag(ZuUIP_BattleUI_CardUI_Item* card, pf::Vector2 from, pf::Vector2 to) {
        pf::Input::Driver().TouchBegin(0, from);
        Frame();
        card->OnPress(true);
        Frames(2);
        for (int i = 1; i <= 6; ++i) {
            // Reaches exactly 1 at the sixth step, so the last move lands on the target. From
            // (-300, -300) to (250, 250), the third step is at t = 0.5, the point (-25, -25).
            const float t = static_cast<float>(i) / 6.f;
            pf::Input::Driver().TouchMove(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            Frame();
        }
    }
    void Lift() {
        pf::Input::Driver().TouchEnd(0);
        Frames(2);
    }
    // Plays of the player's cards from an enemy (the computer's plays go
    // out under the same sender).
    std::vector<ZuEventMessage> PlaysFromEnemies() {
        std::vector<ZuEventMessage> out;
        for (const ZuEventMessage& m : Got(Obj::BATTLE_CONTROLLER, Id::BATTLE_CONTROLLER_USE_CARD)) {
            const auto use = m.param.empty() ? nullptr : m.param[0].TryObject<ZuPvESimpleUseCardInfo>();
            const Unit owner = use ? use->p_user() : nullptr;
            // The sender alone is not enough, because the computer's plays carry it too, so the
            // owner of the card must be on the team BLUE. The null checks before it skip messages
            // without a readable play.
            if (m.senderId == ZuUIP_BattleUI_EnemyUI_Item::kObjId && owner && owner->p_teamID == TeamID::BLUE)
                out.push_back(m);
        }
        return out;
    }
    ZuPvECursorUI* cursor = nullptr;
};

TEST_F(EnemyPanelDragTest, ACardDroppedOnTheEnemyIsPlayedOnItAndADropOnNothingPutsBack) {
    StartBattle(TeamID::BLUE, false);
    // Waits for the player's turn and for a skill card in the hand; the call to front() below
    // needs at least one.
    ASSERT_TRUE(StepUntil([this] { return UserChoosing() && !hand->p_cards(CardKind::Skill).empty(); }));
    Frames(2);
    ASSERT_EQ(panel->p_listEnemyItem().size(), 1u);
    ZuUIP_BattleUI_EnemyUI_Item* foe = Enemy(0);
    EXPECT_EQ(foe->p_character(), enemy->GetCharacters().front());

    // A drop on nothing: the card goes back, nothing is played.
    ZuUIP_BattleUI_CardUI_Item* card = hand->p_cardItems(CardKind::Skill).front().Get();
    // The card ends at the enemy's height but 550 units to its left, clear of the drop target.
    Drag(card, ScreenAt(-300.f, -300.f), ScreenAt(-300.f, 250.f));
    Lift();
    Frames(2);
    EXPECT_TRUE(PlaysFromEnemies().empty());
    EXPECT_EQ(cursor->p_PickedComponent(), nullptr);
    EXPECT_TRUE(card->gameObject()->ActiveSelf());

    // On the enemy: the forecast shows while the finger rests, then the play.
    const HandCard played = card->p_data();
    const int before = skills->played;
    Drag(card, ScreenAt(-300.f, -300.f), ScreenAt(250.f, 250.f));
    // Checked while the finger is still down; lifting it ends the hover and clears the forecast.
    EXPECT_TRUE(foe->p_infoUI()->p_downIcon()->ActiveSelf());
    EXPECT_EQ(foe->p_infoUI()->p_downLabel()->Text(), "41");
    Lift();
    const auto plays = PlaysFromEnemies();
    ASSERT_EQ(plays.size(), 1u);
    const auto use = plays[0].param[0].TryObject<ZuPvESimpleUseCardInfo>();
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(use->p_cardSimpleData(), played);
    EXPECT_EQ(use->p_target(), (std::vector<Unit>{foe->p_character()}));
    // The message only asks for the play. The battle carries it out some steps later, so the
    // counter is watched for up to 500 steps.
    EXPECT_TRUE(StepUntil([&] { return skills->played > before; }, 500)) << "the battle played it";
    EXPECT_FALSE(foe->p_infoUI()->p_downIcon()->ActiveSelf()) << "the put-back clears the marks";
}

TEST_F(EnemyPanelDragTest, ATouchOnTheEnemyOpensItsInfoPopup) {
    // This test sends nothing but raw touches, so it needs the component that turns them into
    // presses and clicks on the widget under the finger.
    pf::Camera::Main()->gameObject()->AddComponent<pf::ui::UiCamera>();
    const std::vector<Unit> foes = {MakeUnit(10008, ZuPvETeam::CharacterID::FIRST)};
    Show(foes);
    ClearReceived();
    pf::Input::Driver().TouchBegin(0, ScreenAt(250.f, 250.f));
    Frames(2);
    pf::Input::Driver().TouchEnd(0);
    // 12 frames are 0.24 s: room for the click, the way through the battle screen and the popup's
    // delay of 0.1 s.
    Frames(12);
    const auto asked = Got(Obj::BATTLE_ENEMY_UI_INFO_POPUP, Id::OPEN_INFO_POPUP);
    ASSERT_EQ(asked.size(), 1u) << "through the battle screen";
    EXPECT_EQ(asked[0].param[0].TryObject<ZuPvECharacter>(), foes[0]);
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());
    EXPECT_EQ(popup->p_character(), foes[0]);
}

} // namespace
} // namespace dwtest::bscreen
