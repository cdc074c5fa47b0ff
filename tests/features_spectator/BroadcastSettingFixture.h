/*
 * Prepares the lobby state a setting view needs and hands a test the pieces to watch it by. SetUp
 * resets the singletons, registers the UI and the feature, puts the recording box and the loading
 * overlay into their global roles, signs in and builds a popup without views. A test then calls
 * MakeView, opens the view, and reads the outcome through TakeBoxes, Logged and the overlay. The
 * log hook, the text table and the server's settings outlive a single test, so TearDown puts them
 * back before the base class goes.
 */
#pragma once
// The older lobby's big popup in the lobby scene, signed in against the
// development server, with a recording message box and the shipped texts: a
// setting view is made from its registered template under the popup, hidden,
// until a test opens it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/spectator/SpectatorRegistration.h"
#include "features/spectator/broadcast/ZuBroadcastManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "ui/UiRegistration.h"
#include "ui/lobbykit/BigPopupControl.h"
#include "ui/lobbykit/LobbyPanelManager.h"
#include "ui/studio/OvikComboBox.h"

namespace dwtest {

class BroadcastSettingOverlay : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILoadingOverlay {
public:
    // Counts requests to show, not changes of state: showing twice in a row adds 2, and hiding
    // adds nothing. The float is ignored.
    void Show(bool show, float) override {
        shown = show;
        shows += show ? 1 : 0;
    }
    bool p_isLoading() const override { return shown; }
    bool shown = false;
    int shows = 0; // how often it was shown
};

class BroadcastSettingFixture : public RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        // A frame runs after LoadScene before objects are created, so that they land in the lobby
        // and not in the scene being left.
        engine.Step(0.01f);
        RegisterUi();
        RegisterFeaturesSpectator();
        OvikComboBox::ComboBoxItem::ResetForTests();
        CoreRoles().Resources().loadTemplateAsset = [](const std::string& name) {
            return pf::Resources::Load<pf::Template>(name);
        };
        pf::SceneObject* global = pf::SceneObject::Create("UIG_Global");
        box = global->AddComponent<RecordingMessageBox>();
        overlay = global->AddComponent<BroadcastSettingOverlay>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, overlay);
        // The hook captures this fixture, so TearDown has to remove it; a line logged later would
        // otherwise write into a destroyed object.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        LocalizationDB::language = SupportLanguage::English;
        LoadShippedTexts();
        ZuBroadcastManager::ResetInstanceForTests();
        BigPopupControl::ResetInstanceForTests();
        LobbyPanelManager::ResetInstanceForTests();
        SignInFreshUser();

        pf::SceneObject* camera = pf::SceneObject::Create("MainCamera");
        camera->SetTag("MainCamera");
        camera->AddComponent<pf::Camera>();
        pf::SceneObject* go = pf::SceneObject::Create("BigPopup");
        go->transform()->SetParent(camera->transform());
        go->AddComponent<pf::ui::Panel>();
        // Default and its CloseButton are built before BigPopupControl is added, so they are there
        // when the popup wakes.
        pf::SceneObject* deflt = pf::SceneObject::Create("Default");
        deflt->transform()->SetParent(go->transform());
        pf::SceneObject::Create("CloseButton")->transform()->SetParent(deflt->transform());
        popup = go->AddComponent<BigPopupControl>();
    }
    void TearDown() override {
        LocalizationDB::localData.clear();
        LocalizationDB::language = SupportLanguage::English;
        DevControl(*server, "/_dev/lobby/broadcast", "{}");
        DevControl(*server, "/_dev/lobby/fail", R"({"path": ""})");
        ZuBroadcastManager::ResetInstanceForTests();
        ZuFirebase::SetLineView({});
        CoreRoles().Resources().loadTemplateAsset = nullptr;
        OvikComboBox::ComboBoxItem::ResetForTests();
        RestSessionTest::TearDown();
    }
    static void LoadShippedTexts() {
        LocalizationDB::localData.clear();
        std::istringstream rows(ReadBundleFile("gametext/GameText.strings.bytes"));
        const std::string separator = "\xE2\x94\x83";
        for (std::string line; std::getline(rows, line);) {
            const std::size_t key = line.find(separator);
            if (key == std::string::npos) continue;
            // The separator is several bytes long, hence size() and not 1. Written with | for it
            // and counted as one byte, "KEY|Hello|x" gives key 3, from 4 and the text "Hello".
            // Without a second separator find returns npos, and substr cuts the huge length down
            // to the end of the line. A key that occurs twice keeps its last text.
            const std::size_t from = key + separator.size();
            LocalizationDB::localData[line.substr(0, key)] = line.substr(from, line.find(separator, from) - from);
        }
    }

    // The view of the named template under the popup, hidden, and the
    // popup's registry built. `arrange` runs on the copy before it first
    // shows (its controls are found then).
    template <class V>
    V* MakeView(const char* templateName, const std::function<void(pf::SceneObject&)>& arrange = {}) {
        // The copy is made under an inactive holder so that it does not wake before arrange has
        // run on it.
        pf::SceneObject* holder = pf::SceneObject::Create("Holder");
        holder->SetActive(false);
        pf::SceneObject* go = pf::Instantiate(pf::Resources::Load<pf::Template>(templateName), holder->transform());
        EXPECT_NE(go, nullptr) << templateName;
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // above and null is handed back to the caller.
        if (!go) return nullptr;
        if (arrange) arrange(*go);
        // Must come before the move to the popup: under an active parent a copy that is itself
        // active would wake and show at once. Init follows the move, so the registry includes the
        // new view.
        go->SetActive(false);
        go->transform()->SetParent(popup->transform());
        popup->Init();
        engine.Step(0.01f);
        return go->GetComponent<V>();
    }
    // Matches a whole line exactly, not a part of one.
    bool Logged(const std::string& text) const {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
    // The boxes shown since the last call, by message key or text.
    std::vector<std::string> TakeBoxes() {
        // Empties the record as it reads, so a second call with nothing shown in between returns
        // an empty list.
        std::vector<std::string> out;
        for (const auto& shown : box->shown) out.push_back(shown.message);
        box->shown.clear();
        return out;
    }

    BigPopupControl* popup = nullptr;
    RecordingMessageBox* box = nullptr;
    BroadcastSettingOverlay* overlay = nullptr;
    std::vector<std::string> lines;
};

} // namespace dwtest
