#pragma once
// What the sign-in tests share: a message box that records what it is asked
// to show and keeps the answer handlers, installed as both the global box
// and the start scene's own.
#include "core/ui/ZuUIManager.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/RecordingMessageBox.h"

namespace logintest {

using Shown = dwtest::RecordingMessageBox::Shown;

class FakeBox : public dwtest::RecordingMessageBox {
public:
    static FakeBox* Install() {
        auto* box = pf::SceneObject::Create("UIS_MessageBox")->AddComponent<FakeBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        return box;
    }
};

} // namespace logintest
