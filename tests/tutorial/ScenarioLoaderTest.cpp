// The scenarios to play next, and how the battle reaches them: the result
// screen's list and clear marks, the room exits' clear, the end screens'
// release of the interpreter.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/facade/BattleTutorial.h"
#include "battle/facade/IngameActionHooks.h"
#include "battle/presentation/result/Ingame_Result.h"
#include "core/app/Roles.h"
#include "core/log/ZuFirebase.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/ScenarioDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tutorial/TutorialRegistration.h"
#include "tutorial/scenario/ScenarioLoader.h"
#include "tutorial/scenario/ScenarioManager.h"

namespace {

using Scenario::ScenarioLoader;

// Puts the id into both the scene id and the goal, so a test can tell from "goal 10101" which file
// a record was read from. The body holds a single methodLoader element, enough for an interpreter
// to bind one line from it.
std::string LoaderTestFile(const std::string& id) {
    return "<s><scene id=\"" + id + "\" name=\"n\"/><summary goal=\"goal " + id +
           "\" desc=\"d\"/><contents><methodLoader namespace=\"Nowhere\"/></contents></s>";
}

class ScenarioLoaderTest : public ::testing::Test {
protected:
    // The error view goes in before the tutorial is registered, so errors logged during
    // registration are collected too. The tests look up hooks and roles only after
    // RegisterTutorial has run.
    void SetUp() override {
        pf::SetLogEcho(false);
        // The view captures this fixture, so it must not outlive it; TearDown replaces it with an
        // empty one.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            // Texts missing from the text database are not the loader's.
            if (level == dw::LogLevel::Error && !text.starts_with("[LocalizationDB]")) errors.emplace_back(text);
        });
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Battle", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        RegisterTutorial();
        // Serves the scenario files from memory. ids[i] belongs to files[i], so both arrays must
        // keep the same order and length as the loop bound; another name gives nullopt, which
        // stands for a file that does not exist.
        dwtest::CoreRoles().Resources().loadTextAsset =
            [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            const std::string ids[] = {"10001", "10002", "10101", "10201"};
            const std::string files[] = {"Intro.xml", "Intro_Skip.xml", "Tutorial_1.xml", "Education.xml"};
            for (int i = 0; i < 4; ++i)
                if (name == files[i]) {
                    const std::string text = LoaderTestFile(ids[i]);
                    return std::vector<std::uint8_t>(text.begin(), text.end());
                }
            return std::nullopt;
        };
    }
    void TearDown() override {
        ZuFirebase::SetLineView({});
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
        pf::SetLogEcho(true);
    }

    // Keeps the loader's own order, so a comparison with a list checks the order as well as the
    // ids.
    static std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const auto& info : ScenarioLoader::Instance().GetScenarioData()) ids.push_back(info->id);
        return ids;
    }

    pf::Engine engine;
    // Grows through the whole test, so each expected size is a running total and not the errors of
    // the last call.
    std::vector<std::string> errors;
};

