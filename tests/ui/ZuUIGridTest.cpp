/*
 * Checks how ZuUIGrid fills itself from a vector, keeps and reuses its items, and marks a
 * selection, also across grids nested in the rows of a ZuUITable. The fixture keeps an inactive
 * prototype for each template name and replaces the loadInstantiate hook, so each item made is a
 * counted copy of a prototype. The items record what the grid hands them, and the tests compare
 * those records with the data. The hook and the log view outlive a test, so the destructor puts
 * them back. The last two tests turn to the base table item and to list nodes.
 */
#include "tests/support/CoreRoleDoubles.h"
#include "ui/widgets/ZuUIGrid.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/DragScrollView.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "ui/widgets/ZuGridItem.h"
#include "ui/widgets/ZuTableItemUI.h"
#include "ui/widgets/ZuUITable.h"

namespace uigridtest {

// Shows an int; matches the info equal to it; records its selection mark.
class Cell : public ZuGridItem {
public:
    Cell() = default;
    // Copies only the base part. The own fields take their initial values, so a cell made from a
    // prototype starts with -1, no Init and no mark, whatever the prototype held.
    Cell(const Cell& other) : ZuGridItem(other) {}
    void Init() override { ++inits; }
    // This cast throws on data of another type, while the pointer form in IsMatchingInfo gives
    // null, so info of another type is simply no match.
    void SetData(const std::any& data) override { shown = std::any_cast<int>(data); }
    void SetSelect(bool isSelect) override { selected = isSelect; }
    bool IsMatchingInfo(const std::any& info) override {
        const int* v = std::any_cast<int>(&info);
        return v && *v == shown;
    }
    int shown = -1;
    // Counts the calls, so a test can tell a reused cell from one that was set up again.
    int inits = 0;
    bool selected = false;
};

// Named as a class the marker table lists, so its template comes from there.
class ZuUIL_PvE_ShopItem : public Cell {
public:
    ZuUIL_PvE_ShopItem() = default;
    ZuUIL_PvE_ShopItem(const ZuUIL_PvE_ShopItem& other) : Cell(other) {}
};

// A table row that holds a nested grid of Cells.
class Row : public ZuTableItem {
public:
    Row() = default;
    // Leaves out nested on purpose of the copy: it starts as null, so a copied row never shares a
    // grid with the row it was copied from.
    Row(const Row& other) : ZuTableItem(other) {}
    void Init() override {}
    void SetData(const std::any& data) override {
        // The grid is made with the first data and kept, so later data goes through the nested
        // grid's own reuse of cells.
        if (!nested) {
            auto* child = pf::SceneObject::Create("Nested");
            child->transform()->SetParent(transform(), false);
            nested = child->AddComponent<ZuUIGrid>();
        }
        nested->SetData<Cell>(std::string("Cell"), std::any_cast<std::vector<int>>(data));
    }
    void SetSelect(bool isSelect) override { selected = isSelect; }
    // Lets the table pass a selection on to the cells inside a row. A row that has had no data yet
    // answers false and hands out null.
    bool TryGetRecursiveUI(IZuRecursive*& ui) override {
        ui = nested;
        return nested != nullptr;
    }
    ZuUIGrid* nested = nullptr;
    bool selected = false;
};

// The counterpart of ZuUIL_PvE_ShopItem: it has no template marker, so SetData without a name
// cannot find a template for it.
class Plain : public Cell {
public:
    Plain() = default;
    Plain(const Plain& other) : Cell(other) {}
};

class ZuUIGridTest : public ::testing::Test {
protected:
    // Keeps the hook that was in place before the constructor body replaces it, so the destructor
    // can restore it.
    ZuUIGridTest() : saved(dwtest::CoreRoles().Resources().loadInstantiate) {
        pf::TypeRegistry::Register<Cell, ZuGridItem>("uigridtest.Cell");
        pf::TypeRegistry::Register<ZuUIL_PvE_ShopItem, Cell>("uigridtest.ZuUIL_PvE_ShopItem");
        pf::TypeRegistry::Register<Row, ZuTableItem>("uigridtest.Row");
        pf::TypeRegistry::Register<Plain, Cell>("uigridtest.Plain");
        pf::TypeRegistry::Register<ZuUIGrid, pf::ui::Grid>("ZuUIGrid");
        pf::TypeRegistry::Register<ZuUITable, pf::ui::Table>("ZuUITable");
        Prototype<Cell>("Cell");
        Prototype<ZuUIL_PvE_ShopItem>("UIL_PvE_Shop_Item");
        Prototype<Row>("Row");
        dwtest::CoreRoles().Resources().loadInstantiate = [this](const std::string& name) -> pf::SceneObject* {
            // Counts requests rather than successes: a name without a prototype is counted as well
            // before null is returned.
            ++made[name];
            auto it = prototypes.find(name);
            if (it == prototypes.end()) return nullptr;
            pf::SceneObject* copy = pf::Instantiate(it->second);
            // The prototypes are inactive, so a copy has to be switched on before it can count as
            // shown.
            copy->SetActive(true);
            return copy;
        };
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        grid = pf::SceneObject::Create("Grid")->AddComponent<ZuUIGrid>();
    }
    ~ZuUIGridTest() override {
        // The replaced hook and the log view both hold a pointer to this fixture and must not
        // remain after it.
        dwtest::CoreRoles().Resources().loadInstantiate = saved;
        ZuFirebase::SetLineView({});
    }
    template <class T>
    void Prototype(const std::string& name) {
        auto* o = pf::SceneObject::Create(name);
        // Switched off before the component is added, so the prototype stays out of play and only
        // its copies come alive.
        o->SetActive(false);
        o->AddComponent<T>();
        prototypes[name] = o;
    }
    static std::vector<Cell*> Cells(const std::vector<IZuItem*>& items) {
        std::vector<Cell*> out;
        for (IZuItem* i : items) out.push_back(dynamic_cast<Cell*>(i));
        return out;
    }
    // The values of the active cells in item order. Surplus cells stay in Items but are hidden, so
    // the two can differ in length.
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (Cell* c : Cells(grid->Items()))
            if (c->gameObject()->ActiveSelf()) out.push_back(c->shown);
        return out;
    }

