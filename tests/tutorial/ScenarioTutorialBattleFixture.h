#pragma once
// The scripted first battle as a scenario plays it: the battle scene with the
// real HUD and panels on a scripted session (no battle facade), the sample
// game data of content/metaData, a signed-in player "Wren" in the tutorial
// play mode, and the interpreter beside the HUD with the group "Tutorial"
// loaded. Time is the manual game clock, stepped by frames of 1/8 s.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleRegistration.h"
#include "battle/presentation/registration/PresentationRegistrationParts.h"
#include "battle/session/BattleSceneBuild.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/ScenarioGameContext.h"
#include "battle/session/state/ScenarioPlayerContext.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuFirebase.h"
#include "data/DataRegistration.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"
#include "data/tables/GameDB.h"
#include "data/tables/GameDBTable.h"
#include "net/NetRegistration.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/ui/UiTypes.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/SampleTables.h"
#include "tutorial/TutorialRegistration.h"
#include "tutorial/scenario/JobQueue.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "ui/UiRegistration.h"
#include "ui/widgets/TouchGesture.h"

namespace dwtest {

class ScenarioTutorialBattleFixture : public ::testing::Test {
protected:
    static constexpr int kIngameScene = 2;

    void SetUp() override {
        pf::SetLogEcho(false);
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "StartScene", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(kIngameScene, "Ingame", [](pf::Scene& scene) {
            BuildBattleScene(scene);
            BuildBackgroundObjects();
        });
        pf::SceneManager::LoadScene(0);
        engine.Step(kFrame);
        pf::Resources::ResetForTests();
        pf::ui::RegisterUiTypes();
        RegisterData();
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
        FillTables();
        ZuPlayerInfo& me = ZuPlayerInfo::Create();
        Duskwarden::Model::User user;
        user.nickname = "Wren";
        me.UpdateUserData(user);
        me.p_PlayMode = Duskwarden::Model::PlayMode::TUTORIAL;
        TouchGesture::gestureLock = false;

        Ingame::InitScenario();
        pf::SceneManager::LoadScene(kIngameScene);
        Frames(2);
        ASSERT_NE(Ingame_Basic::inst(), nullptr) << "the battle scene holds the HUD";
        manager = pf::SceneObject::Create("Scenario")->AddComponent<Scenario::ScenarioManager>();
        Frames(1);
        manager->AddMethodGroup("Scenario.ScenarioMethods.Tutorial");
    }
    void TearDown() override {
        ZuFirebase::SetLineView({});
        TouchGesture::gestureLock = false;
        if (Ingame::inst()) Ingame::Destroy();
        ZuPlayerInfo::Clear();
        GameDB::Clear();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
        pf::SetLogEcho(true);
    }

    // Binds the elements as a line of their own; they start on the next frame.
    void Play(const std::string& body) {
        lines.clear();
        manager->BindQueue(std::make_shared<Scenario::JobQueue>("<contents>" + body + "</contents>"));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(kFrame);
    }
    // Plays the elements and steps until every job has ended (at most the cap).
    bool PlayOut(const std::string& body, int capFrames = 8) {
        Play(body);
        for (int i = 0; i < capFrames; ++i) {
            Frames(1);
            if (!Running()) return true;
        }
        return !Running();
    }
    // A job runs or a line still holds elements.
    bool Running() const {
        for (int i = 0; i < manager->ContextCount(); ++i)
            if (manager->ContextAt(i).Active()) return true;
        for (const auto& line : manager->Lines())
            if (line->Count() > 0) return true;
        return false;
    }
    bool Logged(const std::string& part) const {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::optional<std::string> Switch(const std::string& key) const { return manager->GetSwitch(key); }

    static ScenarioPlayerContext& Player() { return *dynamic_cast<ScenarioPlayerContext*>(Ingame::LivePlayer()); }
    static ScenarioGameContext& Game() { return *dynamic_cast<ScenarioGameContext*>(Ingame::inst()->game.get()); }

    static constexpr float kFrame = 0.125f;
    pf::Engine engine;
    Scenario::ScenarioManager* manager = nullptr;
    std::vector<std::string> lines;

private:
    // The sample game data the development server serves: items, the
    // character classes, areas, skills and perks.
    static void FillTables() {
        DecodeSampleTables({"item", "character", "field", "skill", "perk"});
    }
};

} // namespace dwtest
