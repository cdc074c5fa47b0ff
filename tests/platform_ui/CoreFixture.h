/*
 * Sets up and tears down the global state that UI tests share, and offers helpers to build widgets
 * and panels and to advance time. The clock is manual, so time moves only by the frames a test
 * asks for. Log messages are sorted into lists that tests compare by count and text.
 */
#pragma once
// An engine per test with the kit's types registered, a UI root on a known
// screen, and the warnings the kit logs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessView.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/Widget.h"

namespace uicore {

class CoreFixture : public ::testing::Test {
protected:
    CoreFixture() {
        pf::SetLogEcho(false);
        pf::Time::Reset();
        pf::Time::UseManualClock();
        pf::Screen::Reset();
        engine = std::make_unique<pf::Engine>();
        pf::ui::RegisterUiTypes();
        // The handler captures this, so it must be removed before the fixture goes away.
        // Exceptions are filed with errors, and other message types are dropped.
        logId = pf::AddLogHandler([this](const std::string& text, const std::string&, pf::LogType type) {
            if (type == pf::LogType::Warning) warnings.push_back(text);
            if (type == pf::LogType::Error || type == pf::LogType::Exception) errors.push_back(text);
        });
    }
    ~CoreFixture() override {
        // The engine goes first, while the handler and both lists still exist, so messages logged
        // during shutdown have somewhere to go. Leaving it to member destruction would destroy the
        // lists before the engine.
        engine.reset();
        pf::RemoveLogHandler(logId);
        pf::Screen::Reset();
        pf::Time::Reset();
        pf::SetLogEcho(true);
    }

    void Step(int frames = 1) {
        // Each frame is a fixed 1/60 second, so 15 frames make 0.25 seconds.
        for (int i = 0; i < frames; ++i) engine->Step(1.f / 60.f);
    }

    // A widget on a new object under `parent` (a root when null).
    template <class T = pf::ui::Widget>
    T* MakeWidget(const char* name, pf::SceneObject* parent = nullptr, int w = 100, int h = 100) {
        pf::SceneObject* o = pf::SceneObject::Create(name);
        if (parent) o->transform()->SetParent(parent->transform(), false);
        T* widget = o->AddComponent<T>();
        widget->SetDimensions(w, h);
        return widget;
    }
    pf::ui::Panel* MakePanel(const char* name, pf::SceneObject* parent = nullptr) {
        pf::SceneObject* o = pf::SceneObject::Create(name);
        if (parent) o->transform()->SetParent(parent->transform(), false);
        return o->AddComponent<pf::ui::Panel>();
    }

    std::unique_ptr<pf::Engine> engine;
    pf::LogHandlerId logId = 0;
    std::vector<std::string> warnings, errors;
};

} // namespace uicore
