// The key hints of the battle screen: the text each binding gives for the
// keyboard and for a pad, the frame's box and colour, rebuilding after the
// bindings change, and which hint groups a state shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/connection/records/BattleUserInfo.h"
#include "battle/panels/BattleManager.h"
#include "battle/panels/Ingame_CharInfo.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/session/hud/InventoryRotate.h"
#include "battle/session/panels/Ingame_Rest.h"
#include "core/input/OvikInput.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "settings/Ingame_StateMachine.h"
#include "settings/input/CommandOverlay.h"
#include "tests/settings/KeysBattleScene.h"

namespace {

using Duskwarden::Input::OvikInputManager;
using Code = OvikActionCode;

// The bindings and the driven flag are set through static calls, so they would carry over from one
// test to the next. Both SetUp and TearDown therefore clear the bindings, and TearDown turns the
// flag off again before it takes the scene down.
class KeysHintsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Build(engine, 0.25f);
        // Each test starts with no bindings and sets just the ones it reads. This runs before
        // Init, so the hints are first built from an empty set.
        OvikInputManager::Clear();
        // The hints as the battle start builds them with the key layer.
        Ingame_StateMachine::SetDriven(true);
        Ingame_StateMachine::Instance()->Init();
        overlay = CommandOverlay::Instance();
        // A fatal failure in SetUp makes gtest skip the test body, so the bodies can use `overlay`
        // without checking it again.
        ASSERT_NE(overlay, nullptr);
    }
    void TearDown() override {
        Ingame_StateMachine::SetDriven(false);
        OvikInputManager::Clear();
        scene.TearDown();
    }
    // The label's text and whether its frame shows, after the hints are
    // cached and written for the input type.
    std::pair<std::string, bool> Shown(const char* key, bool pad) {
        // Both caches are refreshed on each call, so a test can call SetInput and then Shown with
        // nothing in between. Apply writes the labels from those caches, which is why it comes
        // last.
        overlay->CachedColor();
        overlay->CachedKeyCode();
        overlay->Apply(pad);
        pf::ui::Label* label = overlay->GetLabel(key);
        // The flag is the frame's own active switch. It says nothing about whether a parent group
        // is hidden, so a label can be checked while its group is off.
        return {label->Text(), label->transform()->Find("Frame")->gameObject()->ActiveSelf()};
    }
    // Reads the colour as the last Apply left it and applies nothing itself, so call Shown first
    // with the input type you want to look at.
    pf::Color FrameColour(const char* key) {
        return overlay->GetLabel(key)
            ->transform()
            ->Find("Frame")
            ->gameObject()
            ->GetComponent<pf::ui::Sprite>()
            ->GetColor();
    }

    pf::Engine engine;
    keystest::KeysBattleScene scene;
    // Borrowed from the singleton and fetched anew in each SetUp; the fixture does not delete it.
    CommandOverlay* overlay = nullptr;
};

