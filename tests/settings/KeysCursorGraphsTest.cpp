// The cursor graphs over the built battle panels and the node kinds that
// move inside themselves: grid edges, the inventory ring's ends, the
// crafting graph's refusals, the island map's jump and stick, the result
// pages and the category rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/panels/Ingame_Corpse.h"
#include "battle/panels/Ingame_MakeItem.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/session/hud/InventoryRotate.h"
#include "battle/session/state/PlayerContext.h"
#include "core/input/OvikInput.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Exceptions.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "settings/Ingame_StateMachine.h"
#include "settings/input/CursorControllers.h"
#include "settings/input/CursorStateKeyControllers.h"
#include "settings/input/Ingame_Cursor.h"
#include "tests/settings/KeysBattleScene.h"
#include "ui/base/ButtonProperty.h"

namespace {

using Duskwarden::Input::OvikInputManager;

// Builds a battle scene for each test, then walks the cursor graphs and the nodes that keep a
// focus of their own, checking where they stop. In the graph tests a mover goes to a graph, which
// may step to a linked node; the node tests call MoveNode directly, where null means the move was
// absorbed inside the node and a returned node is where the cursor goes next. The graphs, the
// nodes and the map controller place one shared Ingame_Cursor, so its position and visibility are
// checked as well. The state machine is driven only between SetUp and TearDown.
class KeysCursorGraphsTest : public ::testing::Test {
protected:
    static constexpr float kGraphFrame = 0.02f;

    // The order matters: the clock and input are reset before anything ticks, the field table is
    // loaded before the scene is built, and the machine is set driven before Init, because an
    // undriven one builds no controllers. One frame then runs before the cursor is fetched.
    void SetUp() override {
        pf::Time::UseManualClock();
        pf::Input::Reset();
        keystest::KeysBattleScene::LoadFieldTable();
        scene.Build(engine, kGraphFrame);
        OvikInputManager::Clear();
        Ingame_StateMachine::SetDriven(true);
        machine = Ingame_StateMachine::Instance();
        machine->Init();
        Frames(1);
        cursor = Ingame_Cursor::Instance();
    }
    // The driven flag, key bindings, field table and input are static state that would leak into
    // the next test, so each is put back here. The scene goes down while the field table is still
    // set.
    void TearDown() override {
        Ingame_StateMachine::SetDriven(false);
        OvikInputManager::Clear();
        scene.TearDown();
        GameDB::set_fieldType(nullptr);
        pf::Input::Reset();
    }
    // Each step advances 0.02 seconds, so the Frames(20) calls that wait for a panel to open or
    // close cover 0.4 seconds.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kGraphFrame);
    }
    pf::Transform* Under(pf::SceneObject* panel, const char* path) { return panel->transform()->Find(path); }
    pf::Vector3 CursorAt() const { return cursor->p_cursor()->transform()->Position(); }
    // The object gets no parent, so the position given is its world position and can be compared
    // directly with CursorAt.
    pf::SceneObject* Made(const char* name, float x, float y) {
        pf::SceneObject* object = pf::SceneObject::Create(name);
        object->transform()->SetPosition({x, y, 0});
        return object;
    }

    pf::Engine engine;
    keystest::KeysBattleScene scene;
    Ingame_StateMachine* machine = nullptr;
    Ingame_Cursor* cursor = nullptr;
};

