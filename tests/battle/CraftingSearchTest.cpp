// The crafting panel's search view: the first category, pages of twelve
// with their dots, the types that list more than their own kind, paging
// only while the view is fully shown, and opening a cell in the make view.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Toggle.h"
#include "tests/battle/CraftingFixture.h"
#include "tests/support/WidgetTaps.h"

namespace {

using namespace dwtest;
using Duskwarden::Model::ItemType;

// Adds helpers that read the search view as a player sees it, counting active cells and dots, and
// one that loads an exact number of special items.
class CraftingSearch : public CraftingFixture {
protected:
    // Sorted, so tests compare which items are listed and not their order. Expected lists must be
    // in ascending order too.
    std::vector<int> Codes() const {
        std::vector<int> codes;
        for (const ItemData* row : make->SearchResult) codes.push_back(row->code);
        std::sort(codes.begin(), codes.end());
        return codes;
    }
    int CellsShown() const {
        int shown = 0;
        for (const SearchItemInfo& cell : make->SearchObjects) shown += cell.Parent->ActiveSelf() ? 1 : 0;
        return shown;
    }
    int DotsShown() const {
        int shown = 0;
        for (const auto& dot : make->CircleObject) shown += dot->gameObject()->ActiveSelf() ? 1 : 0;
        return shown;
    }
    // `count` special items on the island, on top of the sample table's.
    void LoadSpecials(int count) {
        // The table's own special items are removed before the new ones are added, so a search for
        // that type finds exactly `count` rows. A count of 13 gives the codes 880000 to 880012.
        LoadItemTable([count](ItemDB::Model& model) {
            model.items.erase(std::remove_if(model.items.begin(), model.items.end(),
                                             [](const ItemData& row) {
                                                 return row.itemTypeCode == static_cast<int>(ItemType::SPECIAL);
                                             }),
                              model.items.end());
            for (int i = 0; i < count; ++i) {
                ItemData& row = RowOf(model, 880000 + i);
                row.itemTypeCode = static_cast<int>(ItemType::SPECIAL);
                row.mapTypeList = {Duskwarden::Model::MapType::TARSEL};
                row.initialBundleQty = 1;
            }
        });
    }
    // The panel is settled before the view is switched, but the switch itself is not waited for. A
    // test that needs the finished fade calls Settle once more.
    void OpenSearch() {
        make->openPopup();
        Settle();
        make->SetActiveMakeOrSearch(true);
    }
};

TEST_F(CraftingSearch, TheFirstEntryShowsTheBladeWeaponsWithTheBladeStabOnes) {
    OpenSearch();
    EXPECT_EQ(make->SelectWpType, Duskwarden::Model::ZuE_WEAPON_TYPE::BLADE);
    EXPECT_TRUE(make->ItemTypes[0]->ActiveSelf());
    EXPECT_EQ(Codes(), (std::vector<int>{kKnife, 101102, 101103, 101104, 101105, 101106, kSteelKnife, kSharpSword,
                                         103202, kBayonet}));
    // Ten items fit on one page of twelve, so ten cells and a single dot are active.
    EXPECT_EQ(CellsShown(), 10);
    EXPECT_EQ(DotsShown(), 1);
}

// The open search shows its kinds, the shown kind's type toggles, its cells
// and its buttons where a finger at each one's place reaches that one.
TEST_F(CraftingSearch, AFingerReachesEachControlOfTheOpenSearchAtItsPlace) {
    const pf::Camera* touch = dwtest::MakeTouchCamera();
    OpenSearch();
    Settle();
    ASSERT_TRUE(make->ItemTypes[0]->ActiveSelf());
    pf::Transform* weapons = make->ItemTypes[0]->transform();
    // Without this check an empty holder would let the loop below pass without testing anything.
    ASSERT_GT(weapons->ChildCount(), 0);
    for (int i = 0; i < weapons->ChildCount(); ++i) {
        pf::Transform* holder = weapons->GetChild(i);
        pf::SceneObject* toggle = holder->Find("Toggle")->gameObject();
        // The helper returns the object a finger at the toggle's place hits, so a neighbour or
        // cover lying on top fails the check.
        EXPECT_EQ(dwtest::FingerReaches(toggle, touch), toggle) << holder->gameObject()->Name();
    }
    // Compared with an empty list, so a failure prints the names of the controls that cannot be
    // reached.
    EXPECT_EQ(dwtest::ControlsNoFingerReaches(make->gameObject(), touch), std::vector<std::string>{});
}

TEST_F(CraftingSearch, TypesThatListMoreThanTheirOwnKind) {
    OpenSearch();
    struct Case {
        const char* toggle;
        std::vector<int> codes;
    };
    // The toggles are switched one after another on the same open view, so each case also shows
    // that the earlier result was replaced.
    for (const Case& c : {Case{"Type_Miscellany_13", {41001, kBullet, kLeather, kIronOre, kSteelPlate, kWhetstone, 51004, 51010, 51012, 51013}},
                          Case{"Type_Weapon_6", {kAwl, 14008, kBayonet}}, Case{"Type_Weapon_12", {kSnare}}}) {
        make->ToggleCheckBox(c.toggle, true);
        std::vector<int> expected = c.codes;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Codes(), expected) << c.toggle;
    }
    // A toggle turning off changes nothing.
    make->ToggleCheckBox("Type_Weapon_1", false);
    // Still the snare from the last case: an "off" call must not start a search of its own.
    EXPECT_EQ(Codes(), std::vector<int>{kSnare});
}

