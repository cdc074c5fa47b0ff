#pragma once
// Scenario pictures: the methods that show an image id's picture and tween
// it, and the screen capture behind the "Screen" source. Every image id is
// one widget of the interpreter's texture pool (the child "ImgPool"). None
// of these methods blocks; durations are milliseconds, times the scaled
// frame time.
//
// Decided:
// - imgSize blends over its own `ms` (the blend factor is the share of the
//   duration elapsed) and sets the target size when it ends, so a long
//   resize is smooth to its end and a short one reaches its target instead
//   of stopping part way.
// - "Scenario" with no third part, or a pool missing from the interpreter,
//   is logged and changes nothing; the job ends at its first update.
#include <string>

#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "tutorial/scenario/ScenarioMethod.h"

namespace pf::ui {
class TextureWidget;
}

namespace Scenario {

class UITexturePool;

// Renders the main camera into a texture at the end of the frame and shows
// it on a widget, drawn with the noise shader so `noise` can grey and shake
// it. Sits on "ImgPool" beside the pool.
class ScreenCapture : public pf::ScriptBehaviour {
public:
    static constexpr const char* kShader = "Shader/Ovik_Noise";

    void Capture(pf::ui::TextureWidget* widget);

    int width = 0;
    int height = 0;

private:
    pf::Routine CaptureRoutine(pf::Ref<pf::ui::TextureWidget> widget);
};

namespace ScenarioMethods {

// The interpreter's texture pool, or none (logged).
UITexturePool* FindTexturePool(JobContext& context, const char* tag);

// Base of the image tweens: finished once the end time is reached.
class TimedImageMethod : public ScenarioMethod {
public:
    bool IsBlockMethod() const override { return false; }
    bool Update(JobContext& context) override;

protected:
    double endTime = 0;
};

class Img : public TimedImageMethod {
public:
    Img();
    std::string GetID() const override { return "img"; }
    void Start(JobContext& context) override;
    void Release() override;

    pf::Ref<ScreenCapture> screenCapture;

private:
    pf::Ref<UITexturePool> pool_;
};

class ImgAlpha : public TimedImageMethod {
public:
    std::string GetID() const override { return "imgAlpha"; }
    void Start(JobContext& context) override;
};

class ImgColor : public TimedImageMethod {
public:
    std::string GetID() const override { return "imgColor"; }
    void Start(JobContext& context) override;
};

class ImgMove : public TimedImageMethod {
public:
    std::string GetID() const override { return "imgMove"; }
    void Start(JobContext& context) override;
};

class ImgRotate : public TimedImageMethod {
public:
    std::string GetID() const override { return "imgRotate"; }
    void Start(JobContext& context) override;
};

class ImgSize : public ScenarioMethod {
public:
    std::string GetID() const override { return "imgSize"; }
    bool IsBlockMethod() const override { return false; }
    void Start(JobContext& context) override;
    bool Update(JobContext& context) override;

    float oriWidth = 0, oriHeight = 0, width = 0, height = 0;
    double startTime = 0, endTime = 0;

private:
    std::string id_;
};

class Noise : public ScenarioMethod {
public:
    std::string GetID() const override { return "noise"; }
    bool IsBlockMethod() const override { return false; }
    void Start(JobContext& context) override;
    bool Update(JobContext& context) override;

    double startTime = 0, endTime = 0, duration = 0;
    std::string id;
    float uvY = 0;
    float noise = 0;

private:
    pf::Ref<pf::ui::TextureWidget> widget_;
};

} // namespace ScenarioMethods
} // namespace Scenario
