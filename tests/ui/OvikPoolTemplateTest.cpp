/*
 * Checks how OvikPoolTemplate makes copies of a template row, hands them out, takes them back and
 * sorts them. An entry is free until Init marks it dirty; GetPoolTemplate returns a free entry if
 * there is one and otherwise makes a copy under the grid or table. Clear frees entries without
 * destroying them, so they can be handed out again. The fixture supplies a pool with a template
 * but no layout, so a test has to set a grid or a table before it can get an entry.
 */
#include "ui/studio/OvikPoolTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "ui/UiRegistration.h"

namespace {

class OvikPoolTemplateTest : public ::testing::Test {
protected:
    OvikPoolTemplateTest() {
        RegisterUi();
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        root = pf::SceneObject::Create("Screen");
        row = pf::SceneObject::Create("Row");
        row->AddComponent<pf::ui::Widget>()->SetDimensions(100, 40);
        // The pool works with this component on each copy; a template without it is refused, as
        // the test of broken set-ups shows.
        row->AddComponent<OvikPoolTemplateEntry>();
        // The template itself is not a row to be shown. Its copies are made active for use.
        row->SetActive(false);
        pool = root->AddComponent<OvikPoolTemplate>();
        pool->poolTemplate = pf::Ref<pf::SceneObject>(row);
    }
    // The view captures `this`, so it has to be removed before `lines` is destroyed.
    ~OvikPoolTemplateTest() override { ZuFirebase::SetLineView({}); }

    pf::SceneObject* Child(const char* name) {
        auto* o = pf::SceneObject::Create(name);
        o->transform()->SetParent(root->transform(), false);
        return o;
    }
    pf::ui::Grid* UseGrid() {
        pf::SceneObject* object = Child("Grid");
        // A layer that a new object would not be expected to have, so a copy on layer 5 must have
        // taken it from the grid.
        object->SetLayer(5);
        auto* grid = object->AddComponent<pf::ui::Grid>();
        // Sets neighbouring cells 100 apart, which gives the sorted entries different x values.
        grid->cellWidth = 100.f;
        // Points the pool at the new grid. A second call gives it another grid and leaves the
        // first one alone.
        pool->grid = pf::Ref<pf::ui::Grid>(grid);
        return grid;
    }
    bool Logged(const std::string& part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    pf::Engine engine;
    std::vector<std::string> lines;
    pf::SceneObject* root = nullptr;
    pf::SceneObject* row = nullptr;
    OvikPoolTemplate* pool = nullptr;
};

TEST_F(OvikPoolTemplateTest, AFreeCopyIsHandedOutUntilItsCallerInitsIt) {
    pf::ui::Grid* grid = UseGrid();
    // Asking for an entry does not reserve it. Until Init is called the same one is returned
    // again, so a caller has to call Init before asking for the next.
    OvikPoolTemplateEntry* first = pool->GetPoolTemplate();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pool->GetPoolTemplate(), first) << "not handed out before Init";
    EXPECT_FALSE(first->IsDirty());

    // The kit's add-child: under the grid, on its layer, at zero with scale one.
    pf::Transform* placed = first->transform();
    EXPECT_EQ(placed->parent(), grid->transform());
    EXPECT_EQ(first->gameObject()->Layer(), 5);
    EXPECT_EQ(placed->LocalPosition(), pf::Vector3::zero);
    EXPECT_EQ(placed->LocalScale(), pf::Vector3::one);

    first->Init();
    EXPECT_TRUE(first->IsDirty());
    EXPECT_TRUE(first->gameObject()->ActiveSelf());
    OvikPoolTemplateEntry* second = pool->GetPoolTemplate();
    EXPECT_NE(second, first);
    EXPECT_EQ(pool->GetEntries().size(), 2u);
}

TEST_F(OvikPoolTemplateTest, ClearFreesEveryCopyAndTheyComeBackInCreationOrderBeforeAnyNewOne) {
    UseGrid();
    std::vector<OvikPoolTemplateEntry*> made;
    for (int i = 0; i < 3; ++i) {
        // Init inside the loop is what makes three entries; without it all three calls would
        // return the first.
        made.push_back(pool->GetPoolTemplate());
        made.back()->Init();
    }
    pool->Clear();
    for (OvikPoolTemplateEntry* entry : made) {
        EXPECT_FALSE(entry->IsDirty());
        EXPECT_FALSE(entry->gameObject()->ActiveSelf());
    }
    for (OvikPoolTemplateEntry* expected : made) {
        // Each entry is marked as used before the next request, so the pool moves on through the
        // free ones in the order they were made.
        OvikPoolTemplateEntry* again = pool->GetPoolTemplate();
        EXPECT_EQ(again, expected);
        again->Init();
    }
    EXPECT_EQ(pool->GetEntries().size(), 3u);
    // All three are in use but none has been added so far; this fourth request is the one that
    // makes the pool grow.
    EXPECT_NE(pool->GetPoolTemplate(), nullptr);
    EXPECT_EQ(pool->GetEntries().size(), 4u) << "only now a new copy";
    EXPECT_EQ(pool->transform()->gameObject(), root);
}

// Copies that went with their grid (a screen rebuilt, a scene change) are
// never handed out dead; the pool makes new ones under the grid it has now.
TEST_F(OvikPoolTemplateTest, CopiesDestroyedWithTheirGridAreDroppedAndNewOnesMade) {
    pf::ui::Grid* oldGrid = UseGrid();
    for (int i = 0; i < 2; ++i) pool->GetPoolTemplate()->Init();
    // Frees both copies first, so they are the very ones the pool would hand out next if it did
    // not notice that they are gone.
    pool->Clear();
    // The copies are children of the grid and go with it. The frame that follows lets the
    // destruction finish before the pool is asked again.
    pf::Destroy(oldGrid->gameObject());
    engine.Step(0.1f);

    pf::ui::Grid* grid = UseGrid();
    EXPECT_TRUE(pool->GetEntries().empty());
    OvikPoolTemplateEntry* fresh = pool->GetPoolTemplate();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->transform()->parent(), grid->transform());
    EXPECT_EQ(pool->GetEntries().size(), 1u);
    // Each of these calls goes through the entries, so they also check that no destroyed copy is
    // left among them.
    pool->Hide();
    pool->Show();
    pool->Sort();
    EXPECT_TRUE(fresh->gameObject()->ActiveSelf());
}

