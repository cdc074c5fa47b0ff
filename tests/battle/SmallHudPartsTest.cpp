// The small parts of the battle screen: the tooltip's display time, button
// and arrow; the smart command's four directions; the attack effects by
// weapon kind; the hit flash and the random idle of a character picture.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/panels/CharAnimationControl.h"
#include "battle/session/panels/Ingame_Panel.h"
#include "battle/session/panels/Ingame_SmartCommand.h"
#include "battle/session/panels/PanelTooltip.h"
#include "battle/presentation/effects/UpDownEffect.h"
#include "battle/session/panels/ParticleScaleManager.h"
#include "core/app/ZuGameManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/Random.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tests/battle/HudCommandsFixture.h"
#include "core/log/ZuFirebase.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

using Arrow = PanelTooltip::ArrowDirection;
using Turn = TooltipArrowDirectionExtension::Direction;

// One reading of the arrow's UpDownEffect. The direction is kept as an int so a table of Turn
// values can be compared with UpDownEffect's own enum. The defaulted equality compares the floats
// exactly, so an expected position must be the very number the tooltip sets.
struct ArrowPlay {
    float x, y;
    int direction;
    bool operator==(const ArrowPlay&) const = default;
};

class SmallHudTooltip : public ::testing::Test {
protected:
    // The scene is loaded and the battle session registered before the panel is built. `root` and
    // `tooltip` are borrowed pointers: the fixture never deletes them, and they last only as long
    // as the scene object does.
    void SetUp() override {
        dwtest::LoadEmptyBattleScene(engine);
        RegisterBattleSession();
        root = pf::SceneObject::Create("PanelTooltip");
        PanelTooltip::BuildTemplate(*root);
        tooltip = root->GetComponent<PanelTooltip>();
    }
    // The mode lives in a singleton that outlasts the fixture. One test leaves it at PLAYEND,
    // where ShowTooltip refuses to open, so without this reset the tests after it would fail.
    void TearDown() override { ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE); }

    // Frames of 0.1 s until `seconds` have passed.
    void Run(float seconds) {
        // The added 0.5 rounds to the nearest frame. A float product that lands just under a whole
        // number would otherwise lose a frame to the cast. 59.8 s gives 598 frames and 0.4 s gives
        // 4.
        for (int frames = static_cast<int>(seconds * 10.f + 0.5f); frames > 0; --frames) engine.Step(0.1f);
    }
    // The result of Find is used unchecked, so the path must exist. Code that has to cope with a
    // tooltip lacking a part looks it up itself, as Played does for the arrow.
    pf::SceneObject* Part(const char* path) const { return root->transform()->Find(path)->gameObject(); }
    std::string Text() const { return Part("Tooltip/Desc")->GetComponent<pf::ui::Label>()->Text(); }

    pf::Engine engine;
    pf::SceneObject* root = nullptr;
    PanelTooltip* tooltip = nullptr;
    // What the arrow's bounce was last played with, read from the arrow
    // itself; a play forgotten by ForgetPlays points nowhere.
    std::vector<ArrowPlay> Played() const {
        // Holds at most one entry, because it reads the arrow's present state and not a history:
        // two shows in a row still give one play. A missing arrow, a missing effect and a
        // direction of NONE all come back as empty.
        pf::Transform* arrow = root->transform()->Find("Tooltip/Arrow");
        const UpDownEffect* pointer = arrow ? arrow->gameObject()->GetComponent<UpDownEffect>() : nullptr;
        if (!pointer || pointer->direction == UpDownEffect::Direction::NONE) return {};
        return {{pointer->originPos.x, pointer->originPos.y, static_cast<int>(pointer->direction)}};
    }
    // Only the direction is wiped and originPos keeps its old value. That is enough, since Played
    // looks at the direction first. With no arrow there is nothing to do.
    void ForgetPlays() {
        pf::Transform* arrow = root->transform()->Find("Tooltip/Arrow");
        if (UpDownEffect* pointer = arrow ? arrow->gameObject()->GetComponent<UpDownEffect>() : nullptr)
            pointer->direction = UpDownEffect::Direction::NONE;
    }
};

