// The team panel's entries as drop targets of the hand's cards (highlight,
// preview, refusal toasts, the use posted to the battle), and the panel's
// item-target choice: which units light up, what a chosen unit posts, and
// how a choice ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "expedition/screens/battle/ZuUIP_BattleUI_CardUI_Item.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "platform/engine/MethodTable.h"
#include "tests/expedition/TeamPanelFixture.h"

namespace dwtest::team {
namespace {

using Duskwarden::PvE::UseItemInfo;
using Duskwarden::PvE::ZuUIP_BattleUI_CardUI_ItemCardItem;

// The two preview labels of an entry: the upper one shows what the item would add, the lower one
// the action cost left after using it.
constexpr const char* kUpLabel = "ActiveGroup/Panel_Effect/UPIcon/Label_UP";
constexpr const char* kDownLabel = "ActiveGroup/Panel_Effect/DownIcon/Label_ActionCost";

// Hover and Drop stand for the two halves of a drag. Hover decides the light and the preview, Drop
// either posts BATTLE_CONTROLLER_USE_CARD or refuses, with or without a toast. Tests call Drop
// without a new Hover too, so a drop has to make its own checks.
class TeamDropTargetTest : public TeamPanelFixture {
protected:
    void SetUp() override {
        TeamPanelFixture::SetUp();
        // With 2 points each, a preview of 1 shows that the card's cost was taken off. The units
        // exist only after the base SetUp has run.
        for (Slot slot : {Slot::FIRST, Slot::SECOND, Slot::THIRD}) UnitAt(slot)->SetActionCost(2);
    }
    // The cursor's drag over an entry: the hand lights the team up, the
    // pointer enters the entry.
    void Hover(ZuUIP_TeamUI_Item* entry, const std::shared_ptr<ZuPvESimpleCardInfo>& card) {
        // The order is that of a real drag: the whole team is lit for the card first, then the
        // pointer enters one entry.
        ToPanel(Id::TEAM_UI_TARGET_ON, {pf::Box(card)});
        entry->OnTargetOver(pf::Box(card));
    }
    // The drop as the cursor delivers it: by name, with the dragged card.
    void Drop(ZuUIP_TeamUI_Item* entry, const std::shared_ptr<ZuPvESimpleCardInfo>& card) {
        // The drop hands over the dragged widget and not the bare card, so an object with the card
        // item component has to be built around it.
        pf::SceneObject* dragged = pf::SceneObject::CreateUI("DraggedCard");
        ZuUIP_BattleUI_CardUI_ItemCardItem::BuildTemplate(*dragged);
        auto* item = dragged->GetComponent<ZuUIP_BattleUI_CardUI_ItemCardItem>();
        item->SetData(card);
        // SendMessage finds the method by its name at run time. A renamed OnDropObj would still
        // compile, and the drop would stop arriving.
        entry->gameObject()->SendMessage("OnDropObj", pf::MessageArg(static_cast<pf::Object*>(item)));
    }
    // A second call replaces the gun in the unit's weapon slot, which is how a test changes the
    // loaded count.
    void EquipGun(const Unit& unit, std::int32_t loaded) { unit->EquipFieldItem(Item(kGun, 1, loaded)); }
};

TEST_F(TeamDropTargetTest, AHealthFoodOnAUnitAtFullHpNeitherLightsItNorIsUsedAndToastsWhenDropped) {
    ZuUIP_TeamUI_Item* entry = Entry(Slot::FIRST);
    const auto food = ItemCard(kHealthFood);
    Hover(entry, food);
    EXPECT_FALSE(entry->p_isHighlighted());
    Drop(entry, food);
    EXPECT_EQ(ToastText(), "PVE_BATTLE_HP_FULL_TM");
    EXPECT_TRUE(Sent(Obj::BATTLE_CONTROLLER, Id::BATTLE_CONTROLLER_USE_CARD).empty());

    // Hurt, the unit lights up, the preview shows the heal and the cost left,
    // and the drop plays the card on it.
    HideToast();
    // 200 below the maximum of 500, so the whole heal of 40 fits.
    UnitAt(Slot::FIRST)->set_p_CurHP(300.f);
    Hover(entry, food);
    EXPECT_TRUE(entry->p_isHighlighted());
    EXPECT_EQ(LabelAt(entry, kUpLabel), "40");
    EXPECT_EQ(LabelAt(entry, kDownLabel), "1");
    // Leaving the entry hides the preview but doesn't stop a later drop on it.
    entry->OnTargetOverOut(pf::Box(food));
    EXPECT_FALSE(Shown(entry, "ActiveGroup/Panel_Effect/UPIcon"));
    Drop(entry, food);
    EXPECT_EQ(ToastText(), "");
    const auto used = Sent(Obj::BATTLE_CONTROLLER, Id::BATTLE_CONTROLLER_USE_CARD);
    ASSERT_EQ(used.size(), 1u);
    const auto use = used[0].param[0].TryObject<ZuPvESimpleUseCardInfo>();
    ASSERT_TRUE(use);
    EXPECT_EQ(use->p_cardSimpleData(), food);
    // The posted use names the entry's own unit as its one target.
    EXPECT_EQ(use->p_target(), std::vector<Unit>{UnitAt(Slot::FIRST)});
}

TEST_F(TeamDropTargetTest, AmmunitionFitsOnlyAWeaponOfItsKindAndPreviewsWhatCanStillBeLoaded) {
    const Unit gunner = UnitAt(Slot::SECOND);
    ZuUIP_TeamUI_Item* entry = Entry(Slot::SECOND);
    // 3 of the gun's 6 places are filled, so 3 more bullets fit.
    EquipGun(gunner, 3);

    const auto arrows = ItemCard(kArrows, 5);
    Hover(entry, arrows);
    EXPECT_FALSE(entry->p_isHighlighted());
    Drop(entry, arrows);
    EXPECT_EQ(ToastText(), "") << "kinds differ: refused without a word";
    EXPECT_TRUE(Sent(Obj::BATTLE_CONTROLLER, Id::BATTLE_CONTROLLER_USE_CARD).empty());

    const auto bullets = ItemCard(kBullets, 5);
    Hover(entry, bullets);
    EXPECT_TRUE(entry->p_isHighlighted());
    // 5 bullets are offered but only 6 - 3 = 3 fit: the preview shows the smaller number.
    EXPECT_EQ(LabelAt(entry, kUpLabel), "3") << "the gun holds 6 with 3 loaded";
    EXPECT_EQ(LabelAt(entry, kDownLabel), "1");

    // A full gun refuses the bullets with its own toast.
    EquipGun(gunner, 6);
    // The entry was lit for these bullets a moment ago and is refused now, because the drop looks
    // at the gun as it is at that time.
    Drop(entry, bullets);
    EXPECT_EQ(ToastText(), "PVE_BATTLE_BULLET_FULL_TM");
    EXPECT_TRUE(Sent(Obj::BATTLE_CONTROLLER, Id::BATTLE_CONTROLLER_USE_CARD).empty());
}

TEST_F(TeamDropTargetTest, AStunnedUnitOrOneWithoutActionCostRefusesAnItemWithItsToast) {
    const Unit unit = UnitAt(Slot::THIRD);
    ZuUIP_TeamUI_Item* entry = Entry(Slot::THIRD);
    // Low stamina gives the drink something to restore, so that the stun, and later the missing
    // action cost, is the one reason left to refuse it.
    unit->set_p_CurStamina(10.f);
    const auto drink = ItemCard(kStaminaFood);

    ExpeditionSkillData stun;
    stun.expeditionSkillId = 20101;
    stun.skillGroupId = 201;
    // The sub type is what marks this effect as a stun.
    stun.skillSubType = Duskwarden::PvE::ZuPvECharacter::kStunSubType;
    stun.duration = 1;
    unit->AddEffect(std::make_shared<ZuPvESkillEffectBase>(stun));
    Hover(entry, drink);
    EXPECT_FALSE(entry->p_isHighlighted());
    EXPECT_FALSE(Shown(entry, "ActiveGroup/Panel_Effect/UPIcon")) << "no preview for a stunned unit";
    Drop(entry, drink);
    EXPECT_EQ(ToastText(), "PVE_BATTLE_STUN_TM");

    HideToast();
    // The stun goes before the cost is set to 0, so the second refusal has a single cause and its
    // own toast.
    unit->RemoveAllEffect();
    unit->SetActionCost(0);
    Drop(entry, drink);
    EXPECT_EQ(ToastText(), "PVE_BATTLE_ACTION_COST_LACKING_TM");
    EXPECT_TRUE(Sent(Obj::BATTLE_CONTROLLER, Id::BATTLE_CONTROLLER_USE_CARD).empty());

    HideToast();
    // One point is just enough: 0 is refused above and 1 is accepted.
    unit->SetActionCost(1);
    Drop(entry, drink);
    EXPECT_EQ(Sent(Obj::BATTLE_CONTROLLER, Id::BATTLE_CONTROLLER_USE_CARD).size(), 1u);
}

// Use opens a choice on the panel. It ends when a unit is chosen, by a press on its entry or by
// SELECT_TARGET_COMMAND, or when it is cancelled. The chosen unit goes out in a UseItemInfo to the
// screen the item came from.
class TeamTargetChoiceTest : public TeamPanelFixture {
protected:
    // The popup code decides who gets the result: POPUP_USE answers to the preparation screen,
    // POPUP_SEARCH_USE to the search bag.
    void Use(std::int32_t popup, std::int32_t code) {
        ToPanel(Id::BATTLE_UI_USE_ITEM, {pf::Box(popup), pf::Box(Item(code))});
    }
    std::vector<bool> Lit() const {
        std::vector<bool> out;
        for (Slot slot : {Slot::FIRST, Slot::SECOND, Slot::THIRD}) out.push_back(Entry(slot)->p_isHighlighted());
        return out;
    }
    // The cancel button is shown just as long as a choice is open, so its state stands for the
    // choice.
    bool Choosing() const { return panel->p_cancelSelectBtn() && panel->p_cancelSelectBtn()->ActiveSelf(); }
    // Gives null when the message has no parameter or one of another type, so a wrong message
    // fails the comparison instead of crashing the test.
    static Unit TargetOf(const ZuEventMessage& message) {
        const UseItemInfo* use = message.param.empty() ? nullptr : message.param[0].TryValue<UseItemInfo>();
        return use ? use->p_Target : nullptr;
    }
};

TEST_F(TeamTargetChoiceTest, AHealthFoodWithEveryoneAtFullHpLightsNobodyButAnyUnitCanStillBeChosen) {
    Use(ZuUIP_TeamUI::POPUP_USE, kHealthFood);
    EXPECT_TRUE(Choosing());
    EXPECT_NE(ToastText(), "");
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));

