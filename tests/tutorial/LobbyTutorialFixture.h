#pragma once
// A lobby tutorial placed and started by the real tutorial manager in the
// lobby scene, on the manual clock, against stand-ins of the lobby screens:
// screen objects registered with the UI manager and carrying the children
// the tutorials find by name, and a double of the lobby screens' role that
// records what a tutorial asked of them. The development server answers the
// REST requests (the research tutorial's new perk set).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuGlobalObject.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/tables/GameDB.h"
#include "data/tables/TutorialDB.h"
#include "platform/engine/Application.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/DateTime.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Typewriter.h"
#include "platform/ui/UiTypes.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/TempDir.h"
#include "tutorial/TutorialRegistration.h"
#include "tutorial/ZuTutorialManager.h"
#include "tutorial/manager/ZuTutorialUI.h"
#include "tutorial/manager/ZuTutorialUI_Dialogue.h"
#include "tutorial/manager/ZuTutorialUI_TouchBackBG.h"
#include "tutorial/scripted/TutorialLobbyScreens.h"
#include "ui/UiRegistration.h"
#include "ui/ZuUIScene.h"
#include "ui/base/UiSound.h"
#include "ui/base/ZuUIButton.h"

namespace lobbytutorial {

// A lobby screen as the UI manager knows it.
class StandInScreen : public ZuUIScene {};

// What the lobby screens answer, and what the tutorial asked of them.
class ScreensDouble : public dw::TutorialLobbyScreens {
public:
    pf::SceneObject* PerkSetPart() override { return perkPart; }
    int ListedPerkSetCount() override { return listedSets; }
    bool ListPerkSetsAndEditNew() override {
        ++editsOfNewSet;
        if (onEditNew) onEditNew();
        return true;
    }
    bool OpenNormalPerkChoice(int slot) override {
        normalChoices.push_back(slot);
        return true;
    }
    bool UnlockPerkRow(pf::SceneObject& row) override {
        unlockedRows.push_back(row.Name());
        return true;
    }
    pf::SceneObject* LoadoutPanel() override { return loadout; }
    bool RefreshGameReady(pf::SceneObject& screen) override {
        refreshed.push_back(&screen);
        return true;
    }
    pf::SceneObject* NavigationBar() override { return naviBar; }
    bool MoveCollectionTo(int productName, std::function<void(pf::SceneObject*)> callback) override {
        movedTo.push_back(productName);
        if (!collectionItem) return false;
        pendingCollection = std::move(callback);
        return true;
    }

