#pragma once
// The research screen built from its template in the lobby scene, without a
// server, and a perk table whose families follow the table's rules (a main
// row's id is its category): family 1 with two first and one second normal
// perk, family 3 with one first and two second, and family 6, outside the
// five families, with a main perk only.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/PerkDB.h"
#include "lobby/registration/LobbyRegistrationParts.h"
#include "lobby/research/ZuUIL_Experiment.h"
#include "lobby/research/ZuUIL_ExperimentPart_Perk.h"
#include "net/NetRegistration.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "ui/UiRegistration.h"

namespace dwtest {

inline PerkData PerkRow(int id, int category, int level, int skill) {
    PerkData row;
    row.id = id;
    row.category = category;
    row.level = level;
    row.skill_id = skill;
    return row;
}

inline std::shared_ptr<PerkDB> ResearchPerkTable() {
    PerkDB::Model model;
    model.perkData = {PerkRow(30001, 30001, 1, 5301),   PerkRow(30202, 30001, 200, 5322),
                      PerkRow(30101, 30001, 100, 5311), PerkRow(30201, 30001, 200, 5321),
                      PerkRow(10000, 10000, 1, 5001),   PerkRow(10101, 10000, 100, 5102),
                      PerkRow(10102, 10000, 100, 5101), PerkRow(10201, 10000, 200, 5201),
                      PerkRow(60000, 60000, 1, 5601)};
    return std::make_shared<PerkDB>(model);
}

// A sample game-data table (content/metaData/<key>.json) as the development
// server serves it; empty when the file is missing.
inline std::string SampleMetaData(const std::string& key) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/metaData/" + key + ".json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Templates load through the resource registry, as the UI manager asks for them.
inline void LoadTemplatesFromRegistry() {
    dwtest::LoadTemplateAssetsFromRegistry();
    dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
        auto* source = pf::Resources::Load<pf::Template>(name);
        return source ? pf::Instantiate(source) : nullptr;
    };
}

// The lobby scene loaded, with the research screen's types, templates and
// the REST paths it asks; templates load from the registry.
inline void LoadResearchScreenScene() {
    pf::SceneManager::ClearBuildList();
    pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
    pf::SceneManager::LoadScene(1);
    RegisterUi();
    RegisterNet();
    RegisterLobbyResearch();
    RegisterLobbyPresets(); // the screen's favourites page and its slots
    LoadTemplatesFromRegistry();
}

} // namespace dwtest

class ResearchScreen : public ::testing::Test {
protected:
    void SetUp() override {
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        engine.Step(0.016f);
        RegisterUi();
        RegisterLobbyResearch();
        RegisterLobbyPresets(); // the screen's favourites page and its slots
        dwtest::LoadTemplatesFromRegistry();
        ZuPlayerInfo::Create();
        GameDB::set_perk(dwtest::ResearchPerkTable());
        pf::SceneObject* object = pf::BuildTemplate(pf::Resources::Load<pf::Template>("UIL_Experiment"));
        screen = object->GetComponent<ZuUIL_Experiment>();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->p_partPerk(), nullptr);
        ASSERT_NE(screen->p_partPotential(), nullptr);
    }
    void TearDown() override {
        ZuUIPopupManager::Instance().Clear();
        GameDB::Clear();
        ZuPlayerInfo::Clear();
        pf::Time::Reset();
    }

    static std::vector<PerkApi::PerkPreset> Pages(int count) {
        std::vector<PerkApi::PerkPreset> pages;
        for (int i = 0; i < count; ++i) pages.emplace_back(100 + i, 1, "page " + std::to_string(i), 0, 0, 0);
        return pages;
    }

    pf::Engine engine;
    ZuUIL_Experiment* screen = nullptr;
};