// The checks sit 0.2 s either side of the 60 s limit, at 59.8 s and 60.2 s. Small errors from
// adding up 0.1 s frames therefore cannot tip the result.
TEST_F(SmallHudTooltip, ALongTooltipClosesByItselfAndItsButtonRunsWithoutClosingIt) {
    int taps = 0;
    tooltip->ShowTooltip(-286.7f, -107.9f, "시작아이템 지급", 60.f, Arrow::BOTTOM_LEFT, [&] { ++taps; });
    EXPECT_TRUE(tooltip->IsOpened());
    EXPECT_EQ(Text(), "시작아이템 지급");
    EXPECT_EQ(Part("Tooltip")->transform()->LocalPosition(), pf::Vector3(-286.7f, -107.9f, 0.f));
    EXPECT_TRUE(Part("Tooltip/Button")->ActiveSelf());

    // The tap runs the action once and leaves the display time alone, so the tooltip must still be
    // open 59.8 s later.
    tooltip->OnClickButton();
    EXPECT_EQ(taps, 1);
    Run(59.8f);
    EXPECT_TRUE(tooltip->IsOpened()) << "tapped and 59.8 s shown";
    Run(0.4f);
    EXPECT_FALSE(tooltip->IsOpened());
    EXPECT_FALSE(tooltip->p_isShowing());
    // The elapsed time is still readable after closing. It is compared with "at least", since the
    // closing frame can overshoot the limit by part of its 0.1 s.
    EXPECT_GE(tooltip->p_currentDuration(), 60.f);
}

// The second show comes at 2 s. If it kept the first one's time, the tooltip would close at 3 s;
// instead it is still open at 4.5 s and gone at 5.5 s, which is 3.5 s after the second show.
TEST_F(SmallHudTooltip, ANewShowReplacesTheShownOneAndStartsItsTimeAgain) {
    tooltip->ShowTooltip(0, 0, "first", 3.f, Arrow::NONE, [] {});
    Run(2.f);
    // The action here is an empty callable, which is what hides the button. The `[] {}` of the
    // first show does nothing either, but it still counts as an action.
    tooltip->ShowTooltip(10, 20, "second", 3.f, Arrow::NONE, {});
    EXPECT_EQ(Text(), "second");
    EXPECT_FALSE(Part("Tooltip/Button")->ActiveSelf()) << "no action, no button";
    tooltip->OnClickButton(); // nothing to run
    Run(2.5f);
    EXPECT_TRUE(tooltip->IsOpened()) << "4.5 s after the first show, 2.5 s after the second";
    Run(1.f);
    EXPECT_FALSE(tooltip->IsOpened());
}

TEST_F(SmallHudTooltip, HideStopsTheTimerAndAShowAfterTheMatchEndedIsRefused) {
    tooltip->ShowTooltip(0, 0, "hint", 10.f, Arrow::TOP, {});
    // p_isShowing must drop at once, while IsOpened is asked only after half a second of frames,
    // so the panel has time to finish closing.
    tooltip->Hide();
    EXPECT_FALSE(tooltip->p_isShowing());
    Run(0.5f);
    EXPECT_FALSE(tooltip->IsOpened());

    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
    // The first show left the arrow pointing up. Without this call Played would still report that
    // bounce, and the check that the refused show played nothing would fail.
    ForgetPlays();
    tooltip->ShowTooltip(0, 0, "late", 10.f, Arrow::TOP, {});
    EXPECT_FALSE(tooltip->IsOpened());
    EXPECT_FALSE(tooltip->p_isShowing());
    EXPECT_NE(Text(), "late");
    EXPECT_TRUE(Played().empty());
}

