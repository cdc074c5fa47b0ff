// The key hints of the expedition screens, built on a screen root holding a
// few of the hinted buttons.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Hooks.h"
#include "core/input/OvikInput.h"
#include "core/log/ZuFirebase.h"
#include "expedition/explore/input/ZuPvECommandOverlay.h"
#include "expedition/explore/scene/SceneUIRegistration.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"

namespace dwtest {
namespace {

using Duskwarden::Input::OvikInput;
using Duskwarden::Input::OvikInputManager;
using Duskwarden::PvE::ZuPvECommandOverlay;

// LabelText shortens names of the Alpha kind to their digit and passes other names through.
// Keypad7 also ends in a digit but keeps its full name, so a player can tell it from the 7 of the
// top row.
TEST(InputOverlayLabelTest, AlphaKeysShowTheirDigitAndOtherKeysTheirName) {
    struct Row {
        std::string_view key;
        std::string_view shown;
    };
    for (const Row& row : {Row{"Alpha7", "7"}, Row{"Alpha0", "0"}, Row{"Space", "Space"}, Row{"F1", "F1"},
                           Row{"Keypad7", "Keypad7"}, Row{"Mouse0", "Mouse0"}})
        EXPECT_EQ(ZuPvECommandOverlay::LabelText(row.key), row.shown) << row.key;
}

// KeyName takes the binding in order and returns the first usable desktop key as an optional,
// skipping pad buttons and names it does not know. It returns the raw name, "Alpha2" rather than
// "2"; the shortening is left to LabelText.
TEST(InputOverlayLabelTest, TheHintNamesTheFirstKeyboardOrMouseKeyAndNeverAPadButton) {
    struct Row {
        std::vector<std::string> binding;
        std::optional<std::string> hint;
    };
    const std::vector<Row> rows{
        {{"JoystickButton0", "Space"}, "Space"},
        {{"Alpha2", "Q"}, "Alpha2"},
        {{"NotAKey", "Q"}, "Q"},
        {{"Mouse6"}, "Mouse6"},                  // 329, the last desktop key
        {{"JoystickButton0"}, std::nullopt},     // 330, the first pad button
        {{"Joystick8Button19"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Row& row : rows) {
        // The failure message checks for an empty binding first, because front() on an empty
        // vector is undefined.
        EXPECT_EQ(ZuPvECommandOverlay::KeyName(OvikInput(row.binding)), row.hint)
            << (row.binding.empty() ? std::string("(none)") : row.binding.front());
    }
}

class InputOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartInEmptyScene();
        // The view captures this and writes into lines, so it must not be called once the fixture
        // is gone.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        dwtest::CoreRoles().Resources().loadInstantiate = [this](const std::string& name) -> pf::SceneObject* {
            if (name != "UIE_CommandOverlay") return nullptr;
            pf::SceneObject* label = pf::SceneObject::Create(name); // no text widget of its own
            // Read when the overlay asks for a label, not in SetUp, so a test can still clear
            // withFrame before it constructs the overlay.
            if (withFrame) {
                pf::SceneObject* frame = pf::SceneObject::Create("Frame");
                frame->transform()->SetParent(label->transform(), false);
                frame->AddComponent<pf::ui::Sprite>()->SetDimensions(40, 20);
            }
            label->SetActive(false);
            return label;
        };
        root = pf::SceneObject::Create("PvESceneUI");
    }
    // Bindings, the resource double and the log view live outside the fixture and would otherwise
    // carry over into the next test.
    void TearDown() override {
        OvikInputManager::Clear();
        dwtest::CoreRoles().Resources().loadInstantiate = {};
        ZuFirebase::ResetForTests();
    }

    // Walks the path from root, reusing children that exist and creating the others, and returns
    // the last object. Paths with a common start therefore share their parents: the menu and the
    // bag button below hang under one Anchor_TR.
    pf::SceneObject* MakePath(std::string_view path) {
        pf::SceneObject* at = root;
        std::size_t start = 0;
        while (start <= path.size()) {
            const std::size_t slash = path.find('/', start);
            // For "UIP_Battle/Anchor_BR/Button_TurnEnd" the slashes are at 10 and 20, so the parts
            // start at 0, 11 and 21. The last part has no slash after it, takes the rest of the
            // path and ends the loop through the break.
            const std::string_view part = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
            pf::Transform* next = at->transform()->Find(part);
            if (!next) {
                pf::SceneObject* made = pf::SceneObject::Create(std::string(part));
                made->transform()->SetParent(at->transform(), false);
                next = made->transform();
            }
            at = next->gameObject();
            if (slash == std::string_view::npos) break;
            start = slash + 1;
        }
        return at;
    }
    // Compares whole lines, so an expected text must match the logged line exactly. The level is
    // not kept.
    bool Logged(std::string_view text) const {
        for (const std::string& line : lines)
            if (line == text) return true;
        return false;
    }

