#pragma once
// The global screens as the UI manager hands them out in the lobby: from the
// templates RegisterUi registers, under "UI_Global", seen by the touch
// fixture's UI camera. Touches go in through the input driver, frames run on
// the manual clock (1/60 s each), the wall clock is moved by hand, and the
// UI sounds are recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "tests/support/InputFixture.h"
#include "ui/UiRegistration.h"
#include "ui/base/UiSound.h"
#include "tests/support/GlobalScreens.h"

namespace globalscreens {

class GlobalScreenFixture : public uiinput::InputFixture {
protected:
    GlobalScreenFixture() : wall(pf::DateTime(2026, 1, 1, 12, 0, 0)) {
        dw::SetUiSoundPlayerForTests([this](ZuE_SOUND_FX_TYPE s) { sounds.push_back(s); });
        LocalizationDB::localData.clear();
        RegisterUi();
        dwtest::InstantiateGlobalsFromRegisteredTemplates();
        pf::DontDestroyOnLoad(cam->gameObject()); // the fixture's camera and root outlive the scene loads
        pf::DontDestroyOnLoad(root);
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "Start", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        ui().CreateGlobalUI();
    }
    ~GlobalScreenFixture() override {
        pf::SceneManager::ClearBuildList();
        dw::SetUiSoundPlayerForTests({});
        LocalizationDB::localData.clear();
    }

    static ZuUIManager& ui() { return ZuUIManager::Instance(); }

    // A touch on the object's centre, one frame down and one up; the wall
    // clock first moves on a second, past any button's double-click guard.
    void Tap(pf::SceneObject* target) {
        ASSERT_NE(target, nullptr);
        Wall(1.0);
        const pf::Vector3 at = target->transform()->Position();
        pf::Input::Driver().MovePointer(Screen(at.x, at.y));
        pf::Input::Driver().PressMouseButton(0);
        Step();
        pf::Input::Driver().ReleaseMouseButton(0);
        Step();
    }
    void Wall(double seconds) { wall.Advance(pf::TimeSpan::FromSeconds(seconds)); }
    // Frames of 1/60 s until at least the given seconds of game time passed.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    static void Text(const std::string& key, const std::string& text) { LocalizationDB::localData[key] = text; }

    pf::ManualWallClock wall;
    std::vector<ZuE_SOUND_FX_TYPE> sounds;
};

} // namespace globalscreens
