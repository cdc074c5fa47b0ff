/*
 * Brings up the battle scene for a test: Build hooks the log, registers the UI, connection,
 * session and panel parts, points the two resource hooks at registered templates, then loads the
 * scene and steps the engine once before it looks up the session and the service. Build must come
 * first, because the other calls use the engine and session pointers it sets. TearDown undoes the
 * hooks and the log view, and the queries search the text collected in between.
 */
#pragma once
// The battle scene as the game builds it, with the battle UI service placed
// under its camera, templates instantiated the way the resource manager does
// (from the registered builders), a scripted session, and the log kept.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/ZuBattleUIService.h"
#include "battle/session/BattleSceneBuild.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "core/Hooks.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "ui/UiRegistration.h"

namespace dwtest {

class BattleUiScene {
public:
    // A quarter second per frame, so one second takes four. Seconds rounds to the nearest whole
    // frame: 0.6 gives 2.4, plus 0.5 makes 2.9, which is cut to 2 frames.
    static constexpr float kFrame = 0.25f;

    // The battle scene loaded, the service found, a session in Idle.
    void Build(pf::Engine& engine) {
        engine_ = &engine;
        StartInEmptyScene();
        // The view captures this object, so it has to be cleared before the object goes away. An
        // error line lands in both lists, which is why Logged finds errors too.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            lines.emplace_back(text);
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        RegisterUi();
        RegisterBattleConnection();
        RegisterBattleSession();
        RegisterBattlePanels();
        // Both hooks are saved before the lines below replace them; the other way round, TearDown
        // would put the replacements back.
        savedInstantiate_ = dwtest::CoreRoles().Resources().loadInstantiate;
        savedTemplate_ = dwtest::CoreRoles().Resources().loadTemplateAsset;
        // A name with no registered template gives null here and never reaches BuildTemplate.
        dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
            const auto* source = pf::Resources::Load<pf::Template>(name);
            return source ? pf::BuildTemplate(source) : nullptr;
        };
        dwtest::LoadTemplateAssetsFromRegistry();
        const int scene = static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame);
        pf::SceneManager::RegisterScene(scene, "Ingame", BuildBattleScene);
        pf::SceneManager::LoadScene(scene);
        engine.Step(kFrame);
        session = Ingame::InitScenario();
        session->game->gameStatus = GameContext::IngameStatus::Idle;
        service = ZuBattleUIService::inst();
    }
    void TearDown() {
        // Skipped when no session exists, so teardown also works if a test has already destroyed
        // it.
        if (Ingame::inst()) Ingame::Destroy();
        dwtest::CoreRoles().Resources().loadInstantiate = savedInstantiate_;
        dwtest::CoreRoles().Resources().loadTemplateAsset = savedTemplate_;
        ZuFirebase::SetLineView({});
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
    }

    void Frames(int n) const {
        for (int i = 0; i < n; ++i) engine_->Step(kFrame);
    }
    // Frames until `seconds` of game time have passed.
    void Seconds(float seconds) const { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    bool Logged(const std::string& text) const { return Has(lines, text); }
    bool LoggedError(const std::string& text) const { return Has(errors, text); }
    // Writes the status directly and steps no frame, so anything that reads it during an update
    // sees the change only after Frames or Seconds.
    void Fight(bool on) const {
        session->game->gameStatus = on ? GameContext::IngameStatus::Battle : GameContext::IngameStatus::Idle;
    }

    // Set by Build and not reset by TearDown, so neither pointer is to be used after teardown.
    Ingame* session = nullptr;
    ZuBattleUIService* service = nullptr;
    std::vector<std::string> lines, errors;

private:
    // Matches a part of a line, so a test can name just the telling words of a longer message.
    static bool Has(const std::vector<std::string>& all, const std::string& text) {
        for (const std::string& line : all)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    pf::Engine* engine_ = nullptr;
    std::function<pf::SceneObject*(const std::string&)> savedInstantiate_;
    std::function<pf::Template*(const std::string&)> savedTemplate_;
};

} // namespace dwtest
