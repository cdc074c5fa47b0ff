/*
 * Brings up the story engine over a temporary folder and lets a test drive it step by step. SetUp
 * installs the configuration, the resource lookups and the error capture; a test may then fill
 * `missing`, calls Start to write its scripts and initialize the engine, and only after that uses
 * Play or the service accessors. Until, Run and Frames all step the same engine member, so waiting
 * on a task and letting game time pass are one mechanism. The installed callbacks write into
 * members of the fixture, so TearDown has to unhook them before the object goes away.
 */
#pragma once
// The whole story engine as the application registers it, configured by the
// story's configuration files of content/Resources (printers, choice
// handlers, UI), with the game's resource manager played by a double: it
// builds the templates registered in code under "ZovuzaStory/" by their
// name, and hands out one texture per name and the card atlas, each unless
// the test has taken it away. Scripts are files of the local resources.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "platform/canvas/CanvasTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessView.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/lib/Files.h"
#include "platform/ui/Atlas.h"
#include "story/actors/StoryActorsRegistration.h"
#include "story/commands/StoryCommandsRegistration.h"
#include "story/engine/Engine.h"
#include "story/engine/RuntimeInitializer.h"
#include "story/engine/ServiceTable.h"
#include "story/engine/StoryEngineRegistration.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/variables/CustomVariableManager.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/TempDir.h"