TEST_F(CraftingSearch, ACategoryButtonListsTheTypeWhoseToggleIsOn) {
    OpenSearch();
    pf::Transform* drink = make->transform()->Find("SearchParent/Check_Food/Type_Food_7/Toggle");
    ASSERT_NE(drink, nullptr);
    // Set on the widget itself and not through ToggleCheckBox, so SetupItemDetailType has to find
    // out which toggle is on.
    drink->gameObject()->GetComponent<pf::ui::Toggle>()->Set(true, false);
    ButtonProperty food;
    // Button numbers count from 1, so 3 is the group at index 2, and that group's button is the
    // one that loses its grey.
    food.optionNumber = 3;
    make->SetupItemDetailType(food);
    EXPECT_EQ(make->SelectType, ItemType::STAMINA_FOOD);
    EXPECT_EQ(Codes(), (std::vector<int>{kWater, 32004, 32014}));
    EXPECT_TRUE(make->ItemTypes[2]->ActiveSelf());
    EXPECT_FALSE(make->ItemTypes[0]->ActiveSelf());
    EXPECT_FALSE(make->searchParent_Btns[2]->IsGray());
    EXPECT_TRUE(make->searchParent_Btns[0]->IsGray());
}

TEST_F(CraftingSearch, PagesOfTwelveWithADotForEachOfTheFirstSix) {
    struct Case {
        int items, pages, dots, lastPageCells;
    };
    // Pages are rounded up and dots stop at six: 13 items need 2 pages with 1 cell on the last,
    // while 80 make 6 full pages and a seventh with 8 cells.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{12, 1, 1, 12}, Case{13, 2, 2, 1}, Case{80, 7, 6, 8}}) {
        LoadSpecials(c.items);
        OpenSearch();
        make->ToggleCheckBox("Type_Miscellany_14", true);
        EXPECT_EQ(make->SearchMaxPage, c.pages) << c.items;
        EXPECT_EQ(DotsShown(), c.dots) << c.items;
        // Ten steps are more than the seven pages of the largest case, so this also checks that
        // paging stops at the last page. With no items the current page ends at -1.
        for (int i = 0; i < 10; ++i) make->SearchNextPage();
        EXPECT_EQ(make->SearchCurPage, c.pages - 1) << c.items << ": the pages past the dots are reached too";
        EXPECT_EQ(CellsShown(), c.lastPageCells) << c.items;
        // Each case starts again from a closed panel, since the item table is replaced before the
        // next search.
        make->close();
        Settle();
    }
}

