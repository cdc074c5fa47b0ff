// The test scenes' components: the test zone opening on the room and
// switching views from its combo box, the preview switch, the battle test's
// preference and keys, and the sound test's rows.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/presentation/IngameSkinRenderer.h"
#include "battle/presentation/SkinRenderer.h"
#include "core/app/Roles.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuFirebase.h"
#include "core/sound/SoundEnums.h"
#include "core/ui/ZuUIInterfaces.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "settings/debug/SoundTest.h"
#include "settings/debug/TestPotentialAnim.h"
#include "settings/debug/Test_Interaction.h"
#include "settings/debug/SettingsRoomInteractions.h"
#include "settings/debug/TestZone_Switch.h"
#include "settings/debug/testBattleManager.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "ui/UiRegistration.h"
#include "ui/base/ButtonProperty.h"
#include "ui/studio/OvikComboBox.h"

namespace {

// Fixture that starts from an empty scene with the UI registered and gathers the logged lines.
// Nothing moves until a test calls engine.Step, so a component's start, its key reads and its
// tweens run at moments the test picks. The log view captures this fixture, which is why TearDown
// replaces it before the members are destroyed. The combo box item state is static, so it is reset
// both before and after a test to keep one test's items out of the next.
class DebugTestSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterUi();
        OvikComboBox::ComboBoxItem::ResetForTests();
        dwtest::LoadTemplateAssetsFromRegistry();
        // The level is dropped here, so errors and plain lines land in the same list and Count
        // sees both.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { logged.emplace_back(text); });
    }
    void TearDown() override {
        ZuFirebase::SetLineView({});
        OvikComboBox::ComboBoxItem::ResetForTests();
    }

    // With a null parent the object stays at the root of the scene. The name matters, because
    // several of the components under test find their parts by name.
    static pf::SceneObject* Under(pf::SceneObject* parent, const char* name) {
        pf::SceneObject* o = pf::SceneObject::Create(name);
        if (parent) o->transform()->SetParent(parent->transform(), false);
        return o;
    }
    // A combo box with the parts it finds by name.
    static OvikComboBox* Combo() {
        pf::SceneObject* go = Under(nullptr, "Combo");
        // Kept inactive while it is put together, so that the combo box first wakes at the
        // SetActive(true) below, when the children it looks up already exist.
        go->SetActive(false);
        go->AddComponent<pf::ui::Panel>();
        pf::SceneObject* selected = Under(go, "SeletedBox");
        selected->AddComponent<pf::ui::Sprite>();
        selected->AddComponent<pf::ui::Button>();
        Under(selected, "Label")->AddComponent<pf::ui::Label>();
        pf::SceneObject* container = Under(go, "Container");
        container->AddComponent<pf::ui::Sprite>();
        Under(container, "Scrollbar")->AddComponent<pf::ui::Sprite>();
        auto* box = go->AddComponent<OvikComboBox>();
        go->SetActive(true);
        return box;
    }
    // Matches whole lines, not parts of them. The total runs from the start of the test unless the
    // test clears the list in between.
    int Count(const std::string& text) const {
        int n = 0;
        for (const std::string& line : logged) n += line == text ? 1 : 0;
        return n;
    }

    pf::Engine engine;
    std::vector<std::string> logged;
};