TEST_F(KeysCursorGraphsTest, TheCorpseGridStopsAtItsEdgesWithoutWrapping) {
    CorpseCursorController graph;
    pf::SceneObject* corpse = Ingame_Corpse::inst()->gameObject();
    struct Case {
        const char* from;
        CursorMover mover;
        const char* to;
    };
    // Slots lie three to a row in four rows. The first three cases push against an edge and must
    // end where they began; the other three have a neighbour, for example slot 5 going up to 2,
    // three slots back.
    const Case cases[] = {{"ItemParent/Inven_03", CursorMover::RIGHT, "ItemParent/Inven_03"},
                          {"ItemParent/Inven_11", CursorMover::DOWN, "ItemParent/Inven_11"},
                          {"ItemParent/Inven_01", CursorMover::LEFT, "ItemParent/Inven_01"},
                          {"ItemParent/Inven_05", CursorMover::UP, "ItemParent/Inven_02"},
                          {"ItemParent/Inven_03", CursorMover::DOWN, "ItemParent/Inven_06"},
                          {"ItemParent/Inven_12", CursorMover::LEFT, "ItemParent/Inven_11"}};
    for (const Case& row : cases) {
        // Walk from the first slot to the row's start by its own links.
        graph.Cancel();
        graph.SetNode("inven1");
        // The last two characters of the path give the slot number, made zero-based. For Inven_12
        // that is 11, so the walk is 11 / 3 = 3 moves down and 11 % 3 = 2 moves right.
        const int start = std::stoi(std::string(row.from).substr(std::string(row.from).size() - 2)) - 1;
        for (int i = 0; i < start / 3; ++i) graph.Move(CursorMover::DOWN);
        for (int i = 0; i < start % 3; ++i) graph.Move(CursorMover::RIGHT);
        // A fatal check, because the move under test means nothing if the walk did not reach its
        // starting slot.
        ASSERT_EQ(graph.p_currentNode()->GetTransform(), Under(corpse, row.from)) << row.from;
        graph.Move(row.mover);
        EXPECT_EQ(graph.p_currentNode()->GetTransform(), Under(corpse, row.to))
            << row.from << " " << PfEnumTable(row.mover).ToString(row.mover);
        EXPECT_EQ(CursorAt(), Under(corpse, row.to)->Position()) << "re-placed on the node it stands on";
    }
}

TEST_F(KeysCursorGraphsTest, TheInventoryRingStopsAtItsEndsAndTurnsToEveryFocus) {
    IdleCursorController graph;
    InventoryRotate* ring = InventoryRotate::Instance();
    graph.SetNode("inven");
    auto* node = dynamic_cast<InventoryCursorNode*>(graph.GetCursorNode("inven"));
    ASSERT_NE(node, nullptr);
    // Taken straight after the jump into the ring, before any move, so it records the slot that a
    // fresh entry picks; the end of the test compares against it.
    const int leftmost = node->p_currentFocus();
    // Eight moves are more than the six slots need from any start, so the extra ones press against
    // the end and would show a wrap.
    for (int i = 0; i < 8; ++i) graph.Move(CursorMover::DOWN);
    EXPECT_EQ(node->p_currentFocus(), 5);
    // The focus and the ring's own near index are different numbers: with the focus on the last
    // slot, 5, the near index is 3, and with the focus on 0 it is 0.
    EXPECT_EQ(ring->p_selectNear(), 3) << "the ring turned to the last slot";
    EXPECT_EQ(CursorAt(), Under(ring->gameObject(), "InvenScroll/Inven_06")->Position());
    for (int i = 0; i < 8; ++i) graph.Move(CursorMover::UP);
    EXPECT_EQ(node->p_currentFocus(), 0);
    EXPECT_EQ(ring->p_selectNear(), 0);
    graph.Move(CursorMover::RIGHT);
    EXPECT_EQ(node->p_currentFocus(), 0);
    // Left has no link: the ring is entered again at its leftmost slot.
    graph.Move(CursorMover::LEFT);
    EXPECT_EQ(node->p_currentFocus(), leftmost);
}

TEST_F(KeysCursorGraphsTest, TheCraftingGraphRefusesHiddenPartsAndAStripWithNothingToShow) {
    MakeItemCursorController graph;
    pf::SceneObject* crafting = Ingame_MakeItem::inst()->gameObject();
    pf::SceneObject* top = Under(crafting, "MakeParent/MakeTree/Top_ItemSet")->gameObject();
    // The strip test below depends on this: with no current item there is no higher-rank item to
    // list.
    ASSERT_EQ(Ingame_MakeItem::inst()->GetCurrentItem(), nullptr);
    crafting->SetActive(true);

    // Cancel puts the graph on its default node, so both moves to the right start from the same
    // place and only Top's active flag differs between them.
    graph.Cancel();
    top->SetActive(false);
    graph.Move(CursorMover::RIGHT);
    EXPECT_NE(graph.p_currentNode()->GetTransform(), top->transform()) << "Top is hidden";
    top->SetActive(true);
    graph.Move(CursorMover::RIGHT);
    EXPECT_EQ(graph.p_currentNode()->GetTransform(), top->transform());

    graph.Move(CursorMover::UP);
    EXPECT_EQ(graph.p_currentNode()->GetTransform(), top->transform()) << "no higher-rank item to stand on";
    // Checked by tag as well as by transform, so an empty strip cannot have become the current
    // node unnoticed.
    EXPECT_FALSE(graph.CheckNode("hiRankList"));
}