    // As a member it exists before SetUp creates the first object and is destroyed only after
    // TearDown has run.
    pf::Engine engine;
    pf::SceneObject* root = nullptr;
    bool withFrame = true;
    std::vector<std::string> lines;
};

// Four actions are bound but only two end in a label: one of the others has no desktop key, the
// other no button on this root.
TEST_F(InputOverlayTest, EachBoundButtonGetsOneLabelPlacedOnItsSide) {
    pf::SceneObject* turnEnd = MakePath("UIP_Battle/Anchor_BR/Button_TurnEnd");
    // An offset away from zero shows that the label is placed relative to its button: 100 and 50
    // must not turn up in the position checked below.
    turnEnd->transform()->SetLocalPosition({100, 50, 0});
    pf::SceneObject* menu = MakePath("UIP_ExpeditionUI/PvE_ExpeditionMain/Panel_TopUI_02/Anchor_TR/Button_Menu");
    pf::SceneObject* bag =
        MakePath("UIP_ExpeditionUI/PvE_ExpeditionMain/Panel_TopUI_02/Anchor_TR/Button_ItemList/Sprite_Arrow");
    OvikInputManager::SetInput(OvikActionCode::PVE_END_TURN, {"JoystickButton3", "Space"});
    OvikInputManager::SetInput(OvikActionCode::PVE_EXPEDITION_MENU, {"Alpha7"});
    OvikInputManager::SetInput(OvikActionCode::PVE_EXPEDITION_BAG, {"JoystickButton1"}); // pad only
    OvikInputManager::SetInput(OvikActionCode::PVE_STANCE, {"S"}); // its buttons are not on this root

    const ZuPvECommandOverlay overlay(root);
    EXPECT_EQ(overlay.p_labelCount(), 2);

    // The label's object is named after the key name, not after the text shown, as the Alpha7
    // label with the text "7" shows further down.
    pf::Transform* space = turnEnd->transform()->Find("OverlayCommand_Space");
    ASSERT_NE(space, nullptr);
    auto* spaceLabel = space->gameObject()->GetComponent<pf::ui::Label>();
    ASSERT_NE(spaceLabel, nullptr) << "the text widget is added when the template has none";
    EXPECT_EQ(spaceLabel->Text(), "Space");
    EXPECT_TRUE(space->gameObject()->ActiveSelf());
    // At the button, then TopLeft of a 40 x 20 frame moved by (52, 8).
    EXPECT_FLOAT_EQ(space->LocalPosition().x, -(20.0f + 52.0f));
    // Half the frame is 20 by 10. To the left that gives x = -20 - 52 = -72, and upward y = 10 + 8
    // = 18.
    EXPECT_FLOAT_EQ(space->LocalPosition().y, 10.0f + 8.0f);

    pf::Transform* seven = menu->transform()->Find("OverlayCommand_Alpha7");
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->gameObject()->GetComponent<pf::ui::Label>()->Text(), "7");

    EXPECT_EQ(bag->transform()->ChildCount(), 0) << "a pad-only binding gets no hint";
    EXPECT_TRUE(Logged("OvikActionCode is Missing Key"));
    EXPECT_TRUE(Logged("Failed to find child from UIP_Search/FieldUI/Anchor_BR/Button_Stance"));
}

// Both failures are logged and leave the count at 0 instead of stopping the screen.
TEST_F(InputOverlayTest, ALabelWithoutItsFrameIsSkippedAndAMissingRootBuildsNothing) {
    withFrame = false;
    MakePath("UIP_Battle/Anchor_BR/Button_TurnEnd");
    OvikInputManager::SetInput(OvikActionCode::PVE_END_TURN, {"Space"});
    EXPECT_EQ(ZuPvECommandOverlay(root).p_labelCount(), 0);
    EXPECT_TRUE(Logged("frame is Null"));

    EXPECT_EQ(ZuPvECommandOverlay(nullptr).p_labelCount(), 0);
    EXPECT_TRUE(Logged("rootObject is Null. Skip Set Command Overlay"));
}

TEST_F(InputOverlayTest, TheRegisteredTemplateGivesEachHintItsLabelAndFrame) {
    RegisterSceneUI();
    // Replaces the double from SetUp, so the label comes from the template that RegisterSceneUI
    // registered and the test covers its real structure.
    dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
        return pf::BuildTemplate(pf::Resources::Load<pf::Template>(name));
    };
    pf::SceneObject* turnEnd = MakePath("UIP_Battle/Anchor_BR/Button_TurnEnd");
    OvikInputManager::SetInput(OvikActionCode::PVE_END_TURN, {"Space"});
    EXPECT_EQ(ZuPvECommandOverlay(root).p_labelCount(), 1);
    pf::Transform* hint = turnEnd->transform()->Find("OverlayCommand_Space");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->gameObject()->ActiveSelf());
    // The template brings its own Label. A count of two would mean that the overlay added another
    // without looking for the existing one.
    EXPECT_EQ(hint->gameObject()->GetComponents<pf::ui::Label>().size(), 1u) << "the template's own label";
    EXPECT_EQ(hint->gameObject()->GetComponent<pf::ui::Label>()->Text(), "Space");
    pf::Transform* frame = hint->Find("Frame");
    ASSERT_NE(frame, nullptr);
    auto* sprite = frame->gameObject()->GetComponent<pf::ui::Sprite>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->SpriteName(), "Ingame_Common_Frame");
    // The placement uses half the frame's size, so a frame without a width would put the label in
    // the wrong place.
    EXPECT_GT(sprite->Width(), 0);
    EXPECT_FALSE(Logged("frame is Null"));
}

} // namespace
} // namespace dwtest