    // Declared first, so it is there before the constructor creates scene objects and is destroyed
    // after the other members.
    pf::Engine engine;
    std::function<pf::SceneObject*(const std::string&)> saved;
    std::map<std::string, pf::SceneObject*> prototypes;
    std::map<std::string, int> made;
    std::vector<std::string> lines;
    ZuUIGrid* grid = nullptr;
};

TEST_F(ZuUIGridTest, ShorterListsHideTheSurplusAndLongerOnesReuseIt) {
    grid->SetData<Cell>(std::string("Cell"), std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7});
    ASSERT_EQ(made["Cell"], 8);
    // Five values for eight cells: three cells are hidden but kept, and the next list of eight
    // takes them up again without making one.
    grid->SetData<Cell>(std::string("Cell"), std::vector<int>{10, 11, 12, 13, 14});
    EXPECT_EQ(Shown(), (std::vector<int>{10, 11, 12, 13, 14}));
    EXPECT_EQ(grid->Items().size(), 8u);
    grid->SetData<Cell>(std::string("Cell"), std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(Shown().size(), 8u);
    EXPECT_EQ(made["Cell"], 8);  // none made again
    for (Cell* c : Cells(grid->Items())) {
        // Each cell has been given data more than once by now, but Init belongs to its making and
        // ran a single time.
        EXPECT_EQ(c->inits, 1);
        EXPECT_EQ(c->gameObject()->Parent(), grid->gameObject());
    }
    // The grid lays them out in its cells at once.
    EXPECT_FLOAT_EQ(Cells(grid->Items())[1]->transform()->LocalPosition().x, grid->cellWidth);
    grid->SetData<Cell>(std::string("Cell"), std::vector<int>{});
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ZuUIGridTest, AnEmptyListOnAnEmptyGridMakesNothing) {
    grid->SetData<Cell>(std::string("Cell"), std::vector<int>{});
    EXPECT_TRUE(grid->Items().empty());
    // Looking up a name that was never asked for gives 0, as the map adds a missing entry with
    // that value.
    EXPECT_EQ(made["Cell"], 0);
}

