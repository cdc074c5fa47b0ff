#pragma once
// The prologue as a new player meets it: the scripted battle state made, the
// PrologueTutorial scene loaded with the battle HUD, the tutorial manager
// placing "TutorialUI_Prologue", and the start and clear requests going to
// the development server. Stories are played by a double that the test ends.
//
// How a script finds what to tap at each kind of step (the helpers below do
// exactly this):
// - The current step's object is the prologue's p_goStep(), "Step<n+1>"
//   under "StepObject" for the prologue's step n.
// - A focus or search step: the tappable copy is the step object's active
//   child whose collider is enabled (copies shown only for reference, such
//   as "MakeTree", the navigator or the portrait, have their colliders off).
//   A tap on it runs the copied control's own click, then the step's answer.
// - A dialogue step: no tappable copy; each message ends with a tap on the
//   dimmer ("BTN_TouchBG" of "TutorialUI_TouchBackBG", which finishes the
//   message on the next frame) or two taps on the box.
// - A step with nothing to tap (an enemy's blow, a story, a fade) moves on
//   by itself; a story is ended by its player.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleRegistration.h"
#include "battle/presentation/BattleStories.h"
#include "battle/presentation/registration/PresentationRegistrationParts.h"
#include "battle/session/BattleSceneBuild.h"
#include "battle/session/state/Ingame.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuGlobalObject.h"
#include "core/ui/ZuUIManager.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/GameDBTable.h"
#include "data/tables/ItemDB.h"
#include "net/NetRegistration.h"
#include "nlohmann/json.hpp"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Finding.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/UiEvents.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/SampleTables.h"
#include "tutorial/TutorialRegistration.h"
#include "tutorial/ZuTutorialManager.h"
#include "tutorial/ZuTutorialOpening.h"
#include "tutorial/manager/ZuTutorialUI_TouchBackBG.h"
#include "tutorial/prologue/ZuTutorialUI_Prologue.h"
#include "ui/UiRegistration.h"
#include "ui/base/ZuUIButton.h"
#include "ui/studio/OvikTweenButton.h"

namespace dwtest {

// Plays no story: keeps what was asked and ends it when the test says.
struct PrologueStories final : dw::BattleStories {
    struct Asked {
        std::string code;
        bool isEndDestroy = true;
    };
    std::vector<Asked> asked;
    std::function<void()> pendingEnd;
    void StartTutorialStory(const std::string& code, const std::vector<std::pair<std::string, std::string>>&,
                            std::function<void()> onEnd, bool isEndDestroy) override {
        asked.push_back({code, isEndDestroy});
        pendingEnd = std::move(onEnd);
    }
    // Ends the story that plays; false when none does.
    bool End() {
        if (!pendingEnd) return false;
        auto end = std::move(pendingEnd);
        pendingEnd = nullptr;
        end();
        return true;
    }
};

class PrologueTutorialFixture : public RestSessionTest {
protected:
    static constexpr int kPrologueScene = static_cast<int>(ZuE_GAMESCENE_TYPE::PrologueTutorial);

    void SetUp() override {
        RestSessionTest::SetUp();
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "StartScene", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene), "LobbyScene",
                                        [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(kPrologueScene, "PrologueTutorial", [](pf::Scene& scene) {
            BuildBattleScene(scene);
            BuildBackgroundObjects();
        });
        pf::SceneManager::LoadScene(0);
        engine.Step(0.016f);
        pf::Resources::ResetForTests(); // the real templates, not an earlier test's stand-ins
        pf::ui::RegisterUiTypes();
        RegisterNet();
        RegisterUi();
        RegisterBattle();
        RegisterTutorial();
        CoreRoles().Resources().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
            const auto* source = pf::Resources::Load<pf::Template>(name);
            return source ? pf::BuildTemplate(source) : nullptr;
        };
        CoreRoles().Resources().loadTemplateAsset = [](const std::string& name) {
            return pf::Resources::Load<pf::Template>(name);
        };
        storiesBefore = dw::SetRoleInFront<dw::BattleStories>(&stories);
        FillTables();
        SignInFreshUser();
        ZuGlobalObject::EnsureHost();
        logs = pf::AddLogHandler([this](const std::string& text, const std::string&, pf::LogType type) {
            if (type != pf::LogType::Log) problems.push_back(text);
        });
    }
    void TearDown() override {
        pf::RemoveLogHandler(logs);
        dw::SetRoleInFront<dw::BattleStories>(storiesBefore);
        if (Ingame::inst()) Ingame::Destroy();
        GameDB::Clear();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
        RestSessionTest::TearDown();
    }