TEST_F(KeysCursorGraphsTest, TheIslandMapJumpsToThePlayersAreaAndTheStickKeepsToNeighbours) {
    OvikInputManager::SetInput(OvikActionCode::MINI_MAP_HORIZONTAL, {"Horizontal"});
    OvikInputManager::SetInput(OvikActionCode::MINI_MAP_VERTICAL, {"Vertical"});
    OvikInputManager::SetInput(OvikActionCode::CURSOR_CANCEL, {"Escape"});
    Ingame_MiniMap* map = Ingame_MiniMap::inst();
    pf::SceneObject* areas = Under(map->gameObject(), "Map")->gameObject();
    // A1 (area 1) lists A3 (area 2) as a neighbour, not C4 (area 11), which
    // lies closer and straight to its right.
    pf::Transform* a1 = Under(areas, "1");
    pf::Transform* a3 = Under(areas, "2");
    pf::Transform* c4 = Under(areas, "11");
    ASSERT_TRUE(a1 && a3 && c4);
    // C4 is 20 units away straight to the right, while A3 is about 303 away and roughly 8 degrees
    // off the axis. A choice by distance or angle alone would take C4, so reaching A3 shows that
    // only listed neighbours are considered.
    a1->SetPosition({0, 0, 0});
    c4->SetPosition({20, 0, 0});
    a3->SetPosition({300, 40, 0});
    areas->SetActive(true);
    // Set before the map opens, because the opening jump reads the player's area; area 1 carries
    // the tag A1.
    scene.session->player->currentFieldType = 1;

    map->openPopup();
    Frames(1);
    ASSERT_EQ(machine->p_currentState(), IngameState::MINI_MAP);
    // The pointer is used again after the map has been closed and reopened, so the check relies on
    // the machine keeping the same controller object for this state.
    auto* keys = dynamic_cast<MiniMapStateKeyController*>(machine->p_currentController());
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->p_currentFieldTag(), "A1");
    EXPECT_TRUE(keys->p_cursorController().CheckNode("A1"));
    EXPECT_FALSE(cursor->isVisible()) << "keyboard play hides the cursor on the map";

    struct Step {
        float x;
        const char* at;
    };
    // A stick held as the map opens moves nothing until it comes back; a
    // deflection under 0.3 moves nothing; one held push moves one area.
    const Step steps[] = {{1.0f, "A1"}, {0.0f, "A1"}, {0.25f, "A1"}, {1.0f, "A3"}, {1.0f, "A3"}};
    // The stick is pushed before the close and never released, so it is still at full deflection
    // when the map reopens. The first step must then find the cursor on A1 and unmoved.
    pf::Input::Driver().SetAxis("Horizontal", 1.0f);
    Frames(1);
    map->close();
    Frames(20);
    map->openPopup();
    for (const Step& step : steps) {
        pf::Input::Driver().SetAxis("Horizontal", step.x);
        // Two frames a step let the state machine read the new axis value; the last step repeats
        // 1.0 to show that holding does not repeat the move.
        Frames(2);
        EXPECT_TRUE(keys->p_cursorController().CheckNode(step.at)) << "stick " << step.x << " at " << step.at;
    }
    EXPECT_TRUE(cursor->isVisible());

    // Cancel with the cursor shown: back to the player's area, map closed.
    pf::Input::Driver().SetAxis("Horizontal", 0.0f);
    pf::Input::Driver().TapKey(pf::KeyCode::Escape);
    Frames(20);
    EXPECT_FALSE(map->IsOpened());
    EXPECT_FALSE(cursor->isVisible());
}

TEST_F(KeysCursorGraphsTest, TheTeamMapsAreasHaveNoNodeSoTheJumpStaysPut) {
    MiniMapCursorController graph;
    CursorNode* before = graph.p_currentNode();
    // SS4 has no node under that tag, so the jump leaves the current node alone rather than
    // clearing it.
    graph.SetNode("SS4");
    EXPECT_EQ(graph.p_currentNode(), before);
    EXPECT_EQ(graph.GetCursorNode("SS4"), nullptr);
    EXPECT_NE(graph.GetCursorNode("S1"), nullptr) << "the prison camp is reached by the jump only";
}

