#pragma once
// The lobby overlay as the UI manager hands it out in the lobby scene: from
// the template the overlay's registration registers, under "UI_Global",
// with a recording message box in place of the real one. EnterLobbyScene
// serves suites with their own engine (the development-server ones);
// OverlayFixture adds the touch fixture's camera, the manual clocks and a
// signed-in player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/app/ZuObjectFinder.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "lobby/registration/LobbyRegistrationParts.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "lobby/shell/ZuUIL_MatchingUI.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "tests/support/RecordingMessageBox.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/Input.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "tests/support/InputFixture.h"
#include "ui/base/UiSound.h"
#include "ui/UiRegistration.h"
#include "tests/support/GlobalScreens.h"

namespace overlaytest {

// The lobby scene loaded with the global root made, the overlay registered.
inline void EnterLobbyScene() {
    RegisterUi();
    RegisterLobbyOverlay();
    RegisterLobbyMatchingScreens();
    dwtest::InstantiateGlobalsFromRegisteredTemplates();
    pf::SceneManager::ClearBuildList();
    pf::SceneManager::RegisterScene(0, "Start", [](pf::Scene&) {});
    pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
    pf::SceneManager::LoadScene(1);
    ZuUIManager::Instance().CreateGlobalUI();
}

inline dwtest::RecordingMessageBox* RegisterRecordingBox() {
    auto* box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
    pf::DontDestroyOnLoad(box->gameObject());
    ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
    return box;
}

// A signed-in player with distinct balances, in league `league`.
inline void SignIn(int league = 12) {
    Duskwarden::Model::User user;
    user.userNum = 77001;
    user.nickname = "Wren";
    user.gem = 1000;
    user.gold = 2500;
    user.vornPoint = 30;
    user.credit = 4;
    user.mileage = 5;
    user.experimentMemory = 6;
    user.tournamentPoint = 7;
    user.tournamentTicket = 8;
    user.voteTicket = 9;
    user.voteStamp = 10;
    user.labyrinthPoint = 11;
    user.league = static_cast<Duskwarden::Model::League>(league);
    ZuPlayerInfo::Get().UpdateUserData(user);
}

class OverlayFixture : public uiinput::InputFixture {
protected:
    using GoodsType = ZuUIL_LobbyGlobalUI_GoodsItem::ZuE_GOODS_TYPE;

    OverlayFixture() : wall(pf::DateTime(2026, 1, 1, 12, 0, 0)) {
        dw::SetUiSoundPlayerForTests([](ZuE_SOUND_FX_TYPE) {});
        LocalizationDB::localData.clear();
        pf::DontDestroyOnLoad(cam->gameObject()); // the camera and root outlive the scene load
        pf::DontDestroyOnLoad(root);
        EnterLobbyScene();
        box = RegisterRecordingBox();
        SignIn();
        ui().set_p_uiRootCamera(cam);
        overlay = ui().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
        if (!overlay) return;
        bar = overlay->p_lobbyNaviBar();
        matching = overlay->p_matchingUI();
    }
    ~OverlayFixture() override {
        ZuPlayerInfo::Clear();
        pf::SceneManager::ClearBuildList();
        dw::SetUiSoundPlayerForTests({});
        LocalizationDB::localData.clear();
    }

    void SetUp() override {
        ASSERT_NE(overlay, nullptr) << "the template UIL_LobbyGlobalUI builds the overlay";
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(matching, nullptr);
    }

    static ZuUIManager& ui() { return ZuUIManager::Instance(); }
    // A touch on the object's centre, one frame down and one up, a wall
    // second after the last, past any button's double-click guard.
    void Tap(pf::SceneObject* target) {
        ASSERT_NE(target, nullptr);
        const pf::Vector3 at = target->transform()->Position();
        PressAt(at.x, at.y);
    }
    void PressAt(float x, float y) {
        Wall(1.0);
        pf::Input::Driver().MovePointer(Screen(x, y));
        pf::Input::Driver().PressMouseButton(0);
        Step();
        pf::Input::Driver().ReleaseMouseButton(0);
        Step();
    }
    void Wall(double seconds) { wall.Advance(pf::TimeSpan::FromSeconds(seconds)); }
    // Frames of 1/60 s until at least the given seconds of game time passed.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    static void Text(const std::string& key, const std::string& text) { LocalizationDB::localData[key] = text; }

    // The main counters shown, left to right.
    std::vector<GoodsType> ShownMainGoods() const {
        std::vector<GoodsType> out;
        pf::SceneObject* row = bar->p_mainGoodsRow();
        if (!row || !row->ActiveInHierarchy()) return out;
        for (const auto& item : bar->p_listMainGoods())
            if (item && item->gameObject()->ActiveSelf()) out.push_back(item->p_type());
        return out;
    }
    ZuUIL_LobbyGlobalUI_GoodsItem* MainCounter(GoodsType type) const {
        for (const auto& item : bar->p_listMainGoods())
            if (item && item->gameObject()->ActiveSelf() && item->p_type() == type) return item.Get();
        return nullptr;
    }
    ZuUIL_LobbyGlobalUI_GoodsItem* WindowCounter(GoodsType type) const {
        for (const auto& item : bar->p_listGoods())
            if (item && item->p_type() == type) return item.Get();
        return nullptr;
    }
    pf::SceneObject* Find(pf::SceneObject* parent, const std::string& name) const {
        return ZuObjectFinder::FindChild(parent, name);
    }
    bool Shown(pf::SceneObject* parent, const std::string& name) const {
        pf::SceneObject* object = Find(parent, name);
        return object && object->ActiveInHierarchy();
    }

    pf::ManualWallClock wall;
    dwtest::RecordingMessageBox* box = nullptr;
    ZuUIL_LobbyGlobalUI* overlay = nullptr;
    ZuUIL_LobbyGlobalUI_NaviBar* bar = nullptr;
    ZuUIL_MatchingUI* matching = nullptr;
};

} // namespace overlaytest