TEST_F(KeysHintsTest, EachBindingNamesItsKeyForTheKeyboardAndItsButtonForAPad) {
    struct Case {
        const char* label;
        Code code;
        std::vector<std::string> binding;
        const char* keyboard;
        const char* pad;
    };
    // A binding may mix both devices, and each side picks its own token. An axis or joystick token
    // leaves the keyboard text empty, and a pad button without a short name shows its raw token.
    // Where a device has two tokens the later one wins: Q, Space, JoystickButton4, JoystickButton0
    // gives "Space" and "A".
    const Case cases[] = {
        {"rest", Code::BASIC_OPEN_REST, {"Alpha3"}, "3", ""},
        {"map", Code::BASIC_OPEN_MINIMAP, {"M", "JoystickButton2"}, "M", "X"},
        {"stance", Code::BASIC_OPEN_STANCE, {"JoystickButton9"}, "", "JoystickButton9"},
        {"navigation", Code::BASIC_OPEN_NAVIGATION, {"+Horizontal"}, "", "\xE2\x86\x92"},
        {"aliveList", Code::BASIC_OPEN_ALIVELIST, {"+Vertical"}, "", ""},
        {"memoryList", Code::BASIC_OPEN_MEMORY_BOX, {"Q", "Space", "JoystickButton4", "JoystickButton0"}, "Space", "A"},
        {"item_close", Code::ITEM_POPUP_CLOSE, {}, "", ""},
    };
    // All rows are bound before the first check, so text written to the wrong label would show up
    // as a mismatch in another row.
    for (const Case& row : cases) OvikInputManager::SetInput(row.code, row.binding);
    for (const Case& row : cases) {
        // The frame is expected exactly when there is text: "rest" must give ("3", true) here and
        // ("", false) for the pad.
        EXPECT_EQ(Shown(row.label, false), std::make_pair(std::string(row.keyboard), *row.keyboard != '\0'))
            << row.label << " keyboard";
        // The pad pass follows the keyboard pass on the same label, so it also has to remove what
        // the keyboard left: "rest" goes from "3" with a frame to no text and no frame.
        EXPECT_EQ(Shown(row.label, true), std::make_pair(std::string(row.pad), *row.pad != '\0'))
            << row.label << " pad";
    }
}

TEST_F(KeysHintsTest, TheFrameTakesThePadButtonsColourAndGreyForTheKeyboard) {
    OvikInputManager::SetInput(Code::BASIC_OPEN_MINIMAP, {"M", "JoystickButton2"});
    OvikInputManager::SetInput(Code::BASIC_OPEN_STANCE, {"JoystickButton9"});
    Shown("map", false);
    EXPECT_EQ(FrameColour("map"), (pf::Color{0.41f, 0.42f, 0.42f, 1.0f}));
    // Taken after the keyboard pass, so the later comparison shows what the pad pass alone did to
    // this frame.
    const pf::Color before = FrameColour("stance");
    // Apply writes every hint, not just the one asked for, so this call also runs the pad pass
    // over "stance".
    Shown("map", true);
    EXPECT_EQ(FrameColour("map"), (pf::Color{0.0f, 0.66f, 1.0f, 1.0f}));
    EXPECT_EQ(FrameColour("stance"), before) << "a button without a colour keeps the frame's";
}

TEST_F(KeysHintsTest, CachingAgainAfterTheBindingsChangedShowsTheNewKeys) {
    OvikInputManager::SetInput(Code::BASIC_OPEN_REST, {"R"});
    EXPECT_EQ(Shown("rest", false).first, "R");
    OvikInputManager::SetInput(Code::BASIC_OPEN_REST, {"T"});
    // The cache already holds an entry for each action by now. Rebuilding has to replace those
    // entries; adding the same action a second time must not throw.
    EXPECT_NO_THROW(overlay->CachedKeyCode());
    EXPECT_EQ(Shown("rest", false).first, "T");
}

TEST_F(KeysHintsTest, AFightShowsItsHintsOnlyForANormalAttackAndHidesTheFieldOnes) {
    pf::SceneObject* battleGroup = overlay->p_popup(IngameState::BATTLE);
    // The group is reached through the parent of one of its labels, so switching it off hides
    // everything below that parent at once.
    pf::SceneObject* field = overlay->GetLabel("map")->transform()->parent()->gameObject();
    for (BattleMode mode : {BattleMode::NormalAttack, BattleMode::CounterAttack}) {
        // Each pass goes back to the plain state first, and the two asserts prove it. Without them
        // the second mode could pass on what the first one left behind.
        overlay->SelectInputType(IngameState::BASIC);
        ASSERT_FALSE(battleGroup->ActiveSelf());
        ASSERT_TRUE(field->ActiveSelf());
        // The mode must be set before the state is selected, because the selection decides there
        // whether the fight's hints appear.
        BattleManager::Instance()->battleMode = mode;
        overlay->SelectInputType(IngameState::BATTLE);
        EXPECT_EQ(battleGroup->ActiveSelf(), mode == BattleMode::NormalAttack) << PfEnumTable(mode).ToString(mode);
        EXPECT_FALSE(field->ActiveSelf());
        EXPECT_FALSE(overlay->GetLabel("memoryList")->gameObject()->ActiveSelf());
    }
    // The loop ends on CounterAttack, so the manager's mode is put back by hand.
    BattleManager::Instance()->battleMode = BattleMode::NormalAttack;
}