TEST_F(KeysCursorGraphsTest, AResultPageTurnsAtItsLastColumnAndStartsOverWhenEnteredFromAbove) {
    std::vector<pf::Ref<pf::Transform>> results;
    // Twelve results in two rows of six: number 7 lands at (100, -100). The page must work out its
    // six columns itself, as no column count is passed in.
    for (int i = 0; i < 12; ++i)
        results.emplace_back(
            Made(("Result" + std::to_string(i)).c_str(), 100.0f * (i % 6), -100.0f * (i / 6))->transform());
    int nextPages = 0, previousPages = 0;
    // The callback for the previous page comes first and the one for the next page second;
    // swapping them would still compile, and the two counters tell them apart.
    PageCursorNode page(
        Made("Page", 0, -50)->transform(), results, [&] { ++previousPages; }, [&] { ++nextPages; });
    CursorNode above(Made("Above", 0, 100)->transform());
    page.LinkNode(CursorMover::UP, &above);
    EXPECT_EQ(page.p_maxColumn(), 6);

    // Five moves take x from 0 to the last column, 5, without a page turn; the sixth is the one
    // that calls the next-page callback.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(page.MoveNode(CursorMover::RIGHT), nullptr);
    EXPECT_EQ(page.p_x(), 5);
    EXPECT_EQ(page.MoveNode(CursorMover::RIGHT), nullptr);
    EXPECT_EQ(nextPages, 1);
    EXPECT_EQ(page.p_x(), 5) << "the place is kept over the turn";
    EXPECT_EQ(page.MoveNode(CursorMover::DOWN), nullptr);
    EXPECT_EQ(page.p_y(), 1);
    page.ResetCursor();
    // Column 5 on row 1 is 1 * 6 + 5 = 11, the last result.
    EXPECT_EQ(CursorAt(), results[11]->Position());
    EXPECT_EQ(page.MoveNode(CursorMover::UP), nullptr);
    EXPECT_EQ(page.MoveNode(CursorMover::UP), &above) << "up from the top row leaves the page";

    page.MoveFrom(&above); // the page lies below: it starts at the first result
    EXPECT_EQ(page.p_x(), 0);
    EXPECT_EQ(page.p_y(), 0);
    // In column 0 a move to the left asks for the previous page, the mirror of the turn at the
    // last column.
    EXPECT_EQ(page.MoveNode(CursorMover::LEFT), nullptr);
    EXPECT_EQ(previousPages, 1);
}

TEST_F(KeysCursorGraphsTest, CategoryRowsStayAtTheirEndsAndAFilterSwitchesOnOnTheWayDown) {
    CategoryCursorNode rows(Made("Categories", 0, 0)->transform());
    CursorNode first(Made("First", 0, 0)->transform()), second(Made("Second", 100, 0)->transform());
    pf::SceneObject* filterObject = Made("Filter", 0, -50);
    pf::ui::Toggle* toggle = filterObject->AddComponent<pf::ui::Toggle>();
    toggle->Set(false);
    // The node stands on a child of the object that carries the toggle, so switching the filter on
    // has to reach the toggle from the child.
    CursorNode filter(pf::CreateChild(*filterObject, "Collider")->transform());
    CursorNode grid(Made("Grid", 0, -200)->transform());
    rows.AddCategory(&first, {&filter});
    rows.AddCategory(&second, {});
    rows.LinkNode(CursorMover::DOWN, &grid);

    // The two ends answer differently: the left end falls through to the base move and returns the
    // node itself, while the right end below absorbs the move and returns null.
    EXPECT_EQ(rows.MoveNode(CursorMover::LEFT), &rows) << "no left link: the base move answers the node itself";
    EXPECT_EQ(rows.p_index(), 0);
    EXPECT_EQ(rows.MoveNode(CursorMover::RIGHT), nullptr);
    EXPECT_EQ(rows.MoveNode(CursorMover::RIGHT), nullptr);
    EXPECT_EQ(rows.p_index(), 1) << "the last category stays";
    rows.MoveNode(CursorMover::LEFT);
    rows.ResetCursor();
    EXPECT_EQ(CursorAt(), first.GetTransform()->Position());

    // Down clicks the category (on the crafting search while that panel is
    // open) and goes to its first filter; down again switches the filter on
    // and leaves for the node below.
    first.GetTransform()->gameObject()->AddComponent<ButtonProperty>();
    Ingame_MakeItem::inst()->open();
    Frames(20);
    ASSERT_TRUE(Ingame_MakeItem::inst()->IsOpened());
    // Errors logged while the panel opened are dropped, so the final check covers only what the
    // moves below cause.
    scene.errors.clear();
    EXPECT_EQ(rows.MoveNode(CursorMover::DOWN), nullptr);
    EXPECT_EQ(rows.p_subIndex(), 0);
    rows.ResetCursor();
    EXPECT_EQ(CursorAt(), filter.GetTransform()->Position());
    EXPECT_EQ(rows.MoveNode(CursorMover::RIGHT), nullptr) << "a row of one filter";
    EXPECT_EQ(rows.MoveNode(CursorMover::DOWN), &grid);
    EXPECT_TRUE(toggle->Value());
    EXPECT_EQ(rows.p_subIndex(), 0) << "the place is kept for the way back";

    // Entered by a jump it starts over; from a neighbour it keeps its place.
    rows.MoveFrom(&grid);
    EXPECT_EQ(rows.p_subIndex(), 0);
    rows.MoveFrom(nullptr);
    // A sub-index of -1 means the cursor is on the category itself; 0 and up count its filters.
    EXPECT_EQ(rows.p_subIndex(), -1);
    EXPECT_EQ(rows.p_index(), 0);
    EXPECT_EQ(scene.errors, std::vector<std::string>{});
}

