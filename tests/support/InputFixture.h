/*
 * Sets up a fresh engine with a 1000 by 600 screen and a manual clock for a test, which then
 * drives it with touches and explicit frames. A test puts panels below `root`, hit targets below
 * the panels and Recorders on the targets. The UI events a Recorder receives become entries in one
 * log shared by all Recorders, which TakeLog hands over and empties. Engine errors and exceptions
 * are gathered separately in `errors`. Frames run only through Step, so input set on the driver
 * needs a step after it before its effect is checked.
 */
#pragma once
// A scene seen by one orthographic UI camera where a world unit is a screen
// pixel: screen (500, 300) is the world origin, so screen = world + (500, 300).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/BoxCollider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/Widget.h"

namespace uiinput {

// Records the UI events of its object as "name:Event".
class Recorder : public pf::ScriptBehaviour, public pf::ui::UiEvents {
public:
    // A static inside the function gives all Recorders one list in order of arrival. It outlives
    // the fixture, which is why the constructor clears it.
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    void OnHover(bool on) override { Add(on ? "Hover(true)" : "Hover(false)"); }
    void OnPress(bool on) override { Add(on ? "Press(true)" : "Press(false)"); }
    void OnClick() override { Add("Click"); }
    void OnDoubleClick() override { Add("DoubleClick"); }
    void OnSelect(bool on) override { Add(on ? "Select(true)" : "Select(false)"); }
    void OnDragStart() override { Add("DragStart"); }
    // The distance is dropped, here and in OnScroll: the log tells how many drag events came, not
    // how far they went.
    void OnDrag(pf::Vector2) override { Add("Drag"); }
    void OnDragEnd() override { Add("DragEnd"); }
    void OnDrop(pf::SceneObject* d) override { Add("Drop(" + (d ? d->Name() : std::string("null")) + ")"); }
    void OnScroll(float) override { Add("Scroll"); }

private:
    void Add(const std::string& what) {
        // The touch id is read while the event is being delivered. An object named A clicked under
        // touch id 2 gives "A:Click@2".
        Log().push_back(Name() + ":" + what + "@" + std::to_string(pf::ui::UiCamera::CurrentTouchId()));
    }
};

class InputFixture : public ::testing::Test {
protected:
    // Clock, input and screen are global state, so they are reset before the engine is made. The
    // log handler goes in before the first object, so errors from building the camera are caught
    // too.
    InputFixture() {
        pf::SetLogEcho(false);
        pf::Time::Reset();
        pf::Time::UseManualClock();
        pf::Input::Reset();
        pf::Screen::Reset();
        pf::Screen::SetSize(1000, 600);
        engine = std::make_unique<pf::Engine>();
        pf::ui::RegisterUiTypes();
        pf::ui::UiCamera::ResetAll();
        Recorder::Log().clear();
        logId = pf::AddLogHandler([this](const std::string& text, const std::string&, pf::LogType type) {
            if (type == pf::LogType::Error || type == pf::LogType::Exception) errors.push_back(text);
        });
        pf::SceneObject* camGo = pf::SceneObject::Create("UICam");
        camGo->transform()->SetPosition(pf::Vector3(0.f, 0.f, -100.f));
        cam = camGo->AddComponent<pf::Camera>();
        cam->SetOrthographic(true);
        // Half the screen's height: 600 units over 600 pixels makes one unit a pixel. A change to
        // the screen size has to change this and Screen() as well.
        cam->SetOrthographicSize(300.f);
        cam->SetNearClipPlane(0.3f);
        cam->SetFarClipPlane(1000.f);
        uiCam = camGo->AddComponent<pf::ui::UiCamera>();
        root = pf::SceneObject::Create("Root");
    }
    // The engine goes while the log handler is still attached, so errors during its teardown still
    // reach `errors`. The handler captures `this` and must be removed before the members die.
    ~InputFixture() override {
        pf::ui::UiCamera::ResetAll();
        pf::ui::UiCamera::onGenericEvent = nullptr;
        engine.reset();
        pf::RemoveLogHandler(logId);
        pf::Input::Reset();
        pf::Screen::Reset();
        pf::Time::Reset();
        pf::SetLogEcho(true);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step(1.f / 60.f);
    }

    // World (-50, 20) is screen (450, 320).
    static pf::Vector2 Screen(float worldX, float worldY) { return {worldX + 500.f, worldY + 300.f}; }

    // Without a parent the panel goes directly below `root`.
    pf::ui::Panel* MakePanel(const char* name, int depth, pf::SceneObject* parent = nullptr) {
        pf::SceneObject* o = pf::SceneObject::Create(name);
        o->transform()->SetParent((parent ? parent : root)->transform(), false);
        auto* p = o->AddComponent<pf::ui::Panel>();
        p->SetDepth(depth);
        return p;
    }
    // A widget with a collider of its size, centred at (x, y).
    template <class W = pf::ui::Widget>
    W* MakeHit(const char* name, pf::SceneObject* parent, float x, float y, int depth, int w = 100, int h = 100) {
        // Unlike MakePanel, this needs a parent. Under one at the origin, x = 100 with w = 100
        // covers screen x 550 to 650.
        pf::SceneObject* o = pf::SceneObject::Create(name);
        o->transform()->SetParent(parent->transform(), false);
        o->transform()->SetLocalPosition(pf::Vector3(x, y, 0.f));
        auto* widget = o->AddComponent<W>();
        widget->SetDimensions(w, h);
        widget->SetDepth(depth);
        auto* box = o->AddComponent<pf::BoxCollider>();
        box->SetSize(pf::Vector3(float(w), float(h), 0.f));
        return widget;
    }
    // --- the presets' item catalogue popup ---
    // One finger from the screen's middle moved dx pixels sideways over ten
    // frames, then lifted: a swipe for a gesture watch (right when dx > 0).
    void SwipeSideways(float dx) {
        // With dx = 200 the finger moves 20 pixels a frame, from x = 500 to 700. The whole swipe
        // takes 13 frames, about 0.22 seconds on the manual clock.
        const pf::Vector2 from(500.f, 300.f);
        pf::Input::Driver().TouchBegin(0, from);
        Step();
        for (int i = 1; i <= 10; ++i) {
            pf::Input::Driver().TouchMove(0, pf::Vector2(from.x + dx * static_cast<float>(i) / 10.f, from.y));
            Step();
        }
        pf::Input::Driver().TouchEnd(0);
        Step(2);
    }

    // The clear after the move is needed because a moved-from vector has no guaranteed content.
    static std::vector<std::string> TakeLog() {
        auto out = std::move(Recorder::Log());
        Recorder::Log().clear();
        return out;
    }

    std::unique_ptr<pf::Engine> engine;
    pf::Camera* cam = nullptr;
    pf::ui::UiCamera* uiCam = nullptr;
    pf::SceneObject* root = nullptr;
    pf::LogHandlerId logId = 0;
    std::vector<std::string> errors;
};

using Strings = std::vector<std::string>;

} // namespace uiinput
