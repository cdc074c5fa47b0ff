// The small item widgets: the stat rows with an instance's bonus, the tag
// badge, the low-mastery warning's texts and buttons and the item tooltip's
// auto-close, frame by frame on the manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/panels/items/ItemPopup_Option.h"
#include "battle/panels/items/ItemToolTip.h"
#include "battle/panels/items/Item_Properties.h"
#include "battle/panels/items/Item_VeteranAlertPopup.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ItemBaseStat.h"
#include "data/model/ItemTypeExtension.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/battle/ItemPopupFixture.h"

namespace {

using namespace dwtest;
using Duskwarden::Model::ItemBaseAbility;
using Duskwarden::Model::ItemOption;
using Duskwarden::Model::ItemOptionExtension;
using Weapon = Duskwarden::Model::ZuE_WEAPON_TYPE;

// The helpers read a row back through list.items, so a test compares what the labels really hold
// with what it expects, not with what it passed in.
class ItemProperties : public ItemPopupTest {
protected:
    // Five rows is the default because the tests index rows 0 to 4. The root hangs from the
    // fixture's camera; the expedition test loads another scene first and makes its own root
    // instead.
    Item_Properties& Rows(int count = 5) {
        pf::SceneObject* root = pf::CreateChild(*camera, "Properties", pf::TemplateRoot::UI);
        return Item_Properties::Build(*root, count);
    }
    static bool Shown(const Item_Properties& list, int row) { return list.items[row]->gameObject()->ActiveSelf(); }
    static std::string Value(const Item_Properties& list, int row) { return list.items[row]->valueLabel->Text(); }
    static std::string Name(const Item_Properties& list, int row) {
        return list.items[row]->prop_nameLabel->Text();
    }
};

TEST_F(ItemProperties, RowIStandsForStatIAndRowsPastTheStatsHide) {
    Item_Properties& list = Rows();
    // The stat without an option sits in the middle on purpose: if rows were filled one after
    // another without gaps, the critical rate would slide up into row 1 and the flags below would
    // differ.
    const std::vector<ItemBaseStat> three = {{ItemBaseAbility::ITEM_AP, 12},
                                             {static_cast<ItemBaseAbility>(999), 1}, // no option row
                                             {ItemBaseAbility::CRIT_RATE, 0.05f}};
    list.UpdateProperty(&three);
    // Row 1 is hidden because its stat has no option, rows 3 and 4 because the list ends at three
    // stats.
    EXPECT_EQ((std::vector<bool>{Shown(list, 0), Shown(list, 1), Shown(list, 2), Shown(list, 3), Shown(list, 4)}),
              (std::vector<bool>{true, false, true, false, false}));
    // The expected name and value come from the stat itself, so the test doesn't depend on the
    // wording in the text tables. The assert comes before the dereference, since the result can be
    // empty.
    const auto attack = three[0].GetItemOptionLable();
    ASSERT_TRUE(attack);
    EXPECT_EQ(Name(list, 0), attack->first);
    EXPECT_EQ(Value(list, 0), attack->second);
    EXPECT_TRUE(Logged("ItemOptionData is NULL!"));

    // A later item with five stats shows all five; an absent list changes nothing.
    const std::vector<ItemBaseStat> five(5, ItemBaseStat{ItemBaseAbility::ITEM_DP, 3});
    // The same rows are filled a second time: rows 1, 3 and 4 were hidden by the first list and
    // have to be switched on again, not merely left as they were.
    list.UpdateProperty(&five);
    for (int row = 0; row < 5; ++row) EXPECT_TRUE(Shown(list, row)) << row;
    list.UpdateProperty(nullptr);
    EXPECT_TRUE(Shown(list, 4));
    // A reset empties the texts but leaves the rows active, so hiding them still takes an
    // UpdateProperty with a shorter list.
    list.ResetProperty();
    EXPECT_EQ(Value(list, 2), "");
    EXPECT_TRUE(Shown(list, 2));
}

TEST_F(ItemProperties, AnInstancesBonusGoesOntoTheFirstRowOfItsStat) {
    Item_Properties& list = Rows();
    // Attack appears in rows 1 and 3, which shows that the bonus stops at the first match. Row 0
    // holds another stat, so writing blindly to the first row would fail too.
    const std::vector<ItemBaseStat> stats = {{ItemBaseAbility::CRIT_RATE, 0.05f},
                                             {ItemBaseAbility::ITEM_AP, 12},
                                             {ItemBaseAbility::ITEM_DP, 4},
                                             {ItemBaseAbility::ITEM_AP, 1}};
    struct Case {
        const char* name;
        int point;
        ItemBaseAbility ability;
        int row; // -1: no row changes
        std::string bonus;
    } cases[] = {
        {"attack +3, green with a plus", 3, ItemBaseAbility::ITEM_AP, 1, "[54CA58]+3[-]"},
        {"defence -2, red without", -2, ItemBaseAbility::ITEM_DP, 2, "[F22613]-2[-]"},
        {"a bonus of 0 adds nothing", 0, ItemBaseAbility::ITEM_AP, -1, ""},
        {"only attack and defence are added", 5, ItemBaseAbility::CRIT_RATE, -1, ""},
        {"the growing attack is not shown", 5, ItemBaseAbility::ITEM_AP_GROWING_BY_CHR_LV, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The values are written anew for each case because AddProperty appends to the text;
        // otherwise one case's suffix would still stand in the next.
        list.UpdateProperty(&stats);
        std::vector<std::string> before;
        for (int row = 0; row < 4; ++row) before.push_back(Value(list, row));
        list.AddProperty(c.point, c.ability);
        for (int row = 0; row < 4; ++row) {
            // For attack +3, row 1 must read its old value followed by "[FFFFFF]
            // ([54CA58]+3[-])[-]": the inner [-] ends the number's colour, the outer one the white
            // of the brackets. Row 3 keeps its text although it is attack as well. With c.row at
            // -1 no row matches, so all four must stay as they were.
            const std::string expected =
                row == c.row ? before[row] + "[FFFFFF] (" + c.bonus + ")[-]" : before[row];
            EXPECT_EQ(Value(list, row), expected) << "row " << row;
        }
    }
    // A stat the list does not hold changes nothing.
    const std::vector<ItemBaseStat> noDefence = {{ItemBaseAbility::ITEM_AP, 12}};
    list.UpdateProperty(&noDefence);
    const std::string attack = Value(list, 0);
    list.AddProperty(4, ItemBaseAbility::ITEM_DP);
    EXPECT_EQ(Value(list, 0), attack);
}

TEST_F(ItemProperties, TheExpeditionSceneHidesTheStatsItDoesNotUse) {
    pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::PvE), "PvE", [](pf::Scene&) {});
    pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::PvE));
    // A frame is stepped between the load and the build, so the rows are made and filled with the
    // PvE scene in place.
    engine.Step(0.016f);
    pf::SceneObject* root = pf::SceneObject::Create("Properties");
    Item_Properties& list = Item_Properties::Build(*root, 3);
    const std::vector<ItemBaseStat> stats = {
        {ItemBaseAbility::TRUE_DMG_TRAP, 40}, {ItemBaseAbility::ITEM_AP, 12}, {ItemBaseAbility::ITEM_DP, 4}};
    list.UpdateProperty(&stats);
    // An unused stat hides its own row and the others don't move up: attack stays in row 1 and
    // defence in row 2.
    EXPECT_FALSE(list.items[0]->gameObject()->ActiveSelf());
    EXPECT_TRUE(list.items[1]->gameObject()->ActiveSelf());
    EXPECT_TRUE(list.items[2]->gameObject()->ActiveSelf());
    // The filter is also asked directly, without a list or labels, for stats the rows above don't
    // cover.
    EXPECT_FALSE(Item_Properties::UseableProperty_PvE(ItemBaseAbility::TRUE_DMG_TRAP));
    EXPECT_TRUE(Item_Properties::UseableProperty_PvE(ItemBaseAbility::ITEM_HPRCVRY));
    EXPECT_TRUE(Item_Properties::UseableProperty_PvE(ItemBaseAbility::MATERIAL_LEGEND));
}

