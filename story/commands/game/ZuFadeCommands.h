#pragma once
// Short visual effects staged with backgrounds the script made beforehand
// under fixed ids (compared ignoring case), and two commands that show or
// shrink named actors:
//
// - "@fadeEffect inTime:1 waitTime:2 outTime:1 tint:#000000 keep:false":
//   the cover "EffectBackground" (picture "ZovuzaStory_Fade_Box"), tinted at
//   once, fades in while the visible backgrounds and characters fade out;
//   after the whole seconds of waitTime everything comes back. With keep the
//   scene stays covered.
// - "@cameraEffect isActive:true": the viewfinder ("CameraFrame" over
//   "CameraBackground", with "MainBackground") shows and shrinks; false
//   grows and hides it.
// - "@activeBack backgrounds:A,B isVisible:false time:1 delay:1".
// - "@rescaling characters:A backgrounds:B": on a view narrower than the
//   design frame (camera size under 5) the actors shrink at once to the
//   screen's share of 1280 x 720, never above 1.
// - "@cutsceneEffect backgroundPos:50,50 candlePos:30,20 time:2":
//   "CutsceneBackground" and "CutsceneCandle" show over 3 s and move; the
//   command does not wait for either.
// - "@eyeBlink inTime:0.3 waitTime:1 outTime:0.5": the lids "TopEyeBlink"
//   and "BottomEyeBlink" close by 20 % of the frame each and open again.
//
// Positions are scene percent of the camera's reference frame; a missing
// axis is the frame's centre (world 0). Every change is linear.
//
// Decided:
// - The cover is no background the fade hides and brings back itself, so a
//   cover already shown (after keep) is not flicked out and in again.
// - Scaling an actor's z to 0, as the viewfinder and rescaling do, leaves
//   its transform singular; the transforms invert such a scale as 0, so
//   nothing below the actor turns NaN.
#include <optional>

#include "platform/engine/Vector.h"
#include "story/commands/game/ZuActorCommand.h"

namespace Kestrova {

class IBackgroundActor;

class ZuFadeEffect : public ZuActorCommand {
public:
    static constexpr const char* Alias = "fadeEffect";
    static constexpr const char* EFFECT_BACKGROUND_NAME = "EffectBackground";
    static constexpr const char* FADE_EFFECT_TEXTURE = "ZovuzaStory_Fade_Box";

    DecimalParameter inTime;
    DecimalParameter waitTime;
    DecimalParameter outTime;
    BooleanParameter keep;

    const char* ClassName() const override { return "ZuFadeEffect"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

// "@_fadeEffect tint:#000000 inTime:1 waitTime:2 outTime:1 keep:false": the
// same cover, but "tint" is required (an unreadable or missing one is white)
// and both the cover and a visible background must be there.
class ZovuzaFadeEffect : public Command {
public:
    static constexpr const char* Alias = "_fadeEffect";
    static constexpr const char* EFFECT_BACKGROUND_NAME = "EffectBackground";
    static constexpr const char* FADE_EFFECT_TEXTURE = "ZovuzaStory_Fade_Box";
    static constexpr int MIL_SECOND = 1000;
    // What a line without a tint reads: no "#", so not a colour.
    static constexpr const char* DefaultTint = "FFFFFFFF";

    StringParameter tint;
    DecimalParameter inTime;
    DecimalParameter waitTime;
    DecimalParameter outTime;
    BooleanParameter keep;

    const char* ClassName() const override { return "ZovuzaFadeEffect"; }
    pf::Task<void> ExecuteAsync() override;
    pf::Task<void> UndoAsync() override { co_return; }

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;

private:
    pf::Color DEFAULT_TINT_COLOR{1, 1, 1, 1};
};

class ZuCameraEffect : public ZuActorCommand {
public:
    static constexpr const char* Alias = "cameraEffect";
    static constexpr const char* MAIN_BACKGROUND = "MainBackground";
    static constexpr const char* CAMERA_FRAME = "CameraFrame";
    static constexpr const char* CAMERA_BACKGROUND = "CameraBackground";
    static constexpr float SHOW_TIME = 2;
    static constexpr float WAIT_TIME = 2;

    BooleanParameter isActive;

    const char* ClassName() const override { return "ZuCameraEffect"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

class ZuActiveBackgrounds : public ZuActorCommand {
public:
    static constexpr const char* Alias = "activeBack";

    StringListParameter backgrounds;
    BooleanParameter isVisible;

    const char* ClassName() const override { return "ZuActiveBackgrounds"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

class ZuRescalingActor : public ZuActorCommand {
public:
    static constexpr const char* Alias = "rescaling";
    // Below this camera size the view is narrower than the design frame.
    static constexpr float FullOrthoSize = 5;

    StringListParameter characters;
    StringListParameter backgrounds;

    const char* ClassName() const override { return "ZuRescalingActor"; }
    pf::Task<void> ExecuteAsync() override;

    // (min(1, width / 1280), min(1, height / 720), 0) for a screen in pixels.
    static pf::Vector3 ScaleFor(int screenWidth, int screenHeight);

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

// Scene percent to world and back over the camera's reference frame. By its
// own name in a script it does nothing.
class ZuBackgroundMoveEffectCommand : public ZuActorCommand {
public:
    const char* ClassName() const override { return "ZuBackgroundMoveEffectCommand"; }
    pf::Task<void> ExecuteAsync() override { co_return; }
    pf::Task<void> UndoAsync() override { co_return; }

    // -R / 2 + fraction x R, R the reference size; none without a camera.
    static std::optional<pf::Vector2> SceneToWorldSpace(pf::Vector2 fraction);
    // (world + R / 2) / R x 100.
    static std::optional<pf::Vector2> WorldSpaceToScene(pf::Vector2 world);
    static std::optional<pf::Vector2> GetPosition(pf::Vector2 scenePercent);
    // x and y from the list's first two numbers (world 0 for a missing one),
    // z the actor's.
    static std::optional<pf::Vector3> GetPosition(const std::optional<DecimalList>& scenePercent, const IActor& actor);

protected:
    // The running engine's backgrounds with the id, in order.
    static std::vector<IBackgroundActor*> BackgroundsWithId(const char* id);
    static void NoCamera(const char* where);
};

class ZuCutSceneEffectCommand : public ZuBackgroundMoveEffectCommand {
public:
    static constexpr const char* Alias = "cutsceneEffect";
    static constexpr const char* CUT_SCENE_BACKGROUND = "CutsceneBackground";
    static constexpr const char* CUT_SCENE_CANDLE = "CutsceneCandle";
    static constexpr float ShowTime = 3;

    DecimalListParameter backgroundPosition;
    DecimalListParameter candlePosition;

    const char* ClassName() const override { return "ZuCutSceneEffectCommand"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

class ZuEyeBlinkCommand : public ZuBackgroundMoveEffectCommand {
public:
    static constexpr const char* Alias = "eyeBlink";
    static constexpr const char* TOP_OBJECT = "TopEyeBlink";
    static constexpr const char* BOTTOM_OBJECT = "BottomEyeBlink";
    // How far each lid travels toward the other, in percent of the frame.
    static constexpr float CloseDistance = 20;

    DecimalParameter inTime;
    DecimalParameter waitTime;
    DecimalParameter outTime;

    const char* ClassName() const override { return "ZuEyeBlinkCommand"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

} // namespace Kestrova
