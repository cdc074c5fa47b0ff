#pragma once
// The developer overlays that print the frame time, the frame rate and the UI
// kit's draw calls in the top-left corner with the immediate-mode GUI. They
// are placed in scenes or templates by hand; no code creates them.
//
// - The screen's size is read when the component is constructed, so turning
//   the screen later does not resize the labels; the style and rectangles
//   are set up when the component first runs (font size and label height
//   h x 2 / 100 in integer pixels, 21 on a 1080-pixel-high screen).
// - "{0:0.0} ms ({1:0.} fps)": the milliseconds with one decimal and the
//   rate with none, both rounded half away from zero (the formatter's
//   custom numeric formats), then "DrawCalls = " and the count.
// - FrameChecker smooths the frame time once a frame (Update); FPSDisplay
//   in each immediate-mode pass and keeps its object across scene loads.
//   The engine here runs one pass a frame, so both smooth at the same rate.
#include <string>

#include "platform/engine/Gui.h"
#include "platform/engine/Rect.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Color.h"

class FrameRateOverlay : public pf::ScriptBehaviour {
public:
    FrameRateOverlay();

    // The frame label's text for a smoothed frame time in seconds.
    static std::string FrameText(float deltaTime);

    float deltaTime = 0.0f;
    float msec = 0.0f;
    float fps = 0.0f;
    int w = 0;
    int h = 0;
    pf::Rect rect_Frame;
    pf::Rect rect_DrawCall;
    pf::GUIStyle style;
    pf::Color color_Log{0.0f, 0.0f, 0.5f, 1.0f};

protected:
    void SetUp();
    void Smooth();
    void Draw();

private:
    bool setUp_ = false;
};

class FrameChecker : public FrameRateOverlay {
public:
    void Start() override { SetUp(); }
    void Update() override { Smooth(); }
    void OnGUI() override { Draw(); }
};

class FPSDisplay : public FrameRateOverlay {
public:
    void Awake() override;
    void Start() override { SetUp(); }
    void OnGUI() override {
        Smooth();
        Draw();
    }
};
