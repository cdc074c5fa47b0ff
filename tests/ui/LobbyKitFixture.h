#pragma once
// The lobby kit's widgets under the touch fixture's UI camera: their types
// registered (with their method tables), the wall clock moved by hand, the
// logger's lines kept, and small helpers to build a template's children.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "tests/support/InputFixture.h"
#include "ui/lobbykit/LobbyKitRegistration.h"

namespace lobbykit {

class LobbyKitFixture : public uiinput::InputFixture {
protected:
    LobbyKitFixture() : wall(pf::DateTime(2026, 1, 1, 12, 0, 0)) {
        dw::RegisterLobbyWidgets();
        LocalizationDB::ResetForTests();
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
    }
    ~LobbyKitFixture() override {
        ZuFirebase::SetLineView({});
        LocalizationDB::ResetForTests();
    }

    pf::SceneObject* Child(pf::SceneObject* parent, const char* name) {
        pf::SceneObject* o = pf::SceneObject::Create(name);
        o->transform()->SetParent((parent ? parent : root)->transform(), false);
        return o;
    }
    template <class C>
    C* ChildWith(pf::SceneObject* parent, const char* name) {
        return Child(parent, name)->AddComponent<C>();
    }
    // Frames of 1/60 s until at least the given seconds of game time passed.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    bool Logged(std::string_view part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    pf::ManualWallClock wall;
    std::vector<std::string> lines;
};

} // namespace lobbykit
