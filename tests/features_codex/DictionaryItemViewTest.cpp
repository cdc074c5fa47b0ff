// The dictionary's item grid on a small item table: its sub-tabs per
// category, eight cells a page with dots, paging by arrow and swipe, the
// order of the list and the cell's touch handed to the owner's cell action.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/app/ZuObjectFinder.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "features/codex/CodexRegistration.h"
#include "features/codex/ZuUIL_Dictionary_ItemView.h"
#include "features/codex/ZuUIL_Dictionary_ItemView_Item.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/InputFixture.h"
#include "ui/UiRegistration.h"
#include "ui/widgets/TouchGesture.h"
#include "ui/widgets/ZuUITabButton.h"
#include "ui/widgets/ZuUI_Dot.h"

namespace {

using Duskwarden::Model::ItemBaseAbility;
using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::MapType;
using Weapon = Duskwarden::Model::ZuE_WEAPON_TYPE;
using View = ZuUIL_Dictionary_ItemView;

// Drives the item grid through its tab, arrow, swipe and cell handlers and reads back the
// sub-tabs, cells and dots that are switched on. The fixture builds the smallest scene the view
// can work with: named grids and cursors, plus two test templates for sub-tabs and cells. A
// category tab selects its first sub-tab, which builds a sorted list and shows page 1 of it; a
// cell touch ends in TouchedCell, which notes the item's code. Objects once made are kept and
// hidden when not needed, so the helpers look at active ones only.
constexpr ZuE_TOOGLE_GROUP kSubTabs = ZuE_TOOGLE_GROUP::L_Dictionary_ItemSub;

// The owner's cell action: the items its cells were touched with.
class TouchedCell : public pf::ScriptBehaviour, public dw::IItemCatalogueCell {
public:
    TouchedCell() = default;
    // Cells are made from a template, and a copy takes over the base parts only. There is nothing
    // else to copy, because the record of touches is static.
    TouchedCell(const TouchedCell& other) : pf::ScriptBehaviour(other), dw::IItemCatalogueCell(other) {}
    // A touch without an item is noted as 0, so it still shows up in the comparison.
    void OnClick_Btn_Info(const ItemData* item) override { touched().push_back(item ? item->code : 0); }
    // One list serves all cells, as the test does not choose which copy gets the touch. It
    // outlives a test, and the fixture therefore empties it.
    static std::vector<int>& touched() {
        static std::vector<int> codes;
        return codes;
    }
};

// A point of 0 adds no ability at all, which is how foods and materials are made here. Above 0 it
// becomes the row's only ITEM_AP entry, the value weapons of equal grade are ordered by.
ItemData Row(int code, ItemType type, Weapon weapon, ItemGrade grade, float point, MapType map = MapType::TARSEL) {
    ItemData row;
    row.code = code;
    row.itemTypeCode = static_cast<int>(type);
    row.weaponType = weapon;
    row.itemGrade = grade;
    row.mapTypeList = {map};
    if (point > 0) row.properties.emplace_back(ItemBaseAbility::ITEM_AP, point);
    return row;
}

// Eight blades and a blade-and-stab weapon of another map (nine in the blade
// list); two stabs; eight health foods; two materials, an ammunition item and
// a material of another map; no trinket.
std::shared_ptr<ItemDB> Table() {
    // The codes, grades and points are chosen for the order they give: grade first, then point,
    // then code, each from high to low.
    ItemDB::Model model;
    // Codes 110000 to 110007 are equal in grade and point, so only the code can order them. Being
    // eight, they fill a page exactly, and the ninth weapon pushes 110000 onto page 2.
    for (int i = 0; i < 8; ++i)
        model.items.push_back(Row(110000 + i, ItemType::WEAPON, Weapon::BLADE, ItemGrade::COMMON, 10));
    model.items.push_back(Row(120001, ItemType::WEAPON, Weapon::STAB, ItemGrade::RARE, 5));
    model.items.push_back(Row(120002, ItemType::WEAPON, Weapon::STAB, ItemGrade::RARE, 9));
    // This weapon counts for both lists: 8 + 1 blades and 2 + 1 stabs. Its EPIC grade puts it
    // first in either one although its point is the lowest, and its city map shows that weapons
    // are not limited to the island.
    model.items.push_back(Row(130001, ItemType::WEAPON, Weapon::BLADE_STAB, ItemGrade::EPIC, 1, MapType::SEOUL));
    // Only 160002 is UNCOMMON, so it leads the food list and the other seven follow by falling
    // code.
    for (int i = 1; i <= 8; ++i)
        model.items.push_back(Row(160000 + i, ItemType::HEALTH_FOOD, Weapon::NONE,
                                  i == 2 ? ItemGrade::UNCOMMON : ItemGrade::COMMON, 0));
    model.items.push_back(Row(210001, ItemType::MATERIAL, Weapon::NONE, ItemGrade::COMMON, 0));
    model.items.push_back(Row(210009, ItemType::AMMO, Weapon::NONE, ItemGrade::COMMON, 0));
    model.items.push_back(Row(210002, ItemType::MATERIAL, Weapon::NONE, ItemGrade::UNCOMMON, 0));
    // With its LEGEND grade this material would head the material list if the city's materials
    // were let in, so a missing map check could not go unnoticed.
    model.items.push_back(Row(219999, ItemType::MATERIAL, Weapon::NONE, ItemGrade::LEGEND, 0, MapType::SEOUL));
    return std::make_shared<ItemDB>(std::move(model));
}

// The steps build on each other: types and templates are registered, the templates loaded, the
// table set, the scene children made, and only then is the view added, initialised and given its
// two templates.
class DictionaryItemView : public uiinput::InputFixture {
protected:
    DictionaryItemView() {
        RegisterUi();
        RegisterFeaturesCodex();
        cam->gameObject()->SetTag("MainCamera");
        pf::TypeRegistry::Register<TouchedCell>("TouchedCell");
        // SubTabLabels reads the child named "Label", so that name has to stay as it is.
        pf::RegisterTemplate("Test_SubTab", [](pf::SceneObject& tab) {
            pf::CreateChild(tab, "Label")->AddComponent<pf::ui::Label>();
            pf::CreateChild(tab, "Selected");
        });
        // TouchedCell sits on the cell's own object, where the view's cell finds the action to
        // hand its item to.
        pf::RegisterTemplate("Test_Cell", [](pf::SceneObject& cell) {
            pf::CreateChild(cell, "Texture_Item");
            pf::CreateChild(cell, "Label_Name")->AddComponent<pf::ui::Label>();
            pf::CreateChild(cell, "Label_Desc")->AddComponent<pf::ui::Label>();
            cell.AddComponent<TouchedCell>();
        });
        // This comes after the two test templates are registered, so that they can be loaded by
        // name further down.
        dwtest::LoadTemplateAssetsFromRegistry();
        // Stands in for the game's way of making an object from a resource name: it loads the
        // template and makes an instance of it, or gives null when there is no such template.
        dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
            auto* source = pf::Resources::Load<pf::Template>(name);
            return source ? pf::Instantiate(source) : nullptr;
        };
        GameDB::set_item(Table());
        // The record is static and may still hold the touches of an earlier test.
        TouchedCell::touched().clear();

