/*
 * Builds the scene through the real registrations and the scene manager, so a test works on the
 * panels themselves and not on doubles. Build swaps the two resource loaders for ones that serve
 * registered templates, loads the scene, steps one frame and starts the scenario; TearDown undoes
 * the swap and ends the scenario. In between, a test moves the session with Fight and reads the
 * log back through the kept lines. The table loaders stand apart from Build, and a test calls them
 * when its panels need the data.
 */
#pragma once
// The battle scene as the game builds it (its panels and end screens made
// from their templates), a scripted session in Idle and the game log kept, for the key
// layer's tests; with the sample item table for the found-item popups.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/presentation/BattlePresentationRegistration.h"
#include "battle/session/BattleSceneBuild.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuFirebase.h"
#include "data/model/Inventory.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/lib/Json.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "ui/UiRegistration.h"

namespace keystest {

// Sample item codes (content/metaData/item.json).
inline constexpr int kKeysKnife = 101101;
inline constexpr int kKeysAwl = 14000;

class KeysBattleScene {
public:
    // The order matters: the log view comes first so that lines from the build are kept, the
    // registrations come before the scene that is built from them, and the scenario starts once a
    // frame has run.
    void Build(pf::Engine& engine, float frame) {
        dwtest::StartInEmptyScene();
        // Captures this object, so it has to stay in place until TearDown replaces the view.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            lines.emplace_back(text);
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        RegisterUi();
        RegisterBattleConnection();
        RegisterBattleSession();
        RegisterBattlePanels();
        RegisterBattlePresentation();
        auto& resources = dwtest::CoreRoles().Resources();
        // Saved before the swap below, as the role doubles are shared beyond this scene and
        // TearDown has to give them back as they were.
        savedInstantiate_ = resources.loadInstantiate;
        savedTemplate_ = resources.loadTemplateAsset;
        resources.loadInstantiate = &dwtest::InstantiateRegisteredTemplate;
        resources.loadTemplateAsset = [](const std::string& name) { return pf::Resources::Load<pf::Template>(name); };
        const int scene = static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame);
        pf::SceneManager::RegisterScene(scene, "Ingame", BuildBattleScene);
        pf::SceneManager::LoadScene(scene);
        engine.Step(frame);
        session = Ingame::InitScenario();
        // Idle is the resting state the tests begin from, outside a fight.
        session->game->gameStatus = GameContext::IngameStatus::Idle;
    }
    void TearDown() {
        // Asks first, so that a session already gone is not destroyed a second time.
        if (Ingame::inst()) Ingame::Destroy();
        auto& resources = dwtest::CoreRoles().Resources();
        resources.loadInstantiate = savedInstantiate_;
        resources.loadTemplateAsset = savedTemplate_;
        ZuFirebase::SetLineView({});
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
    }
    void Fight(bool on) const {
        // Writes just the status. The state machine notices it in a later frame, so callers step
        // the engine before looking at the state. Needs the session that Build sets.
        session->game->gameStatus = on ? GameContext::IngameStatus::Battle : GameContext::IngameStatus::Idle;
    }
    // The first kept line that starts so; empty when none.
    std::string LineStarting(std::string_view start) const {
        for (const std::string& line : lines)
            if (line.rfind(start, 0) == 0) return line;
        return {};
    }

    static void LoadItemTable() {
        std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/metaData/item.json", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Replaces the table held by GameDB for whoever reads it next, so it belongs before the
        // popup that shows the items.
        GameDB::set_item(std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(text.str())));
    }
    // The sample area table (islands 1 to 23 and the team map), which the
    // island map's template builds its areas from.
    static void LoadFieldTable() {
        // Being static, this can run before Build, which is when the areas are needed if the map
        // is made along with the scene.
        std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/metaData/field.json", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(pf::FromJson<FieldTypeDB::Model>(text.str())));
    }
    static Duskwarden::Model::FieldItem Found(int code, std::string fieldItemCode) {
        Duskwarden::Model::FieldItem item;
        item.item = code;
        item.fieldItemCode = std::move(fieldItemCode);
        // A find is a single piece; the caller picks the item code and the code of the find.
        item.quantity = 1;
        return item;
    }

    // Null until Build has run and not owned here; TearDown ends the session it points to.
    Ingame* session = nullptr;
    // Error lines are kept in both lists, so lines holds the full log in order and errors a part
    // of it.
    std::vector<std::string> lines, errors;

private:
    std::function<pf::SceneObject*(const std::string&)> savedInstantiate_;
    std::function<pf::Template*(const std::string&)> savedTemplate_;
};

} // namespace keystest