    // The entry of a new player: the scripted battle state, the tutorial
    // mark, the prologue scene; then frames until the manager placed the
    // prologue.
    void EnterPrologue() {
        ZuTutorialManager& manager = ZuTutorialManager::Instance();
        manager.Initialize();
        manager.isTutorial = true;
        Ingame::InitScenario();
        ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::PrologueTutorial);
        ASSERT_TRUE(StepUntil([] { return ZuGameManager::Instance().p_currentGameScene() ==
                                          ZuE_GAMESCENE_TYPE::PrologueTutorial; }));
        if (!ZuUIManager::Instance().p_goUIRoot())
            ZuUIManager::Instance().set_p_goUIRoot(pf::SceneObject::Find("UI_Root"));
        ASSERT_TRUE(StepUntil([this] { return Prologue() != nullptr; })) << "the manager places the prologue";
    }

    // The prologue placed by the manager; none before.
    static ZuTutorialUI_Prologue* Prologue() {
        const auto& current = ZuTutorialManager::Instance().p_curTutorial();
        return current ? dynamic_cast<ZuTutorialUI_Prologue*>(current->p_tutorialUI()) : nullptr;
    }
    static ZuTutorialOpening* Opening() {
        ZuTutorialUI_Prologue* prologue = Prologue();
        return prologue ? prologue->gameObject()->GetComponentInChildren<ZuTutorialOpening>(true) : nullptr;
    }

    // Game time passes by frames of 1/60 s; the requests need real time too.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    bool StepUntilGame(const std::function<bool()>& done, float capSeconds = 10.f) {
        for (int i = 0; i < static_cast<int>(capSeconds / kFrame); ++i) {
            if (done()) return true;
            engine.Step(kFrame);
        }
        return done();
    }

    // Through the opening and the first story to the first step.
    void ReachFirstStep() {
        ASSERT_TRUE(StepUntil([] { return Opening() && Opening()->p_isRunning(); })) << "the start reply plays the opening";
        Opening()->EndStoryScene();
        ASSERT_EQ(stories.asked.size(), 1u);
        ASSERT_TRUE(stories.End());
        ASSERT_TRUE(StepUntilGame([] { return Prologue()->p_prologueStep() == 1; }, 3.f));
    }

    // --- what to tap ---

    // The step's tappable copy: an active child of the step object with an
    // enabled collider; none when the step shows nothing to tap.
    static pf::SceneObject* TappableCopy() {
        ZuTutorialUI_Prologue* prologue = Prologue();
        pf::SceneObject* step = prologue ? prologue->p_goStep() : nullptr;
        if (!step || !step->ActiveInHierarchy()) return nullptr;
        // The last placed first: a step places its answer after the copies it shows for reference.
        for (int i = step->transform()->ChildCount() - 1; i >= 0; --i) {
            pf::SceneObject* copy = step->transform()->GetChild(i)->gameObject();
            if (!copy->ActiveInHierarchy()) continue;
            auto* box = copy->GetComponent<pf::Collider>();
            auto* box2 = copy->GetComponent<pf::Collider2D>();
            if ((box && box->Enabled()) || (box2 && box2->Enabled())) return copy;
        }
        return nullptr;
    }
    // A whole touch on the object: a studio button fires as its release
    // inside it does; anything else gets the UI camera's click (a test's
    // taps come faster than a button's double-tap guard, which is reset).
    static void Tap(pf::SceneObject* object) {
        ASSERT_NE(object, nullptr);
        if (auto* studio = object->GetComponent<OvikTweenButton>()) {
            studio->Tap();
            return;
        }
        // A copy's click also clicks the control it copies, whose guard runs on the wall clock.
        for (ZuUIButton* button : pf::FindObjectsOfType<ZuUIButton>(true)) button->_time = pf::DateTime::MinValue;
        pf::ui::UiCamera::Notify(object, pf::ui::UiEventKind::Click);
    }
    // Taps the step's copy; fails when the step has none.
    void TapCopy() {
        pf::SceneObject* copy = TappableCopy();
        ASSERT_NE(copy, nullptr) << "step " << Prologue()->p_prologueStep() << " shows nothing to tap";
        Tap(copy);
    }
    // Ends the dialogue's messages one by one with taps on the dimmer, until
    // the step changes.
    void ReadDialogue() {
        const int step = Prologue()->p_prologueStep();
        for (int i = 0; i < 20 && Prologue()->p_prologueStep() == step; ++i) {
            Prologue()->p_touchBG()->OnClick();
            Frames(20);
        }
    }

    // --- the development server ---

    nlohmann::json Notes() {
        auto request = Tolvane::Http::HttpRequestFactory::Get(server->url("/_dev/requests"));
        EXPECT_TRUE(StepUntil([&] { return Tolvane::Http::HttpRequestStatesExtensions::IsFinal(request->State()); }));
        return nlohmann::json::parse(request->ResponseText().value_or("[]"));
    }
    std::vector<nlohmann::json> Noted(const std::string& path) {
        std::vector<nlohmann::json> found;
        for (const nlohmann::json& note : Notes())
            if (note.value("path", "") == path) found.push_back(note);
        return found;
    }

    // The last warnings and errors, newest last, for a failure's message.
    std::string LastProblems(std::size_t count = 3) const {
        std::string text;
        for (std::size_t i = problems.size() > count ? problems.size() - count : 0; i < problems.size(); ++i)
            text += "\n  " + problems[i];
        return text;
    }

    static constexpr float kFrame = 1.f / 60.f;
    PrologueStories stories;
    std::vector<std::string> problems;

private:
    // The sample game data the development server serves (content/metaData), which carries the
    // prologue's items, recipes, character and areas.
    static void FillTables() {
        DecodeSampleTables({"item", "character", "field", "skill", "perk"});
    }

    dw::BattleStories* storiesBefore = nullptr;
    pf::LogHandlerId logs{};
};

} // namespace dwtest