// BOTTOM and BOTTOM_LEFT both turn the arrow down and differ in position alone, so the table
// compares position and direction together.
TEST_F(SmallHudTooltip, EachDirectionPlacesAndTurnsTheArrowAndNoneHidesIt) {
    const struct {
        Arrow arrow;
        ArrowPlay play;
    } cases[] = {
        {Arrow::BOTTOM, {0.f, -150.f, static_cast<int>(Turn::DOWN)}},
        {Arrow::TOP, {0.f, -65.f, static_cast<int>(Turn::UP)}},
        {Arrow::LEFT, {-179.5f, -106.4f, static_cast<int>(Turn::LEFT)}},
        {Arrow::RIGHT, {179.5f, -106.4f, static_cast<int>(Turn::RIGHT)}},
        {Arrow::BOTTOM_LEFT, {-139.2f, -150.7f, static_cast<int>(Turn::DOWN)}},
    };
    for (const auto& c : cases) {
        // Forgetting first means a show that fails to play the arrow reads as empty, and not as
        // the play of the case before. The tooltip is never hidden between the cases, so each show
        // also replaces one that is still up.
        ForgetPlays();
        tooltip->ShowTooltip(0, 0, "hint", 3.f, c.arrow, {});
        EXPECT_EQ(Played(), std::vector<ArrowPlay>{c.play}) << static_cast<int>(c.arrow);
    }
    // The loop ended with an arrow pointing down. Find still reaches an arrow that is switched
    // off, so hiding it alone would not make Played empty.
    ForgetPlays();
    tooltip->ShowTooltip(0, 0, "hint", 3.f, Arrow::NONE, {});
    EXPECT_TRUE(Played().empty());
    EXPECT_FALSE(Part("Tooltip/Arrow")->ActiveSelf());

    // Values outside the table sit at the origin and point nowhere.
    EXPECT_EQ(TooltipArrowDirectionExtension::GetPosition(static_cast<Arrow>(9)), pf::Vector2(0.f, 0.f));
    EXPECT_EQ(TooltipArrowDirectionExtension::GetDirection(static_cast<Arrow>(9)), Turn::NONE);
}

TEST_F(SmallHudTooltip, ATooltipWithoutAnArrowIgnoresTheDirection) {
    pf::SceneObject* bare = pf::SceneObject::Create("BareTooltip");
    // The object stays inactive while its label and panel are attached, so whatever the panel
    // looks up when it is switched on is already there. The missing Arrow and Button are the point
    // of the test.
    bare->SetActive(false);
    pf::SceneObject* bubble = pf::CreateChild(*bare, "Tooltip", pf::TemplateRoot::UI);
    pf::CreateChild(*bubble, "Desc", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    // The fixture's own tooltip goes first, and a frame passes so the destruction takes effect
    // before a second PanelTooltip appears. From here `root` and `tooltip` dangle, so Part, Text
    // and Played must not be used in this test.
    pf::Destroy(root);
    engine.Step(0.1f);
    auto* panel = bare->AddComponent<PanelTooltip>();
    bare->SetActive(true);
    panel->ShowTooltip(0, 0, "no arrow", 3.f, Arrow::RIGHT, [] {});
    EXPECT_TRUE(panel->IsOpened());
    // The `true` extends the search to inactive children, so a hidden arrow made on the fly would
    // be found as well.
    EXPECT_EQ(bare->GetComponentInChildren<UpDownEffect>(true), nullptr);
}

// The test never hands the tooltip to the manager, so the manager has to find the scene's panel
// itself. The arrow travels as a plain int, and the empty action must leave the button hidden just
// as a direct call does.
TEST_F(SmallHudTooltip, TheBattleUIManagerShowsAndHidesTheScenesTooltip) {
    pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/IngameUIManager"));
    IngameUIManager* manager = IngameUIManager::Instance();
    // ASSERT and not EXPECT, because the next line dereferences the manager.
    ASSERT_NE(manager, nullptr);
    manager->ShowTooltip("배가 부르다", 1.f, 2.f, 10.f, static_cast<int>(Arrow::BOTTOM_LEFT), {});
    EXPECT_TRUE(tooltip->IsOpened());
    EXPECT_EQ(Text(), "배가 부르다");
    EXPECT_FALSE(Part("Tooltip/Button")->ActiveSelf());
    EXPECT_EQ(Played().size(), 1u);
    manager->HideTooltip();
    Run(0.5f);
    EXPECT_FALSE(tooltip->IsOpened());
}

// ---- the smart command ----

// A stand-in for the character panel, found by its object's name.
class SmartCommandCharInfo : public Ingame_Panel<SmartCommandCharInfo> {
protected:
    void _OnCreate() override { SetOption(Options::Closable | Options::FadeOff); }
};

class SmallHudSmartCommand : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::LoadEmptyBattleScene(engine);
        RegisterBattleSession();
        root = pf::SceneObject::Create("Ingame_SmartCommand");
        Ingame_SmartCommand::BuildTemplate(*root);
        command = root->GetComponent<Ingame_SmartCommand>();
    }
    // Past the panel's fades.
    void Settle() {
        // Half a second of frames. A test that reads IsOpened after open or Execute waits this out
        // first, so that it sees the settled state.
        for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    }
    std::string SpriteOf(const char* path) const {
        return root->transform()->Find(path)->gameObject()->GetComponent<pf::ui::Sprite>()->SpriteName();
    }

    pf::Engine engine;
    pf::SceneObject* root = nullptr;
    Ingame_SmartCommand* command = nullptr;
};