TEST_F(ItemProperties, ANameTooWideForTheRowShrinksAndTheValueFollowsIt) {
    Item_Properties& list = Rows(1);
    Item_PropertyItem& row = *list.items[0];
    // Both names go through the same row, the short one first. The loop therefore ends with the
    // 60-letter name, and the check for ShrinkContent after it relies on that order.
    for (const std::string& name : {std::string("Attack"), std::string(60, 'W')}) {
        SCOPED_TRACE(name.size());
        row.UpdateLabel(name, "+12");
        const int nameWidth = row.prop_nameLabel->Width();
        const int valueWidth = row.valueLabel->Width();
        // The name gives way, not the value: name, gap and value together must fit into MAX_SIZE.
        // The value's x is then the name's final width plus the gap, so it has to be placed after
        // the name has shrunk.
        EXPECT_LE(nameWidth + valueWidth + Item_PropertyItem::GAP, Item_PropertyItem::MAX_SIZE);
        EXPECT_FLOAT_EQ(row.valueLabel->gameObject()->transform()->LocalPosition().x,
                        static_cast<float>(nameWidth + Item_PropertyItem::GAP));
    }
    EXPECT_EQ(row.prop_nameLabel->Overflow(), pf::ui::LabelOverflow::ShrinkContent);
    // Going back from the long name to a short one shows that the overflow mode is set on each
    // update; a row that kept ShrinkContent would carry the long name's layout over to the next
    // item.
    row.UpdateLabel("Attack", "+12");
    EXPECT_EQ(row.prop_nameLabel->Overflow(), pf::ui::LabelOverflow::ResizeFreely) << "a short name sizes itself again";
    // The row's size is the full MAX_SIZE even with a short name that fills only part of it.
    EXPECT_EQ(row.horizontal_size, Item_PropertyItem::MAX_SIZE);
}

