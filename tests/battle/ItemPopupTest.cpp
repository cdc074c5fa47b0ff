// What the item popup shows: one item with its craft list and tags, the
// found-item frames and their focus, the buttons and title of each origin,
// and the refusal shake, frame by frame on the manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/facade/IngameFailureEffects.h"
#include "battle/panels/items/FindedItemFrame.h"
#include "battle/panels/items/ItemTagSlots.h"
#include "battle/panels/items/ItempopupSkillTooptip.h"
#include "core/config/GlobalConfig.h"
#include "data/model/ItemTypeExtension.h"
#include "data/tables/SkillDB.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/PlayTween.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "tests/battle/ItemPopupFixture.h"

namespace {

using namespace dwtest;
using Duskwarden::Model::FieldItem;
using Duskwarden::Model::ItemOption;
using Duskwarden::Model::ItemOptionExtension;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::ItemUseType;
using Weapon = Duskwarden::Model::ZuE_WEAPON_TYPE;

// Expected tags are looked up and not spelled out, so a change of wording does not break the
// tests; what they check is which options are chosen and in what order.
std::string Desc(ItemOption option) { return ItemOptionExtension::GetDesc(option); }

// Works on the popup without a battle peer, so whatever these tests see is worked out on the
// client.
class ItemPopupView : public ItemPopupTest {
protected:
    void ShowFound(const std::vector<FieldItem>& items) {
        Ingame_ItemPopup::inst()->OpenFoundItems(items.size() > 1 ? PopupType::FindMultipleItem : PopupType::FindItem,
                                                 items);
        Settle();
    }
    std::string SlotName(int i) const { return popup->p_craftSlot(i).name->Text(); }
    bool SlotShown(int i) const { return popup->p_craftSlot(i).root->ActiveSelf(); }
    bool SlotFocused(int i) const { return popup->p_craftSlot(i).focus->ActiveSelf(); }
    // Rebuilds the label text of a craft slot from the item's row: the grade colour in square
    // brackets, then the name, with no closing code.
    static std::string NameOf(int code) {
        const ItemData& row = GameDB::item()->Find(code);
        return "[" + row.GetGradeColor(false) + "]" + row.GetItemName();
    }
};

TEST_F(ItemPopupView, OneFoundItemShowsTheBasicFrameWithTheCraftListComputedAhead) {
    // The steel knife makes the bayonet (with the awl, held) and the sharp sword.
    Hold({Field(kAwl, "a")});
    const std::vector<FieldItem> found = {Field(kSteelKnife, "fi-1")};
    // The craft list is worked out here, while the awl is held. Emptying the inventory next and
    // still finding the bayonet first shows that the popup uses this stored result and does not
    // compute it again when it opens.
    popup->SetPreviewItemData(found);
    // What the search reply found was worked out then: a later change is not seen.
    Hold({});
    ShowFound(found);

    ASSERT_TRUE(popup->IsOpened());
    EXPECT_TRUE(popup->p_basicFrame()->ActiveSelf());
    for (int i = 0; i < Ingame_ItemPopup::kFrameCount; ++i) EXPECT_FALSE(popup->p_frame(i)->gameObject()->ActiveSelf());
    EXPECT_EQ(popup->GetFindItemCount(), 1);
    // Despite the name this is a count: 2 stands for slots 0 and 1, and an item that makes nothing
    // gives 0.
    EXPECT_EQ(popup->p_makeItemListmaxIndex(), 2);
    EXPECT_TRUE(popup->p_craftList()->ActiveSelf());
    EXPECT_EQ(SlotName(0), NameOf(kBayonet)) << "what can be made now comes first";
    EXPECT_EQ(SlotName(1), NameOf(kSharpSword));
    // The focus mark belongs to what can be made now. The sharp sword also needs a steel plate,
    // which is not held, so its slot goes without.
    EXPECT_TRUE(SlotFocused(0));
    EXPECT_FALSE(SlotFocused(1));
    EXPECT_FALSE(SlotShown(2));
    EXPECT_TRUE(popup->p_craftSlot(0).newMark) << "a makeable slot carries the new mark";
    EXPECT_FALSE(popup->p_craftSlot(1).newMark);
    // A slot that can be made is drawn in the full colour; the other one is dimmed in three ways,
    // with a weaker name, a still weaker point and a grey icon.
    EXPECT_EQ(popup->p_craftSlot(0).name->GetColor(), GlobalConfig::color_Full);
    EXPECT_EQ(popup->p_craftSlot(1).name->GetColor(), GlobalConfig::color_Half);
    EXPECT_EQ(popup->p_craftSlot(1).point->GetColor(), GlobalConfig::color_Quater);
    EXPECT_TRUE(popup->p_craftSlot(1).icon->IsGray());
    EXPECT_EQ(popup->p_handOneItem()->fieldItemCode, "fi-1");

    // The next item is computed when shown: with nothing held the order is the table's.
    popup->SetItemBasic(&found[0], true);
    // The stored result no longer counts. Without the awl neither item can be made, so nothing
    // moves to the front and no slot has the focus.
    EXPECT_EQ(SlotName(0), NameOf(kSharpSword));
    EXPECT_FALSE(SlotFocused(0));
}

TEST_F(ItemPopupView, AnItemThatMakesNothingHidesTheCraftList) {
    Open();
    const FieldItem water = Field(kWater, "w");
    popup->SetItemBasic(&water, true);
    EXPECT_FALSE(popup->p_craftList()->ActiveSelf());
    // Hiding the list also sets its count to 0, so no entries of an earlier item remain to be
    // counted.
    EXPECT_EQ(popup->p_makeItemListmaxIndex(), 0);
    EXPECT_FALSE(popup->p_skillButton()->ActiveSelf()) << "water has no skill";
    // A missing row shows nothing new and is logged.
    const FieldItem unknown = Field(999999, "u");
    popup->SetItemBasic(&unknown, true);
    EXPECT_TRUE(Logged("[ItemPopUp.SetItemBasic] itemData is null"));
    // The unknown code is turned away before the popup changes the item it holds, so the water
    // from the call before is still there.
    EXPECT_EQ(popup->p_handOneItem()->fieldItemCode, "w");
}

TEST_F(ItemPopupView, SeveralFoundItemsShowTheFramesAndTheirFocus) {
    ShowFound({Field(kKnife, "fi-1"), Field(kBread, "fi-2", 3)});
    EXPECT_FALSE(popup->p_basicFrame()->ActiveSelf());
    EXPECT_TRUE(popup->p_frame(0)->IsActiveItem());
    EXPECT_TRUE(popup->p_frame(1)->IsActiveItem());
    EXPECT_FALSE(popup->p_frame(2)->IsActiveItem()) << "the third frame is empty";
    EXPECT_TRUE(popup->p_frame(2)->sprEmpty->ActiveSelf());
    EXPECT_EQ(popup->GetFindItemCount(), 2);
    EXPECT_EQ(popup->p_frame(1)->ItemName->Text(), popup->p_handItems()[1].GetFieldCompleteName());

    // n counts from 1 and the focus index from 0, so 2 gives 1, while 0 and 4 lie outside the
    // three frames and give -1. The order matters: 3 follows 1, which shows that a refused focus
    // also clears the earlier one instead of leaving it at 0.
    struct Case {
        int n;
        int focused;
    } cases[] = {{2, 1}, {1, 0}, {3, -1} /* the empty frame cannot take the focus */, {0, -1}, {4, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        popup->FocusControl(c.n);
        EXPECT_EQ(popup->GetFocusIndex(), c.focused);
        for (int i = 0; i < Ingame_ItemPopup::kFrameCount; ++i) {
            const FindedItemFrame& frame = *popup->p_frame(i);
            const bool focused = i == c.focused;
            // The focused frame swaps its description for the take button and is raised and scaled
            // up. Every frame is checked in each round, so one that kept its look after losing the
            // focus would be caught.
            EXPECT_EQ(frame.BtnGetItem->ActiveSelf(), focused);
            EXPECT_EQ(frame.ItemDesc->Enabled(), !focused);
            EXPECT_EQ(frame.ParentSpr->Depth(), focused ? FindedItemFrame::kFocusedDepth : FindedItemFrame::kUnfocusedDepth);
            EXPECT_EQ(frame.gameObject()->transform()->LocalScale(),
                      focused ? GlobalConfig::InitFocusScale : GlobalConfig::InitScale);
        }
    }
}

TEST_F(ItemPopupView, TheFirstTwoTagsThatApplyTakeTheSlots) {
    // Well above the lowest mastery, so the unsuited tag stays out of the knife cases and cannot
    // take one of the two slots.
    SetMastery(Weapon::BLADE, 80.f);
    // Weapons compare by value: the knife has 12 and the steel knife 25, so the knife is
    // recommended over a bare hand but not over the steel knife, nor over an equal knife. Food
    // compares with the whole bundle held: bread at 9 beats two bandages at 4 each, which make 8,
    // and loses to three, which make 12.
    struct Case {
        const char* name;
        FieldItem item;
        bool navigator;
        std::vector<FieldItem> held;
        int worn; // a weapon worn, 0 for none
        std::vector<std::string> tags;
    } cases[] = {
        {"material, better than the bare hand, held: the third is dropped", Field(kKnife, "k"), true,
         {Field(kKnife, "k2")}, 0, {Desc(ItemOption::NAVI_MATERIAL), Desc(ItemOption::RECOMMAND)}},
        {"a better weapon worn: only held", Field(kKnife, "k"), false, {Field(kKnife, "k2")}, kSteelKnife,
         {Desc(ItemOption::HAVE)}},
        {"a worse weapon worn: recommended", Field(kSteelKnife, "s"), false, {}, kKnife, {Desc(ItemOption::RECOMMAND)}},
        {"an equal weapon worn: held, as worn counts", Field(kKnife, "k"), false, {}, kKnife,
         {Desc(ItemOption::HAVE)}},
        {"ammunition is never tagged held", Field(kBullet, "b"), false, {Field(kBullet, "b2", 6)}, 0, {}},
        {"food better than the best other food held", Field(kBread, "f"), false, {Field(kBandage, "band", 2)}, 0,
         {Desc(ItemOption::RECOMMAND)}},
        {"food worse than a bundle held", Field(kBread, "f"), false, {Field(kBandage, "band", 3)}, 0, {}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The navigator's target is made of the item, or there is no target.
        NavigatorAimingAt(c.navigator ? kSharpSword : 0, c.item.item);
        // Hold replaces the whole inventory, so nothing from the case before is left in it.
        Hold(c.held);
        // Wear only adds to what is worn, so the equipment is emptied first. A case with worn 0
        // then compares against the bare hand.
        session->player->equipments->equips.clear();
        if (c.worn) Wear(ItemType::WEAPON, c.worn);
        popup->SetItemBasic(&c.item, true);
        EXPECT_EQ(Tags(), c.tags);
    }
}

TEST_F(ItemPopupView, AWeaponAtTheLowestMasteryIsTaggedAndTitledUnsuited) {
    // 55 is the last value that still counts as unsuited; the second half of the test uses 56 and
    // the tag is gone.
    SetMastery(Weapon::BLADE, 55.f);
    FieldItem knife = Field(kKnife, "k");
    knife.weaponAlmostBroken = true; // the mastery tag wins over the broken one
    popup->SetItemBasic(&knife, true);
    // The broken tag does not move into the free second slot; the mastery tag stands alone.
    EXPECT_EQ(Tags(), std::vector<std::string>{Desc(ItemOption::LOW_VETERAN_GRADE)});
    EXPECT_TRUE(popup->p_LowVeteran());
    // With the broken mark taken off, the title below can only come from the low mastery.
    knife.weaponAlmostBroken = false;
    popup->SetItemBasic(&knife, true);
    popup->SetItemBtnStatus(PopupType::Inventory, &knife);
    // A raw string, because the text itself contains double quotes.
    EXPECT_EQ(Title(), R"(팝업타이틀_"이건 써먹을 수 없어.")");

    SetMastery(Weapon::BLADE, 56.f);
    knife.weaponAlmostBroken = true;
    popup->SetItemBasic(&knife, true);
    // The item is the same as at the start; only the mastery went up by one, and that lets the
    // broken tag and its title through.
    EXPECT_EQ(Tags(), std::vector<std::string>{Desc(ItemOption::BROKEN)});
    EXPECT_FALSE(popup->p_LowVeteran());
    popup->SetItemBtnStatus(PopupType::Inventory, &knife);
    EXPECT_EQ(Title(), "무기가 부서질지도 모르겠어...");
}

// What each origin's four buttons are: the kind, shown, enabled.
struct Button {
    // The kind is part of the comparison, so a button in the right place that does the wrong thing
    // fails the test.
    ItemUseType kind;
    bool shown;
    bool enabled;
    // Lets a whole row of buttons be compared as one vector.
    bool operator==(const Button&) const = default;
};
// googletest finds this by its name and argument type and uses it in failure messages, which then
// read as a kind number followed by "shown enabled" or the like instead of raw bytes.
void PrintTo(const Button& b, std::ostream* os) {
    *os << static_cast<int>(b.kind) << (b.shown ? " shown" : " hidden") << (b.enabled ? " enabled" : " disabled");
}

TEST_F(ItemPopupView, EachOriginHasItsTitleAndButtons) {
    // The one value for any button that is not shown. The loop below puts it in whenever a button
    // is invisible, so the kind and enabled state such a button may still carry do not count.
    constexpr Button Hidden{ItemUseType::None, false, false};
    auto On = [](ItemUseType kind) { return Button{kind, true, true}; };
    auto Off = [](ItemUseType kind) { return Button{kind, true, false}; };
    // Mode 20 is solo play, 40 and 41 are team play. The fourth button appears in team play for
    // found and inventory items only: enabled for the inventory, disabled for something just
    // found. Crafting is the other way to tell them apart, as it is disabled until the item has
    // been taken.
    struct Case {
        const char* name;
        PopupType origin;
        int code;
        int mode;
        std::string title;
        std::vector<Button> buttons;
    } cases[] = {
        {"found, solo", PopupType::FindItem, kKnife, 20, "아이템을 발견했다",
         {On(ItemUseType::Get), Off(ItemUseType::Mix), On(ItemUseType::Abandon), Hidden}},
        {"found, team", PopupType::FindMultipleItem, kKnife, 40, "아이템을 발견했다",
         {On(ItemUseType::Get), Off(ItemUseType::Mix), On(ItemUseType::Abandon), Off(ItemUseType::Upload)}},
        {"an inventory weapon", PopupType::Inventory, kKnife, 20, "가지고 있는 아이템을...",
         {On(ItemUseType::Equip), On(ItemUseType::Mix), On(ItemUseType::Drop), Hidden}},
        {"an inventory trap, team", PopupType::Inventory, kSnare, 41, "가지고 있는 아이템을...",
         {On(ItemUseType::Install), On(ItemUseType::Mix), On(ItemUseType::Drop), On(ItemUseType::Upload)}},
        {"a material cannot be used", PopupType::Inventory, kWhetstone, 20, "가지고 있는 아이템을...",
         {Off(ItemUseType::Use), On(ItemUseType::Mix), On(ItemUseType::Drop), Hidden}},
        {"a special item can", PopupType::Inventory, kSilencer, 20, "가지고 있는 아이템을...",
         {On(ItemUseType::Use), On(ItemUseType::Mix), On(ItemUseType::Drop), Hidden}},
        {"the network PC in team play, not the hacker", PopupType::Inventory, kHackingDevice, 40,
         "가지고 있는 아이템을...",
         {Off(ItemUseType::Use), On(ItemUseType::Mix), On(ItemUseType::Drop), On(ItemUseType::Upload)}},
        {"the network PC solo", PopupType::Inventory, kHackingDevice, 20, "가지고 있는 아이템을...",
         {On(ItemUseType::Use), On(ItemUseType::Mix), On(ItemUseType::Drop), Hidden}},
        {"a team-box entry", PopupType::TeamInventory, kKnife, 40, "가지고 있는 아이템을...",
         {On(ItemUseType::Download), Hidden, Hidden, Hidden}},
        {"an equipment slot", PopupType::CharacterEquipment, kKnife, 20, "가지고 있는 아이템을...",
         {On(ItemUseType::UnEquip), On(ItemUseType::Mix), Off(ItemUseType::Abandon), Hidden}},
    };
    // Keeps the knife above the lowest mastery; otherwise its inventory title would be the
    // unsuited one and not the ordinary text in the table.
    SetMastery(Weapon::BLADE, 80.f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the item is handed over, because the popup reads the mode while it lays out
        // the buttons.
        session->game->mode = c.mode;
        const FieldItem item = Field(c.code, "x");
        popup->SetItemBasic(&item, true);
        popup->SetItemBtnStatus(c.origin, &item);
        EXPECT_EQ(Title(), c.title);
        EXPECT_EQ(popup->GetItemPopupType(), c.origin);
        // Setting up the buttons is enough to reach OPENED, even though openPopup is never called
        // in this test.
        EXPECT_EQ(popup->GetItemPopUpStatus(), ItemPopupStatus::OPENED);
        std::vector<Button> shown;
        for (int i = 0; i < Ingame_ItemPopup::kButtonCount; ++i) {
            const bool visible = popup->IsButtonShown(i);
            shown.push_back(visible ? Button{popup->GetButtonType(i), true, popup->IsButtonEnabled(i)} : Hidden);
        }
        EXPECT_EQ(shown, c.buttons);
        popup->SetItemPopUpStatus(ItemPopupStatus::NONE);
    }
    // The hacker may run the network PC in team play.
    session->game->mode = 40;
    // The class is stored as a plain integer, hence the cast. It is all that differs from the
    // team-play row above, where the first button of the same device is disabled.
    session->player->fieldCharacter->characterClass =
        static_cast<std::int32_t>(Duskwarden::Model::ZuE_CharacterClass::JP);
    const FieldItem device = Field(kHackingDevice, "x");
    // The popup still holds the knife of the last case here; the button state comes from the item
    // passed in.
    popup->SetItemBtnStatus(PopupType::Inventory, &device);
    EXPECT_TRUE(popup->IsButtonEnabled(0));
}

TEST_F(ItemPopupView, ARefusalShakesTheTitleOnlyOnceTheFadeInHasEnded) {
    const FieldItem bread = Field(kBread, "b");
    popup->SetItemBasic(&bread, true);
    popup->SetItemBtnStatus(PopupType::Inventory, &bread);
    popup->openPopup();
    // A single step of 0.05 leaves the fade-in unfinished, while Settle runs about 0.3 and gets
    // past its end.
    engine.Step(0.05f);
    popup->Vibration("not yet");
    EXPECT_EQ(Title(), "가지고 있는 아이템을...") << "still fading in";
    Settle();
    popup->Vibration("no");
    EXPECT_EQ(Title(), "[DD5817FF]no[-]");
    // The facade's refusals reach it through the failed replies' effects.
    DefaultEffects().Vibrate(IngameFailureEffects::Panel::ItemPopup, "full");
    // The colour code goes round the new text alone and does not build up on the title of the
    // refusal before.
    EXPECT_EQ(Title(), "[DD5817FF]full[-]");
}

} // namespace

namespace {

using namespace dwtest;

class ItemPopupSkill : public ItemPopupTest {
protected:
    // Loading the item table again replaces the one the base SetUp made. It is read afresh from
    // the file, so the base's food values and the bundle sizes of the device are gone, and only
    // the type and skill set here apply.
    void SetUp() override {
        ItemPopupTest::SetUp();
        SkillDB::Model skills;
        SkillData row;
        // The device row points to this skill through kSkill. Both the id and the skillId get the
        // number, so a lookup by either one finds the row.
        row.id = row.skillId = kSkill;
        row.coolTime = 30;
        skills.skillData.push_back(row);
        GameDB::set_skill(std::make_shared<SkillDB>(std::move(skills)));
        LoadItemTable([](ItemDB::Model& model) {
            ItemData& device = RowOf(model, kHackingDevice);
            device.itemTypeCode = static_cast<int>(Duskwarden::Model::ItemType::SPECIAL);
            device.skillId = kSkill;
        });
    }
    void TearDown() override {
        // The tables are global, so the skill table is taken out here; the base TearDown does the
        // same for the item table.
        GameDB::set_skill(nullptr);
        ItemPopupTest::TearDown();
    }
    float TooltipAlpha() const {
        // Reads the current value of the tooltip's fade, 0 for hidden and 1 for fully shown, which
        // can be checked even while the object stays active.
        return popup->p_skillTooltip()->gameObject()->GetComponent<pf::ui::TweenAlpha>()->Value();
    }
    static constexpr int kSkill = 5100;
};

TEST_F(ItemPopupSkill, AnItemsSkillShowsItsButtonAndTooltipOutsideTeamPlayForTheNetworkPC) {
    const Duskwarden::Model::FieldItem device = Field(kHackingDevice, "n");
    popup->SetItemBasic(&device, true);
    popup->SetItemBtnStatus(PopupType::Inventory, &device);
    Open();
    // An ASSERT, since the rest of the test clicks this very button.
    ASSERT_TRUE(popup->p_skillButton()->ActiveSelf());
    const ItemData& row = GameDB::item()->Find(kHackingDevice);
    // The expected icon and texts are taken from the item's row, so the test checks that the popup
    // passes them on, not what they say.
    EXPECT_EQ(popup->p_skillButton()->GetComponent<pf::ui::Sprite>()->SpriteName(), row.GetItemSkillIcon(false));
    ItempopupSkillTooptip& tooltip = *popup->p_skillTooltip();
    EXPECT_EQ(tooltip.labelName->Text(), row.GetItemSkillName(false));
    EXPECT_EQ(tooltip.labelCondition->Text(), row.GetItemSpecialtyCooltime(false));
    EXPECT_TRUE(tooltip.labelCondition->gameObject()->ActiveSelf());

    // The button fades the tooltip in; a tap outside fades it out again.
    EXPECT_FLOAT_EQ(TooltipAlpha(), 0.f);
    popup->p_skillButton()->GetComponent<pf::ui::PlayTween>()->OnClick();
    Settle();
    EXPECT_FLOAT_EQ(TooltipAlpha(), 1.f);
    // Runs only the tween on the collider. OnClickCloseCollider, which closes the popup, is not
    // called here.
    collider->gameObject()->GetComponent<pf::ui::PlayTween>()->OnClick();
    Settle();
    EXPECT_FLOAT_EQ(TooltipAlpha(), 0.f);
    popup->p_skillButton()->GetComponent<pf::ui::PlayTween>()->OnClick();
    Settle();
    popup->close();
    // No frame runs between the close and this check, so the tooltip has to be hidden at once and
    // not by a fade.
    EXPECT_FLOAT_EQ(TooltipAlpha(), 0.f) << "closing hides it too";

    // In team play the network PC keeps its skill to itself.
    session->game->mode = 40;
    // The mode is looked at again each time an item is shown. The row still has its skill, yet in
    // mode 40 both the button and the tooltip object are switched off.
    popup->SetItemBasic(&device, true);
    EXPECT_FALSE(popup->p_skillButton()->ActiveSelf());
    EXPECT_FALSE(popup->p_skillTooltip()->gameObject()->ActiveSelf());
}

TEST_F(ItemPopupSkill, TheTooltipShowsOnlyTheTextsItHasAndRestsOnTheLastOne) {
    const Duskwarden::Model::FieldItem device = Field(kHackingDevice, "n");
    // Showing an item that has a skill comes first, so the tooltip is in use before its texts are
    // replaced by hand.
    popup->SetItemBasic(&device, true);
    ItempopupSkillTooptip& tooltip = *popup->p_skillTooltip();
    // blockOn is the widget the bottom of the background area follows, descOn the one the
    // description's bottom follows. With every text the area rests on the description and the
    // description on the affecting text. Without a description both rest on the affecting text,
    // and without an affecting text the description falls back to the dummy.
    struct Case {
        const char* name;
        std::string condition, desc, affect;
        pf::ui::Widget* blockOn;
        pf::ui::Widget* descOn;
    } cases[] = {
        {"every text", "(cool 3)", "does", "affects", tooltip.labelDesc.Get(), tooltip.labelDescAffect.Get()},
        {"no description", "", "", "affects", tooltip.labelDescAffect.Get(), tooltip.labelDescAffect.Get()},
        {"no affecting description", "(cool 3)", "does", "", tooltip.labelDesc.Get(), tooltip.dummy.Get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same tooltip serves all the cases: the second hides the condition and the
        // description, so the third also shows that they are switched on again.
        tooltip.UpdateLabel("Skill", c.condition, c.desc, c.affect);
        EXPECT_EQ(tooltip.labelCondition->gameObject()->ActiveSelf(), !c.condition.empty());
        EXPECT_EQ(tooltip.labelDesc->gameObject()->ActiveSelf(), !c.desc.empty());
        EXPECT_EQ(tooltip.labelDescAffect->gameObject()->ActiveSelf(), !c.affect.empty());
        // Anchors refer to transforms, so the expected widget is compared through the transform of
        // its object.
        EXPECT_EQ(tooltip.area->bottomAnchor.target.Get(), c.blockOn->gameObject()->transform());
        EXPECT_EQ(tooltip.labelDesc->bottomAnchor.target.Get(), c.descOn->gameObject()->transform());
    }
}

} // namespace

namespace {

using namespace dwtest;

// A found item the item table does not know is logged and shown without a
// look of its own; the rest of the list is shown as usual.
TEST_F(ItemPopupView, AFoundItemWithoutARowIsShownBareAndCannotTakeTheFocus) {
    // The unknown item goes first, so the test also shows that it does not stop the items behind
    // it from being filled in.
    ShowFound({Field(999999, "fi-unknown"), Field(kKnife, "fi-1")});
    ASSERT_TRUE(popup->IsOpened());
    const FindedItemFrame& unknown = *popup->p_frame(0);
    // This sets it apart from an empty frame: it counts as an item although it has no name, icon
    // or tags.
    EXPECT_TRUE(unknown.IsActiveItem());
    EXPECT_EQ(unknown.ItemName->Text(), "");
    EXPECT_FALSE(unknown.ItemIcon->Enabled());
    EXPECT_TRUE(TagTexts(unknown.p_tags()).empty());
    popup->FocusControl(1);
    // Being active is not enough to take the focus; the frame of a known item next to it can.
    EXPECT_EQ(popup->GetFocusIndex(), -1);
    popup->FocusControl(2);
    EXPECT_EQ(popup->GetFocusIndex(), 1);
    // The unknown item is still one of those found, so the count stays at 2.
    EXPECT_EQ(popup->GetFindItemCount(), 2);
}

} // namespace
