#pragma once
// The older lobby's broadcast screens against the development server and its
// battle peer: a main camera holding the big popup, the parts its views and
// the broadcast panel are made of (inputs, combo boxes with their row
// template, labels, sprites), and the player made a streamer or not.
#include <gtest/gtest.h>

#include <string>

#include "features/spectator/broadcast/OlderLobbyRegistration.h"
#include "features/spectator/broadcast/ZuBroadcastManager.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiTypes.h"
#include "tests/support/BattleRoomTest.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "ui/UiRegistration.h"
#include "ui/lobbykit/BigPopupControl.h"
#include "ui/lobbykit/LobbyPanelManager.h"
#include "ui/studio/OvikComboBox.h"
#include "ui/studio/OvikTweenButton.h"

namespace dwtest {

class OlderLobbyFixture : public BattleRoomTest {
protected:
    void SetUp() override {
        BattleRoomTest::SetUp();
        // The screens' types and the widgets they are made of: list rows
        // are copies of a template.
        pf::ui::RegisterUiTypes();
        RegisterUi();
        RegisterOlderLobbyBroadcast();
        OvikTweenButton::ResetForTests();
        OvikComboBox::ComboBoxItem::ResetForTests();
        pf::RegisterTemplate(OvikComboBox::ComboBoxItem::TEMPLATE_NAME, &OvikComboBox::ComboBoxItem::BuildTemplate);
        BigPopupControl::ResetInstanceForTests();
        LobbyPanelManager::ResetInstanceForTests();
        ZuBroadcastManager::ResetInstanceForTests();
        camera = pf::SceneObject::Create("MainCamera");
        camera->SetTag("MainCamera");
        camera->AddComponent<pf::Camera>();
        pf::SceneObject* go = Child(camera, "BigPopup");
        go->AddComponent<pf::ui::Panel>();
        Child(Child(go, "Default"), "CloseButton");
        popup = go->AddComponent<BigPopupControl>();
    }
    void FillSlots() override {
        CoreRoles().Resources().loadTemplateAsset = [](const std::string& name) {
            return pf::Resources::Load<pf::Template>(name);
        };
    }
    void TearDown() override {
        DevControl(*server, "/_dev/lobby/broadcast", "{}");
        BigPopupControl::ResetInstanceForTests();
        OvikComboBox::ComboBoxItem::ResetForTests();
        OvikTweenButton::ResetForTests();
        BattleRoomTest::TearDown();
    }

    // The player's streamer record as the manager loads it (with an own
    // room ending in an hour), or none.
    void MakeStreamer(bool streamer) {
        DevControl(*server, "/_dev/lobby/broadcast", streamer ? R"({"myRoomEndsInMs": 3600000})" : "{}");
        bool loaded = false;
        ZuBroadcastManager::Instance().LoadMyBroadcastRoom([&] { loaded = true; });
        ASSERT_TRUE(StepUntil([&] { return loaded; }));
        ASSERT_EQ(ZuBroadcastManager::Instance().IsStreamer(), streamer);
    }

    static pf::SceneObject* Child(pf::SceneObject* parent, const std::string& name) {
        pf::SceneObject* go = pf::SceneObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    static pf::ui::Label* MakeLabel(pf::SceneObject* parent, const std::string& name) {
        return Child(parent, name)->AddComponent<pf::ui::Label>();
    }
    static pf::ui::Sprite* MakeSprite(pf::SceneObject* parent, const std::string& name) {
        return Child(parent, name)->AddComponent<pf::ui::Sprite>();
    }
    // An input with its label and a touch collider.
    static pf::ui::InputField* MakeInput(pf::SceneObject* parent, const std::string& name) {
        pf::SceneObject* go = Child(parent, name);
        go->AddComponent<pf::ui::Sprite>();
        go->AddComponent<pf::BoxCollider>();
        auto* input = go->AddComponent<pf::ui::InputField>();
        input->label = MakeLabel(go, "Label");
        return input;
    }
    // A combo box with its parts, numbered before its creation.
    static OvikComboBox* MakeComboBox(pf::SceneObject* parent, const std::string& name, int boxNumber) {
        pf::SceneObject* go = Child(parent, name);
        go->SetActive(false);
        go->AddComponent<pf::ui::Panel>();
        pf::SceneObject* selected = Child(go, "SeletedBox");
        selected->AddComponent<pf::ui::Sprite>();
        selected->AddComponent<pf::ui::Button>();
        selected->AddComponent<pf::BoxCollider>();
        MakeLabel(selected, "Label");
        pf::SceneObject* container = Child(go, "Container");
        container->AddComponent<pf::ui::Sprite>();
        MakeSprite(container, "Scrollbar");
        container->SetActive(false);
        auto* box = go->AddComponent<OvikComboBox>();
        box->boxNumber = boxNumber;
        go->SetActive(true);
        return box;
    }

    pf::SceneObject* camera = nullptr;
    BigPopupControl* popup = nullptr;
};

} // namespace dwtest
