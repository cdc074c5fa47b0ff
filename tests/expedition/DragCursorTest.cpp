// The drag cursor with injected touches on the seeded battle: the lifted
// clone, the arrow past 30 px, entering and leaving targets once, drops on
// every target under the finger, the put-back and the panels it clears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expedition/screens/battle/DragableObjectUI.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Input.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/expedition/CardHandFixture.h"

namespace dwtest::bscreen {
namespace {

using Duskwarden::PvE::IDropTargetObject;

// A stand-in for an enemy of the enemy panel: notes what reaches it by name
// and, like the panel, turns a dropped card into a card play on its unit.
class DropTargetDouble : public pf::ScriptBehaviour, public IDropTargetObject {
public:
    // Left unrecorded on purpose of the comparisons below: they match whole call lists, so an
    // extra entry here would break each of them.
    void OnTargetEffectObj(bool, const pf::Box&) override {}
    void OnTargetOver(const pf::Box&) override { calls.push_back("over"); }
    void OnTargetOverOut(const pf::Box&) override { calls.push_back("out"); }
    // Notes the drop before looking at the payload, so a target without a unit still shows that
    // the drop arrived. The play is queued when the box holds a card and a unit is set; otherwise
    // nothing goes on the bus.
    void OnDropObj(const pf::Box& data) override {
        calls.push_back("drop");
        const auto card = data.TryObject<ZuPvESimpleCardInfo>();
        if (card && unit)
            ZuPvEScene::RegistEvent(Id::BATTLE_CONTROLLER_USE_CARD, Obj::BATTLE_ENEMY_UI, Obj::BATTLE_CONTROLLER,
                                    {pf::Box(std::make_shared<ZuPvESimpleUseCardInfo>(card, unit))});
    }
    // In order of arrival. Tests compare the complete list, so a repeated "over" fails just as a
    // missing one does.
    std::vector<std::string> calls;
    // Empty unless a test sets it; an empty unit keeps the drop from becoming a card play.
    Unit unit;
};

class DragCursorTest : public CardHandFixture {
protected:
    // Builds the scene in the order the cursor needs: drop methods registered for the double, then
    // the camera, then the cursor that picks the camera up in Initialize.
    void SetUp() override {
        CardHandFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so it has to be
        // checked here before the half-built fixture is used.
        if (HasFatalFailure()) return;
        Duskwarden::PvE::RegisterDropTargetMethods(
            pf::TypeRegistry::Register<DropTargetDouble>("dwtest.DropTargetDouble"));
        pf::SceneObject* eye = pf::SceneObject::Create("UICamera");
        camera = eye->AddComponent<pf::Camera>();
        camera->SetOrthographic(true);
        // Half the screen height makes one world unit equal one pixel. With the camera over the
        // origin, a target placed at (200, 200) lies under the finger at ScreenAt(200, 200).
        camera->SetOrthographicSize(static_cast<float>(pf::Screen::Height()) / 2.f);
        eye->transform()->SetPosition(pf::Vector3{0.f, 0.f, -10.f});
        eye->SetTag("MainCamera");
        cursor = pf::SceneObject::CreateUI("Cursor")->AddComponent<ZuPvECursorUI>();
        cursor->Initialize();
        ASSERT_EQ(cursor->uiCamera, camera);
    }
    // The touch driver and the type registry are reached through static calls and outlive the
    // fixture, so both are reset by hand. The put-down test ends with the finger still down, which
    // would otherwise carry over into the next test.
    void TearDown() override {
        pf::Input::Driver().Clear();
        pf::TypeRegistry::Forget("dwtest.DropTargetDouble");
        CardHandFixture::TearDown();
    }
    // Turns an offset from the screen centre into screen pixels. On a 1280 by 720 screen,
    // ScreenAt(200, -300) is (840, 60).
    static pf::Vector2 ScreenAt(float x, float y) {
        return {static_cast<float>(pf::Screen::Width()) / 2.f + x, static_cast<float>(pf::Screen::Height()) / 2.f + y};
    }
    // The collider is a square centred on (x, y), so the default size reaches 50 px to each side.
    // The scene object owns the returned component.
    DropTargetDouble* Target(const char* name, float x, float y, float size = 100.f) {
        pf::SceneObject* object = pf::SceneObject::Create(name);
        object->transform()->SetPosition(pf::Vector3{x, y, 0.f});
        object->AddComponent<pf::BoxCollider2D>()->SetSize(pf::Vector2{size, size});
        return object->AddComponent<DropTargetDouble>();
    }
    // Finger down at `from` on the card (the UI kit's press), the pick
    // delivered, then moved to `to` in `steps` frames.
    void PressAndMove(ZuUIP_BattleUI_CardUI_Item* card, pf::Vector2 from, pf::Vector2 to, int steps = 6) {
        pf::Input::Driver().TouchBegin(0, from);
        // The touch needs a frame of its own so that it is already down when the card reports the
        // press.
        Frame();
        card->OnPress(true);
        Frames(2);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            pf::Input::Driver().TouchMove(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            // One frame for each position: the cursor sees the sampled points and not the line
            // between them, so a stride wider than a target can jump over it.
            Frame();
        }
    }
    // Ends the touch where the last move left it. Tests that count bus messages run further frames
    // after this.
    void Lift() {
        pf::Input::Driver().TouchEnd(0);
        Frame();
        Frame();
    }