TEST_F(ZuUIGridTest, TheMarkerNamesTheTemplateAndItsAbsenceHidesEverything) {
    grid->SetData<ZuUIL_PvE_ShopItem>(std::vector<int>{1, 2});
    EXPECT_EQ(made["UIL_PvE_Shop_Item"], 2);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2}));
    // Besides the one log line, the two cells still showing from the call before are hidden, so no
    // old data remains on the screen.
    grid->SetData<Plain>(std::vector<int>{1, 2});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Plain carries no template marker"), std::string::npos);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ZuUIGridTest, ATemplateThatMakesNothingBindsNothing) {
    grid->SetData<Cell>(std::string("Cell"), std::vector<int>{1});
    // The grid holds one cell and gets no new ones, so it cannot serve three values. It binds none
    // of them, and the old cell keeps 1 instead of taking 5.
    grid->SetData<Cell>(std::string("Missing"), std::vector<int>{5, 6, 7});
    EXPECT_EQ(lines, (std::vector<std::string>{"List Count Not Matched"}));
    EXPECT_EQ(Shown(), (std::vector<int>{1}));
}

TEST_F(ZuUIGridTest, SelectionByItemAndByInfo) {
    grid->SetData<Cell>(std::string("Cell"), std::vector<int>{4, 5, 6});
    auto cells = Cells(grid->Items());
    grid->SelectItem(cells[1]);
    EXPECT_EQ((std::vector<bool>{cells[0]->selected, cells[1]->selected, cells[2]->selected}),
              (std::vector<bool>{false, true, false}));
    // Selecting by info asks each cell whether it matches, and the mark set by SelectItem before
    // goes away.
    grid->SelectInfo(6);
    EXPECT_EQ((std::vector<bool>{cells[0]->selected, cells[1]->selected, cells[2]->selected}),
              (std::vector<bool>{false, false, true}));
    grid->SelectInfo(99);  // matches none: every mark goes
    for (Cell* c : cells) EXPECT_FALSE(c->selected);
    grid->SelectInfo(std::string("6"));  // another type matches nothing either
    EXPECT_FALSE(cells[2]->selected);
}

TEST_F(ZuUIGridTest, SelectionOnAnEmptyGridIsReported) {
    grid->SelectItem(nullptr);
    grid->SelectInfo(1);
    int calls = 0;
    // The first two calls log a line each. This one does so silently and does not run its
    // callback, so three calls leave two lines.
    grid->SelectFirst([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"_itemList is Null or Count Zero", "_itemList is Null or Count Zero"}));
}