// Builds the zone from bare objects, lets one frame start it, then walks its combo box through the
// views. The box is given no items by the test, so the names checked after the step are ones the
// zone put there.
TEST_F(DebugTestSceneTest, TheZoneOpensOnTheRoomAndItsEntriesShowTheirViews) {
    pf::SceneObject* root = Under(nullptr, "TestZone");
    auto* zone = root->AddComponent<TestZone_Switch>();
    pf::SceneObject* live2D = Under(root, "Live2D");
    pf::SceneObject* lamp = Under(root, "Lamp");
    pf::SceneObject* room = Under(root, "Room");
    pf::SceneObject* preview = Under(root, "PreviewButton");
    zone->live2D = pf::Ref<pf::SceneObject>(live2D);
    zone->lamp = pf::Ref<pf::SceneObject>(lamp);
    zone->background = pf::Ref<pf::SceneObject>(room);
    zone->previewButton = pf::Ref<pf::SceneObject>(preview);
    OvikComboBox* combo = Combo();
    zone->comboBox = pf::Ref<OvikComboBox>(combo);
    zone->time_label = pf::Ref<pf::ui::Label>(Under(root, "Time")->AddComponent<pf::ui::Label>());
    engine.Step(0.016f);
    EXPECT_EQ(combo->GetItemNames(), (std::vector<std::string>{"Live2D", "Lamp", "Room"}));
    // The word is Korean for daytime.
    EXPECT_EQ(zone->time_label->Text(), "낮");

    // One row holds the entry chosen and the active flag expected of each of the four objects. The
    // preview button goes with Live2D and is hidden for the other two entries.
    struct Case {
        const char* entry;
        bool live2D, preview, lamp, room;
    };
    const std::vector<Case> cases{
        {"Room", false, false, false, true}, // the opening, before any choice
        {"Lamp", false, false, true, false},
        {"Live2D", true, true, false, false},
        {"Room", false, false, false, true},
    };
    // Row 0 selects nothing and so checks the state the zone opened in. Room comes again as the
    // last row, after Live2D, to show that the preview button and the model are put away again. No
    // frame is stepped after a selection, so the views have to change within SelectItem itself.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        if (i > 0) combo->SelectItem(c.entry);
        EXPECT_EQ(combo->SelectedItem(), c.entry);
        EXPECT_EQ(live2D->ActiveSelf(), c.live2D) << c.entry;
        EXPECT_EQ(preview->ActiveSelf(), c.preview) << c.entry;
        EXPECT_EQ(lamp->ActiveSelf(), c.lamp) << c.entry;
        EXPECT_EQ(room->ActiveSelf(), c.room) << c.entry;
    }
}

// The switch is given a renderer rather than an object for the character, yet the object carrying
// that renderer has to go on and off together with Ingame.
TEST_F(DebugTestSceneTest, ThePreviewSwitchFlipsBetweenTheBattleCharacterAndThePreview) {
    pf::SceneObject* root = Under(nullptr, "Switch");
    auto* flip = root->AddComponent<TestZone_PreviewSwitch>();
    pf::SceneObject* ingame = Under(root, "Ingame");
    pf::SceneObject* preview = Under(root, "Preview");
    pf::SceneObject* character = Under(root, "PreviewCharacter");
    flip->Ingame = pf::Ref<pf::SceneObject>(ingame);
    flip->Preview = pf::Ref<pf::SceneObject>(preview);
    flip->skinRenderer = pf::Ref<SkinRenderer>(character->AddComponent<SkinRenderer>());
    flip->button_label = pf::Ref<pf::ui::Label>(Under(root, "Label")->AddComponent<pf::ui::Label>());
    engine.Step(0.016f);
    // The click comes after the checks, so the first pass sees the opening state, the second the
    // result of one click and the third the result of two. The click has to act at once, as no
    // frame runs between it and the next pass.
    for (bool shownIngame : {true, false, true}) {
        EXPECT_EQ(ingame->ActiveSelf(), shownIngame);
        EXPECT_EQ(character->ActiveSelf(), shownIngame);
        EXPECT_EQ(preview->ActiveSelf(), !shownIngame);
        EXPECT_EQ(flip->button_label->Text(), shownIngame ? "Ingame" : "Preview");
        flip->OnClickSwitch();
    }
}

