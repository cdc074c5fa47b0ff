#pragma once
// The expedition scene loaded as the game loads it (build index 8), with its
// own run manager and protocol, the screens and the run's machines standing
// in as notes in a journal, every log line kept, and the local and the
// monotonic clocks under the test's hand (they move together). One Frame() is one engine frame with exactly one fixed
// step. The REST root is a loopback socket that takes connections and never
// answers, so the protocol's first request is seen and nothing comes back.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/Hooks.h"
#include "core/app/ZuSceneManager.h"
#include "core/log/ZuFirebase.h"
#include "data/player/ZuPlayerInfo.h"
#include "expedition/explore/search/ZuUIP_SearchUI.h"
#include "expedition/explore/search/ZuUIP_Search_FieldUI.h"
#include "expedition/session/record/ZuPvEGameData.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ExpeditionSceneBuild.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/scene/ZuPvESceneProtocol.h"
#include "net/api/ApiConstants.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/TcpListener.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "tests/expedition/PvETableFiles.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/ExpeditionScreenRoot.h"

namespace dwtest {

using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvESceneProtocol;
using Duskwarden::PvE::ZuUIP_SceneUI;
using dw::test::PvETableFiles;

// A run machine that only reports its steps.
class NoteMachine : public ZuPvEGameManager::RunMachine {
public:
    explicit NoteMachine(std::function<void()> step) : step_(std::move(step)) {}
    void Execute() override { step_(); }

private:
    std::function<void()> step_;
};

// A popup of the screen root that takes the back key whenever it is offered.
struct SceneBackNote : ZuUIComponent {
    std::function<void()> taken;
    bool OnBack() override {
        if (taken) taken();
        return true;
    }
};

class ExpeditionSceneFixture : public ::testing::Test {
protected:
    static constexpr int kPvE = 8;
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        StartInEmptyScene();
        pf::Time::SetFixedDeltaTime(kStep);
        real = pf::Time::UseManualClock(100);
        real->SetFollowFrames(false);
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            lines.emplace_back(text);
            if (level != dw::LogLevel::Log) warnings.emplace_back(text);
        });
        // With screens the scene finds a bare screen root, and below it a
        // popup that notes the back key it takes.
        pf::SceneManager::RegisterScene(kPvE, "PvE", [this](pf::Scene& scene) {
            if (!withScreens) {
                BuildExpeditionSceneWith(scene, ExpeditionSceneOptions::WithoutScreens());
                return;
            }
            if (withMap)
                BuildExpeditionSceneWithMap(scene);
            else
                BuildExpeditionSceneWithScreenRoot(scene);
            if (pf::SceneObject* root = pf::SceneObject::Find(std::string("PvEScene/") + ZuUIP_SceneUI::OBJECT_NAME)) {
                pf::CreateChild(*root, "BackNote", pf::TemplateRoot::UI)->AddComponent<SceneBackNote>()->taken =
                    [this] { Note("back"); };
                dwtest::ShownWatch::On(*root, [this](bool shown) { Note(shown ? "screens shown" : "screens hidden"); });
                if (withSearchField) {
                    pf::SceneObject* search = pf::CreateChild(*root, "UIP_Search", pf::TemplateRoot::UI);
                    search->AddComponent<Duskwarden::PvE::ZuUIP_SearchUI>();
                    pf::CreateChild(*search, "Field", pf::TemplateRoot::UI)
                        ->AddComponent<Duskwarden::PvE::ZuUIP_Search_FieldUI>();
                }
            }
        });

        // The run reads its constants from the sample bundle's table.
        dwtest::CoreRoles().Resources().loadTextAsset =
            [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            if (name != "PvEGlobalConstantData.xml") return std::nullopt;
            const std::string text = PvETableFiles::Content(
                "content/bundles/lobby_common/tables/PvEGlobalConstantData.xml");
            return std::vector<std::uint8_t>(text.begin(), text.end());
        };
        silentServer.start("127.0.0.1", 0);
        savedRoot = ApiConstants::apiRoot;
        ApiConstants::SetServerUrl("http://127.0.0.1:" + std::to_string(silentServer.port()) + "/");
    }

    void TearDown() override {
        EndTheRunRequest();
        ApiConstants::apiRoot = savedRoot;
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        ZuFirebase::ResetForTests();
        ZuPlayerInfo::Clear();
        ZuSceneManager::Instance().Clear();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }

    void SignIn() {
        ZuPlayerInfo::Get().UpdateUserData(ZuPlayerInfo::User{});
        signedIn = true;
    }
    // A signed-in start sent a request that is never answered: it is cut
    // off here and waited for, since a transport thread still running when
    // the test binary exits races the exit.
    void EndTheRunRequest() {
        if (!signedIn) return;
        if (heldClients.empty()) RequestArrived();
        heldClients.clear();
        // A retry connects again and is cut off the same way. After the scene
        // is left nobody is called back, so the wait ends by time.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
        while (!AnyLineHas("[ZuPvESceneProtocol - OnRecv_Start] Error : ") &&
               std::chrono::steady_clock::now() < until) {
            while (silentServer.accept()) {
            }
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    bool AnyLineHas(std::string_view part) const {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // Loads the expedition scene (at once, between frames) and runs the frame
    // in which it starts and does its first frame's work.
    void EnterScene() {
        pf::SceneManager::LoadScene(kPvE);
        Frame();
    }
    void LeaveScene() {
        pf::SceneManager::LoadScene(0);
        engine.Step(kStep);
    }

    // One frame with one fixed step; the clocks move by `wallSeconds`.
    void Frame(double wallSeconds = kStep) {
        clock.Advance(pf::TimeSpan::FromSeconds(wallSeconds));
        real->Advance(wallSeconds);
        engine.Step(kStep);
    }

    // The run of the visit gets a record, so its search and battle machines
    // exist and step every frame.
    void StartRun() {
        Duskwarden::Model::ZuPvEGameData record;
        record.difficulty = ZuE_EXPEDITION_DIFFICULTY::NORMAL;
        ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
        ASSERT_NE(run, nullptr);
        run->Initialize(&record);
        // The search and the battle only note their steps.
        run->p_searchController = std::make_shared<NoteMachine>([this] {
            if (onSearch) onSearch();
        });
        run->p_battleController = std::make_shared<NoteMachine>([this] {
            if (onBattle) onBattle();
        });
    }
    // A request reached the REST root (it is never answered).
    bool RequestArrived() {
        std::unique_ptr<pf::TcpClient> client = silentServer.accept(5000);
        if (!client) return false;
        heldClients.push_back(std::move(client));
        return true;
    }
    ZuPvEScene* BoundScene() const { return Duskwarden::PvE::ZuPvESceneProtocol::sScene; }

    void Note(std::string what) { journal.push_back(std::move(what)); }
    bool Logged(std::string_view text) const {
        for (const std::string& line : lines)
            if (line == text) return true;
        return false;
    }

    pf::ManualWallClock clock{pf::DateTime(2026, 12, 28, 9, 0, 0, pf::DateTimeKind::Utc)};
    std::shared_ptr<pf::ManualClock> real;
    pf::Engine engine;
    bool withScreens = true;
    // The screen root holds a search screen with its field (and no other part).
    bool withSearchField = false;
    // The screen root also holds the map screen laid out from code.
    bool withMap = false;
    bool signedIn = false;
    std::function<void()> onSearch = [this] { Note("search"); };
    std::function<void()> onBattle = [this] { Note("battle"); };
    pf::TcpListener silentServer;
    std::vector<std::unique_ptr<pf::TcpClient>> heldClients;
    std::string savedRoot;
    std::vector<std::string> journal;
    std::vector<std::string> lines;
    std::vector<std::string> warnings;
};

} // namespace dwtest
