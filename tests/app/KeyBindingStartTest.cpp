// The start-up registration loads the desktop key bindings once, and the
// bindings then follow the keys of the run's engine frame by frame.
#include "app/Registration.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/input/OvikInput.h"
#include "core/log/ZuFirebase.h"
#include "net/api/ApiConstants.h"
#include "net/api/CheckHeader.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/lib/Files.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/TempDir.h"

namespace {

using Duskwarden::Input::OvikInputManager;

// Each test gets its own temporary folder as both data folder and streaming-assets path, so a base
// settings file exists only when the test writes one. The registration is left to the tests,
// because that file has to be there or be missing before it runs.
class KeyBindingStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::Input::Reset();
        pf::PlayerPrefs::Reset();
        pf::Application::SetDataFolder(dir.path());
        pf::Application::SetStreamingAssetsPath(dir.path());
        dwtest::StartInEmptyScene();
        // The registration's mirror hands the game log to the engine's log.
        logHandler = pf::AddLogHandler([this](const std::string& text, const std::string&, pf::LogType type) {
            // Only the table's own lines: other start-up work logs its own faults here.
            if (type == pf::LogType::Error && text.find("OvikInputManager") != std::string::npos)
                errors.push_back(text);
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to go before the fixture does; a later log
        // line would otherwise write into a dead vector.
        pf::RemoveLogHandler(logHandler);
        ZuFirebase::SetLineView({});
        ApiConstants::apiRoot.clear();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        CheckHeader::p_forceRefresh = true;
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
        pf::Input::Reset();
    }

    dwtest::TempDir dir;
    pf::Engine engine;
    std::vector<std::string> errors;
    pf::LogHandlerId logHandler{};
};

} // namespace

TEST_F(KeyBindingStartTest, TheRegistrationLoadsTheBaseBindingsAndTheFramesRefreshThem) {
    // Written before the registration, which is the call that reads it. The comma after Space adds
    // no empty key: the binding ends up with exactly one code.
    pf::Files::WriteAllText(OvikInputManager::BaseSettingPath(), "PVE_SEARCH=Space,\n");
    app::RegisterGameModules({.showGameLog = true, .apiRoot = {}, .contentRoot = {}});
    EXPECT_TRUE(errors.empty());
    // Held by reference across the frames, so both checks below see the same binding object as the
    // steps refresh it.
    const auto& search = OvikInputManager::GetInput(OvikActionCode::PVE_SEARCH);
    EXPECT_EQ(search.GetKeyCodes(), std::vector<std::string>{"Space"});

    pf::Input::Driver().TapKey(pf::KeyCode::Space);
    // One tap counts as down for one frame: true after this step, false after the next.
    engine.Step(1.0f / 60.0f);
    EXPECT_TRUE(search.isKeyDown());
    engine.Step(1.0f / 60.0f);
    EXPECT_FALSE(search.isKeyDown());
}

TEST_F(KeyBindingStartTest, AMissingBaseFileIsOneErrorAndTheRunGoesOnWithoutBindings) {
    ASSERT_NO_THROW(app::RegisterGameModules({.showGameLog = true, .apiRoot = {}, .contentRoot = {}}));
    // An ASSERT, since front() on an empty vector is undefined.
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 can match only at the start, so a result of 0 means "begins with".
    EXPECT_EQ(errors.front().rfind("[OvikInputManager] key bindings not loaded: ", 0), 0u) << errors.front();
    EXPECT_NE(errors.front().find("BaseKeySetting.dat"), std::string::npos) << errors.front();
    // Looking up an action that was never loaded still gives a binding, one with no keys.
    EXPECT_TRUE(OvikInputManager::GetInput(OvikActionCode::PVE_SEARCH).GetKeyCodes().empty());
    EXPECT_NO_THROW(engine.Step(1.0f / 60.0f));
}