// Covers three things on one bench: the preference it changes when it starts, the keys it reads
// frame by frame, and the movement of the enemy's entrance.
TEST_F(DebugTestSceneTest, TheBattleTestTurnsTheRigsOnForGoodAndEachKeyPairDoesOneThing) {
    // Set to off first, so that finding it on after the step proves the bench turned it on.
    ZuUserConfig::Instance().SetLive2DOption(false);
    pf::SceneObject* root = Under(nullptr, "BattleTest");
    auto* bench = root->AddComponent<testBattleManager>();
    pf::SceneObject* enemy = Under(root, "Enemy");
    bench->enemyCharacter = pf::Ref<IngameSkinRenderer>(enemy->AddComponent<IngameSkinRenderer>());
    engine.Step(0.016f);
    EXPECT_TRUE(ZuUserConfig::Instance().GetLive2DOption());

    // Two keys lead to the same action, and the text is the exact line that the action logs.
    struct Case {
        pf::KeyCode key;
        const char* logged;
    };
    const std::vector<Case> cases{{pf::KeyCode::Keypad1, "encounter"}, {pf::KeyCode::RightShift, "encounter"},
                                  {pf::KeyCode::Keypad2, "touch"}, {pf::KeyCode::Slash, "touch"}};
    for (const Case& c : cases) {
        // Emptied for each key, so the counts below belong to this key alone.
        logged.clear();
        pf::Input::Driver().TapKey(c.key);
        engine.Step(0.016f);
        EXPECT_EQ(Count(c.logged), 1) << static_cast<int>(c.key);
        // Looks for the other action's line, so a key that set off both would fail here.
        EXPECT_EQ(Count(std::string(c.logged) == "touch" ? "encounter" : "touch"), 0) << static_cast<int>(c.key);
        // A tapped key is down for one frame and up in the next. This frame lets it come up before
        // the next key is tapped.
        engine.Step(0.016f);
    }
    // The last entrance: after 0.1 s it moves to x -20 in 0.25 s, then back to 0 in 0.3 s.
    pf::Input::Driver().TapKey(pf::KeyCode::RightShift);
    engine.Step(0.016f);
    // Read in the frame the key goes down, before the 0.1 s wait is over, so this is the starting
    // place of the entrance and not a point on its way.
    const float hidden = enemy->transform()->LocalPosition().x;
    EXPECT_LT(hidden, -20.0f) << "placed where it stands before appearing";
    bool reached = false;
    // The entrance takes 0.1 + 0.25 + 0.3 = 0.65 s, so 50 frames of 0.016 s see it through with
    // some time to spare.
    for (int i = 0; i < 50; ++i) { // 0.8 s
        engine.Step(0.016f);
        const float x = enemy->transform()->LocalPosition().x;
        // An exact comparison of floats works here because the position moves in whole units,
        // which the next check holds it to. One frame standing at -20 is enough.
        reached = reached || x == -20.0f;
        EXPECT_EQ(x, std::round(x)) << "whole units";
    }
    EXPECT_TRUE(reached);
    EXPECT_FLOAT_EQ(enemy->transform()->LocalPosition().x, 0.0f);

    pf::Destroy(root);
    // Gives the destruction a frame to run through before the preference is read again.
    engine.Step(0.016f);
    EXPECT_TRUE(ZuUserConfig::Instance().GetLive2DOption()) << "it stays on after the test";
}

// The rig's parts switch as the characters' rig component plays it.
class SceneTestPartsSwitch : public pf::ScriptBehaviour, public dw::ILive2DPartsSwitch {
public:
    // Follows the list, so a test that clears names turns this rig into one without optional
    // parts.
    bool HasOptionalParts() const override { return !names.empty(); }
    bool PartsShown() const override { return true; }
    std::string StoredPartsChoice() const override { return ""; }
    // Does nothing on purpose of the checks: when the hat is hidden or shown, it was the bench
    // that did it through the drawables.
    void SwitchParts() override {}
    std::vector<std::string> OptionalPartNames() const override { return names; }
    std::vector<std::string> names;
};