TEST_F(OvikPoolTemplateTest, HideAndShowChangeOnlyActivity) {
    UseGrid();
    OvikPoolTemplateEntry* used = pool->GetPoolTemplate();
    used->Init();
    // `used` is dirty by now, so this is a second entry, left without Init to stay free.
    OvikPoolTemplateEntry* spare = pool->GetPoolTemplate();
    pool->Hide();
    EXPECT_FALSE(used->gameObject()->ActiveSelf());
    EXPECT_TRUE(used->IsDirty());
    pool->Show();
    // Show turns on the free entry as well. Whether an entry is free depends on its dirty flag and
    // not on its activity, so the visible `spare` is still the next one handed out.
    EXPECT_TRUE(spare->gameObject()->ActiveSelf());
    EXPECT_FALSE(spare->IsDirty());
    EXPECT_EQ(pool->GetPoolTemplate(), spare);
}

// Three set-ups, each lacking one thing: first the layout, then the entry component on the
// template, then the template. Each must give null and a message that names the object concerned.
TEST_F(OvikPoolTemplateTest, BrokenSetUpsAreLoggedAndHandOutNothing) {
    EXPECT_EQ(pool->GetPoolTemplate(), nullptr) << "no grid or table";
    EXPECT_TRUE(Logged("[OvikPoolTemplate.GetPoolTemplate] Screen has no grid or table"));

    pf::ui::Grid* grid = UseGrid();
    pf::SceneObject* bare = pf::SceneObject::Create("BareRow");
    pool->poolTemplate = pf::Ref<pf::SceneObject>(bare);
    EXPECT_EQ(pool->GetPoolTemplate(), nullptr);
    EXPECT_TRUE(Logged("template BareRow carries no OvikPoolTemplateEntry"));
    // Checked without running a frame, so the copy has to leave the grid within the call itself.
    EXPECT_EQ(grid->gameObject()->ChildCount(), 0) << "the useless copy is gone";

    pool->poolTemplate = {};
    EXPECT_EQ(pool->GetPoolTemplate(), nullptr);
    EXPECT_TRUE(Logged("Screen has no poolTemplate"));
}

TEST_F(OvikPoolTemplateTest, GetOrderFindsTheEntryOfATransformAndLogsAStranger) {
    UseGrid();
    OvikPoolTemplateEntry* entry = pool->GetPoolTemplate();
    entry->SetOrder(7);
    // GetOrder on the pool returns the entry that belongs to a transform, or null; the number
    // comes from GetOrder on that entry.
    ASSERT_NE(pool->GetOrder(entry->transform()), nullptr);
    EXPECT_EQ(pool->GetOrder(entry->transform())->GetOrder(), 7);
    // The stranger sits under the same root as the grid, so being near the pool is not enough to
    // be found.
    EXPECT_EQ(pool->GetOrder(Child("Stranger")->transform()), nullptr);
    EXPECT_TRUE(Logged("Stranger is no entry of this pool"));
}

TEST_F(OvikPoolTemplateTest, SortLaysTheTableOrElseTheGridOutByOrderAscending) {
    struct Case {
        const char* name;
        bool table;
    };
    for (const Case& c : {Case{"grid", false}, Case{"table", true}}) {
        SCOPED_TRACE(c.name);
        pool->grid = {};
        pool->table = {};
        if (c.table) {
            auto* table = Child("Table")->AddComponent<pf::ui::Table>();
            table->columns = 1;
            pool->table = pf::Ref<pf::ui::Table>(table);
        } else {
            UseGrid();
        }
        std::vector<OvikPoolTemplateEntry*> made;
        // Neither ascending nor descending, so the order of creation cannot pass for a sorted one.
        // Sorted by order, the entries are made[1] with 10, made[2] with 20 and made[0] with 30.
        for (int order : {30, 10, 20}) {
            made.push_back(pool->GetPoolTemplate());
            made.back()->Init();
            made.back()->SetOrder(order);
        }
        pool->Sort();
        // Along the layout: the grid's row goes right, the table's column down.
        auto along = [&](OvikPoolTemplateEntry* e) {
            pf::Vector3 p = e->transform()->LocalPosition();
            return c.table ? -p.y : p.x;
        };
        EXPECT_LT(along(made[1]), along(made[2]));
        EXPECT_LT(along(made[2]), along(made[0]));
        // The new pool starts with no entries, so the three from the grid case cannot mix with
        // those of the table. It has no template either, which is why the next line assigns it
        // again.
        pool = root->AddComponent<OvikPoolTemplate>(); // a fresh pool for the next case
        pool->poolTemplate = pf::Ref<pf::SceneObject>(row);
    }
}

} // namespace
