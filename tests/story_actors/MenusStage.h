#pragma once
// The whole story engine with the stock panels and menus as the application
// registers them, started on the manual clock, for the menu tests: a story
// script of marks (each "@menuMark x" recorded, "@menuHold" waiting for the
// continue input), taps as a finger's click sends them, and the logger's
// lines kept by level.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/canvas/CanvasTypes.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/Graphic.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessView.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Time.h"
#include "platform/lib/Files.h"
#include "story/actors/StoryActorsRegistration.h"
#include "story/actors/backlog/BacklogPanel.h"
#include "story/actors/menus/DefaultMenuTemplates.h"
#include "story/actors/ui/DefaultUITemplates.h"
#include "story/actors/ui/UIManager.h"
#include "story/engine/Engine.h"
#include "story/engine/RuntimeInitializer.h"
#include "story/engine/ServiceTable.h"
#include "story/engine/StoryEngineRegistration.h"
#include "story/engine/commands/Command.h"
#include "story/engine/common/ObjectUtils.h"
#include "story/engine/resources/ProjectResources.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/state/StateManager.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/TempDir.h"

namespace Kestrova::menustage {

using Strings = std::vector<std::string>;

inline Strings& Marks() {
    static Strings marks;
    return marks;
}

class MenuMarkCommand : public Command {
public:
    StringParameter Text;
    const char* ClassName() const override { return "MenuMarkCommand"; }
    pf::Task<void> ExecuteAsync() override {
        Marks().push_back(Text.HasValue() ? Text.Value() : std::string());
        co_return;
    }

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override {
        Command::DescribeParameters(out);
        out.push_back({"Text", "", &Text, false});
    }
};

class MenuHoldCommand : public Command {
public:
    const char* ClassName() const override { return "MenuHoldCommand"; }
    pf::Task<void> ExecuteAsync() override {
        Engine::GetService<ScriptPlayer>()->SetWaitingForInputActive(true);
        co_return;
    }
};

class MenusStage : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Input::Reset();
        pf::Screen::Reset();
        pf::Application::SetDataFolder(data.path());
        pf::Application::SetPersistentDataPath(data.path());
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
            if (level == dw::LogLevel::Warning) warnings.emplace_back(text);
        });
        ServiceTable::Clear();
        Marks().clear();
        pf::canvas::RegisterCanvasTypes();
        engine.Step(0.1f);
    }
    void TearDown() override {
        Engine::Destroy();
        Frames(5);
        ServiceTable::Clear();
        ZuFirebase::SetLineView({});
        pf::Resources::ResetForTests();
        pf::Application::Reset();
        pf::Input::Reset();
        pf::Time::SetTimeScale(1);
    }
    void Configure(const std::string& type, const std::string& json) {
        pf::Resources::Register("Kestrova/Configuration/" + type, pf::TextAsset::Create(type, json));
    }
    // Documents of the local resources by path without ".kesto" ("Scripts/Story", "Text/Tips").
    void Scripts(const std::vector<std::pair<std::string, std::string>>& documents) {
        for (const auto& [name, text] : documents) {
            const std::string path = data.path() + "/Resources/" + name + ".kesto";
            pf::Files::CreateDirectory(pf::Files::DirectoryName(path));
            pf::Files::WriteAllText(path, text);
        }
    }
    // Pictures among the built-in resources, each named after its path.
    static void Pictures(const Strings& paths) {
        for (const std::string& path : paths) {
            pf::Resources::Register<pf::Texture2D>(path, [path] {
                pf::Texture2D* texture = pf::Texture2D::Create(4, 4);
                texture->SetName(path);
                return texture;
            });
        }
        pf::Resources::Register(ProjectResources::ResourcePath, pf::NewAsset<ProjectResources>(paths));
    }
    void Start() {
        if (!showTitle) Configure("EngineConfiguration", R"({"ShowTitleUI": false})");
        RegisterStoryEngine();
        RegisterStoryActors();
        RegisterDefaultUITemplates();
        RegisterDefaultMenuTemplates();
        CommandTypes::Register<MenuMarkCommand>("MenuMarkCommand", "menuMark");
        CommandTypes::Register<MenuHoldCommand>("MenuHoldCommand", "menuHold");
        pf::Task<void> start = RuntimeInitializer::InitializeAsync();
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return start.IsCompleted(); }));
        if (start.IsFaulted()) start.GetResult();
        Frames(2);
    }
    // Stops and starts the engine anew on the same save folder, as a restart of the client.
    void Restart() {
        Engine::Destroy();
        Frames(5);
        pf::Task<void> start = RuntimeInitializer::InitializeAsync();
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return start.IsCompleted(); }));
        if (start.IsFaulted()) start.GetResult();
        Frames(2);
    }
    void Frames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) engine.Step(seconds);
    }
    template <class T>
    T Run(pf::Task<T> task) {
        EXPECT_TRUE(dwtest::StepUntilReal(engine, [&] { return task.IsCompleted(); }));
        return task.GetResult();
    }
    void Run(pf::Task<void> task) {
        EXPECT_TRUE(dwtest::StepUntilReal(engine, [&] { return task.IsCompleted(); }));
        task.GetResult();
    }
    void RunUntil(const std::function<bool()>& done) { ASSERT_TRUE(dwtest::StepUntilReal(engine, done)); }

    template <class T>
    static T* Panel() {
        return Engine::GetService<UIManager>()->GetUI<T>();
    }
    static ScriptPlayer& Player() { return *Engine::GetService<ScriptPlayer>(); }
    static StateManager& State() { return *Engine::GetService<StateManager>(); }
    // The first object below the engine root whose last names are the path's ("SaveGrid/GameSave001").
    static pf::SceneObject* At(const std::string& path) {
        Strings names;
        for (std::size_t from = 0;;) {
            const std::size_t slash = path.find('/', from);
            names.push_back(path.substr(from, slash - from));
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        pf::SceneObject* found = nullptr;
        ObjectUtils::ForEachDescendant(Engine::RootObject(), [&](pf::SceneObject* object) {
            if (found) return;
            const pf::Transform* at = object->transform();
            for (auto name = names.rbegin(); name != names.rend(); ++name) {
                if (!at || at->gameObject()->Name() != *name) return;
                at = at->parent();
            }
            found = object;
        });
        return found;
    }
    // A finger's click on the object, as a tap sends it.
    static void Tap(const std::string& path) {
        pf::SceneObject* object = At(path);
        ASSERT_NE(object, nullptr) << path;
        pf::canvas::PointerEventData tap;
        pf::canvas::ExecuteEvents::ExecuteHierarchy<pf::canvas::IPointerClickHandler>(
            object, [&tap](pf::canvas::IPointerClickHandler& h) { h.OnPointerClick(tap); });
    }
    // The object's rect on the screen, in pixels: lower left and upper right corners.
    struct ScreenBox {
        pf::Vector2 min, max;
        bool Overlaps(const ScreenBox& other) const {
            return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
        }
        bool Inside(float width, float height) const {
            return min.x >= 0.f && min.y >= 0.f && max.x <= width && max.y <= height;
        }
    };
    static ScreenBox OnScreen(pf::SceneObject& object) {
        auto* graphic = object.GetComponent<pf::canvas::Graphic>();
        pf::Vector3 corners[4];
        graphic->rectTransform()->GetWorldCorners(corners);
        pf::Camera* eye = graphic->canvas()->EventCamera();
        return {pf::canvas::RectTransformUtility::WorldToScreenPoint(eye, corners[0]),
                pf::canvas::RectTransformUtility::WorldToScreenPoint(eye, corners[2])};
    }
    // What takes a finger on the object: its click handler, or, for a control
    // that acts on the press (a slider), its press handler.
    static pf::SceneObject* TouchHandler(pf::SceneObject* object, bool press) {
        return press ? pf::canvas::ExecuteEvents::GetEventHandler<pf::canvas::IPointerDownHandler>(object)
                     : pf::canvas::ExecuteEvents::GetEventHandler<pf::canvas::IPointerClickHandler>(object);
    }
    // Where a finger on the middle of the object's picture lands, as a player's
    // would: empty when it reaches what takes the object's touch, else what it
    // reaches instead or why no finger could.
    static std::string FingerMisses(const std::string& path) {
        pf::SceneObject* object = At(path);
        if (!object || !object->ActiveInHierarchy()) return "not shown";
        auto* graphic = object->GetComponent<pf::canvas::Graphic>();
        if (!graphic || !graphic->canvas()) return "no picture on a canvas";
        const bool press = TouchHandler(object, false) == nullptr;
        pf::SceneObject* meant = TouchHandler(object, press);
        if (!meant) return "nothing of it takes a touch";
        const ScreenBox box = OnScreen(*object);
        const pf::Vector2 at = (box.min + box.max) * 0.5f;
        const std::string place = "(" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")";
        if (at.x < 0.f || at.y < 0.f || at.x > static_cast<float>(pf::Screen::Width()) ||
            at.y > static_cast<float>(pf::Screen::Height()))
            return "off the screen at " + place;
        const auto hits = pf::canvas::EventSystem::RaycastAll(at);
        if (hits.empty()) return "nothing at " + place;
        pf::SceneObject* reached = TouchHandler(hits.front().gameObject, press);
        if (reached == meant) return {};
        return "covered by " + (reached ? reached : hits.front().gameObject)->Name() + " at " + place;
    }
    static bool Shows(const std::string& part) { return pf::HeadlessView::Render().find(part) != std::string::npos; }

    pf::Engine engine;
    dwtest::TempDir data;
    // The engine shows its title menu once started.
    bool showTitle = false;
    std::vector<std::string> errors, warnings;
};

} // namespace Kestrova::menustage
