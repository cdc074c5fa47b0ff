// The sprite actors ask the story resource converter for their textures:
// a character's appearance becomes the game texture's name, and a wrong one
// leaves the converter's trace and the white texture.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/app/Roles.h"
#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Texture.h"
#include "story/actors/StoryActorsRegistration.h"
#include "story/actors/pictures/SpriteActor.h"
#include "story/actors/pictures/StoryPictureNames.h"
#include "story/actors/pictures/TransitionalSpriteRenderer.h"
#include "story/commands/StoryCommandsRegistration.h"
#include "story/engine/Engine.h"
#include "story/engine/EngineConfiguration.h"
#include "story/engine/RuntimeBehaviour.h"
#include "story/engine/ServiceTable.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"

namespace storypicturestest {

// Starts the story engine in an empty scene and records two things for the test: the log lines,
// and the name of each texture requested through the replaced loader. Both hooks write into the
// fixture's own vectors.
class StoryPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        // The view is copied into a string, so a line outlives the logging call.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        engine.Step(0.1f);
        RegisterStoryActors();
        RegisterStoryCommands();
        Kestrova::ServiceTable::Clear();
        dwtest::CoreRoles().Resources().loadTexture2D = [this](const std::string& name, bool) -> pf::Texture2D* {
            // Recorded before the empty check, so a request for "" shows up in loaded even though
            // it yields no texture.
            loaded.push_back(name);
            if (name.empty()) return nullptr;
            pf::Texture2D* texture = pf::Texture2D::Create(4, 4);
            texture->SetName(name);
            return texture;
        };
        pf::Task<void> started = Kestrova::Engine::InitializeAsync({}, Kestrova::RuntimeBehaviour::Create(), {});
        Finish(started);
    }
    void TearDown() override {
        Kestrova::Engine::Destroy();
        // The line view is still set during these steps, so anything logged while the engine winds
        // down lands in lines; it is cleared afterwards because its lambda holds this fixture.
        for (int i = 0; i < 3; ++i) engine.Step(0.1f);
        ZuFirebase::SetLineView({});
        pf::Resources::ResetForTests();
    }
    template <class T>
    void Finish(const pf::Task<T>& task) {
        // Steps at most 30 times by 0.1, about 3 seconds of engine time, and stops early once the
        // task completes. A task that is already complete costs no step.
        for (int i = 0; i < 30 && !task.IsCompleted(); ++i) engine.Step(0.1f);
        ASSERT_TRUE(task.IsCompleted());
        if (task.IsFaulted()) task.GetResult();
    }

    pf::Engine engine;
    std::vector<std::string> lines;
    std::vector<std::string> loaded;
};

TEST_F(StoryPicturesTest, AppearancesBecomeTheGameTexturesOrTheWhiteOneWithATrace) {
    ASSERT_NE(dw::RoleOf<dw::StoryPictureNames>(), nullptr);
    Kestrova::OrthoActorMetadata metadata;
    Kestrova::SpriteActor zividu("Zividu", metadata);
    Finish(zividu.ChangeAppearanceAsync("angry", 0));
    // Compares the whole list, so start-up must have requested no texture and the appearance
    // exactly one. The lower-case "angry" ends up as ANGRY in the name.
    EXPECT_EQ(loaded, std::vector<std::string>{"CharFull_00101_ANGRY"});
    EXPECT_EQ(zividu.SpriteRenderer()->MainTexture()->Name(), "CharFull_00101_ANGRY");

    Finish(zividu.ChangeAppearanceAsync("GRUMPY", 0));
    // The unknown appearance reaches the loader as an empty name and gets null back; the renderer
    // then shows the white texture, while the actor still reports "GRUMPY".
    EXPECT_EQ(loaded.back(), "");
    EXPECT_EQ(zividu.SpriteRenderer()->MainTexture(), pf::Texture2D::WhiteTexture());
    EXPECT_EQ(zividu.Appearance(), "GRUMPY");
    bool traced = false;
    // rfind with position 0 matches only at the start of a line, and one such line anywhere in the
    // log is enough.
    for (const std::string& text : lines) traced = traced || text.rfind("characterName or state is Wrong", 0) == 0;
    EXPECT_TRUE(traced);
}

} // namespace storypicturestest