// The vectors need not have unit length: {0, -3} is a plain down, and {-2, 0.5} goes left although
// it leans up a little. On both diagonals the vertical choice wins, which is what asking up and
// down first means.
TEST_F(SmallHudSmartCommand, DirectionsPickUpAndDownFirstThenRightAndLeft) {
    const struct {
        float x, y;
        int focus;
    } cases[] = {
        {0.7f, 0.7f, Ingame_SmartCommand::UP}, // the diagonal: up is asked first
        {0.f, 1.f, Ingame_SmartCommand::UP},
        {-0.7f, -0.7f, Ingame_SmartCommand::DOWN},
        {0.f, -3.f, Ingame_SmartCommand::DOWN},
        {1.f, 0.f, Ingame_SmartCommand::RIGHT},
        {0.9f, 0.43f, Ingame_SmartCommand::RIGHT}, // up only 0.43
        {-2.f, 0.5f, Ingame_SmartCommand::LEFT},
    };
    for (const auto& c : cases) {
        // A vector that picks nothing keeps the old focus, as the end of the test shows. Without
        // this reset the second UP case would pass on the focus left by the first.
        command->SetFocus(Ingame_SmartCommand::NONE);
        command->ProcessFocus(c.x, c.y);
        EXPECT_EQ(command->GetFocus(), c.focus) << c.x << ", " << c.y;
    }
    command->SetFocus(Ingame_SmartCommand::LEFT);
    command->ProcessFocus(0.f, 0.f);
    EXPECT_EQ(command->GetFocus(), Ingame_SmartCommand::LEFT) << "no direction keeps the focus";
}

TEST_F(SmallHudSmartCommand, OnlyTheFocusedSelectionShowsTheFocusSprite) {
    command->SetFocus(Ingame_SmartCommand::RIGHT);
    EXPECT_EQ(SpriteOf("Select_Right"), Ingame_SmartCommand::kFocusSprite);
    for (const char* other : {"Select_Up", "Select_Down", "Select_Left"})
        EXPECT_EQ(SpriteOf(other), Ingame_SmartCommand::kIdleSprite) << other;
    // Select_Right held the focus sprite a moment ago, so this also checks that losing the focus
    // puts the idle sprite back.
    command->SetFocus(Ingame_SmartCommand::NONE);
    for (const char* any : {"Select_Up", "Select_Down", "Select_Right", "Select_Left"})
        EXPECT_EQ(SpriteOf(any), Ingame_SmartCommand::kIdleSprite) << any;
}

TEST_F(SmallHudSmartCommand, WhileOpenItFollowsThePointerAroundItInEveryDirection) {
    pf::SceneObject* eye = pf::SceneObject::Create("MainCamera");
    eye->SetTag("MainCamera");
    pf::Camera* camera = eye->AddComponent<pf::Camera>();
    // With an orthographic camera the depth between it and the selector does not change where the
    // selector lands on the screen.
    camera->SetOrthographic(true);
    eye->transform()->SetPosition({0.f, 0.f, -10.f});
    command->open();
    engine.Step(0.1f);
    // The pointer positions are offsets from the selector's own screen point, so the cases hold
    // for any screen size.
    const pf::Vector3 at = camera->WorldToScreenPoint(root->transform()->Position());
    const float far = 200.f;
    const struct {
        float dx, dy;
        int focus;
    } cases[] = {
        {0.f, far, Ingame_SmartCommand::UP},
        {0.f, -far, Ingame_SmartCommand::DOWN},
        {far, 0.f, Ingame_SmartCommand::RIGHT},
        {-far, 0.f, Ingame_SmartCommand::LEFT},
        {1.f, 1.f, Ingame_SmartCommand::NONE}, // on the selector itself
    };
    for (const auto& c : cases) {
        pf::Input::Driver().MovePointer({at.x + c.dx, at.y + c.dy});
        // The panel follows the pointer in its frame update, so the focus is read only after a
        // step. Nothing resets it between cases: the last one, about 1.4 pixels from the centre,
        // must drop the LEFT chosen before it, whereas ProcessFocus with a zero vector keeps the
        // focus.
        engine.Step(0.02f);
        EXPECT_EQ(command->GetFocus(), c.focus) << c.dx << ", " << c.dy;
    }
}