    pf::Camera* camera = nullptr;
    ZuPvECursorUI* cursor = nullptr;
};

TEST_F(DragCursorTest, ACardDroppedOnAnEnemyIsPlayedAndTheHandPutBack) {
    StartBattle(TeamID::BLUE, false);
    // Waiting for a filled skill hand is what makes the front() on the card items below valid.
    ASSERT_TRUE(StepUntil([this] { return UserChoosing() && !hand->p_cards(CardKind::Skill).empty(); }));
    Frames(2);
    DropTargetDouble* foe = Target("Enemy_1", 200.f, 200.f);
    // With a unit set, the double answers the drop with a real card play.
    foe->unit = enemy->GetCharacters().front();
    ZuUIP_BattleUI_CardUI_Item* card = hand->p_cardItems(CardKind::Skill).front().Get();
    // Read before the drag, so the comparison at the end does not depend on what the item shows
    // once the card is played.
    const HandCard played = card->p_data();
    const int before = skills->played;

    // Six strides of about 83 px on each axis. The fifth ends near (117, 117), outside the
    // target's 150 to 250 square, so the finger enters with the last one and a single "over" is
    // due.
    PressAndMove(card, ScreenAt(-300.f, -300.f), ScreenAt(200.f, 200.f));
    EXPECT_EQ(cursor->p_PickedComponent(), card);
    EXPECT_TRUE(cursor->p_isPlayArrow());
    EXPECT_EQ(foe->calls, (std::vector<std::string>{"over"}));
    Lift();
    EXPECT_EQ(foe->calls, (std::vector<std::string>{"over", "drop"}));
    EXPECT_EQ(cursor->p_PickedComponent(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return skills->played > before; }, 500)) << "the battle played the dropped card";
    std::vector<ZuEventMessage> plays;
    // The double sends as BATTLE_ENEMY_UI, which separates its play from others that reach the
    // controller under the same id.
    for (const ZuEventMessage& m : Got(Obj::BATTLE_CONTROLLER, Id::BATTLE_CONTROLLER_USE_CARD))
        if (m.senderId == static_cast<std::int32_t>(Obj::BATTLE_ENEMY_UI)) plays.push_back(m);
    ASSERT_EQ(plays.size(), 1u) << "one play from the drop; the computer's own plays come from elsewhere";
    EXPECT_EQ(plays[0].param[0].TryObject<ZuPvESimpleUseCardInfo>()->p_cardSimpleData(), played);
    EXPECT_FALSE(cursor->p_arrow()->gameObject()->ActiveSelf());
}

TEST_F(DragCursorTest, TheArrowShowsOnlyPastThirtyPixels) {
    Deal({Skill(1, 0, kCombat, 1)});
    ZuUIP_BattleUI_CardUI_Item* card = ItemOf(CardKind::Skill, 1);
    // Spans -50 to 50, so both drags start and end on it and the distance is the one thing that
    // differs.
    DropTargetDouble* target = Target("Near", 0.f, 0.f);
    // 30 px is not past 30: the lifted clone stays, the card is hidden.
    PressAndMove(card, ScreenAt(0.f, 0.f), ScreenAt(30.f, 0.f));
    EXPECT_FALSE(cursor->p_isPlayArrow());
    ASSERT_NE(cursor->p_PickedObject(), nullptr);
    EXPECT_TRUE(cursor->p_PickedObject()->ActiveSelf());
    EXPECT_FALSE(card->gameObject()->ActiveSelf());
    Lift();
    EXPECT_EQ(target->calls, (std::vector<std::string>{"over", "drop"})) << "a short drag still drops";
    EXPECT_TRUE(card->gameObject()->ActiveSelf()) << "put back";
    // Nothing counts as picked after the lift, yet the clone is kept for the next drag, as the
    // reuse test shows.
    EXPECT_FALSE(cursor->p_PickedObject());

    // 31 px: the arrow replaces the clone and the card is shown in its slot.
    PressAndMove(card, ScreenAt(0.f, 0.f), ScreenAt(31.f, 0.f));
    EXPECT_TRUE(cursor->p_isPlayArrow());
    EXPECT_TRUE(cursor->p_arrow()->gameObject()->ActiveSelf());
    EXPECT_GT(cursor->p_arrow()->p_activeSegments(), 0);
    EXPECT_TRUE(card->gameObject()->ActiveSelf());
    Lift();
    EXPECT_FALSE(cursor->p_isPlayArrow());
}

TEST_F(DragCursorTest, TargetsHearOverAndOutOnceAndEveryTargetUnderTheFingerGetsTheDrop) {
    Deal({Skill(1, 0, kCombat, 1)});
    ZuUIP_BattleUI_CardUI_Item* card = ItemOf(CardKind::Skill, 1);
    DropTargetDouble* first = Target("First", 300.f, 0.f);
    // Lies wholly inside the first target (270 to 330 within 250 to 350), so a drop at 300 must
    // reach both and not just one of them.
    DropTargetDouble* second = Target("Second", 300.f, 0.f, 60.f);
    DropTargetDouble* passed = Target("Passed", 100.f, 0.f, 40.f);
    // Ten steps give strides of 50 px, and the sixth lands on 100, the middle of "Passed" (80 to
    // 120). The default six would go from 50 to about 133 and miss it.
    PressAndMove(card, ScreenAt(-200.f, 0.f), ScreenAt(300.f, 0.f), 10);
    // The finger rests: nothing more is sent.
    Frames(5);
    EXPECT_EQ(passed->calls, (std::vector<std::string>{"over", "out"}));
    EXPECT_EQ(first->calls, (std::vector<std::string>{"over"}));
    Lift();
    EXPECT_EQ(first->calls, (std::vector<std::string>{"over", "drop"}));
    EXPECT_EQ(second->calls, (std::vector<std::string>{"over", "drop"}));
    EXPECT_EQ(passed->calls, (std::vector<std::string>{"over", "out"})) << "no drop where the finger was not lifted";
}

TEST_F(DragCursorTest, PutDownClearsThePanelsTheDraggedKindMarked) {
    Deal({Skill(1, 0, kCombat, 1)});
    Deal({ItemCard(2)});
    struct Case {
        CardKind kind;
        std::int32_t card;
        // Expected enemy panel clears: one after a skill card, none after an item card. The team
        // panel is cleared once for both.
        std::size_t enemyOffs;
    };
    for (const Case& c : {Case{CardKind::Skill, 1, 1}, Case{CardKind::Item, 2, 0}}) {
        // Makes the counts below belong to this case alone.
        ClearReceived();
        PressAndMove(ItemOf(c.kind, c.card), ScreenAt(0.f, 0.f), ScreenAt(80.f, 0.f));
        Lift();
        Frames(2);
        EXPECT_EQ(Got(Obj::BATTLE_TEAM_INFO_UI, Id::TEAM_UI_TARGET_OFF).size(), 1u);
        EXPECT_EQ(Got(Obj::BATTLE_ENEMY_UI, Id::BATTLE_ENEMY_UI_TARGET_OFF).size(), c.enemyOffs);
        EXPECT_FALSE(ItemOf(c.kind, c.card)->p_highlighted());
    }
    // A drop on nothing ends the same way, and CURSOR_DROP_OBJECT ends a drag
    // that no finger ends.
    PressAndMove(ItemOf(CardKind::Skill, 1), ScreenAt(0.f, 0.f), ScreenAt(0.f, 90.f));
    // No Lift follows the move, so the event by itself has to end the drag while the finger is
    // still down.
    ZuPvEScene::RegistEvent(Id::CURSOR_DROP_OBJECT, Obj::BATTLE_BATTLE_UI, Obj::CURSOR_UI);
    Frames(2);
    EXPECT_EQ(cursor->p_PickedComponent(), nullptr);
    EXPECT_TRUE(ItemOf(CardKind::Skill, 1)->gameObject()->ActiveSelf());
    // Messages were last cleared at the start of the item case, so this covers the item drag and
    // the drag ended by the event.
    EXPECT_TRUE(Got(Obj::BATTLE_CONTROLLER, Id::BATTLE_CONTROLLER_USE_CARD).empty());
    EXPECT_TRUE(Got(Obj::BATTLE_CONTROLLER, Id::BATTLE_CONTROLLER_CARD_SYNTHESIS_2).empty());
}

TEST_F(DragCursorTest, ASecondDragReusesTheCloneWithTheNewCard) {
    Deal({Skill(1, 0, kCombat, 1), Skill(2, 1, kCombat, 2)});
    // 10 px stays under the arrow's threshold, which keeps the clone as the thing being shown.
    PressAndMove(ItemOf(CardKind::Skill, 1), ScreenAt(0.f, 0.f), ScreenAt(10.f, 0.f));
    pf::SceneObject* clone = cursor->p_PickedObject();
    ASSERT_NE(clone, nullptr);
    Lift();
    // A press while dragging is ignored.
    PressAndMove(ItemOf(CardKind::Skill, 2), ScreenAt(0.f, 0.f), ScreenAt(10.f, 0.f));
    // The second card is still held here; the press on the first must neither replace it nor make
    // another clone.
    ItemOf(CardKind::Skill, 1)->OnPress(true);
    Frames(2);
    EXPECT_EQ(cursor->p_PickedComponent(), ItemOf(CardKind::Skill, 2));
    EXPECT_EQ(cursor->p_PickedObject(), clone);
    EXPECT_EQ(cursor->p_cloneCount(), 1u);
    auto* shown = clone->GetComponent<ZuUIP_BattleUI_CardUI_Item>();
    ASSERT_NE(shown, nullptr);
    // The clone is the same object as before, so its card data must have been filled in again for
    // the second drag.
    EXPECT_EQ(shown->p_data()->p_cardNum(), 2);
    // Passes with no collider or a disabled one. An enabled one would put the clone itself among
    // the things under the finger.
    EXPECT_FALSE(clone->GetComponent<pf::BoxCollider2D>() && clone->GetComponent<pf::BoxCollider2D>()->Enabled());
    Lift();
}

TEST_F(DragCursorTest, ABadPickAndAnUnknownEventAreLogged) {
    // The box holds a number where a card component belongs, so the pick is logged as an error and
    // nothing is picked.
    ZuPvEScene::RegistEvent(Id::CURSOR_PICK_OBJECT, Obj::DRAGABLE_OBJECT, Obj::CURSOR_UI, {pf::Box(3)});
    ZuPvEScene::RegistEvent(Id::BATTLE_CARD_UI_REPOSITION, Obj::DRAGABLE_OBJECT, Obj::CURSOR_UI);
    Frames(2);
    EXPECT_EQ(cursor->p_PickedComponent(), nullptr);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "ArgumentNullException"), errors.end());
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "Invalid EventId[11305]"), warnings.end());
}

} // namespace
} // namespace dwtest::bscreen