TEST_F(KeysHintsTest, TheInventoryFrameLeavesTheRingBelowItsStandardAlpha) {
    InventoryRotate* ring = InventoryRotate::Instance();
    ASSERT_NE(ring, nullptr);
    const pf::Vector3 second = ring->transform()->Find("InvenScroll/Inven_02")->Position();
    pf::SceneObject* frame = overlay->p_invenFrame();
    pf::SceneObject* label = overlay->GetLabel("inven_frame")->gameObject();
    // Far enough from the second slot on both axes that a frame that moved cannot be mistaken for
    // one that stayed.
    const pf::Vector3 away{second.x + 300, second.y + 40, 0};

    frame->transform()->SetPosition(away);
    // The limit itself counts as standard: at 0.9 the frame stays where it was put and its label
    // shows.
    overlay->SetInvenFrameAlpha(0.9f);
    EXPECT_EQ(frame->transform()->Position(), away);
    EXPECT_TRUE(label->ActiveSelf());

    // Just under the limit the frame jumps to the second slot's position and its label goes off,
    // while the alpha asked for is still applied to the sprite.
    overlay->SetInvenFrameAlpha(0.89f);
    EXPECT_EQ(frame->transform()->Position(), second);
    EXPECT_FALSE(label->ActiveSelf());
    EXPECT_FLOAT_EQ(frame->GetComponent<pf::ui::Sprite>()->Alpha(), 0.89f);
}

TEST_F(KeysHintsTest, AMissingLabelIsOneErrorLineAndTheOthersAreStillWritten) {
    OvikInputManager::SetInput(Code::BASIC_OPEN_REST, {"R"});
    // Destroyed at once because no frame is stepped before the hints are written; the label has to
    // be gone by then.
    pf::DestroyImmediate(overlay->GetLabel("map")->gameObject());
    // Drops whatever building the scene logged, so the count below covers just the caching and the
    // writing.
    scene.errors.clear();
    overlay->CachedKeyCode();
    overlay->Apply(false);
    ASSERT_EQ(scene.errors.size(), 1u);
    EXPECT_EQ(scene.errors[0], "[CommandOverlay.ApplyLabel] label is null! label : map");
    // The missing label must not end the pass over the remaining ones.
    EXPECT_EQ(overlay->GetLabel("rest")->Text(), "R");
}

TEST_F(KeysHintsTest, ThePanelsHintsMoveIntoThePanelsTheyAnnotate) {
    overlay->SetParent();
    pf::SceneObject* rest = Ingame_Rest::inst()->gameObject();
    pf::Transform* restHints = rest->transform()->Find("popupRest");
    ASSERT_NE(restHints, nullptr);
    EXPECT_NE(restHints->Find("rest_sleep"), nullptr);
    // The hints take the panel's own scale. A local scale other than one would mean that the move
    // had carried over a correction from the old parent.
    EXPECT_EQ(restHints->LocalScale(), (pf::Vector3{1, 1, 1}));
    EXPECT_NE(Ingame_CharInfo::inst()->transform()->Find("Info/popupCharInfo"), nullptr);
    pf::Transform* popup = Ingame_ItemPopup::inst()->transform();
    EXPECT_NE(popup->Find("PopupSingleItem"), nullptr);
    EXPECT_NE(popup->Find("PopupMultiItem"), nullptr);
    // The hints keep working from their new places.
    OvikInputManager::SetInput(Code::REST_SELECT_SLEEP, {"Alpha4"});
    // GetLabel must still find the label after its move, so the lookup cannot depend on the label
    // staying under its first parent.
    EXPECT_EQ(Shown("rest_sleep", false).first, "4");
}

} // namespace
