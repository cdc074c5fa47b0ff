/*
 * Smooths the frame time into a running value, from which Draw derives the printed milliseconds
 * and rate. SetUp fills the style and rectangles once, and Draw calls it again itself, so the
 * labels are ready whichever callback comes first.
 */
#include "settings/debug/FrameRateOverlay.h"

#include "platform/engine/DevConsole.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/lib/Format.h"

FrameRateOverlay::FrameRateOverlay() : w(pf::Screen::Width()), h(pf::Screen::Height()) {}

std::string FrameRateOverlay::FrameText(float smoothed) {
    const float ms = smoothed * 1000.0f;
    const float rate = 1.0f / smoothed;
    return pf::Format("{0:0.0} ms ({1:0.} fps)", ms, rate);
}

void FrameRateOverlay::SetUp() {
    if (setUp_) return;
    setUp_ = true;
    const int size = h * 2 / 100;
    style.alignment = pf::TextAnchor::UpperLeft;
    style.fontSize = size;
    style.normal.textColor = color_Log;
    rect_Frame = pf::Rect(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(size));
    rect_DrawCall = pf::Rect(0.0f, 10.0f, static_cast<float>(w), static_cast<float>(size));
}

// Moves a tenth of the way to the newest frame time. Starting from 0 with steady 0.016 s frames it
// gives 0.0016, then 0.00304, so early readings show a rate far above the real one.
void FrameRateOverlay::Smooth() { deltaTime += (pf::Time::DeltaTime() - deltaTime) * 0.1f; }

void FrameRateOverlay::Draw() {
    SetUp();
    msec = deltaTime * 1000.0f;
    fps = 1.0f / deltaTime;
    pf::GUI::Label(rect_Frame, FrameText(deltaTime), style);
    pf::GUI::Label(rect_DrawCall, "DrawCalls = " + std::to_string(pf::RenderStats::DrawCalls()), style);
}

void FPSDisplay::Awake() { pf::DontDestroyOnLoad(gameObject()); }