TEST_F(ZuUIGridTest, SelectFirstTakesTheFirstItemEvenWhenHidden) {
    grid->SetData<Cell>(std::string("Cell"), std::vector<int>{1, 2});
    // The empty list hides both cells without removing them, so there still is a first item to
    // select.
    grid->SetData<Cell>(std::string("Cell"), std::vector<int>{});
    int calls = 0;
    grid->SelectFirst([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Cells(grid->Items())[0]->selected);
    EXPECT_FALSE(Cells(grid->Items())[1]->selected);
}

TEST_F(ZuUIGridTest, ANestedSelectionClearsTheMarksOfEveryOtherNestedList) {
    auto* table = pf::SceneObject::Create("Table")->AddComponent<ZuUITable>();
    // Each inner vector becomes one row, whose nested grid then makes one cell per number: 2, 2
    // and 1.
    table->SetData<Row>(std::string("Row"), std::vector<std::vector<int>>{{1, 2}, {3, 4}, {5}});
    std::vector<Row*> rows;
    for (IZuItem* i : table->Items()) rows.push_back(dynamic_cast<Row*>(i));
    ASSERT_EQ(rows.size(), 3u);
    Cell* three = Cells(rows[1]->nested->Items())[0];
    // Sets a mark in the first row, so that the selection in the second row has something to clear
    // elsewhere.
    rows[0]->nested->SelectItem(Cells(rows[0]->nested->Items())[0]);
    // The cell is not one of the table's own items, so the call has to reach it through the rows'
    // nested grids.
    table->SelectItem(three);
    for (Row* r : rows) {
        EXPECT_FALSE(r->selected);  // no row is the item
        for (Cell* c : Cells(r->nested->Items())) EXPECT_EQ(c->selected, c == three) << c->shown;
    }
    // 5 exists only in the third row's grid, so the mark has to leave the second row and appear
    // there.
    table->SelectInfo(5);
    for (Row* r : rows)
        for (Cell* c : Cells(r->nested->Items())) EXPECT_EQ(c->selected, c->shown == 5) << c->shown;
}

TEST_F(ZuUIGridTest, ActiveDragForwardsItemDragsToTheViewOnce) {
    auto* viewGo = pf::SceneObject::Create("View");
    viewGo->AddComponent<pf::ui::Panel>();
    auto* view = viewGo->AddComponent<pf::ui::ScrollView>();
    // The grid is placed below the view's object before ActiveDrag, which is given no view and has
    // to find it itself.
    grid->transform()->SetParent(viewGo->transform(), false);
    grid->SetData<Cell>(std::string("Cell"), std::vector<int>{1, 2});
    grid->ActiveDrag();
    for (IZuItem* i : grid->Items()) {
        auto* relay = i->GetSceneObject()->GetComponent<pf::ui::DragScrollView>();
        ASSERT_NE(relay, nullptr);
        EXPECT_EQ(relay->scrollView.Get(), view);
    }
    // Later items are not given the forwarding.
    grid->SetData<Cell>(std::string("Cell"), std::vector<int>{1, 2, 3});
    // The third cell was made after the first call. A second call does nothing more, so that cell
    // stays without a relay.
    grid->ActiveDrag();
    EXPECT_EQ(grid->Items()[2]->GetSceneObject()->GetComponent<pf::ui::DragScrollView>(), nullptr);
}

TEST_F(ZuUIGridTest, TableItemUISetIsNotImplementedInTheBase) {
    auto* ui = pf::SceneObject::Create("UI")->AddComponent<ZuTableItemUI>();
    EXPECT_THROW(ui->Set(ZuTableItemUI::Parameter{}), dw::NotImplementedException);
}

TEST_F(ZuUIGridTest, AListNodeBindsToItsTargetWhenItsIndexChanges) {
    auto* go = pf::SceneObject::Create("Target");
    auto* ui = go->AddComponent<ZuUIListItem>();
    {
        // The inner block ends the node's life before the last two checks, so they see what its
        // destructor leaves behind.
        ZuListItem node;
        node.SetIndex(-1);  // unchanged: nothing happens
        node.Target = pf::Ref<pf::SceneObject>(go);
        // A target is set now, but the index is still the same -1, and only a change of index
        // binds.
        node.SetIndex(-1);
        EXPECT_EQ(ui->listItem, nullptr);
        // The change from -1 to 4 binds: the target's component then points back at the node and
        // reads the index from it.
        node.SetIndex(4);
        EXPECT_EQ(ui->listItem, &node);
        EXPECT_EQ(ui->index(), 4);
    }
    // Without this the component would keep a pointer to a node that no longer exists. Unbound, it
    // reports -1.
    EXPECT_EQ(ui->listItem, nullptr);  // the node unbound itself
    EXPECT_EQ(ui->index(), -1);
}

} // namespace uigridtest