    pf::SceneObject* perkPart = nullptr;
    int listedSets = 1;
    int editsOfNewSet = 0;
    std::function<void()> onEditNew;
    std::vector<int> normalChoices;
    std::vector<std::string> unlockedRows;
    pf::SceneObject* loadout = nullptr;
    std::vector<pf::SceneObject*> refreshed;
    pf::SceneObject* naviBar = nullptr;
    std::vector<int> movedTo;
    pf::SceneObject* collectionItem = nullptr;
    std::function<void(pf::SceneObject*)> pendingCollection;
};

class LobbyTutorialFixture : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        pf::Application::SetDataFolder(dir.path());
        pf::Application::SetPersistentDataPath(dir.path());
        pf::PlayerPrefs::DeleteAll();
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "StartScene", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene), "LobbyScene",
                                        [](pf::Scene&) {});
        pf::SceneManager::LoadScene(0);
        pf::Resources::ResetForTests();
        dw::SetUiSoundPlayerForTests([](ZuE_SOUND_FX_TYPE) {});
        pf::ui::RegisterUiTypes();
        RegisterUi();
        RegisterTutorial();
        // Focus copies clone the screens.
        pf::TypeRegistry::Register<StandInScreen>("LobbyTutorialTest.StandInScreen");
        auto& resources = dwtest::CoreRoles().Resources();
        resources.loadTemplateAsset = [](const std::string& name) { return pf::Resources::Load<pf::Template>(name); };
        resources.loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
            auto* source = pf::Resources::Load<pf::Template>(name);
            return source ? pf::BuildTemplate(source) : nullptr;
        };
        resources.loadTexture2D = [](const std::string&, bool) -> pf::Texture2D* { return nullptr; };
        dw::SetRole<dw::TutorialLobbyScreens>(&screens);
        logs = pf::AddLogHandler([this](const std::string& text, const std::string&, pf::LogType type) {
            if (type == pf::LogType::Error) errors.push_back(text);
        });
        ZuGlobalObject::EnsureHost();
        ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::LobbyScene);
        for (int i = 0; i < 50 && !ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene); ++i)
            Frames(1);
        ASSERT_TRUE(ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene));
        uiRoot = pf::SceneObject::CreateUI("UI_Root");
        ZuUIManager::Instance().set_p_goUIRoot(uiRoot);
        manager().Initialize();
    }
    void TearDown() override {
        pf::RemoveLogHandler(logs);
        manager().Initialize();
        pf::PlayerPrefs::DeleteAll();
        GameDB::set_tutorial(nullptr);
        dw::SetRole<dw::TutorialLobbyScreens>(static_cast<dw::TutorialLobbyScreens*>(nullptr));
        dwtest::CoreRoles().Reset();
        dw::SetUiSoundPlayerForTests(nullptr);
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
        RestSessionTest::TearDown();
    }

    static ZuTutorialManager& manager() { return ZuTutorialManager::Instance(); }
    void Frames(int count = 1, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) engine.Step(dt);
    }
    // Frames until the scene shows what the test waits for, at most maxFrames.
    bool Until(const std::function<bool()>& shown, int maxFrames = 100) {
        for (int i = 0; i < maxFrames && !shown(); ++i) Frames(1);
        return shown();
    }
    // Seconds of game time in 0.02 s frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }

    // Places and starts the tutorial of the key, as the manager's search does.
    // Then the first step shows.
    ZuTutorialUI* Start(int key) {
        const auto tutorial = manager().GetTutorial(key);
        if (!tutorial || !manager().Run(tutorial)) return nullptr;
        Frames(3);
        return Running();
    }
    ZuTutorialUI* Running() const {
        const auto& current = manager().p_curTutorial();
        return current ? current->p_tutorialUI() : nullptr;
    }
    void ClearOnServer(std::vector<int> codes) {
        auto table = std::make_shared<TutorialDB>();
        TutorialDB::Tutorial_List list;
        list.userTutorialList.emplace();
        for (int code : codes) list.userTutorialList->push_back({1, code, true});
        table->Set_UserTutorial(&list);
        GameDB::set_tutorial(table);
    }

    // --- the lobby's stand-ins ---
    pf::SceneObject* Object(const std::string& name, pf::SceneObject* parent = nullptr) {
        pf::SceneObject* object = pf::SceneObject::CreateUI(name);
        object->transform()->SetParent((parent ? parent : uiRoot)->transform(), false);
        return object;
    }
    // A screen registered with the UI manager under the id.
    pf::SceneObject* Screen(ZuE_UI_SCENE id, const std::string& name) {
        pf::SceneObject* object = Object(name);
        auto* screen = object->AddComponent<StandInScreen>();
        ZuUIManager::Instance().RegisterSceneUI(id, screen);
        return object;
    }
    // A touchable button with a label, whose own click adds its name to clicks.
    pf::SceneObject* Button(const std::string& name, pf::SceneObject* parent = nullptr) {
        pf::SceneObject* object = Object(name, parent);
        object->AddComponent<pf::ui::Sprite>()->SetDimensions(100, 40);
        object->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(100.f, 40.f, 0.f));
        ZuUIButton::EventClick(object, [this, name] { clicks.push_back(name); });
        // A control has content: an object without children found by name
        // anywhere is an empty placeholder the tutorials pass over.
        Object("Label", object)->AddComponent<pf::ui::Label>();
        return object;
    }

    // --- what the tutorial shows ---
    // The copy of the named source in the current step (copies go right
    // under the step object; a shown one before a hidden one, the latest
    // first), else a descendant of that name; none when absent.
    pf::SceneObject* Copy(const std::string& name) const {
        ZuTutorialUI* tutorial = Running();
        pf::SceneObject* step = tutorial ? tutorial->p_goStep() : nullptr;
        if (!step) return nullptr;
        pf::SceneObject* hidden = nullptr;
        for (int i = step->transform()->ChildCount() - 1; i >= 0; --i) {
            pf::SceneObject* child = step->transform()->GetChild(i)->gameObject();
            if (child->Name() != name) continue;
            if (child->ActiveSelf()) return child;
            if (!hidden) hidden = child;
        }
        return hidden ? hidden : ZuObjectFinder::FindChild(step, name);
    }
    static bool Pressable(pf::SceneObject* copy) {
        auto* collider = copy ? copy->GetComponent<pf::BoxCollider>() : nullptr;
        return collider && collider->Enabled() && copy->ActiveInHierarchy();
    }
    // A tap on the object's button. Taps of a test come faster than a
    // button's guard against double taps (wall time), also the guard of the
    // source a copy's tap clicks.
    void Press(pf::SceneObject* object) {
        ASSERT_NE(object, nullptr);
        auto* button = object->GetComponent<ZuUIButton>();
        ASSERT_NE(button, nullptr) << object->Name();
        for (ZuUIButton* any : uiRoot->GetComponentsInChildren<ZuUIButton>(true)) any->_time = pf::DateTime::MinValue;
        button->_time = pf::DateTime::MinValue;
        button->OnClick();
    }
    ZuTutorialUI_Dialogue* Box() const {
        ZuTutorialUI* tutorial = Running();
        return tutorial ? tutorial->p_messageBox() : nullptr;
    }
    // The whole text of the message the box shows (its typing finished at
    // once); empty when none shows.
    std::string Shown() const {
        ZuTutorialUI_Dialogue* box = Box();
        if (!box || !box->gameObject()->ActiveInHierarchy()) return {};
        if (box->p_state() == ZuTutorialUI_Dialogue::State::Disable) return {};
        if (box->p_typewriter()) box->p_typewriter()->Finish();
        return box->p_lblText() ? box->p_lblText()->Text() : std::string();
    }
    // Ends the shown message with a tap on the dimmer.
    void NextMessage() {
        ZuTutorialUI* tutorial = Running();
        ASSERT_NE(tutorial, nullptr);
        tutorial->p_touchBG()->OnClick();
        // The box fades the message out (0.1 s) before the next one shows.
        Frames(10);
    }
    bool Shows(const std::string& key) const { return !Shown().empty() && Shown() == LocalizationDB::Dynamic(key); }
    bool Done(int key) const { return manager().IsCompleteTutorial(key); }

    dwtest::TempDir dir;
    pf::LogHandlerId logs{};
    pf::SceneObject* uiRoot = nullptr;
    ScreensDouble screens;
    std::vector<std::string> clicks;
    std::vector<std::string> errors;
};

} // namespace lobbytutorial