// The keys work on the drawables whose names the rig lists, so the model needs both the parts
// switch and a Drawables child holding objects of those names.
TEST_F(DebugTestSceneTest, KeypadThreeAndFourShowAndHideTheNamedPartsAndNoListIsLogged) {
    pf::SceneObject* root = Under(nullptr, "BattleTest");
    auto* bench = root->AddComponent<testBattleManager>();
    pf::SceneObject* enemy = Under(root, "Enemy");
    bench->enemyCharacter = pf::Ref<IngameSkinRenderer>(enemy->AddComponent<IngameSkinRenderer>());
    // The bench is handed only the enemy. It has to find this model beneath it by itself, which
    // the assertion after the first frame confirms before any key is tried.
    pf::SceneObject* model = Under(Under(Under(enemy, "Live2D"), "L2D_10101"), "AnimationCharacter");
    auto* parts = model->AddComponent<SceneTestPartsSwitch>();
    parts->names = {"hat"};
    pf::SceneObject* drawables = Under(model, "Drawables");
    pf::SceneObject* hat = Under(drawables, "hat");
    pf::SceneObject* scarf = Under(drawables, "scarf");
    engine.Step(0.016f);
    ASSERT_EQ(bench->live2dmodel.Get(), model);

    pf::Input::Driver().TapKey(pf::KeyCode::Keypad4);
    engine.Step(0.016f);
    EXPECT_FALSE(hat->ActiveSelf());
    EXPECT_TRUE(scarf->ActiveSelf()) << "not a named part";
    // Lets Keypad4 come up before Keypad3 goes down.
    engine.Step(0.016f);
    pf::Input::Driver().TapKey(pf::KeyCode::Keypad3);
    engine.Step(0.016f);
    EXPECT_TRUE(hat->ActiveSelf());

    // From here on the rig has no optional parts. The log is not cleared between the two calls, so
    // a count still at 1 after PartsOff means that PartsOff added no line. The Korean text says
    // that the parts are not set up.
    parts->names.clear();
    bench->PartsOn();
    EXPECT_EQ(Count("파츠 설정이 되어있지 않습니다"), 1);
    bench->PartsOff();
    EXPECT_EQ(Count("파츠 설정이 되어있지 않습니다"), 1) << "only the showing says so";
}

TEST_F(DebugTestSceneTest, TheSoundTestListsEveryEffectAndKeepsTheChosenOneOnThePlayButton) {
    pf::SceneObject* root = Under(nullptr, "SoundTest");
    auto* test = root->AddComponent<SoundTest>();
    OvikComboBox* combo = Combo();
    test->comboBox = pf::Ref<OvikComboBox>(combo);
    auto* play = Under(root, "Play")->AddComponent<ButtonProperty>();
    test->property = pf::Ref<ButtonProperty>(play);
    engine.Step(0.016f);
    // Taken from the enum's own table, so the expected count grows with the enum and needs no edit
    // when an effect is added.
    const auto values = PfEnumTable(ZuE_SOUND_FX_TYPE{}).SortedValues();
    ASSERT_EQ(combo->Count(), static_cast<int>(values.size()));
    EXPECT_EQ(combo->GetItemNames().front(), "NONE");
    combo->SelectItem("UI_POPUP_CLOSE");
    // The button carries the choice as the enum's number, so selecting by name has to be turned
    // back into that value.
    EXPECT_EQ(play->optionNumber, static_cast<int>(ZuE_SOUND_FX_TYPE::UI_POPUP_CLOSE));
}

