// The story tools' asset load with the story module's own registration and
// no application above it: nobody plays the resource manager's role, so the
// load says so and goes no further. The registered load itself is tested
// with the client's registration (tests/app/StoryToolAssetsTest.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/Roles.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Files.h"
#include "story/commands/mode/StoryModeRoles.h"
#include "story/commands/mode/ZovuzaStoryTool.h"
#include "tests/story_commands/StoryScriptsRun.h"

namespace Kestrova::storytoolassetstest {

class StoryToolAssetsAloneTest : public dwtest::StoryScriptsRun {};

TEST_F(StoryToolAssetsAloneTest, WithoutAPlayerOfTheResourcesRoleTheLoadSaysSo) {
    pf::Application::SetDevelopmentBuild(true);
    const std::string file = data.path() + "/ResData/Story/E03S01.kesto";
    pf::Files::CreateDirectory(pf::Files::DirectoryName(file));
    pf::Files::WriteAllText(file, "x");
    ASSERT_EQ(dw::RoleOf<dw::StoryToolResources>(), nullptr);
    pf::SceneObject* holder = pf::SceneObject::Create("StoryScriptBrowser");
    holder->AddComponent<ZuStoryScriptUIManager>()->AssetBundleLoad();
    EXPECT_EQ(errors, std::vector<std::string>{"[ZuStoryScriptUIManager.AssetBundleLoad] No resource manager "
                                               "to register the assets with."});
}

} // namespace Kestrova::storytoolassetstest