TEST_F(KeysCursorGraphsTest, TheStatusIconsMoveThreeARowAndHandOverAtTheirEdges) {
    // Five icons: 0 1 2 on the first row, 3 4 on the next (up adds three).
    pf::SceneObject* icons = Made("Grid", 0, 0);
    for (int i = 0; i < 5; ++i) {
        pf::SceneObject* icon = pf::CreateChild(*icons, "Icon" + std::to_string(i));
        // The second row lies above the first, since y grows with i / 3; icon 4 sits at (40, 40).
        icon->transform()->SetLocalPosition({40.0f * (i % 3), 40.0f * (i / 3), 0});
    }
    StatusCursorNode status(icons);
    CursorNode right(Made("Right", 200, 0)->transform()), left(Made("Left", -200, 0)->transform());
    status.LinkNode(CursorMover::RIGHT, &right);
    status.LinkNode(CursorMover::LEFT, &left);

    status.MoveFrom(&right); // entered from the right: the last icon of the first row
    // Entry from the right takes the end of the first row, whereas entry from the left takes the
    // start of the last row: with five icons, 4 / 3 * 3 = 3.
    EXPECT_EQ(status.p_currentFocus(), 2);
    status.MoveFrom(&left); // from the left: the first icon
    EXPECT_EQ(status.p_currentFocus(), 3) << "five icons: the second row's first";
    struct Case {
        CursorMover mover;
        CursorNode* answer;
        int focus;
    };
    // The rows run in sequence, each from the focus the one before left, beginning at 3. Right
    // goes to 4, then leaves because there is no icon 5. Down gives 4 - 3 = 1 and up returns to 4.
    // Left goes to 3, then leaves from column 0. Down reaches 0, and down again from the bottom
    // row goes to the last icon, 4.
    const Case cases[] = {{CursorMover::RIGHT, nullptr, 4}, {CursorMover::RIGHT, &right, 4},
                          {CursorMover::DOWN, nullptr, 1},  {CursorMover::UP, nullptr, 4},
                          {CursorMover::LEFT, nullptr, 3},  {CursorMover::LEFT, &left, 3},
                          {CursorMover::DOWN, nullptr, 0},  {CursorMover::DOWN, nullptr, 4}};
    for (const Case& row : cases) {
        EXPECT_EQ(status.MoveNode(row.mover), row.answer) << PfEnumTable(row.mover).ToString(row.mover);
        EXPECT_EQ(status.p_currentFocus(), row.focus) << PfEnumTable(row.mover).ToString(row.mover);
    }
    status.ResetCursor();
    EXPECT_EQ(CursorAt(), icons->transform()->GetChild(4)->Position());
    // This node takes only the four movers; a stick vector is refused with an exception, not
    // ignored.
    EXPECT_THROW(status.MoveNode(pf::Vector2{1, 0}), pf::NotSupportedException);
}

} // namespace