        // The grids and cursors are in place before the view is added and Init runs, so that a
        // search by these names can find them.
        for (const char* grid : {"Grid_SubTab", "Grid_SearchItem", "Grid_Dot"})
            pf::CreateChild(*root, grid)->AddComponent<pf::ui::Grid>();
        pf::CreateChild(*root, "Btn_LeftCursor");
        pf::CreateChild(*root, "Btn_RightCursor");
        root->AddComponent<TouchGesture>();
        view = root->AddComponent<View>();
        view->Init();
        view->SetTemplate_SubTab(pf::Resources::Load<pf::Template>("Test_SubTab"), kSubTabs);
        view->SetTemplate_Item(pf::Resources::Load<pf::Template>("Test_Cell"));
    }
    // The table and the tab buttons' state are static and would otherwise reach the next test.
    ~DictionaryItemView() override {
        GameDB::Clear();
        ZuUITabButton::ResetForTests();
    }

    // Gives the shown sub-tabs only. The view's own list can be longer, since surplus tabs of a
    // larger category are hidden and not removed.
    std::vector<std::string> SubTabLabels() const {
        std::vector<std::string> labels;
        for (const auto& tab : view->p_listSubTab())
            if (tab->gameObject()->ActiveSelf())
                labels.push_back(ZuObjectFinder::FindComponent<pf::ui::Label>(tab->gameObject(), "Label", false)->Text());
        return labels;
    }
    std::vector<int> Shown() const {
        std::vector<int> codes;
        for (const auto& cell : view->p_listSearchItem())
            if (cell->gameObject()->ActiveSelf()) codes.push_back(cell->p_data() ? cell->p_data()->code : 0);
        return codes;
    }
    // The shown dots: true for the selected one.
    std::vector<bool> Dots() const {
        // The length gives the number of pages shown and the true entry the current one: {false,
        // true} is page 2 of 2.
        std::vector<bool> dots;
        for (const auto& dot : view->p_listDot())
            if (dot->gameObject()->ActiveSelf())
                dots.push_back(ZuObjectFinder::FindChild(dot->gameObject(), "Sprite_Selected")->ActiveSelf());
        return dots;
    }

    // Belongs to the root object as its component; the fixture only keeps the pointer.
    View* view = nullptr;
};