namespace storydialogue_test {

using Strings = std::vector<std::string>;

// Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
// string rather than an error, which is what the caller's ASSERT_FALSE on the text catches.
inline std::string ReadShipped(const std::string& path) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class StoryDialogueStage : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Input::Reset();
        pf::Application::SetDataFolder(data.path());
        pf::Application::SetPersistentDataPath(data.path());
        // Keeps lines of level Error only, so a test can compare `errors` with an exact list or
        // require it to be empty without warnings getting in the way.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        Kestrova::ServiceTable::Clear();
        pf::canvas::RegisterCanvasTypes();
        for (const char* type : {"TextPrintersConfiguration", "ChoiceHandlersConfiguration", "UIConfiguration"}) {
            const std::string json = ReadShipped(std::string("content/Resources/Kestrova/Configuration/") + type + ".json");
            ASSERT_FALSE(json.empty()) << type;
            // The registered path has no ".json", while the file read above has it. Registration
            // must come before Start, since initialization reads the configuration.
            pf::Resources::Register(std::string("Kestrova/Configuration/") + type, pf::TextAsset::Create(type, json));
        }
        auto& resources = dwtest::CoreRoles().Resources();
        // `missing` is consulted on each request, not when the lookup is installed, so a test can
        // fill it after SetUp and still affect what the engine loads.
        resources.loadTemplateAsset = [this](const std::string& name) -> pf::Template* {
            if (missing.count(name)) return nullptr;
            return pf::Resources::Load<pf::Template>("ZovuzaStory/" + name);
        };
        resources.loadTexture = [this](const std::string& name, bool) -> pf::Texture* {
            if (missing.count(name)) return nullptr;
            // A reference to the map's slot: a new name first gets a null entry, which the lines
            // below fill. A second request for the name then returns the same pointer.
            pf::Texture2D*& texture = textures[name];
            if (!texture) {
                texture = pf::Texture2D::Create(4, 4);
                // The name is what tests compare to tell which texture a panel received, since the
                // textures are otherwise alike.
                texture->SetName(name);
            }
            return texture;
        };
        resources.loadAtlas = [this](const std::string& name) -> pf::ui::Atlas* {
            if (missing.count(name) || name != "LobbyUI_2nd") return nullptr;
            if (!atlas) {
                pf::SceneObject* holder = pf::SceneObject::Create("LobbyUI_2nd");
                atlas = holder->AddComponent<pf::ui::Atlas>();
                atlas->SetTexture(pf::Texture2D::Create(64, 64));
                pf::ui::SpriteData card;
                card.name = "Vote_Mid_Card_Background";
                card.SetRect(0, 0, 32, 16);
                card.SetBorder(4, 4, 4, 4);
                atlas->AddSprite(card);
            }
            return atlas;
        };
        // The story screen's buttons, which the story UI also makes.
        LocalizationDB::localData.Set("확인", "OK");
        LocalizationDB::localData.Set("취소", "Cancel");
        engine.Step(0.1f);
    }
    // The order matters: the engine is destroyed first and five frames run while the doubles still
    // answer, so work left over from the destruction can finish. Only then are the services, the
    // line view and the lookups dropped, the last two because they capture this fixture.
    void TearDown() override {
        Kestrova::Engine::Destroy();
        Frames(5);
        Kestrova::ServiceTable::Clear();
        ZuFirebase::SetLineView({});
        dwtest::CoreRoles().Reset();
        LocalizationDB::localData.clear();
        pf::Resources::ResetForTests();
        pf::Application::Reset();
        pf::Input::Reset();
        pf::Time::SetTimeScale(1);
    }

    // Each script by name (without ".kesto") and its text.
    void Start(const std::map<std::string, std::string>& scripts) {
        for (const auto& [name, text] : scripts) {
            const std::string path = data.path() + "/Resources/Scripts/" + name + ".kesto";
            // Taking the directory from the full path also covers a script name with a folder in
            // it, such as "Part/Main".
            pf::Files::CreateDirectory(pf::Files::DirectoryName(path));
            pf::Files::WriteAllText(path, text);
        }
        RegisterStoryEngine();
        RegisterStoryActors();
        RegisterStoryCommands();
        pf::Task<void> start = Kestrova::RuntimeInitializer::InitializeAsync();
        ASSERT_TRUE(Until([&] { return start.IsCompleted(); }));
        // A faulted start also counts as completed, so the wait above passes for it; asking for
        // the result brings the failure out here instead of in a later step.
        if (start.IsFaulted()) start.GetResult();
    }
    bool Until(const std::function<bool()>& done) { return dwtest::StepUntilReal(engine, done, 10); }
    // With the default step, Frames(5) is half a second of game time.
    void Frames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) engine.Step(seconds);
    }
    template <class T>
    T Run(pf::Task<T> task) {
        // EXPECT rather than ASSERT, because gtest's fatal assertions return without a value and
        // can't be used in a function that returns one.
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }));
        return task.GetResult();
    }
    // Overload resolution prefers this non-template form for a Task<void>. Both forms take the
    // task by value, so a named task has to be moved in.
    void Run(pf::Task<void> task) {
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }));
        task.GetResult();
    }
    void Play(const std::string& script) {
        // Local variables are cleared so that a script played again in the same test doesn't start
        // with values left by the previous run.
        Kestrova::Engine::GetService<Kestrova::CustomVariableManager>()->ResetLocalVariables();
        // The task is not awaited, which lets a test look at the story while a line is still being
        // revealed.
        Player().PreloadAndPlayAsync(script).Forget();
    }
    static Kestrova::ScriptPlayer& Player() { return *Kestrova::Engine::GetService<Kestrova::ScriptPlayer>(); }
    // "-" stands for a variable without a value, so it can be told apart from one that holds an
    // empty string.
    static std::string Value(const std::string& name) {
        return Kestrova::Engine::GetService<Kestrova::CustomVariableManager>()->GetVariableValue(name).value_or("-");
    }
    static bool Shows(const std::string& part) { return pf::HeadlessView::Render().find(part) != std::string::npos; }
    bool Logged(const std::string& part) const {
        for (const std::string& line : errors)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    pf::Engine engine;
    dwtest::TempDir data;
    Strings errors;
    // Template, texture and atlas names the game's resource manager does not have.
    std::set<std::string> missing;
    // Non-owning pointers. gtest makes a new fixture object for each test, so the cache starts
    // empty every time.
    std::map<std::string, pf::Texture2D*> textures;
    pf::ui::Atlas* atlas = nullptr;
};

} // namespace storydialogue_test
