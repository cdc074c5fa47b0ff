// The door of the match's opening: the scenes that refuse PlayEnd and
// PlayStart, the door without animator that hides instead, the delayed
// PlayAnimation, both captions, and the pictures released on removal.
#include "battle/presentation/DoorAnimationManager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/app/GameSceneTypes.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Texture.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectBase.h"
#include "platform/ui/TextureWidget.h"

namespace {

// Builds the door from its own template on a manual clock and checks which scenes let it open,
// start or hide. SetUp registers three empty scenes and loads Ingame; a test that needs another
// scene calls Load first and MakeDoor second, so that the door is built in the scene it is judged
// by. MakeDoor leaves the panel's alpha at 0, which lets a later alpha of 1 prove that the door
// played. Results are read from the animator's state, the object's active flag, the panel and the
// two captions.
class DoorAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        // The build list is static and outlives one test, so it is emptied before the three scenes
        // are registered and again in TearDown.
        pf::SceneManager::ClearBuildList();
        for (ZuE_GAMESCENE_TYPE scene :
             {ZuE_GAMESCENE_TYPE::StartScene, ZuE_GAMESCENE_TYPE::LobbyScene, ZuE_GAMESCENE_TYPE::Ingame})
            pf::SceneManager::RegisterScene(static_cast<int>(scene), "Scene" + std::to_string(static_cast<int>(scene)), [](pf::Scene&) {});
        Load(ZuE_GAMESCENE_TYPE::Ingame);
    }
    void TearDown() override { pf::SceneManager::ClearBuildList(); }

    void Load(ZuE_GAMESCENE_TYPE scene) {
        pf::SceneManager::LoadScene(static_cast<int>(scene));
        engine.Step(kStep);
    }
    DoorAnimationManager& MakeDoor() {
        pf::SceneObject* root = pf::SceneObject::Create("Ingame_Door");
        DoorAnimationManager::BuildTemplate(*root);
        engine.Step(kStep);
        DoorAnimationManager* door = root->GetComponent<DoorAnimationManager>();
        // Set after the frame, so that whatever the door's first frame writes to the panel does
        // not hide the 0 the tests start from.
        door->animPanel.Get()->SetAlpha(0.f);
        return *door;
    }
    static bool InState(DoorAnimationManager& door, const char* state) {
        return door.animator.Get()->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    static bool Shown(DoorAnimationManager& door) { return door.gameObject()->ActiveSelf(); }

    static constexpr float kStep = 0.02f;
    pf::Engine engine;
};

TEST_F(DoorAnimationTest, PlayEndOpensOnlyOutsideTheLobbyAndTheStartScene) {
    struct Case {
        ZuE_GAMESCENE_TYPE scene;
        bool opens;
    };
    for (const Case c : {Case{ZuE_GAMESCENE_TYPE::LobbyScene, false}, Case{ZuE_GAMESCENE_TYPE::StartScene, false},
                         Case{ZuE_GAMESCENE_TYPE::Ingame, true}}) {
        SCOPED_TRACE(static_cast<int>(c.scene));
        Load(c.scene);
        DoorAnimationManager& door = MakeDoor();
        door.PlayEnd();
        // PlayEnd only asks for the state; the animator gets one frame to enter it before it is
        // read.
        engine.Step(kStep);
        EXPECT_EQ(InState(door, DoorAnimationManager::State_Open), c.opens);
        // A refusing scene leaves the door as it was, neither opened nor hidden.
        EXPECT_TRUE(Shown(door));
    }
}