    // The light is only advice: no entry is lit, and the press still chooses this one.
    Entry(Slot::SECOND)->OnClick_Btn_Info();
    const auto used = Sent(Obj::PREPARATION_UI, Id::PREPARATION_USE, static_cast<std::int32_t>(Obj::PREPARATION_UI));
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(TargetOf(used[0]), UnitAt(Slot::SECOND));
    const UseItemInfo* use = used[0].param[0].TryValue<UseItemInfo>();
    ASSERT_TRUE(use->p_FieldItem);
    EXPECT_EQ(use->p_FieldItem->item, kHealthFood);
    EXPECT_EQ(panel->p_UseItemInfo()->p_Target, UnitAt(Slot::SECOND)) << "the record stays after the choice";
    EXPECT_FALSE(Choosing());
    EXPECT_EQ(ToastText(), "");
    // The entries must let go of their choice callbacks, or the next press would choose again
    // instead of asking for the unit's info.
    for (Slot slot : {Slot::FIRST, Slot::SECOND, Slot::THIRD}) EXPECT_FALSE(Entry(slot)->onSelect);
    EXPECT_TRUE(Sent(Obj::BATTLE_BATTLE_UI, Id::OPEN_INFO_POPUP).empty()) << "the press chose, it did not ask";

    // A hurt unit is lit for the next food.
    UnitAt(Slot::THIRD)->set_p_CurHP(10.f);
    Use(ZuUIP_TeamUI::POPUP_USE, kHealthFood);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, true}));
}