TEST_F(ItemProperties, ABadgeShowsItsTagAndTellsWhetherItIsUsed) {
    ItemPopup_Option& badge = ItemPopup_Option::Build(*camera, "Tag");
    std::vector<bool> reports;
    // The reports are gathered in order and no frame is stepped in this test, so SetTag has to
    // call back before it returns.
    badge.SetTag(ItemOption::RECOMMAND, [&](bool used) { reports.push_back(used); });
    EXPECT_TRUE(badge.gameObject()->ActiveSelf());
    EXPECT_EQ(badge.sprite->SpriteName(), ItemPopup_Option::SPRITE_NAME);
    EXPECT_EQ(badge.sprite->GetColor(), ItemOptionExtension::GetColor(ItemOption::RECOMMAND));
    EXPECT_EQ(badge.label->Text(), ItemOptionExtension::GetDesc(ItemOption::RECOMMAND));
    badge.SetTag(ItemOption::NONE, [&](bool used) { reports.push_back(used); });
    EXPECT_FALSE(badge.gameObject()->ActiveSelf());
    // An empty callback must be checked before it is called. The reports stay at the two from the
    // earlier calls.
    badge.SetTag(ItemOption::HAVE, {}); // no report asked for
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

class ItemVeteranAlert : public ItemPopupTest {
protected:
    // The base SetUp runs first because the popup is built under its camera. Short English
    // patterns stand in for the real texts, so the tests see mainly what was put in place of {0}.
    void SetUp() override {
        ItemPopupTest::SetUp();
        alert = &Item_VeteranAlertPopup::Build(*pf::CreateChild(*camera, "VeteranAlertPopup", pf::TemplateRoot::UI));
        alert->Init();
        // The warning's two texts, under their keys exactly as the text database holds them.
        LocalizationDB::localData.Set(
            R"(인게임안내문구1_"[B70000]{0}[-] 계열의 숙련도가 낮아 장착 시 공격력에 패널티를 받습니다\n\n그래도 장착하시겠습니까?")",
            "low: {0}");
        // Raw string literals keep the keys as they are stored: the quotes belong to the key, and
        // the \n in the first one is a backslash and a letter, not a line break. A key that
        // differs in one character would not be found.
        LocalizationDB::localData.Set(R"(인게임안내문구2_"현재 캐릭터에 적합한 숙련도는 [D8B31E]{0}[-] 입니다.")",
                                      "suited: {0}");
    }
    // The text table is static and would otherwise carry these entries into the next test.
    void TearDown() override {
        LocalizationDB::localData.clear();
        ItemPopupTest::TearDown();
    }
    const ItemData& Knife() const { return GameDB::item()->Find(kKnife); }
    Item_VeteranAlertPopup* alert = nullptr;
};

TEST_F(ItemVeteranAlert, TheBottomLineListsTheSuitedTypesBestFirst) {
    using Names = Duskwarden::Model::WeaponTypeExtension;
    for (Weapon type : {Weapon::PUNCH, Weapon::THROW, Weapon::BLUNT, Weapon::BOW, Weapon::BLADE, Weapon::GUN,
                        Weapon::STAB})
        SetMastery(type, 55.f);
    SetMastery(Weapon::GUN, 70.f);
    SetMastery(Weapon::BOW, 90.f);
    // The list goes by grade, not by the raw number: 55.9 is higher than the other types' 55 but
    // shares their grade, so the blade must not be listed.
    SetMastery(Weapon::BLADE, 55.9f); // still the lowest grade
    EXPECT_FALSE(alert->IsShown());
    alert->SetupPopup([] {}, Knife());
    EXPECT_TRUE(alert->IsShown());
    const std::string bottom = alert->p_BottomLabel()->Text();
    // Gun was set to 70 before bow was set to 90, yet bow comes first, so the order follows the
    // mastery and not the order of the calls.
    EXPECT_EQ(bottom, "suited: [" + Names::GetName(Weapon::BOW) + ", " + Names::GetName(Weapon::GUN) + "]");
    EXPECT_EQ(alert->p_TopLabel()->Text(), "low: [" + Knife().GetItemTypeName() + "]");

    // Every type at the lowest grade: an empty list.
    SetMastery(Weapon::GUN, 55.f);
    SetMastery(Weapon::BOW, 55.f);
    // The popup is still open here; a second SetupPopup must build the texts again and not keep
    // the first list.
    alert->SetupPopup([] {}, Knife());
    EXPECT_EQ(alert->p_BottomLabel()->Text(), "suited: []");
}

TEST_F(ItemVeteranAlert, ConfirmRunsTheActionOnceAndCancelNever) {
    int applied = 0;
    alert->SetupPopup([&] { ++applied; }, Knife());
    alert->OnClickApply();
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(alert->IsShown());
    alert->OnClickApply(); // a second tap of a closed warning
    EXPECT_EQ(applied, 1);
    alert->SetupPopup([&] { ++applied; }, Knife());
    alert->OnClickCancle();
    // Confirming after a cancel shows that the cancel dropped the stored action and didn't just
    // hide the window; the count would be 2 otherwise.
    alert->OnClickApply();
    EXPECT_EQ(applied, 1);

    // The practice tutorial's action is kept only in its battle.
    int practice = 0;
    // The mode is looked at when the callback is handed over: this one is dropped at once, so a
    // later confirm leaves the count at 0.
    alert->SetBattlePracticeWarningMasteryCallback([&] { ++practice; });
    alert->SetupPopup([] {}, Knife());
    alert->OnClickApply();
    EXPECT_EQ(practice, 0);
    session->game->mode = 60;
    // The callback has to be given again after the mode changes, since the earlier one was not
    // kept for later.
    alert->SetBattlePracticeWarningMasteryCallback([&] { ++practice; });
    alert->SetupPopup([] {}, Knife());
    alert->OnClickApply();
    EXPECT_EQ(practice, 1);
}

TEST_F(ItemProperties, TheItemTooltipHidesThreeSecondsAfterItsLastOpening) {
    ItemToolTip& tooltip = ItemToolTip::Build(*pf::CreateChild(*camera, "ItemToolTip", pf::TemplateRoot::UI));
    pf::SceneObject* anchor = pf::CreateChild(*camera, "Anchor", pf::TemplateRoot::UI);
    // The anchor's z of 7 lets the test tell that the tooltip takes its place on z 0 and doesn't
    // copy the anchor's depth.
    anchor->transform()->SetPosition({40.f, 30.f, 7.f});

    tooltip.Open(0, anchor->transform());
    EXPECT_FALSE(tooltip.gameObject()->ActiveSelf()) << "code 0 is hidden at once";

    tooltip.Open(kKnife, anchor->transform());
    EXPECT_TRUE(tooltip.gameObject()->ActiveSelf());
    EXPECT_EQ(tooltip.itemName->Text(), GameDB::item()->Find(kKnife).GetItemColorName());
    EXPECT_FLOAT_EQ(tooltip.gameObject()->transform()->Position().z, 0.f);
    Settle(2.f);
    // Opening again at 2 s must replace the running countdown. The first one would end at 3 s; the
    // check at 4.5 s still finds the tooltip open, and at 5.2 s, 3.2 s after this call, it is
    // gone.
    tooltip.Open(kBread, anchor->transform());
    EXPECT_EQ(tooltip.itemDesc->Text(), "체력 +30");
    Settle(2.5f);
    EXPECT_TRUE(tooltip.gameObject()->ActiveSelf()) << "4.5 s after the first opening, 2.5 s after the second";
    Settle(0.7f);
    EXPECT_FALSE(tooltip.gameObject()->ActiveSelf());
    // Hiding leaves the selected code in place, so that field can't tell whether the tooltip is
    // open.
    EXPECT_EQ(tooltip.selectedItemCode, kBread);
}

} // namespace