TEST_F(DoorAnimationTest, WithoutAnimatorPlayEndAndPlayStartHideTheDoor) {
    DoorAnimationManager& opened = MakeDoor();
    // With the component destroyed the door's reference is empty, which sends PlayEnd down its
    // path without an animator.
    pf::DestroyImmediate(opened.animator.Get());
    opened.PlayEnd();
    EXPECT_FALSE(Shown(opened));

    // PlayStart does nothing outside the lobby, so the scene must change before the second door
    // can show the hiding.
    Load(ZuE_GAMESCENE_TYPE::LobbyScene);
    DoorAnimationManager& started = MakeDoor();
    pf::DestroyImmediate(started.animator.Get());
    started.PlayStart();
    EXPECT_FALSE(Shown(started));
}

TEST_F(DoorAnimationTest, PlayStartRunsOnlyInTheLobby) {
    DoorAnimationManager& ingame = MakeDoor();
    // Without an animator a PlayStart that got past the scene check would hide the door; still
    // shown, it proves that the scene is checked first.
    pf::DestroyImmediate(ingame.animator.Get());
    ingame.PlayStart(); // outside the lobby: not even hidden
    EXPECT_TRUE(Shown(ingame));
    EXPECT_FLOAT_EQ(ingame.animPanel.Get()->Alpha(), 0.f);

    Load(ZuE_GAMESCENE_TYPE::LobbyScene);
    DoorAnimationManager& lobby = MakeDoor();
    lobby.PlayStart();
    EXPECT_FLOAT_EQ(lobby.animPanel.Get()->Alpha(), 1.f);
}

TEST_F(DoorAnimationTest, PlayAnimationWaitsItsMillisecondsThenShowsTheState) {
    DoorAnimationManager& door = MakeDoor();
    door.PlayAnimation(DoorAnimationManager::State_Open, 500);
    for (int i = 0; i < 23; ++i) engine.Step(kStep); // 0.46 s
    EXPECT_FALSE(InState(door, DoorAnimationManager::State_Open));
    EXPECT_FLOAT_EQ(door.animPanel.Get()->Alpha(), 0.f);
    // Four more frames make 27 x 0.02 = 0.54 s, past the 500 ms with a little room for frame
    // rounding.
    for (int i = 0; i < 4; ++i) engine.Step(kStep);
    EXPECT_TRUE(InState(door, DoorAnimationManager::State_Open));
    EXPECT_FLOAT_EQ(door.animPanel.Get()->Alpha(), 1.f);

    // A door destroyed before its time plays nothing and nothing crashes.
    DoorAnimationManager& gone = MakeDoor();
    gone.PlayAnimation("close", 100);
    pf::DestroyImmediate(gone.gameObject());
    // Ten frames are 0.2 s, so the 100 ms run out while the door is already gone.
    for (int i = 0; i < 10; ++i) engine.Step(kStep);
}

TEST_F(DoorAnimationTest, CaptionsFollowEachOtherAndRemovalReleasesThePictures) {
    DoorAnimationManager& door = MakeDoor();
    // The static slot is filled by hand, so that the null read after the removal shows that the
    // door emptied it.
    DoorAnimationManager::set_inst(&door);
    door.ChangeLabel("Waiting");
    EXPECT_EQ(door.doorLabel.Get()->Text(), "Waiting");
    EXPECT_EQ(door.doorEffectLabel.Get()->Text(), "Waiting");

    pf::SceneObject* pictureObject = pf::CreateChild(*door.gameObject(), "Picture", pf::TemplateRoot::UI);
    auto* picture = pictureObject->AddComponent<pf::ui::TextureWidget>();
    pf::Texture2D* texture = pf::Texture2D::Create(4, 4);
    picture->SetMainTexture(texture);
    pictureObject->SetActive(false); // hidden pictures are released too
    pf::SceneObject* root = door.gameObject();
    // Only the component goes here; its object and the picture below it stay alive, so the widget
    // can still be asked for its texture.
    pf::DestroyImmediate(&door);
    EXPECT_EQ(picture->MainTexture(), nullptr);
    EXPECT_EQ(DoorAnimationManager::inst(), nullptr);
    pf::DestroyImmediate(root);
    pf::DestroyImmediate(texture);
}

} // namespace