namespace dwtest::bscreen {
namespace {

// Uses no fixture, so the engine must be created first and stay alive while the scene objects
// exist.
TEST(CursorArrowTest, TheArcHoldsItsSegmentsAndFadesAtBothEnds) {
    pf::Engine engine;
    StartInEmptyScene();
    auto* arrow = pf::SceneObject::Create("Arrow")->AddComponent<Duskwarden::PvE::ZuPvECursorUI_Arrow>();
    // chord, height, segment length -> segments (r = h/2 + d^2/8h; n = floor(2ar / len) + 1)
    EXPECT_EQ(Duskwarden::PvE::ZuPvECursorUI_Arrow::SegmentCount(5.f, 0.5f, 0.5f), 11);
    // Without a chord the radius is 0.25 and the arc a full circle of about 1.57; divided by 0.5
    // that gives 3, plus one makes 4.
    EXPECT_EQ(Duskwarden::PvE::ZuPvECursorUI_Arrow::SegmentCount(0.f, 0.5f, 0.5f), 4);
    // The radius formula divides by the height, so zero has to be handled apart.
    EXPECT_EQ(Duskwarden::PvE::ZuPvECursorUI_Arrow::SegmentCount(5.f, 0.f, 0.5f), 0) << "no arc without a height";

    arrow->SetPositions(pf::Vector3{0.f, 0.f, 0.f}, pf::Vector3{0.f, 0.f, 5.f});
    ASSERT_EQ(arrow->p_activeSegments(), 11);
    ASSERT_EQ(arrow->alphas.size(), 11u);
    EXPECT_LT(arrow->alphas.front(), 0.5f) << "fades in at the start";
    // Index 5 is the middle of the 11 segments, where neither fade reaches.
    EXPECT_FLOAT_EQ(arrow->alphas[5], 1.f);
    EXPECT_FLOAT_EQ(arrow->alphas.back(), 0.f) << "gone before the head";
    // A shorter arrow hides the segments it no longer needs.
    arrow->SetPositions(pf::Vector3{0.f, 0.f, 0.f}, pf::Vector3{0.f, 0.f, 1.f});
    // At a height and segment length of 0.5, a chord of 1 gives radius 0.5, a half circle of about
    // 1.57 and so 4 segments.
    const int shorter = arrow->p_activeSegments();
    EXPECT_LT(shorter, 11);
    int active = 0;
    // The list may hold more segments than are in use, so the active ones are counted, not its
    // size.
    for (const auto& segment : arrow->segments) active += segment->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, shorter);
    ASSERT_NE(arrow->arrow.Get(), nullptr);
    EXPECT_EQ(arrow->arrow->transform()->LocalPosition(), (pf::Vector3{0.f, 0.f, 1.f}));
}

} // namespace
} // namespace dwtest::bscreen
