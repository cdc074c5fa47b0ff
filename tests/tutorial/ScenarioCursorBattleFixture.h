#pragma once
// The scripted battle as the tutorial group's methods meet it: the battle
// scene with its HUD and panels (no facade), the scenario session in Idle
// with health and stamina 50 of 100, the main camera made an orthographic UI
// camera (a world unit a pixel, clipping round its own plane) with the widget kit's input on it, and
// the interpreter under that camera with its position markers. LoadGroup()
// registers the group "Tutorial" as a scenario's methodLoader does, which
// makes the shared screens. Steps run on the manual game clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleRegistration.h"
#include "battle/session/BattleSceneBuild.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "battle/session/state/ScenarioPlayerContext.h"
#include "battle/presentation/registration/PresentationRegistrationParts.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuFirebase.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiEvents.h"
#include "tests/support/SampleTables.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"
#include "tutorial/scenario/JobQueue.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "tutorial/scenario/ScenarioRegistration.h"
#include "ui/UiRegistration.h"

namespace dwtest {

// Counts the UI camera's clicks on its object.
class ScenarioCursorClickProbe : public pf::ScriptBehaviour, public pf::ui::UiEvents {
public:
    void OnClick() override { ++clicks; }
    int clicks = 0;
};

class ScenarioTutorialBattle : public ::testing::Test {
protected:
    static constexpr const char* kTutorialGroup = "Scenario.ScenarioMethods.Tutorial";

    void SetUp() override {
        StartInEmptyScene();
        pf::Screen::SetSize(1280, 720);
        pf::Input::Reset();
        pf::ui::UiCamera::ResetAll();
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        RegisterUi();
        RegisterBattle();
        RegisterScenario();
        savedInstantiate_ = CoreRoles().Resources().loadInstantiate;
        savedTemplate_ = CoreRoles().Resources().loadTemplateAsset;
        CoreRoles().Resources().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
            const auto* source = pf::Resources::Load<pf::Template>(name);
            return source ? pf::BuildTemplate(source) : nullptr;
        };
        CoreRoles().Resources().loadTemplateAsset = [](const std::string& name) {
            return pf::Resources::Load<pf::Template>(name);
        };
        auto items = std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(SessionSampleTable("item")));
        GameDB::set_item(items);
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(
            pf::FromJson<FieldTypeDB::Model>(SessionSampleTable("field")), items.get()));
        session = Ingame::InitScenario();
        session->game->gameStatus = GameContext::IngameStatus::Idle;
        auto& ability = *session->player->ability;
        ability.health = ability.stamina = 50;
        ability.maxHealth = ability.maxStamina = 100;
        const int scene = static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame);
        pf::SceneManager::RegisterScene(scene, "Ingame", [](pf::Scene& built) {
            BuildBattleScene(built);
            BuildBackgroundObjects();
        });
        pf::SceneManager::LoadScene(scene);
        Frames(3);
        camera = pf::Camera::Main();
        ASSERT_NE(camera, nullptr);
        // A UI camera as the phone has it: orthographic, a world unit a pixel, the UI in front of it.
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(360.f);
        camera->SetNearClipPlane(-100.f);
        camera->SetFarClipPlane(100.f);
        if (!camera->gameObject()->GetComponent<pf::ui::UiCamera>())
            camera->gameObject()->AddComponent<pf::ui::UiCamera>();
        interpreter = pf::CreateChild(*camera->gameObject(), "Scenario", pf::TemplateRoot::UI);
        pf::SceneObject* markers = pf::CreateChild(*interpreter, "ObjectPosition", pf::TemplateRoot::UI);
        Marker(*markers, "Left", -300.f, 40.f);
        Marker(*markers, "Top", 120.f, 250.f);
        Marker(*markers, "naviEn", -400.f, 300.f);
        manager = interpreter->AddComponent<Scenario::ScenarioManager>();
        Frames(1);
    }
    void TearDown() override {
        pf::Input::Reset();
        pf::ui::UiCamera::ResetAll();
        if (Ingame::inst()) Ingame::Destroy();
        CoreRoles().Resources().loadInstantiate = savedInstantiate_;
        CoreRoles().Resources().loadTemplateAsset = savedTemplate_;
        ZuFirebase::SetLineView({});
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
        pf::SceneManager::ClearBuildList();
        GameDB::Clear();
        pf::Time::Reset();
    }

    static void Marker(pf::SceneObject& markers, const char* name, float x, float y) {
        pf::CreateChild(markers, name, pf::TemplateRoot::UI)->transform()->SetLocalPosition({x, y, 0.f});
    }
    // The group as a scenario's methodLoader registers it.
    void LoadGroup() { manager->AddMethodGroup(kTutorialGroup); }
    void Play(const std::string& body) {
        manager->BindQueue(std::make_shared<Scenario::JobQueue>("<contents>" + body + "</contents>"));
    }
    // Steps a binary fraction of a second, so times add up exactly.
    void Frames(int count, float step = 0.125f) {
        for (int i = 0; i < count; ++i) engine.Step(step);
    }
    bool Running() const {
        for (int i = 0; i < manager->ContextCount(); ++i)
            if (manager->ContextAt(i).Active()) return true;
        return false;
    }
    bool Logged(const std::string& part) const {
        for (const std::string& line : errors)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // A finger down at the screen point in one frame, up in the next.
    void TapScreen(pf::Vector2 point) {
        pf::Input::Driver().Tap(point);
        Frames(2);
    }
    PlayerContext& Player() const { return *session->player; }
    // A panel of the scene by its object's name, hidden ones included.
    pf::SceneObject* PanelObject(const char* name) const {
        pf::Transform* at = camera->gameObject()->transform()->Find(name);
        return at ? at->gameObject() : nullptr;
    }

    pf::Engine engine;
    Ingame* session = nullptr;
    pf::Camera* camera = nullptr;
    pf::SceneObject* interpreter = nullptr;
    Scenario::ScenarioManager* manager = nullptr;
    std::vector<std::string> errors;

private:
    std::function<pf::SceneObject*(const std::string&)> savedInstantiate_;
    std::function<pf::Template*(const std::string&)> savedTemplate_;
};

} // namespace dwtest
