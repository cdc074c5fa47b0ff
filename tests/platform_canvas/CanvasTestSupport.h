/*
 * Sets up the state that canvas tests start from and takes it down again. The constructor resets
 * process-wide time, input and screen size before it creates the engine, then registers the canvas
 * types and builds the root canvas. Tests add rects with MakeRect and advance frames with Step.
 */
#pragma once
// A fresh engine per test with a screen-space overlay canvas covering an
// 800 x 600 screen, and helpers to place rects in screen pixels.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

namespace canvastest {

class CanvasFixture : public ::testing::Test {
protected:
    CanvasFixture() {
        pf::SetLogEcho(false);
        pf::Time::Reset();
        clock = pf::Time::UseManualClock();
        pf::Input::Reset();
        pf::Screen::SetSize(800, 600);
        engine = std::make_unique<pf::Engine>();
        pf::canvas::RegisterCanvasTypes();
        root = pf::SceneObject::CreateUI("Canvas");
        canvas = root->AddComponent<pf::canvas::Canvas>();
    }
    ~CanvasFixture() override {
        // Ends the engine explicitly, before input is reset; left to the member's own destructor,
        // it would go only after this body. Don't use root or canvas past this point.
        engine.reset();
        pf::Input::Reset();
    }

    // A child rect centred at `center` (screen pixels) of `size`.
    pf::SceneObject* MakeRect(const std::string& name, pf::SceneObject* parent, pf::Vector2 center,
                              pf::Vector2 size) {
        pf::SceneObject* o = pf::SceneObject::CreateUI(name);
        o->SetParentObject(parent ? parent : root);
        auto* rt = Rect(o);
        rt->SetLocalScale({1.f, 1.f, 1.f});
        rt->SetSizeDelta(size);
        // Turns screen pixels into the parent's local space: a centre at the parent's own origin
        // gives (0, 0), wherever that parent stands.
        pf::Vector3 local = (parent ? parent : root)->transform()->InverseTransformPoint({center.x, center.y, 0.f});
        rt->SetLocalPosition({local.x, local.y, 0.f});
        return o;
    }
    static pf::RectTransform* Rect(pf::SceneObject* o) { return dynamic_cast<pf::RectTransform*>(o->transform()); }

    void Step(float dt = 0.1f) {
        engine->Step(dt);
    }

    std::shared_ptr<pf::ManualClock> clock;
    std::unique_ptr<pf::Engine> engine;
    pf::SceneObject* root = nullptr;
    pf::canvas::Canvas* canvas = nullptr;
};

} // namespace canvastest