// Executing with no focus comes first. The character panel is never closed again here, so after
// the RIGHT command it could no longer show that an empty command opens nothing.
TEST_F(SmallHudSmartCommand, ExecuteRunsTheFocusedHudCommandAndCloses) {
    dwtest::HudScene scene;
    scene.Build();
    // The character panel the HUD's own-info command opens through the battle
    // UI manager.
    RegisterIngamePanel<SmartCommandCharInfo>("Test.SmartCommandCharInfo");
    pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/IngameUIManager"));
    pf::SceneObject* charInfoObject = pf::SceneObject::CreateUI("Ingame_CharInfo");
    charInfoObject->AddComponent<pf::ui::Panel>();
    auto* charInfo = charInfoObject->AddComponent<SmartCommandCharInfo>();
    Settle();
    // Reports whether the panel is open now, as 1 or 0; it does not count how often it was opened.
    const auto charInfoOpened = [charInfo] { return charInfo->IsOpened() ? 1 : 0; };

    command->open();
    Settle();
    command->SetFocus(Ingame_SmartCommand::NONE);
    command->Execute();
    Settle();
    EXPECT_EQ(charInfoOpened(), 0);
    EXPECT_FALSE(command->IsOpened());

    command->open();
    Settle();
    command->SetFocus(Ingame_SmartCommand::RIGHT);
    command->Execute();
    Settle();
    EXPECT_EQ(charInfoOpened(), 1);
    EXPECT_FALSE(command->IsOpened());
    // Pairs with Build above. It must run at the end of the test, so an ASSERT that returns early
    // must not be put in between.
    scene.Clear();
}

// ---- the attack effects ----

class SmallHudParticles : public ::testing::Test {
protected:
    // The manager is added to an inactive object and its slots are filled before the object is
    // switched on, so its particle list is built from complete slots.
    void SetUp() override {
        dwtest::LoadEmptyBattleScene(engine);
        pf::SceneObject* object = pf::SceneObject::Create("ParticleScaleManager");
        object->SetActive(false);
        manager = object->AddComponent<ParticleScaleManager>();
        // As the scene sets them: every kind but throwing weapons.
        pf::Ref<pf::ParticleSystem>* slots[] = {&manager->eff_gun,   &manager->eff_bow, &manager->eff_hand,
                                                &manager->eff_blunt, &manager->eff_cut, &manager->eff_stab};
        for (pf::Ref<pf::ParticleSystem>* slot : slots) {
            auto* effect = pf::CreateChild(*object, "Effect")->AddComponent<pf::ParticleSystem>();
            // Without this the systems would start by themselves when the object is activated, and
            // Playing would not begin at zero.
            effect->Main().playOnAwake = false;
            *slot = pf::Ref<pf::ParticleSystem>(effect);
        }
        object->SetActive(true);
    }
    int Playing() const {
        int playing = 0;
        for (const auto& [type, effect] : manager->p_particleList()) playing += effect->IsPlaying() ? 1 : 0;
        return playing;
    }
    // The line view installed by the test captures the fixture. It has to be removed here, or a
    // later log line would write into a destroyed object.
    void TearDown() override { ZuFirebase::SetLineView({}); }
    // The sound manager has no players here: each effect sound asked for
    // leaves its "missing player" line.
    int SoundsAsked() const {
        int asked = 0;
        for (const std::string& line : lines) asked += line.find("_soundFx is Null") != std::string::npos;
        return asked;
    }

    pf::Engine engine;
    ParticleScaleManager* manager = nullptr;
    std::vector<std::string> lines;
};