using Codes = std::vector<int>;
using Strings = std::vector<std::string>;

// Goes through the four categories in one test on purpose: tabs, cells and page left by one
// category must not show through in the next.
TEST_F(DictionaryItemView, EachCategoryShowsItsSubTabsAndListsTheFirst) {
    view->OnClick_Tab_Weapon();
    EXPECT_EQ(SubTabLabels(), (Strings{"베기", "찌르기", "둔기", "던지기", "총", "활", "권법", "트랩"}));
    // Weapon has the most sub-tabs, so the eight made here are enough for the other categories,
    // and the count stays at 8 when Food shows two.
    ASSERT_EQ(view->p_listSubTab().size(), 8u);
    EXPECT_EQ(view->p_listSubTab()[0]->gameObject()->Name(), "SubTab_0");
    EXPECT_EQ(view->p_listSubTab()[7]->gameObject()->Name(), "SubTab_7");
    EXPECT_EQ(view->p_listSearchData().size(), 9u) << "blades and the blade-and-stab weapon";

    // Switched at once, with no pause after the weapon tab's first sub-tab:
    // the food list must show all the same.
    view->OnClick_Tab_Food();
    EXPECT_EQ(SubTabLabels(), (Strings{"체력", "스태미너"}));
    EXPECT_EQ(view->p_listSubTab().size(), 8u) << "sub-tabs are kept, the surplus hidden";
    // 160002 leads by grade, and the rest run from 160008 down to 160001 by code.
    EXPECT_EQ(Shown(), (Codes{160002, 160008, 160007, 160006, 160005, 160004, 160003, 160001}));

    view->OnClick_Tab_Armor();
    EXPECT_EQ(SubTabLabels(), (Strings{"머리", "옷", "팔", "다리", "장식"}));
    view->OnClick_Tab_Normal();
    EXPECT_EQ(SubTabLabels(), (Strings{"강화", "특수", "재료"}));

    view->OnClick_Tab_Weapon();
    EXPECT_EQ(SubTabLabels().size(), 8u);
    EXPECT_EQ(view->p_curPage(), 1);
    // The EPIC weapon comes first, then seven blades by falling code. 110000 is the ninth entry
    // and waits on page 2.
    EXPECT_EQ(Shown(), (Codes{130001, 110007, 110006, 110005, 110004, 110003, 110002, 110001})) << "blades on page 1";
}

// Nine entries at eight a page make two pages, and exactly eight make one: the rounding must not
// add an empty page for a full one.
TEST_F(DictionaryItemView, EightItemsAPageWithOneDotEach) {
    view->OnClick_Tab_Weapon(); // nine blades
    EXPECT_EQ(view->p_maxPage(), 2);
    EXPECT_EQ(Dots(), (std::vector<bool>{true, false}));
    // The number of cells is bound to the page size and not to the length of the list, so nine
    // entries still make eight cells.
    EXPECT_EQ(view->p_listSearchItem().size(), 8u);
    EXPECT_EQ(view->p_listSearchItem()[7]->gameObject()->Name(), "SearchItem_7");

    view->OnClick_Btn_PageRigth();
    EXPECT_EQ(view->p_curPage(), 2);
    // The last page holds what is left over, 9 - 8 = 1, and the cells still filled from page 1
    // have to be hidden.
    EXPECT_EQ(Shown(), (Codes{110000})) << "one cell shown, seven hidden";
    EXPECT_EQ(Dots(), (std::vector<bool>{false, true}));

    // Eight items: one page, one dot; the second dot is hidden.
    view->OnClick_Tab_Food();
    EXPECT_EQ(view->p_maxPage(), 1);
    EXPECT_EQ(Shown().size(), 8u);
    EXPECT_EQ(Dots(), (std::vector<bool>{true}));
    // The second dot still exists after the switch to one page; Dots leaves it out because it is
    // inactive.
    EXPECT_EQ(view->p_listDot().size(), 2u);
}

// Pages count from 1. A step past either end and a page number outside 1 to 2 both leave the
// current page as it was.
TEST_F(DictionaryItemView, PagingStopsAtBothEndsWithoutWrapping) {
    view->OnClick_Tab_Weapon();
    view->OnClick_Btn_PageLeft();
    EXPECT_EQ(view->p_curPage(), 1) << "left on the first page";
    view->OnClick_Btn_PageRigth();
    view->OnClick_Btn_PageRigth();
    EXPECT_EQ(view->p_curPage(), 2) << "right on the last page";
    // Asked for while page 2 is open, so that a jump to page 1 for the 0 would be seen as well.
    view->SetSearchUI(0);
    view->SetSearchUI(3);
    EXPECT_EQ(view->p_curPage(), 2);
}

