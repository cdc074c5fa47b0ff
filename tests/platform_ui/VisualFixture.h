#pragma once
// An engine per test with the kit's types registered, frames of a quarter
// second (exact in binary, so factors add up without rounding), an atlas
// helper and the warnings and errors logged.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/UiTypes.h"

namespace uivisual {

class VisualFixture : public ::testing::Test {
protected:
    VisualFixture() {
        pf::SetLogEcho(false);
        pf::Time::Reset();
        pf::Time::UseManualClock();
        engine = std::make_unique<pf::Engine>();
        pf::ui::RegisterUiTypes();
        logId = pf::AddLogHandler([this](const std::string& text, const std::string&, pf::LogType type) {
            if (type == pf::LogType::Warning) warnings.push_back(text);
            if (type == pf::LogType::Error || type == pf::LogType::Exception) errors.push_back(text);
        });
    }
    ~VisualFixture() override {
        pf::ui::Atlas::ClearLoaded();
        engine.reset();
        pf::Resources::ResetForTests();
        pf::RemoveLogHandler(logId);
        pf::Time::Reset();
        pf::SetLogEcho(true);
    }

    static constexpr float kFrame = 0.25f;
    void Step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) engine->Step(dt);
    }

    static pf::ui::SpriteData Data(std::string name, int w, int h) {
        pf::ui::SpriteData d;
        d.name = std::move(name);
        d.width = w;
        d.height = h;
        return d;
    }
    // An atlas named `name` on its own object, holding `sprites`.
    pf::ui::Atlas* MakeAtlas(const char* name, std::vector<pf::ui::SpriteData> sprites) {
        pf::SceneObject* o = pf::SceneObject::Create(name);
        auto* atlas = o->AddComponent<pf::ui::Atlas>();
        atlas->SetSpriteList(std::move(sprites));
        return atlas;
    }

    std::unique_ptr<pf::Engine> engine;
    pf::LogHandlerId logId = 0;
    std::vector<std::string> warnings, errors;
};

} // namespace uivisual