// Effects add up: a new Play does not stop the earlier ones, so GUN, PUNCH and BLADE leave three
// systems playing. With BLADE_STAB and THROW that makes five sounds but still three effects, until
// Stop ends them together.
TEST_F(SmallHudParticles, EachKindPlaysItsSoundAndItsOwnEffectAndStopEndsThemAll) {
    using W = Duskwarden::Model::ZuE_WEAPON_TYPE;
    EXPECT_EQ(manager->p_particleList().size(), 6u) << "no effect, no entry";
    // Installed only after the manager is built, so `lines` holds nothing from the set-up and
    // SoundsAsked counts the plays alone.
    ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });

    manager->Play(W::GUN, true);
    EXPECT_TRUE(manager->eff_gun->IsPlaying());
    EXPECT_EQ(Playing(), 1);
    manager->Play(W::PUNCH, false);
    EXPECT_TRUE(manager->eff_hand->IsPlaying());
    manager->Play(W::BLADE, false);
    EXPECT_TRUE(manager->eff_cut->IsPlaying());
    EXPECT_EQ(Playing(), 3);

    // Kinds without an effect of their own: the sound alone.
    manager->Play(W::BLADE_STAB, false);
    manager->Play(W::THROW, false);
    EXPECT_EQ(Playing(), 3);
    EXPECT_EQ(SoundsAsked(), 5);

    manager->Stop();
    EXPECT_EQ(Playing(), 0);
}

// ---- the character picture ----

class SmallHudCharAnimation : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::LoadEmptyBattleScene(engine);
        RegisterBattleSession();
        auto* controller = pf::AnimatorController::Create("SmallHudCharAnimation");
        // These names and types are the contract with CharAnimationControl, which writes the
        // parameters by name. The controller must offer both before the control uses them.
        controller->AddParameter("Hit", pf::AnimatorControllerParameterType::Bool);
        controller->AddParameter("IdleType", pf::AnimatorControllerParameterType::Int);
        pf::SceneObject* object = pf::SceneObject::Create("Character");
        animator = pf::CreateChild(*object, "Char_Anim")->AddComponent<pf::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        control = object->AddComponent<CharAnimationControl>();
        // Initialize is run by name, after the child with the animator exists; the flash test
        // checks that the control then holds that animator.
        pf::CallNamedMethod(*control, "Initialize");
    }
    // The test below seeds the engine-wide random generator. Putting it back to the default keeps
    // that seed from reaching other tests.
    void TearDown() override { pf::EngineRandom::SetGenerator(nullptr); }

    pf::Engine engine;
    pf::Animator* animator = nullptr;
    CharAnimationControl* control = nullptr;
};

// The steps reach 0.05 s and then 0.11 s, one on each side of the tenth of a second.
TEST_F(SmallHudCharAnimation, AHitFlashesForATenthOfASecond) {
    ASSERT_EQ(control->AniController.Get(), animator);
    pf::CallNamedMethod(*control, "SetHit");
    EXPECT_TRUE(animator->GetBool("Hit"));
    engine.Step(0.05f);
    EXPECT_TRUE(animator->GetBool("Hit"));
    engine.Step(0.06f);
    EXPECT_FALSE(animator->GetBool("Hit"));
}

// The fixed seed makes every run draw the same idles. Comparing whole sets catches both an idle
// that never comes up and one outside the range. With four even choices, 200 draws miss one with a
// chance far below one in a billion. A count of 0 still yields idle 1.
TEST_F(SmallHudCharAnimation, EveryIdleFromOneToTheCountIsDrawnAndNoOther) {
    pf::EngineRandom::InitState(7);
    const struct {
        int maxIdleCount;
        std::set<int> drawn;
    } cases[] = {
        {0, {1}},
        {1, {1}},
        {2, {1, 2}}, // the second idle plays too
        {4, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        control->MaxIdleCount = c.maxIdleCount;
        std::set<int> drawn;
        for (int i = 0; i < 200; ++i) drawn.insert(control->MakeRandomIdle());
        EXPECT_EQ(drawn, c.drawn) << "MaxIdleCount " << c.maxIdleCount;
    }
    // With a single idle the draw can only be 1, so the value written to the animator is known
    // whatever the random state.
    control->MaxIdleCount = 1;
    pf::CallNamedMethod(*control, "SetNextIdle");
    EXPECT_EQ(animator->GetInteger("IdleType"), 1);
}

} // namespace
