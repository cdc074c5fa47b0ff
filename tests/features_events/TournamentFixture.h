#pragma once
// The tournament screens as the UI manager makes them from their templates,
// against the development server: the lobby scene, the UI and the events'
// registrations (a test adds the modules its screen buys through), the
// registered templates instantiated, a recording message box and a loading
// overlay that only says whether it is shown; texts a test sets are cleared
// after it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "features/events/EventsRegistration.h"
#include "features/events/tournament/ZuTournamentManager.h"
#include "net/api/TournamentApi.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/Label.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "ui/UiRegistration.h"

namespace tournamenttest {

// 2026-05-01 10:00 UTC: the tournament's start in these tests.
constexpr std::int64_t kTournamentStartMs = 1777629600000;

inline pf::DateTime TournamentStart() {
    return pf::DateTime::FromUnixTimeMilliseconds(kTournamentStartMs).ToLocalTime();
}

class TournamentLoading : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILoadingOverlay {
public:
    void Show(bool show, float) override { shown = show; }
    bool p_isLoading() const override { return shown; }
    bool shown = false;
};

class TournamentFixture : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        engine.Step(0.01f);
        RegisterModules();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        dwtest::LoadTemplateAssetsFromRegistry();
        pf::SceneObject* global = pf::SceneObject::Create("UIG_Global");
        box = global->AddComponent<dwtest::RecordingMessageBox>();
        loading = global->AddComponent<TournamentLoading>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, loading);
    }
    void TearDown() override {
        LocalizationDB::localData.clear();
        RestSessionTest::TearDown();
    }
    // Registered before the templates are instantiated.
    virtual void RegisterModules() {
        RegisterUi();
        RegisterFeaturesEvents();
    }

    static void Texts(const std::vector<std::pair<const char*, const char*>>& texts) {
        for (const auto& [key, text] : texts) LocalizationDB::localData[key] = text;
    }

    // A summary of a tournament of two stages starting at TournamentStart:
    // 30 min of entry and 90 of play a stage.
    static TournamentApi::TournamentSummary TwoStageSummary(std::int32_t stage) {
        TournamentApi::TournamentSummary s;
        s.tournament.startDtm = TournamentStart();
        s.stage = stage;
        s.modeSetting = {30, 90, 2};
        return s;
    }
    // The summary as the tournament manager's own, no request made.
    static void KeepSummary(const TournamentApi::TournamentSummary& s) {
        ZuTournamentManager::Instance().p_summary = s;
        ZuTournamentManager::Instance().p_startDtm = s.tournament.startDtm;
    }

    static pf::SceneObject* At(pf::Component* under, const std::string& path) {
        pf::Transform* found = under ? under->transform()->Find(path) : nullptr;
        EXPECT_TRUE(found) << path;
        return found ? found->gameObject() : nullptr;
    }
    static std::string Text(pf::Component* under, const std::string& path) {
        pf::SceneObject* object = At(under, path);
        auto* label = object ? object->GetComponent<pf::ui::Label>() : nullptr;
        return label ? label->Text() : std::string("-");
    }
    static bool Shown(pf::Component* under, const std::string& path) {
        pf::SceneObject* object = At(under, path);
        return object && object->ActiveInHierarchy();
    }

    dwtest::RecordingMessageBox* box = nullptr;
    TournamentLoading* loading = nullptr;
};

} // namespace tournamenttest