TEST_F(CraftingSearch, PagingWaitsForTheViewToBeFullyShown) {
    LoadSpecials(13);
    OpenSearch();
    make->ToggleCheckBox("Type_Miscellany_14", true);
    // Half transparent stands for a fade still in progress; the step must then be ignored, not
    // saved for later.
    make->SearchParent->GetComponent<pf::ui::Panel>()->SetAlpha(0.5f);
    make->SearchNextPage();
    EXPECT_EQ(make->SearchCurPage, 0);
    make->SearchParent->GetComponent<pf::ui::Panel>()->SetAlpha(1.f);
    make->SearchNextPage();
    EXPECT_EQ(make->SearchCurPage, 1);
    // The first step goes from page 1 to 0 and the second finds no page before it, so the index
    // must stay at 0.
    make->SearchBeforePage();
    make->SearchBeforePage();
    EXPECT_EQ(make->SearchCurPage, 0);
}

TEST_F(CraftingSearch, TheViewsSwapThroughTheirShortFadesAndTheHiddenOneTakesNoTaps) {
    OpenOn(kSharpSword);
    const auto alpha = [](const pf::Ref<pf::SceneObject>& view) {
        return view->GetComponent<pf::ui::Panel>()->Alpha();
    };
    // The panel opens in the make view, so each of the three rounds really swaps: to search, back
    // to make, and to search again.
    for (bool search : {true, false, true}) {
        SCOPED_TRACE(search);
        make->SetActiveMakeOrSearch(search);
        const pf::Ref<pf::SceneObject>& shown = search ? make->SearchParent : make->MakeParent;
        const pf::Ref<pf::SceneObject>& hidden = search ? make->MakeParent : make->SearchParent;
        EXPECT_TRUE(shown->ActiveSelf()) << "shown before its fade plays";
        // Both tweens are checked in both directions, because a swap fades one view in while the
        // other fades out.
        EXPECT_FLOAT_EQ(make->makeViewTween->duration, Ingame_MakeItem::kViewFadeSeconds);
        EXPECT_FLOAT_EQ(make->searchViewTween->duration, Ingame_MakeItem::kViewFadeSeconds);
        Settle();
        // Compared exactly and not with a tolerance, as a fade ending just short of 1 would leave
        // the search view unable to page.
        EXPECT_EQ(alpha(shown), 1.f) << "exactly 1, so the search view pages";
        EXPECT_FALSE(hidden->ActiveSelf());
    }
    // Back before the fade-out ends: the view stays.
    make->SetActiveMakeOrSearch(false);
    make->SetActiveMakeOrSearch(true);
    // If the end of the interrupted fade-out still switched its view off, the search view would be
    // inactive after this.
    Settle();
    EXPECT_TRUE(make->SearchParent->ActiveSelf());
    EXPECT_EQ(alpha(make->SearchParent), 1.f);
    EXPECT_FALSE(make->MakeParent->ActiveSelf());
}

TEST_F(CraftingSearch, OpeningACellShowsItInTheMakeViewAndOneBackReturns) {
    OpenOn(kSharpSword);
    make->SetActiveMakeOrSearch(true);
    ButtonProperty cell;
    cell.optionNumber = 1;
    // Read before the tap, because the expected item is the one this cell shows at that moment.
    const ItemData* first = make->SearchObjects[0].GetItemData();
    ASSERT_NE(first, nullptr);
    make->OnClickSearchItem(cell);
    EXPECT_EQ(make->GetCurrentItem(), first);
    Settle();
    EXPECT_TRUE(make->MakeParent->ActiveSelf());
    EXPECT_FALSE(make->SearchParent->ActiveSelf());
    // Opening a cell both selects the item and changes the view, yet the sword may enter the
    // history just once, so a single step back returns to it.
    EXPECT_EQ(make->SelectedList, std::vector<const ItemData*>{Row(kSharpSword)}) << "pushed once, not twice";
    make->OnClickBeforeItem();
    EXPECT_EQ(make->GetCurrentItem()->code, kSharpSword);
    EXPECT_TRUE(make->ReturnBtn->IsGray());

    // A cell past the list opens nothing.
    make->ToggleCheckBox("Type_Weapon_12", true);
    // Number 2 is index 1, but this type lists a single item, the snare. The cell has no item, so
    // the tap is logged and the sword stays current.
    cell.optionNumber = 2;
    make->OnClickSearchItem(cell);
    EXPECT_EQ(make->GetCurrentItem()->code, kSharpSword);
    EXPECT_TRUE(Logged("[Ingame_MakeItem.OnClickSearchItem] ItemData is null / index = 1"));
}

} // namespace
