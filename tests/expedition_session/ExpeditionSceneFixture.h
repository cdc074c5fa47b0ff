#pragma once
// The expedition scene loaded as the game loads it (build index 8), with its
// run manager, protocol and screens standing in as notes in a journal, every
// log line kept, and the local clock under the test's hand. One Frame() is
// one engine frame with exactly one fixed step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/ZuSceneManager.h"
#include "core/log/ZuFirebase.h"
#include "data/player/ZuPlayerInfo.h"
#include "expedition/session/ExpeditionHooks.h"
#include "expedition/session/scene/ExpeditionSceneBuild.h"
#include "expedition/session/scene/ExpeditionSceneServices.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "tests/support/EmptyScene.h"

namespace dwtest {

using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvESceneProtocol;
using Duskwarden::PvE::ZuUIP_SceneUI;

class ExpeditionSceneFixture : public ::testing::Test {
protected:
    static constexpr int kPvE = 8;
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        StartInEmptyScene();
        pf::Time::SetFixedDeltaTime(kStep);
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            lines.emplace_back(text);
            if (level != dw::LogLevel::Log) warnings.emplace_back(text);
        });
        pf::SceneManager::RegisterScene(kPvE, "PvE", BuildExpeditionScene);

        // The run and the protocol are never looked into: the scene only
        // holds them and hands them back to the slots, so any address serves.
        auto& services = dw::ExpeditionSceneServices::Get();
        services.gameManagerCreate = [this] {
            Note("run created");
            return std::shared_ptr<ZuPvEGameManager>(anchor, reinterpret_cast<ZuPvEGameManager*>(anchor.get()));
        };
        services.gameManagerInitializeConstantData = [this](ZuPvEGameManager&) { Note("run constants"); };
        services.gameManagerUpdateSearch = [this](ZuPvEGameManager&) { Note("search"); };
        services.gameManagerUpdateEnemies = [this](ZuPvEGameManager&) { Note("enemies"); };
        services.gameManagerUpdateBattle = [this](ZuPvEGameManager&) { Note("battle"); };
        services.sceneProtocolCreate = [this](ZuPvEScene& scene) {
            Note(ZuPvEScene::p_sGameManager() ? "protocol created after the run" : "protocol created");
            protocolScene = &scene;
            return std::shared_ptr<ZuPvESceneProtocol>(anchor, reinterpret_cast<ZuPvESceneProtocol*>(anchor.get()));
        };
        services.sceneProtocolOnSendInfo = [this](ZuPvESceneProtocol&) { Note("send info"); };

        auto& hooks = dw::ExpeditionHooks::Get();
        hooks.sceneUIFind = [this](pf::Transform&) {
            Note("screens found");
            return withScreens ? reinterpret_cast<ZuUIP_SceneUI*>(anchor.get()) : nullptr;
        };
        hooks.sceneUIInitialize = [this](ZuUIP_SceneUI&) { Note("screens initialised"); };
        hooks.sceneUISetActive = [this](ZuUIP_SceneUI&, bool active) {
            Note(active ? "screens shown" : "screens hidden");
        };
        hooks.sceneUIOnBack = [this](ZuUIP_SceneUI&) { Note("back"); };
    }

    void TearDown() override {
        ZuFirebase::ResetForTests();
        ZuPlayerInfo::Clear();
        ZuSceneManager::Instance().Clear();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }

    void SignIn() { ZuPlayerInfo::Get().UpdateUserData(ZuPlayerInfo::User{}); }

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

    // One frame with one fixed step; the local clock moves by `wallSeconds`.
    void Frame(double wallSeconds = kStep) {
        clock.Advance(pf::TimeSpan::FromSeconds(wallSeconds));
        engine.Step(kStep);
    }

    void Note(std::string what) { journal.push_back(std::move(what)); }
    bool Logged(std::string_view text) const {
        for (const std::string& line : lines)
            if (line == text) return true;
        return false;
    }

    pf::ManualWallClock clock{pf::DateTime(2026, 12, 28, 9, 0, 0, pf::DateTimeKind::Utc)};
    pf::Engine engine;
    std::shared_ptr<int> anchor = std::make_shared<int>(0);
    bool withScreens = true;
    ZuPvEScene* protocolScene = nullptr;
    std::vector<std::string> journal;
    std::vector<std::string> lines;
    std::vector<std::string> warnings;
};

} // namespace dwtest
