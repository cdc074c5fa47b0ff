// The inventory ring on the HUD: finger drags over its touch area with their
// limits, the settling on the nearest resting value frame by frame, the slot
// turns, the type-change spin with its colours, log line, refill and the
// slot request it defers, and the refusal shake.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/session/hud/InventoryRotate.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Sprite.h"
#include "tests/battle/HudCommandsFixture.h"
#include "tests/support/EmptyScene.h"
#include "ui/studio/ColorHandler.h"

namespace {

using Type = InventoryRotate::InventoryType;
using namespace dwtest;

bool Near(pf::Color a, pf::Color b) {
    return std::fabs(a.r - b.r) < 1e-5f && std::fabs(a.g - b.g) < 1e-5f && std::fabs(a.b - b.b) < 1e-5f &&
           std::fabs(a.a - b.a) < 1e-5f;
}

// The z turn of a transform in -180..180 degrees.
float TurnOf(const pf::Transform* t) {
    float z = t->LocalEulerAngles().z;
    if (z > 180.f) z -= 360.f;
    return z;
}

class InventoryWheel : public ::testing::Test {
protected:
    void SetUp() override {
        LoadEmptyBattleScene(engine);
        pf::Input::Reset();
        // One screen pixel is one world unit; the screen's centre looks at
        // the origin, where the HUD sits.
        pf::SceneObject* eye = pf::SceneObject::Create("Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0.f, 0.f, -100.f});
        auto* camera = eye->AddComponent<pf::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(pf::Screen::Height() / 2.f);
        scene.Build();
        Step();
        // The HUD holds the ring still until the match lets the player act.
        Ring().SetRotateStatus(true);
        ASSERT_FLOAT_EQ(Ring().p_scrollValue(), 0.25f);
    }
    void TearDown() override {
        pf::Input::Reset();
        scene.Clear();
    }

    InventoryRotate& Ring() const { return scene.Ring(); }
    void Step(float dt = 0.02f) { engine.Step(dt); }
    // A point over the ring's touch area, away from the slots and the HUD's
    // buttons, which a drag starting on them keeps: right of the ring, where
    // this camera's wide screen still shows the area.
    pf::Vector2 OverTheRing(float dy = 0.f) const {
        const pf::Vector3 middle = scene.root->transform()->Find("Inventory")->Position();
        return {pf::Screen::Width() / 2.f + middle.x + 450.f, pf::Screen::Height() / 2.f + 60.f + dy};
    }
    // A finger put down over the ring (or at `from`), then moved up by each
    // of `moves` pixels (down when negative), one frame after another.
    void Press() { Press(OverTheRing()); }
    void Press(pf::Vector2 from) {
        finger_ = from;
        pf::Input::Driver().TouchBegin(0, from);
        Step();
    }
    void Move(const std::vector<float>& moves) {
        for (float dy : moves) {
            finger_.y += dy;
            pf::Input::Driver().TouchMove(0, finger_);
            Step();
        }
    }
    void MoveTo(pf::Vector2 at) {
        finger_ = at;
        pf::Input::Driver().TouchMove(0, at);
        Step();
    }
    void Lift() {
        pf::Input::Driver().TouchEnd(0);
        Step();
    }
    pf::Transform* Scroll() const { return scene.root->transform()->Find("Inventory/InvenScroll"); }
    pf::ui::Sprite* SpriteAt(const char* path) const {
        return scene.root->transform()->Find(path)->gameObject()->GetComponent<pf::ui::Sprite>();
    }
    void ExpectShows(float value) const {
        EXPECT_NEAR(pf::Mathf::DeltaAngle(TurnOf(Scroll()), -value * 180.f), 0.f, 1e-3f);
        EXPECT_NEAR(pf::Mathf::DeltaAngle(TurnOf(Scroll()->Find("Inven_03")), value * 180.f), 0.f, 1e-3f);
    }

    pf::Engine engine;
    HudScene scene;
    pf::Vector2 finger_;
};

TEST_F(InventoryWheel, NearestRestingValueKeepsTheLowerOneOnATie) {
    struct Case {
        float value;
        int stop;
    } cases[] = {
        {-0.15f, 0}, {0.25f, 0}, {0.375f, 0}, {0.376f, 1}, {0.625f, 1}, {0.626f, 2}, {0.875f, 2}, {1.4f, 3},
        // Nothing lies within the first distance of 1.
        {-0.75f, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(InventoryRotate::NearestResting(c.value), c.stop) << c.value;
}

TEST_F(InventoryWheel, DraggingTurnsTheRingWithinItsLimits) {
    // 100 pixels up read as 10 on "Mouse Y": 0.3 of a turn.
    Press(OverTheRing(-500.f));
    Move({100.f});
    EXPECT_FLOAT_EQ(Ring().p_scrollValue(), 0.25f + 10.f * InventoryRotate::kDragFactor);
    ExpectShows(Ring().p_scrollValue());
    Move({100.f, 100.f, 100.f, 100.f});
    EXPECT_FLOAT_EQ(Ring().p_scrollValue(), 1.4f) << "held at the upper limit";
    ExpectShows(1.4f);
    Move({-130.f, -130.f, -130.f, -130.f});
    EXPECT_FLOAT_EQ(Ring().p_scrollValue(), -0.15f) << "held at the lower limit";
    // A finger resting, or moving outside the touch area, turns nothing.
    Move({0.f, 0.f});
    MoveTo({5.f, 5.f});
    EXPECT_FLOAT_EQ(Ring().p_scrollValue(), -0.15f);
    Lift();
}

TEST_F(InventoryWheel, ALockedOrHiddenRingIgnoresTheFinger) {
    Ring().SetRotateStatus(false);
    Press();
    Move({100.f});
    Lift();
    EXPECT_FLOAT_EQ(Ring().p_scrollValue(), 0.25f);
    Ring().SetRotateStatus(true);
    Ring().ActiveCollider(false);
    Press();
    Move({100.f});
    Lift();
    EXPECT_FLOAT_EQ(Ring().p_scrollValue(), 0.25f);
    Ring().ActiveCollider(true);
    Press();
    Move({100.f});
    EXPECT_GT(Ring().p_scrollValue(), 0.25f);
    Lift();
}

TEST_F(InventoryWheel, AReleaseSettlesOnTheStopOverSevenFrames) {
    struct Case {
        float from;
        std::vector<float> moves;
        float release;
        float stop;
    } cases[] = {
        {0.f, {-200.f, -200.f}, -0.15f, 0.25f},
        {-400.f, {200.f, 200.f, 200.f}, 1.4f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.release);
        Press(OverTheRing(c.from));
        Move(c.moves);
        ASSERT_FLOAT_EQ(Ring().p_scrollValue(), c.release);
        Lift();
        float expected = c.release;
        for (int frame = 1; frame <= 6; ++frame) {
            expected += (c.stop - expected) * 0.3f;
            EXPECT_NEAR(Ring().p_shownValue(), expected, 1e-5f) << "frame " << frame;
            EXPECT_FLOAT_EQ(Ring().p_scrollValue(), c.release) << "the value holds until the last frame";
            Step();
        }
        EXPECT_FLOAT_EQ(Ring().p_shownValue(), c.stop);
        EXPECT_FLOAT_EQ(Ring().p_scrollValue(), c.stop);
        ExpectShows(c.stop);
    }
}

TEST_F(InventoryWheel, TheMouseWheelStepsAndSettlesOnceItRests) {
    Ring().SetInventoryPosition(2);
    auto& input = pf::Input::Driver();
    input.SetAxis("Mouse ScrollWheel", 0.5f);
    Step();
    Ring().UpdateMouseWheel();
    EXPECT_FLOAT_EQ(Ring().p_scrollValue(), 0.5f + 5 * 0.03f);
    input.ClearAxis("Mouse ScrollWheel");
    Step(0.02f);
    Ring().UpdateMouseWheel();
    Step(0.02f);
    EXPECT_FLOAT_EQ(Ring().p_shownValue(), 0.65f) << "not yet at rest";
    Step(0.02f);
    Ring().UpdateMouseWheel();
    for (int frame = 0; frame < 7; ++frame) Step();
    EXPECT_FLOAT_EQ(Ring().p_scrollValue(), 0.75f);
    input.SetAxis("Mouse ScrollWheel", -0.5f);
    Step();
    Ring().UpdateMouseWheel();
    EXPECT_FLOAT_EQ(Ring().p_scrollValue(), 0.75f - 5 * 0.03f);
    input.ClearAxis("Mouse ScrollWheel");
}

TEST_F(InventoryWheel, ASlotTurnsTheRingAtOnceAndOtherNumbersAreIgnored) {
    const float values[] = {0.25f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f};
    for (int slot = 5; slot >= 0; --slot) {
        Ring().SetInventoryPosition(slot);
        EXPECT_FLOAT_EQ(Ring().p_scrollValue(), values[slot]) << slot;
        ExpectShows(values[slot]);
    }
    Ring().SetInventoryPosition(3);
    for (int stray : {-1, 6}) {
        Ring().SetInventoryPosition(stray);
        EXPECT_FLOAT_EQ(Ring().p_scrollValue(), 0.75f) << stray;
        EXPECT_EQ(Ring().p_slotInView(), 3);
    }
}

TEST_F(InventoryWheel, ATypeChangeSpinsRecoloursThenLogsAndRefills) {
    scene.session->player->inventory->FieldItems = {Item(kSword, "a"), Item(kWater, "c")};
    scene.SetInventory(scene.session->player->inventory->FieldItems);
    Ring().SetInventoryPosition(3);
    const std::size_t logged = scene.actionLog.size();

    Ring().ChangeInventoryType(Type::Quick);
    EXPECT_TRUE(Ring().EqualInventoryType(Type::Quick));
    EXPECT_EQ(scene.Object("FieldCommand/Buttons/Button_Quick/Sprite_State")->GetComponent<pf::ui::Sprite>()->SpriteName(),
              "Ingame_Quickslot_Icon");
    // Mid-spin: another switch is refused, a slot request waits, nothing is
    // logged or refilled yet, and the colours are on their way.
    Step(0.1f);
    EXPECT_TRUE(Ring().p_isChangingType());
    EXPECT_NEAR(Ring().p_shownValue(), 0.75f + (-1.75f - 0.75f) * 0.4f, 1e-4f);
    Ring().ChangeInventoryType(Type::Normal);
    EXPECT_TRUE(Ring().EqualInventoryType(Type::Quick));
    Ring().SetInventoryPosition(2);
    Ring().SetInventoryPosition(4);
    EXPECT_EQ(scene.actionLog.size(), logged);
    EXPECT_EQ(scene.hud->p_InventoryInfo()[0].CurrentItem, kSword);
    const pf::Color blue = ColorHandler::HexadecimalToColor("#5F8FFF");
    const pf::Color midway = SpriteAt("Inventory/Spr_BG_L")->GetColor();
    EXPECT_LT(midway.r, 1.f);
    EXPECT_GT(midway.r, blue.r);

    Step(0.1f);
    EXPECT_TRUE(Ring().p_isChangingType()) << "0.2 s is not yet the end";
    Step(0.1f);
    EXPECT_FALSE(Ring().p_isChangingType());
    EXPECT_FLOAT_EQ(Ring().p_scrollValue(), 1.0f) << "the latest slot request, after the reset to 0.25";
    EXPECT_EQ(Ring().p_slotInView(), 4);
    ASSERT_EQ(scene.actionLog.size(), logged + 1);
    EXPECT_EQ(scene.actionLog.back(), "change_inven/to_quick");
    EXPECT_EQ(scene.hud->p_InventoryInfo()[0].CurrentItem, kWater) << "refilled in the quick order";
    EXPECT_TRUE(Near(SpriteAt("Inventory/Spr_BG_R")->GetColor(), blue));
    EXPECT_TRUE(Near(SpriteAt("Inventory/InvenScroll/Inven_02/Inven_BG")->GetColor(), blue));
    EXPECT_TRUE(Near(SpriteAt("Inventory/InvenScroll/Inven_02")->GetColor(), ColorHandler::HexadecimalToColor("#A2BEFF")));
    EXPECT_EQ(SpriteAt("Inventory/InvenSlots/Inven_06/Spr_InvenFull")->GetColor(),
              ColorHandler::HexadecimalToColor("#94B6FF"));

    // The same type again changes nothing and blocks nothing.
    Ring().ChangeInventoryType(Type::Quick);
    EXPECT_FALSE(Ring().p_isChangingType());
    EXPECT_EQ(scene.actionLog.size(), logged + 1);
    scene.SwitchRing(Type::Normal);
    EXPECT_TRUE(Ring().EqualInventoryType(Type::Normal));
    EXPECT_EQ(scene.actionLog.back(), "change_inven/to_normal");
    EXPECT_TRUE(Near(SpriteAt("Inventory/Spr_BG_L")->GetColor(), ColorHandler::HexadecimalToColor("#FFFFFF")));
    EXPECT_FLOAT_EQ(Ring().p_scrollValue(), 0.25f);
}

TEST_F(InventoryWheel, ASpinCutShortByHidingStillEndsAndRefills) {
    scene.session->player->inventory->FieldItems = {Item(kSword, "a"), Item(kWater, "c")};
    Ring().ChangeInventoryType(Type::Quick);
    Step(0.1f);
    Ring().gameObject()->SetActive(false);
    EXPECT_FALSE(Ring().p_isChangingType());
    EXPECT_EQ(scene.hud->p_InventoryInfo()[0].CurrentItem, kWater);
    Ring().gameObject()->SetActive(true);
    scene.SwitchRing(Type::Normal);
    EXPECT_TRUE(Ring().EqualInventoryType(Type::Normal));
}

TEST_F(InventoryWheel, ARefusalLogsInOrangeRedAndShakesBackToRest) {
    const pf::Vector3 rest = Ring().transform()->LocalPosition();
    Ring().Vibrate("full");
    EXPECT_EQ(scene.actionLog.back(), "[DD5817FF]full[-]");
    Step(0.1f);
    EXPECT_TRUE(Ring().p_isVibrating());
    // A second refusal mid-shake starts again from the resting place.
    Ring().Vibrate("again");
    for (int frame = 0; frame < 30; ++frame) Step(0.02f);
    EXPECT_FALSE(Ring().p_isVibrating());
    const pf::Vector3 after = Ring().transform()->LocalPosition();
    EXPECT_NEAR(after.x, rest.x, 1e-4f);
    EXPECT_NEAR(after.y, rest.y, 1e-4f);
}

} // namespace