TEST_F(ScenarioLoaderTest, TheLoaderKeepsOneRecordPerIdAndNeverANone) {
    ScenarioLoader& loader = ScenarioLoader::Instance();
    loader.AddScenario(10101);
    EXPECT_EQ(loader.GetScenarioCount(), 0) << "no catalogue yet";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "[ScenarioLoader.AddScenario] no scenario 10101 in the catalogue");

    GameDB::LoadScenario();
    // Three adds of one id through the number, the catalogue's record and a separate object with
    // the goal "other". Only the first counts, and the repeats log nothing: the error total below
    // is 1 from the empty catalogue, plus 42, plus the null pointer, which makes 3.
    loader.AddScenario(10101);
    loader.AddScenario(GameDB::scenario()->GetScenario("10101"));
    loader.AddScenario(std::make_shared<ScenarioInfo>("10101", "n", "other", "d", "<contents/>"));
    loader.AddScenario(10001);
    loader.AddScenario(42);
    loader.AddScenario(std::shared_ptr<ScenarioInfo>());
    EXPECT_EQ(Ids(), (std::vector<std::string>{"10101", "10001"}));
    EXPECT_EQ(loader.Find("10101")->goal, "goal 10101") << "the first record of an id stays";
    EXPECT_EQ(errors.size(), 3u) << "an unknown id and a none are logged, not added";

    std::vector<std::shared_ptr<ScenarioInfo>> copy = loader.GetScenarioData();
    copy.clear();
    EXPECT_EQ(loader.GetScenarioCount(), 2) << "the caller's copy is its own";

    // Removal goes by id: this is a new object that shares nothing else with the stored record. An
    // id that is not in the list changes nothing.
    loader.SubScenario(ScenarioInfo("10001", "", "", "", ""));
    loader.SubScenario(ScenarioInfo("55555", "", "", "", ""));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"10101"}));

    // The catalogue replaced by a later load: the loader's record lives on.
    const std::shared_ptr<ScenarioInfo> held = loader.Find("10101");
    GameDB::LoadScenario();
    // One owner is the loader and the other is held, so the reloaded catalogue no longer shares
    // the record.
    EXPECT_EQ(held.use_count(), 2);
    EXPECT_EQ(loader.Find("10101")->data, held->data);
}

TEST_F(ScenarioLoaderTest, TheBattleReadsMarksAndClearsTheLoadedScenarios) {
    GameDB::LoadScenario();
    ScenarioLoader::Instance().AddScenario(10101);
    ScenarioLoader::Instance().AddScenario(10201);

    const ResultScreenHooks& result = ResultScreenHooks::Get();
    // Stops the test here when the hook is not set, before it is called on the next line.
    ASSERT_TRUE(result.scenarioLoaderGetScenarioData);
    const std::vector<ResultScenario> played = result.scenarioLoaderGetScenarioData();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].id, "10101");
    EXPECT_EQ(played[0].goal, "goal 10101");

    Duskwarden::Model::TaskSummary task;
    // The summary knows the scenario by number and the hook by text; 10101 and "10101" must meet
    // for the mark to be set.
    task.taskNum = 10101;
    ZuPlayerInfo::Get().p_tasksSummaries = std::vector<Duskwarden::Model::TaskSummary>{task};
    result.scenarioInfoSetClear("10101");
    EXPECT_TRUE((*ZuPlayerInfo::Get().p_tasksSummaries)[0].cleared);
    result.scenarioInfoSetClear("77777");
    EXPECT_EQ(errors.back(), "[ScenarioInfo.SetClear] the scenario 77777 is not loaded");

    // The exit's hook and the result screen's hook work on one loader, so the list read through
    // the second is empty after the first has run.
    dw::IngameActionHooks::Get().scenarioLoaderClear();
    EXPECT_EQ(ScenarioLoader::Instance().GetScenarioCount(), 0);
    EXPECT_TRUE(result.scenarioLoaderGetScenarioData().empty());
}

TEST_F(ScenarioLoaderTest, TheEndScreensStopTheSceneInterpreterWhenThereIsOne) {
    dw::BattleTutorial* tutorial = dw::RoleOf<dw::BattleTutorial>();
    ASSERT_NE(tutorial, nullptr);
    tutorial->ReleaseScenario(); // no interpreter in the scene: nothing happens

    GameDB::LoadScenario();
    ScenarioLoader::Instance().AddScenario(10101);
    // The loader must be filled before the component is added: the manager takes its lines while
    // it is being added, and the next check runs without a frame in between.
    auto* manager = pf::SceneObject::Create("Scenario")->AddComponent<Scenario::ScenarioManager>();
    ASSERT_EQ(manager->Lines().size(), 1u);
    tutorial->ReleaseScenario();
    // A release takes effect in the next frame, so the checks need this step first.
    engine.Step(0.1f);
    EXPECT_FALSE(manager->IsRegistered("methodLoader"));
    EXPECT_TRUE(manager->Lines().empty());
    EXPECT_EQ(manager->ContextCount(), 0);
}

} // namespace
