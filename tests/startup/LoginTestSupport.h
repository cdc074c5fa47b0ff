#pragma once
// What the sign-in tests share: a message box that records what it is asked
// to show and keeps the answer handlers, installed as both the global box
// and the start scene's own.
#include <string>
#include <vector>

#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/SceneObject.h"

namespace logintest {

struct Shown {
    std::string form; // "text", "key" or "custom"
    std::string message;
    std::string title;
    std::string okText;
    std::string cancelText;
    ZuE_MESSAGE_BOX_TYPE type = ZuE_MESSAGE_BOX_TYPE::None;
    Callback_MESSAGE_BOX handler;
};

class FakeBox : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::IMessageBox {
public:
    static FakeBox* Install() {
        auto* box = pf::SceneObject::Create("UIS_MessageBox")->AddComponent<FakeBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        return box;
    }
    void ShowMessage(const std::string& message, const std::string& title, ZuE_MESSAGE_BOX_TYPE type,
                     Callback_MESSAGE_BOX handler) override {
        shown.push_back({"text", message, title, "", "", type, std::move(handler)});
    }
    void ShowMessageFromGameText(const std::string& key, ZuE_MESSAGE_BOX_TYPE type,
                                 Callback_MESSAGE_BOX handler) override {
        shown.push_back({"key", key, "", "", "", type, std::move(handler)});
    }
    void ShowMessageFromGameText(const std::string& key, const std::string& titleKey, ZuE_MESSAGE_BOX_TYPE type,
                                 Callback_MESSAGE_BOX handler) override {
        shown.push_back({"key", key, titleKey, "", "", type, std::move(handler)});
    }
    void ShowCustomMessage(const std::string& message, const std::string& title, const std::string& okText,
                           const std::string& cancelText, ZuE_MESSAGE_BOX_TYPE type,
                           Callback_MESSAGE_BOX handler) override {
        shown.push_back({"custom", message, title, okText, cancelText, type, std::move(handler)});
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const Shown& s : shown) out.push_back(s.message);
        return out;
    }
    std::vector<Shown> shown;
};

} // namespace logintest