TEST_F(TeamTargetChoiceTest, ABladeAndStabWeaponLightsAUnitWhoseTopMasteriesTieOnStabAndNotABluntOne) {
    // FIRST ties STAB with GUN at 50 and is lit because one of its top kinds fits the weapon.
    // THIRD has only 10 in BLADE, but that is its highest: the kind counts, not the amount.
    UnitAt(Slot::FIRST)->SetMastery(Duskwarden::PvE::ZuE_MASTERY_TYPE::STAB, 50.f);
    UnitAt(Slot::FIRST)->SetMastery(Duskwarden::PvE::ZuE_MASTERY_TYPE::GUN, 50.f);
    UnitAt(Slot::SECOND)->SetMastery(Duskwarden::PvE::ZuE_MASTERY_TYPE::BLUNT, 80.f);
    UnitAt(Slot::THIRD)->SetMastery(Duskwarden::PvE::ZuE_MASTERY_TYPE::BLADE, 10.f);
    Use(ZuUIP_TeamUI::POPUP_USE, kBladeStab);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, true}));

    // A protector lights everyone.
    Use(ZuUIP_TeamUI::POPUP_USE, kHelmet);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true}));
    Entry(Slot::FIRST)->OnClick_Btn_Info();
    // A helmet is worn, so the choice posts PREPARATION_EQUIP where food posts PREPARATION_USE.
    const auto equipped =
        Sent(Obj::PREPARATION_UI, Id::PREPARATION_EQUIP, static_cast<std::int32_t>(Obj::PREPARATION_UI));
    ASSERT_EQ(equipped.size(), 1u);
    EXPECT_EQ(TargetOf(equipped[0]), UnitAt(Slot::FIRST));
}