// Swipes work only between ExecuteGesture and Close. A negative distance turns forward and a
// positive one back, with the same stops at the ends as the arrows.
TEST_F(DictionaryItemView, ASwipeLeftTurnsToTheNextPageUntilClosed) {
    view->OnClick_Tab_Weapon();
    view->ExecuteGesture();
    SwipeSideways(-200.f);
    EXPECT_EQ(view->p_curPage(), 2);
    SwipeSideways(-200.f);
    EXPECT_EQ(view->p_curPage(), 2) << "no page after the last";
    SwipeSideways(200.f);
    EXPECT_EQ(view->p_curPage(), 1);
    // Page 1 is open at this point, so a swipe that still got through would turn to page 2.
    view->Close();
    SwipeSideways(-200.f);
    EXPECT_EQ(view->p_curPage(), 1) << "closed: swipes are no longer watched";
}

// Seventeen entries give three pages, and the third is what the test needs: with two watchers one
// swipe would end on page 3, whereas on two pages the stop at the end would hide the second turn.
TEST_F(DictionaryItemView, AskingForTheSwipeWatchTwiceStillTurnsOnePageASwipe) {
    ItemDB::Model model;
    for (int i = 0; i < 17; ++i)
        model.items.push_back(Row(110000 + i, ItemType::WEAPON, Weapon::BLADE, ItemGrade::COMMON, 10));
    // The table is replaced before the tab is clicked, because the click is what builds the list
    // from it.
    GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));
    view->OnClick_Tab_Weapon();
    ASSERT_EQ(view->p_maxPage(), 3);
    view->ExecuteGesture();
    view->ExecuteGesture();
    SwipeSideways(-200.f);
    EXPECT_EQ(view->p_curPage(), 2);
}

// Grade outranks point: 130001 is EPIC with a point of 1 and still precedes the RARE stabs, of
// which 120002 with 9 comes before 120001 with 5.
TEST_F(DictionaryItemView, ListsAreOrderedByGradeThenActivePointThenCode) {
    view->OnClick_Tab_Weapon();
    // Stab lists stabs of every map and then the blade-and-stab weapons, in one order.
    view->OnClick_SubTab(View::ZuE_SEARCH_TYPE::STAB);
    EXPECT_EQ(Shown(), (Codes{130001, 120002, 120001}));
    view->OnClick_SubTab(View::ZuE_SEARCH_TYPE::BLADE);
    EXPECT_EQ(Shown().front(), 130001);
    EXPECT_EQ(Shown()[1], 110007) << "equal grade and point: the higher code first";
    // Materials of the island and its ammunition, mixed by the same rule.
    view->OnClick_Tab_Normal();
    view->OnClick_SubTab(View::ZuE_SEARCH_TYPE::MATERIAL);
    // 210002 leads by grade, then the ammunition 210009 and the material 210001 follow by code.
    // Sorting each kind on its own would not put the ammunition in between.
    EXPECT_EQ(Shown(), (Codes{210002, 210009, 210001}));
}

TEST_F(DictionaryItemView, AnEmptyListShowsNoCellAndNoDot) {
    view->OnClick_Tab_Weapon();
    // Leaving from page 2 means that there are a filled cell and two dots to clear away when the
    // empty list comes up.
    view->OnClick_Btn_PageRigth();
    view->OnClick_Tab_Armor();
    view->OnClick_SubTab(View::ZuE_SEARCH_TYPE::TRINKET);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Dots().empty());
    // No cells made before an item was listed, and none for a value outside the kinds.
    view->OnClick_SubTab(static_cast<View::ZuE_SEARCH_TYPE>(22));
    // The value 22 has no kind behind it. It must give an empty list like a kind without items,
    // and without an error being reported.
    EXPECT_TRUE(view->p_listSearchData().empty());
    EXPECT_TRUE(errors.empty());
}

// Follows a touch from the view's cell to the owner's cell on the same object. The first cell
// shows 160002, the one food of a higher grade.
TEST_F(DictionaryItemView, ATouchedCellHandsItsItemToTheOwnersCell) {
    view->OnClick_Tab_Food();
    ZuUIL_Dictionary_ItemView_Item* cell = view->p_listSearchItem()[0].Get();
    const ItemData& food = GameDB::item()->Find(160002);
    // The expected texts are put together from the item's own getters, so the check is about which
    // of them the cell shows and not about their wording.
    EXPECT_EQ(cell->p_lblName()->Text(), "[" + food.GetGradeColor(false) + "]" + food.GetDicItemName());
    EXPECT_EQ(cell->p_lblDesc()->Text(), food.GetCompletePoint());
    // The cell is given the list it was shown from along with its own item: all eight foods.
    EXPECT_EQ(cell->p_listData().size(), 8u);
    cell->OnClick_Btn_Info();
    EXPECT_EQ(TouchedCell::touched(), (Codes{160002}));
}

} // namespace