// Follows one run on a clock of 0.05 s steps and then stops it part way. The times in the remarks
// below are totals since Play.
TEST_F(DebugTestSceneTest, ThePotentialEffectFadesItsPictureThenShowsAndPlaysTheNewScale) {
    pf::SceneObject* root = Under(nullptr, "Potential");
    auto* anim = root->AddComponent<TestPotentialAnim>();
    auto* picture = Under(root, "Effect")->AddComponent<pf::ui::Sprite>();
    pf::SceneObject* scaleObject = Under(root, "NewScale");
    auto* scale = scaleObject->AddComponent<pf::ui::TweenScale>();
    // Start and end differ, so the check after Stop can tell a scale that was put back from one
    // left part way.
    scale->from = pf::Vector3{1, 1, 1};
    scale->to = pf::Vector3{2, 2, 2};
    scale->duration = 0.5f;
    // Off and hidden to begin with, so the component itself has to show the object and later set
    // the tween going.
    scale->SetEnabled(false);
    scaleObject->SetActive(false);
    anim->effect = pf::Ref<pf::ui::Sprite>(picture);
    anim->newScale = pf::Ref<pf::ui::TweenScale>(scale);
    anim->Play();
    auto stepFor = [&](float seconds) {
        // The added 0.5 rounds to the nearest whole number of steps, since the division may land
        // just under it. For 0.75 s that is 15.5, cut to 15 steps; for 0.1 s it is 2.5, cut to 2.
        for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) engine.Step(0.05f);
    };
    stepFor(0.75f); // half way through the fade-in
    EXPECT_NEAR(picture->Alpha(), 0.5f, 0.15f);
    stepFor(0.4f); // 1.15 s: fading out, the scale not shown yet
    EXPECT_LT(picture->Alpha(), 1.0f);
    EXPECT_FALSE(scaleObject->ActiveSelf());
    stepFor(0.1f); // 1.25 s
    EXPECT_TRUE(scaleObject->ActiveSelf());
    EXPECT_FALSE(scale->Enabled()) << "played 0.1 s after it shows";
    stepFor(0.1f);
    EXPECT_TRUE(scale->Enabled());

    // No frame is stepped after this, so Stop has to hide both objects and reset the scale within
    // the call.
    anim->Stop();
    EXPECT_FALSE(picture->gameObject()->ActiveSelf());
    EXPECT_FALSE(scaleObject->ActiveSelf());
    EXPECT_EQ(scaleObject->transform()->LocalScale().x, 1.0f) << "back at its start";
}

// The avatar room's spots as the test sees them: each request recorded.
class SceneTestRoom : public dw::SettingsRoomInteractions {
public:
    // Records the request and makes no component, so the caller gets null back.
    pf::Component* AddInteraction(pf::SceneObject& object, Duskwarden::Model::InteractType type,
                                  pf::Vector2 position) override {
        spots.push_back({&object, type, position});
        return nullptr;
    }
    struct Spot {
        // Not owned. The object belongs to the scene, so the entry is good for as long as that
        // object lives.
        pf::SceneObject* object;
        Duskwarden::Model::InteractType type;
        pf::Vector2 position;
    };
    std::vector<Spot> spots;
};

TEST_F(DebugTestSceneTest, TheInteractionTestMakesItsSpotWithTheRoomsBehaviourUnderItself) {
    auto owned = std::make_unique<SceneTestRoom>();
    // Kept because the role takes over the ownership on the next line. It stays usable while this
    // room holds the role.
    SceneTestRoom* room = owned.get();
    dw::SetRole<dw::SettingsRoomInteractions>(std::move(owned));
    pf::RegisterTemplate("SceneTestSpot", [](pf::SceneObject& root) { pf::CreateChild(root, "Position"); });
    pf::SceneObject* holder = Under(nullptr, "Holder");
    pf::SceneObject* self = Under(holder, "InteractionTest");
    // Inactive until the fields are filled in, because the component makes its spot when its
    // object becomes active.
    self->SetActive(false);
    auto* test = self->AddComponent<Test_Interaction>();
    test->templateObject = pf::Ref<pf::Template>(pf::Resources::Load<pf::Template>("SceneTestSpot"));
    test->interactType = Duskwarden::Model::InteractType::STOOL;
    test->x = 12.0f;
    test->y = 34.0f;
    self->SetActive(true);
    // Checked straight after the activation with no frame between, so the spot is made during it.
    // The assertion also guards the reads of spots[0] below.
    ASSERT_EQ(room->spots.size(), 1u);
    EXPECT_EQ(room->spots[0].type, Duskwarden::Model::InteractType::STOOL);
    EXPECT_FLOAT_EQ(room->spots[0].position.x, 12.0f);
    EXPECT_FLOAT_EQ(room->spots[0].position.y, 34.0f);
    // The parent has to be the test object itself and not Holder, one level further up.
    EXPECT_EQ(room->spots[0].object->transform()->parent(), self->transform());
}

} // namespace
