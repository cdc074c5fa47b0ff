// The crafting panel's make view in a scripted battle: the recipe tree with
// its held marks and lines, the higher items, where an item lies, the back
// history, the refusal shake and crafting on the scripted player.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/panels/Ingame_MakeItem.h"
#include "battle/facade/IngameFailureEffects.h"
#include "core/config/GlobalConfig.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/battle/CraftingFixture.h"
#include "platform/engine/Collider2D.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ButtonProperty.h"
#include "ui/base/ZuUIButton.h"

namespace {

using namespace dwtest;
using Duskwarden::Model::ItemType;

// The id of a skill row that the ability test builds itself; the items under test are pointed at
// it.
constexpr int kDeviceSkill = 9001;

using CraftingPanel = CraftingFixture;

// The two colours a recipe line can have in these tests: plain white when lit, mid grey when not.
constexpr pf::Color32 kOn{255, 255, 255, 255};
constexpr pf::Color32 kOff{146, 146, 146, 255};

TEST_F(CraftingPanel, AnItemWithoutRecipeShowsOnlyTheGreyTopAndTheNote) {
    OpenOn(kKnife);
    EXPECT_TRUE(make->IsOpened());
    EXPECT_TRUE(make->TopItemSet.IsActive());
    EXPECT_TRUE(make->NoMakeLabel->ActiveSelf());
    // The nodes and line groups are checked in full, because an item without a recipe has to hide
    // each branch of the tree.
    for (const ItemSetObj& node : make->MiddleItemSet) EXPECT_FALSE(node.IsActive());
    for (const ItemSetObj& node : make->BottomItemSet) EXPECT_FALSE(node.IsActive());
    for (const auto& group : make->LineGroups) EXPECT_FALSE(group->ActiveSelf());
    EXPECT_FALSE(MakeEnabled()) << "nothing to craft";
}

TEST_F(CraftingPanel, HeldMaterialsLightTheirLinesAndMarks) {
    // The sharp sword: steel knife (knife + whetstone) and steel plate (iron ore + whetstone).
    Hold({Field(kSteelKnife, "a"), Field(kIronOre, "b")});
    // The bag is filled before the panel opens, so the first set-up of the tree already sees both
    // held items.
    OpenOn(kSharpSword);
    ASSERT_TRUE(make->MiddleItemSet[0].IsActive());
    EXPECT_TRUE(make->MiddleItemSet[0].GetActiveHave());
    EXPECT_FALSE(make->MiddleItemSet[1].GetActiveHave());
    // LineTop[1] belongs to the first material and LineTop[2] to the second, while LineTop[0] is
    // the shared piece. With the steel knife held and the plate missing, just the first one
    // lights.
    EXPECT_EQ(ColorOf(make->LineTop[1]), kOn);
    EXPECT_EQ(ColorOf(make->LineTop[2]), kOff);
    EXPECT_EQ(ColorOf(make->LineTop[0]), kOff) << "lit only when both are held";
    // The right branch: iron ore held, whetstone not.
    EXPECT_EQ(make->ciTreeBot[2]->code, kIronOre);
    // Bottom nodes go in pairs: 0 and 1 under the first middle node, 2 and 3 under the second.
    // Index 2 is therefore the first material of the steel plate, the iron ore.
    EXPECT_TRUE(make->BottomItemSet[2].GetActiveHave());
    // LineSide[1] is the branch of the second middle node. With one of its two materials held,
    // pieces 1 and 2 light up while 3 and 0 stay grey.
    EXPECT_EQ(ColorOf(make->LineSide[1][1]), kOn);
    EXPECT_EQ(ColorOf(make->LineSide[1][2]), kOn);
    EXPECT_EQ(ColorOf(make->LineSide[1][3]), kOff);
    EXPECT_EQ(ColorOf(make->LineSide[1][0]), kOff);
    // One of the sword's two direct materials is held. Having the iron ore for the plate does not
    // count as having the plate.
    EXPECT_FALSE(MakeEnabled());

    Hold({Field(kSteelKnife, "a"), Field(kSteelPlate, "b")});
    // The panel is already open, so the set-up is run again by hand to take in the changed bag.
    make->SetupAllMakeInfo(Row(kSharpSword));
    EXPECT_EQ(ColorOf(make->LineTop[0]), kOn);
    EXPECT_TRUE(MakeEnabled());
}

TEST_F(CraftingPanel, MaterialsWithoutRecipesShowGreyMiddlesAndNoBottoms) {
    // The bayonet's awl has no recipe; the steel knife has one.
    OpenOn(kBayonet);
    // A middle node shows for a material even when that material cannot be crafted; what
    // disappears is the pair of bottom nodes below it.
    EXPECT_TRUE(make->MiddleItemSet[0].IsActive());
    EXPECT_FALSE(make->BottomItemSet[0].IsActive());
    EXPECT_FALSE(make->BottomItemSet[1].IsActive());
    // LineGroups is offset by one from the middle nodes: group 1 goes with middle 0, the awl, and
    // group 2 with middle 1, the steel knife.
    EXPECT_FALSE(make->LineGroups[1]->ActiveSelf());
    EXPECT_TRUE(make->BottomItemSet[2].IsActive());
    EXPECT_TRUE(make->LineGroups[2]->ActiveSelf());
    // Nothing is held in this test, so the awl's icon is grey although the node itself is visible.
    EXPECT_TRUE(make->MiddleItemSet[0].Icon->IsGray());
}

TEST_F(CraftingPanel, HigherItemsListTheCraftableFirst) {
    // The steel knife makes the sharp sword (with the plate) and the bayonet (with the awl).
    Hold({Field(kAwl, "a"), Field(kSteelKnife, "k")});
    make->SetupAllMakeInfo(Row(kSteelKnife));
    // An assert rather than an expect, since the next lines index the sorted list and would read
    // past its end if it were shorter.
    ASSERT_EQ(make->nMaxCount, 2);
    // Awl and steel knife are both held, so the bayonet can be made now. The sharp sword still
    // lacks its plate and comes second.
    EXPECT_EQ(make->sortedSynthesizableItems[0]->code, kBayonet);
    EXPECT_EQ(make->sortedSynthesizableItems[1]->code, kSharpSword);
    EXPECT_FALSE(make->NoHighRankLabel->ActiveSelf());
    EXPECT_TRUE(make->HighRankInfoList[1].Parent->ActiveSelf());
    EXPECT_FALSE(make->HighRankInfoList[2].Parent->ActiveSelf());
    EXPECT_TRUE(make->HighRankInfoList[0].newMark) << "the craftable row is marked new";
    EXPECT_FALSE(make->HighRankInfoList[1].newMark);
    EXPECT_TRUE(make->HighRankInfoList[1].Icon->IsGray());

    // The wrap list moves a row to another entry: its tap opens that entry.
    pf::SceneObject* row = make->HighRankInfoList[0].Parent.Get();
    // The second argument is the row's index and the third the entry it should show. Row 0 takes
    // entry 1, and its object is renamed after that entry.
    make->HighRankContents(row, 0, 1);
    EXPECT_EQ(make->HighRankInfoList[0].currentItem->code, kSharpSword);
    EXPECT_EQ(row->Name(), "HighRankItem_1");
    make->HighRankContents(row, 0, -1);
    EXPECT_EQ(make->HighRankInfoList[0].currentItem->code, kSharpSword) << "a negative index is ignored";
    // The handler gets nothing but the row's ButtonProperty, so this passes only if
    // HighRankContents updated that property along with the visible content.
    make->OnClickHighRankItem(*row->GetComponent<ButtonProperty>());
    EXPECT_EQ(make->GetCurrentItem()->code, kSharpSword);
    EXPECT_EQ(make->TopItemSet.GetItemData()->code, kSharpSword) << "re-rooted on it";

    make->SetupAllMakeInfo(Row(kBayonet));
    // The bayonet is a material of nothing in the sample table, so the count is 0, the note
    // appears and the rows filled earlier must be hidden again.
    EXPECT_EQ(make->nMaxCount, 0);
    EXPECT_TRUE(make->NoHighRankLabel->ActiveSelf());
    for (const HighRankInfo& row : make->HighRankInfoList) EXPECT_FALSE(row.Parent->ActiveSelf());
}

TEST_F(CraftingPanel, DropButtonsSkipRestrictedAreasAndTheDetailNamesTheRest) {
    // Each text is repeated in all 16 entries, so the result does not depend on which entry the
    // panel reads. {0} is replaced by the area names.
    LocalizationDB::LoadDB(SupportLanguage::Korean, {{"에도 등장합니다.", std::vector<std::string>(16, "{0}에도 등장합니다.")},
                                                     {"에 등장합니다.", std::vector<std::string>(16, "{0}에 등장합니다.")}});
    // The counts fall as the area numbers rise, so sorting by count and sorting by number give the
    // same order: 1, 2, 3, 4.
    PlaceOnIsland(kWhetstone, {5, 4, 3, 2});
    const FieldTypeDB* fields = GameDB::fieldType();
    struct Case {
        std::vector<std::int32_t> restricted;
        int first, second;
    };
    // The buttons take the first two areas that are not restricted, and 0 stands for no area. With
    // 1 to 3 restricted, area 4 fills the first button and the second is hidden; with all four
    // restricted both are hidden.
    for (const Case& c : {Case{{}, 1, 2}, Case{{1, 2, 3}, 4, 0}, Case{{1, 2, 3, 4}, 0, 0}}) {
        session->game->restrictedFieldTypes = c.restricted;
        make->SetupDropInfo(Row(kWhetstone));
        EXPECT_EQ(make->FirstMap, c.first);
        EXPECT_EQ(make->SecondMap, c.second);
        EXPECT_EQ(make->DropBtn[0]->ActiveSelf(), c.first != 0);
        EXPECT_EQ(make->DropBtn[1]->ActiveSelf(), c.second != 0);
    }
    // All restricted: centred, and still the third and later areas of the whole list.
    EXPECT_EQ(make->DropDetailLabel->transform()->LocalPosition(), GlobalConfig::posV3_DropDetail_Center);
    // The whetstone also turns up at random.
    EXPECT_EQ(Detail(), fields->GetFieldName(3) + ", " + fields->GetFieldName(4) + ", 무작위위치에도 등장합니다.");

    // This replaces the field table, so the area name below is read through GameDB again and not
    // through the `fields` pointer taken before.
    PlaceOnIsland(kSteelKnife, {2, 1, 1});
    make->SetupDropInfo(Row(kSteelKnife));
    // The steel knife lies in three areas, and the first two belong to the buttons, so the text
    // names the third. It has no random place, hence the plain "appears in" wording, and the note
    // about crafting follows on a new line.
    EXPECT_EQ(Detail(), GameDB::fieldType()->GetFieldName(3) + "에 등장합니다.\n제작으로만 만들 수 있습니다");
}

TEST_F(CraftingPanel, AnUnplacedCraftableItemOnlySaysItIsMadeByCrafting) {
    PlaceOnIsland(kWhetstone, {1});
    // The field table holds nothing but the whetstone, so the sword has no area. The crafting note
    // then stands alone, without a leading line break.
    make->SetupDropInfo(Row(kSharpSword));
    EXPECT_FALSE(make->DropBtn[0]->ActiveSelf());
    EXPECT_EQ(Detail(), "제작으로만 만들 수 있습니다");
}

TEST_F(CraftingPanel, BackHistoryGreysTheButtonExactlyWhenEmptyAndNeverRepeats) {
    OpenOn(kSharpSword);
    EXPECT_TRUE(make->ReturnBtn->IsGray());
    // With nothing to go back to, the tap writes a message to the action log saying that no item
    // was chosen before, and the current item stays.
    make->OnClickBeforeItem();
    ASSERT_EQ(actionLog.size(), 1u);
    EXPECT_EQ(actionLog[0], "이전에 선택한 아이템이 없어");

    // Middle 1 (the steel knife) and the same tap again: the sword is pushed once.
    make->OnClickTreeItem(Tap("Middle", 1));
    // The steel knife is already the current item at this second tap, so nothing may be pushed;
    // otherwise one step back would lead to the same item again.
    make->OnClickTreeItem(Tap("Middle", 1));
    EXPECT_EQ(make->GetCurrentItem()->code, kSteelKnife);
    EXPECT_TRUE(make->TopItemSet.GetItemData() == Row(kSharpSword)) << "the tree keeps its root";
    make->OnClickLowItem(Tap("Bottom", 1)); // the kitchen knife, re-rooted
    EXPECT_EQ(make->TopItemSet.GetItemData()->code, kKnife);
    EXPECT_FALSE(make->ReturnBtn->IsGray());
    // The history holds the sword and the steel knife, the items left behind. The kitchen knife is
    // the current item and is not in it.
    EXPECT_EQ(make->SelectedList.size(), 2u);

    // Entries come back last in, first out: steel knife, then sword. After the second step the
    // list is empty and the button turns grey again.
    make->OnClickBeforeItem();
    EXPECT_EQ(make->GetCurrentItem()->code, kSteelKnife);
    make->OnClickBeforeItem();
    EXPECT_EQ(make->GetCurrentItem()->code, kSharpSword);
    EXPECT_TRUE(make->ReturnBtn->IsGray());

    // Leaves one entry in the history, so that the check after closing would fail if the list were
    // not cleared.
    make->OnClickTreeItem(Tap("Middle", 2));
    make->close();
    Settle();
    EXPECT_TRUE(make->SelectedList.empty()) << "closing forgets the history";
}

TEST_F(CraftingPanel, TheFullInventoryShakeNeedsThePanelFullyShown) {
    IngameFailureEffects& failed = DefaultEffects();
    // The panel gets its content while still closed, which gives the title a text to compare with
    // after the refused shake.
    make->SetupAllMakeInfo(Row(kKnife));
    make->SetActiveMakeOrSearch(false);
    const std::string title = make->TitleLabel->Text();
    failed.Vibrate(IngameFailureEffects::Panel::MakeItem, "인벤토리가 가득 찼어");
    EXPECT_EQ(make->TitleLabel->Text(), title) << "hidden: no shake";
    make->openPopup();
    // Lets the opening run to its end, because a shake is accepted when the panel is fully shown.
    // The reason then replaces the title inside red colour marks.
    Settle();
    failed.Vibrate(IngameFailureEffects::Panel::MakeItem, "인벤토리가 가득 찼어");
    EXPECT_EQ(make->TitleLabel->Text(), "[FF0000]인벤토리가 가득 찼어[-]");
}

TEST_F(CraftingPanel, ScriptedCraftTakesAWornMaterialFromItsSlot) {
    // The steel knife: a worn kitchen knife and a whetstone in the bag.
    Wear(ItemType::WEAPON, kKnife);
    // The bread is not part of the recipe and has to come out of the craft with its quantity of 2
    // unchanged.
    Hold({Field(kWhetstone, "w"), Field(kBread, "b", 2)});
    OpenOn(kSteelKnife);
    ASSERT_TRUE(MakeEnabled());
    make->OnClickMakeSelectItem();
    Settle();
    EXPECT_EQ(session->player->equipments->GetEquipItem(ItemType::WEAPON), nullptr);
    const auto& bag = session->player->inventory->FieldItems;
    // The bag goes from whetstone and bread to bread and steel knife: the used-up whetstone leaves
    // its place and the new item is added at the end.
    ASSERT_EQ(bag.size(), 2u);
    EXPECT_EQ(bag[0].item, kBread);
    EXPECT_EQ(bag[0].quantity, 2);
    EXPECT_EQ(bag[1].item, kSteelKnife);
    EXPECT_FALSE(make->IsOpened());
}

TEST_F(CraftingPanel, ScriptedCraftIntoAFullBagKeepsTheMaterials) {
    // Both materials worn or stacked: the bag stays full, nothing is used up.
    Wear(ItemType::WEAPON, kKnife);
    // Six entries fill the bag. One whetstone taken from a stack of two leaves that stack in
    // place, and the worn knife frees no bag entry, so the steel knife has nowhere to go.
    std::vector<Duskwarden::Model::FieldItem> full;
    full.push_back(Field(kWhetstone, "w", 2));
    for (int i = 0; i < 5; ++i) full.push_back(Field(kLeather, "l" + std::to_string(i)));
    Hold(full);
    OpenOn(kSteelKnife);
    make->OnClickMakeSelectItem();
    Settle();
    // Both materials are checked, because a craft that took them first and looked for room
    // afterwards would lose them on refusal.
    EXPECT_NE(session->player->equipments->GetEquipItem(ItemType::WEAPON), nullptr);
    EXPECT_EQ(session->player->inventory->FieldItems[0].quantity, 2);
    // The panel stays up and shows the refusal in its title, unlike a successful craft, which
    // closes it.
    EXPECT_EQ(make->TitleLabel->Text(), "[FF0000]인벤토리가 가득 찼어[-]");
}

TEST_F(CraftingPanel, TheHackingDeviceShowsNoAbilityInTeamModes) {
    SkillDB::Model skills;
    SkillData skill;
    // Both id fields get the same value, so the row is found whichever of them a lookup uses.
    skill.id = skill.skillId = kDeviceSkill;
    skills.skillData.push_back(skill);
    GameDB::set_skill(std::make_shared<SkillDB>(std::move(skills)));
    // Both items are given the same skill, so any difference between the cases below comes from
    // the item code and the mode.
    LoadItemTable([](ItemDB::Model& model) {
        for (int code : {kHackingDevice, kSilencer}) RowOf(model, code).skillId = kDeviceSkill;
    });
    struct Case {
        int code, mode;
        bool shown;
    };
    // The device shows its ability in mode 20 and hides it in 40 and 41. The silencer in mode 40
    // proves that the mode alone does not hide an ability.
    for (const Case& c : {Case{kHackingDevice, 20, true}, Case{kHackingDevice, 40, false},
                          Case{kHackingDevice, 41, false}, Case{kSilencer, 40, true}}) {
        session->game->mode = c.mode;
        make->SetupMainItem(Row(c.code));
        EXPECT_EQ(make->AbilityIcon->ActiveSelf(), c.shown) << c.code << " in mode " << c.mode;
    }
}

} // namespace
