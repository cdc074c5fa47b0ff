// The story writers' scene is in the client's scene list, and the console's
// "storytool" that opens it is there, in a development build only.
#include "app/GameScenes.h"

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/DevConsole.h"
#include "platform/engine/SceneManager.h"

namespace {

TEST(StoryToolSceneTest, OnlyADevelopmentBuildListsTheSceneAndItsConsoleCommand) {
    for (const bool development : {false, true}) {
        SCOPED_TRACE(development ? "development build" : "release build");
        pf::SceneManager::ClearBuildList();
        pf::DevConsole::Reset();
        pf::Application::SetDevelopmentBuild(development);
        app::RegisterGameScenes();
        EXPECT_EQ(pf::SceneManager::BuildIndexOf("StoryTool"), development ? 9 : -1);
        EXPECT_EQ(pf::DevConsole::HasCommand("storytool"), development);
    }
    pf::SceneManager::ClearBuildList();
    pf::DevConsole::Reset();
    pf::Application::SetDevelopmentBuild(false);
}

} // namespace
