#pragma once
// The set-up the social screens' tests share: a session against
// the development server (RestSessionTest), the lobby scene loaded, the UI
// and social types registered, every registered screen made from its
// template, and the message box and loading overlay as the UI manager's
// global screens.
#include <string>

#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/tables/GameDB.h"
#include "data/tables/LeagueDB.h"
#include "features/social/SocialRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Template.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/SampleLeagues.h"
#include "ui/UiRegistration.h"

namespace dwtest {

// A loading overlay that only says whether it is shown.
class SocialLoading : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILoadingOverlay {
public:
    void Show(bool show, float) override { shown = show; }
    bool p_isLoading() const override { return shown; }
    bool shown = false;
};

class SocialScreenTest : public RestSessionTest {
protected:
    // Call first from a test's own SetUp; it signs nobody in.
    void SetUp() override {
        RestSessionTest::SetUp();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        engine.Step(0.01f);
        RegisterScreens();
        InstantiateScreensFromRegisteredTemplates();
        CoreRoles().Resources().loadTemplateAsset = [](const std::string& name) {
            return pf::Resources::Load<pf::Template>(name);
        };
        global = pf::SceneObject::Create("UIG_Global");
        box = global->AddComponent<RecordingMessageBox>();
        loading = global->AddComponent<SocialLoading>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, loading);
    }

    // The modules whose screens the test makes.
    virtual void RegisterScreens() {
        RegisterUi();
        RegisterFeaturesSocial();
    }

    // The league table read from the shipped "LeagueTypeData.xml"; false
    // when the file could not be read or holds no fox league.
    static bool UseShippedLeagueTable() {
        return LoadSampleLeagues() && GameDB::league()->Find(Duskwarden::Model::League::FOX5) != nullptr;
    }

    pf::SceneObject* global = nullptr;
    RecordingMessageBox* box = nullptr;
    SocialLoading* loading = nullptr;
};

} // namespace dwtest
