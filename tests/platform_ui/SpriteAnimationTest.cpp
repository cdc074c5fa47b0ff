#include "VisualFixture.h"
#include "platform/engine/HeadlessView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"

using namespace pf;
using namespace pf::ui;

namespace {

class SpriteAnimationTest : public uivisual::VisualFixture {
protected:
    // Frames Fx_01..Fx_03 (added out of order) among other sprites; 4 frames
    // a second, so with quarter-second frames one advances per update after
    // the first (a frame shows while its time is not yet exceeded).
    SpriteAnimation* MakeAnimation(bool loop) {
        Atlas* atlas = MakeAtlas("Fx", {Data("Fx_03", 30, 30), Data("Other", 8, 8), Data("Fx_01", 10, 10),
                                        Data("Fx_02", 20, 20), Data("Fx", 2, 2)});
        SceneObject* o = SceneObject::Create("Spark");
        sprite = o->AddComponent<Sprite>();
        sprite->SetAtlas(atlas);
        sprite->SetSpriteName("Fx_01");
        auto* anim = o->AddComponent<SpriteAnimation>();
        anim->SetNamePrefix("Fx_");
        anim->SetFramesPerSecond(4);
        anim->SetLoop(loop);
        return anim;
    }
    Sprite* sprite = nullptr;
};

TEST_F(SpriteAnimationTest, FramesArePrefixedNamesInOrderAtTheFrameRate) {
    SpriteAnimation* anim = MakeAnimation(true);
    Step();
    EXPECT_EQ(anim->FrameNames(), (std::vector<std::string>{"Fx_01", "Fx_02", "Fx_03"}));
    EXPECT_EQ(anim->Frames(), 3);
    EXPECT_EQ(sprite->SpriteName(), "Fx_01");
    Step();
    EXPECT_EQ(sprite->SpriteName(), "Fx_02");
    EXPECT_EQ(sprite->Width(), 20) << "snap sizes the sprite to each frame";
    Step();
    EXPECT_EQ(sprite->SpriteName(), "Fx_03");
    Step();
    EXPECT_EQ(sprite->SpriteName(), "Fx_01") << "a loop starts over";
    EXPECT_TRUE(anim->IsPlaying());

    // Several frames in one long update, on real time even when paused.
    Time::SetTimeScale(0.f);
    Step(1, 0.5f);
    EXPECT_EQ(sprite->SpriteName(), "Fx_03");
}

TEST_F(SpriteAnimationTest, EndOfARunWithoutLoop) {
    struct Case {
        bool endActive, returnToFirst;
        const char* lastName;
        bool objectActive;
    } cases[] = {
        {false, false, "Fx_03", false}, // hidden at the end
        {false, true, "Fx_03", false},  // hidden: the return does not apply
        {true, false, "Fx_03", true},   // stays on the last frame
        {true, true, "Fx_01", true},    // shows the first frame again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.endActive) + "," + std::to_string(c.returnToFirst));
        SpriteAnimation* anim = MakeAnimation(false);
        anim->endActive = c.endActive;
        anim->returnToFirstFrame = c.returnToFirst;
        Step(3);
        EXPECT_EQ(sprite->SpriteName(), "Fx_03");
        EXPECT_TRUE(anim->gameObject()->ActiveSelf());
        Step();
        EXPECT_EQ(sprite->SpriteName(), c.lastName);
        EXPECT_EQ(anim->gameObject()->ActiveSelf(), c.objectActive);
        EXPECT_FALSE(anim->IsPlaying());
        Step(3);
        EXPECT_EQ(sprite->SpriteName(), c.lastName) << "a finished run holds";

        // Reset shows frame one and plays again (once shown again, for hidden ones).
        anim->gameObject()->SetActive(true);
        anim->ResetToBeginning();
        EXPECT_EQ(sprite->SpriteName(), "Fx_01");
        EXPECT_TRUE(anim->IsPlaying());
        Step(2); // the first quarter only fills frame one's time
        EXPECT_EQ(sprite->SpriteName(), "Fx_02");
        Destroy(anim->gameObject());
        Destroy(sprite->GetAtlas()->gameObject());
        Step();
    }
}

TEST_F(SpriteAnimationTest, PauseHoldsAndPlayResumes) {
    SpriteAnimation* anim = MakeAnimation(true);
    Step(2);
    anim->Pause();
    Step(3);
    EXPECT_EQ(sprite->SpriteName(), "Fx_02");
    EXPECT_NE(HeadlessView::Render().find("SpriteAnimation frame 2/3 paused"), std::string::npos);
    anim->Play();
    Step();
    EXPECT_EQ(sprite->SpriteName(), "Fx_03");
}

TEST_F(SpriteAnimationTest, TooFewFramesOrNoRateHold) {
    SpriteAnimation* anim = MakeAnimation(false);
    anim->SetNamePrefix("Fx_02");
    Step(5);
    EXPECT_EQ(anim->Frames(), 1);
    EXPECT_TRUE(anim->gameObject()->ActiveSelf());

    anim->SetNamePrefix("Fx_");
    anim->SetFramesPerSecond(0);
    Step(5);
    EXPECT_EQ(sprite->SpriteName(), "Fx_01");

    // No sprite on the object: nothing to animate, nothing breaks.
    SceneObject* bare = SceneObject::Create("Bare");
    auto* lone = bare->AddComponent<SpriteAnimation>();
    lone->SetNamePrefix("Fx_");
    lone->ResetToBeginning();
    Step(3);
    EXPECT_EQ(lone->Frames(), 0);
    EXPECT_TRUE(errors.empty());
}

} // namespace
