#pragma once
// A signed-in player on the development server with its battle peer, in the
// lobby scene, as the battle connection's room and rejoin tests and the
// waiting room's tests need it: the four game scenes registered empty, pings
// that never answer, the global message box and loading overlay as recording
// stand-ins that live across scene loads, and the log lines kept. A fixture
// fills the slots it records or answers in FillSlots, which runs after the
// battle connection's registration and before the sign-in.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/connection/client/OvikPingChecker.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuNetworkManager.h"
#include "core/log/ZuFirebase.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/QuietPing.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"

namespace dwtest {

class BattleRoomTest : public RestSessionTest {
protected:
    using json = nlohmann::json;

    class FakeLoading : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILoadingOverlay {
    public:
        void Show(bool show, float) override { showing = show; }
        bool p_isLoading() const override { return showing; }
        bool showing = false;
    };
    void SetUp() override {
        RestSessionTest::SetUp();
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        for (auto scene : {ZuE_GAMESCENE_TYPE::StartScene, ZuE_GAMESCENE_TYPE::LobbyScene, ZuE_GAMESCENE_TYPE::Ingame,
                           ZuE_GAMESCENE_TYPE::Observer})
            pf::SceneManager::RegisterScene(static_cast<int>(scene), "Scene" + std::to_string(static_cast<int>(scene)),
                                            [](pf::Scene&) {});
        LoadScene(ZuE_GAMESCENE_TYPE::LobbyScene);
        dwtest::AnswerPingsAtOnce();
        RegisterBattleConnection();
        FillSlots();

        pf::SceneObject* global = pf::SceneObject::Create("UIG_Global");
        pf::DontDestroyOnLoad(global);
        box = global->AddComponent<RecordingMessageBox>();
        loading = global->AddComponent<FakeLoading>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, loading);
        lineView = std::make_unique<std::vector<std::string>>();
        ZuFirebase::SetLineView([lines = lineView.get()](std::string_view text, dw::LogLevel) {
            lines->emplace_back(text);
        });
        SignInFreshUser();
    }
    void TearDown() override {
        ZuFirebase::SetLineView({});
        RestSessionTest::TearDown();
    }
    virtual void FillSlots() {}

    void LoadScene(ZuE_GAMESCENE_TYPE scene) {
        pf::SceneManager::LoadScene(static_cast<int>(scene));
        engine.Step(0.016f);
    }
    // A new battle socket, as a lobby screen makes one before a room operation.
    Ingame_Socket* MakeFacade() {
        facade = ZuNetworkManager::Instance().CreateSocket("Ingame_Socket");
        engine.Step(0.016f); // its Start: the socket object lives across scene changes
        return facade;
    }

    // The peer's requests of that method, in order.
    std::vector<json> Received(const std::string& method) const {
        std::vector<json> found;
        for (const json& request : peer.Requests())
            if (request.value("mtd", "") == method) found.push_back(request);
        return found;
    }
    // Steps frames until the peer has received `count` requests of that method.
    bool StepUntilReceived(const std::string& method, std::size_t count = 1) {
        return StepUntil([&] { return Received(method).size() >= count; });
    }
    bool Logged(std::string_view fragment) const {
        return std::any_of(lineView->begin(), lineView->end(),
                           [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    }
    const std::vector<std::string>& Lines() const { return *lineView; }

    BattlePeer peer{*server};
    Ingame_Socket* facade = nullptr;
    RecordingMessageBox* box = nullptr;
    FakeLoading* loading = nullptr;
    std::unique_ptr<std::vector<std::string>> lineView;
};

} // namespace dwtest