TEST_F(TeamTargetChoiceTest, AmmunitionIsUsedNotEquippedAndFromTheSearchBagGoesToTheBag) {
    // Only THIRD carries a gun, so only THIRD is lit for the bullets.
    UnitAt(Slot::THIRD)->EquipFieldItem(Item(kGun, 1, 2));
    Use(ZuUIP_TeamUI::POPUP_USE, kBullets);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, true}));
    Entry(Slot::THIRD)->OnClick_Btn_Info();
    EXPECT_EQ(Sent(Obj::PREPARATION_UI, Id::PREPARATION_USE, static_cast<std::int32_t>(Obj::PREPARATION_UI)).size(),
              1u);

    // The bullets above posted a PREPARATION_USE. It has to go, or the last check of this test
    // would find it.
    ClearReceived();
    Use(ZuUIP_TeamUI::POPUP_SEARCH_USE, kStaminaFood);
    // The unit can also be chosen by an event, without a press on its entry.
    ToPanel(Id::SELECT_TARGET_COMMAND, {pf::Box(UnitAt(Slot::FIRST))});
    const auto bag = Sent(Obj::SEARCH_BAG_UI, Id::SEARCH_BAG_USE_ITEM);
    ASSERT_EQ(bag.size(), 1u);
    EXPECT_EQ(TargetOf(bag[0]), UnitAt(Slot::FIRST));
    EXPECT_TRUE(Sent(Obj::PREPARATION_UI, Id::PREPARATION_USE, static_cast<std::int32_t>(Obj::PREPARATION_UI)).empty());
}

TEST_F(TeamTargetChoiceTest, ATrapOpensAChoiceThatOnlyTheCancelButtonEnds) {
    Use(ZuUIP_TeamUI::POPUP_USE, kTrap);
    EXPECT_TRUE(Choosing());
    EXPECT_EQ(ToastText(), "");
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
    // For a trap the entries get no choice callback, so a press keeps its usual meaning and the
    // choice stays open.
    Entry(Slot::FIRST)->OnClick_Btn_Info();
    EXPECT_EQ(Sent(Obj::BATTLE_BATTLE_UI, Id::OPEN_INFO_POPUP).size(), 1u) << "a press asks for the info popup";
    EXPECT_TRUE(Choosing());

    // No unit: logged, the choice stays.
    ToPanel(Id::SELECT_TARGET_COMMAND, {pf::Box(3)});
    EXPECT_EQ(errors, std::vector<std::string>{"ZuPvECharacter is null."});
    EXPECT_TRUE(Choosing());

    panel->OnCancelSelect();
    EXPECT_FALSE(Choosing());
    // Neither screen may have received anything during the whole test, neither from the press nor
    // from the cancel.
    for (Obj to : {Obj::PREPARATION_UI, Obj::SEARCH_BAG_UI})
        for (const ZuEventMessage& m : received[to]) ADD_FAILURE() << "posted " << m.eventId;

    // Not choosing, the cancel does nothing; nor does a use without an item.
    panel->OnCancelSelect();
    // The second parameter is a string where an item belongs, so no choice opens.
    ToPanel(Id::BATTLE_UI_USE_ITEM, {pf::Box(ZuUIP_TeamUI::POPUP_USE), pf::Box(std::string("no item"))});
    EXPECT_FALSE(Choosing());
}

} // namespace
} // namespace dwtest::team
