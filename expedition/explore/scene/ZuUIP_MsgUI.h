#pragma once
// The expedition scene's own message box: OK, Cancel and close buttons, one
// request on screen at a time, the requests that arrive meanwhile waiting in
// arrival order. It takes the game-wide box's request record and answers.
//
// - Error types (their name holds "ERROR") cannot be dismissed by the back
//   key or the close button, and take the loading overlay off the screen.
// - OK answers ERROR_OK on an error box, else OK; Cancel answers CANCEL; the
//   close button and the black background act as the back key, which answers
//   OK only for a box of type OK and otherwise closes without an answer.
//
// Decided: a queued request is shown as the caller built it, custom button
// texts, depth and sorting layer included; rebuilding it from its message,
// title, type and handler alone would show a "Dismiss / Keep" question with
// the default texts once it had to wait. A handler that closes the box itself
// ends its request: the box does not close the next one unanswered.
#include <deque>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "ui/ZuMessageBoxInfo.h"
#include "ui/ZuUIComponent.h"

namespace pf {
class SceneObject;
namespace ui {
class Grid;
class Label;
class Table;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class ZuUIP_MsgUI : public ZuUIComponent {
public:
    // The box registered when its object woke up; else the first in the
    // scene; else a new object named "ZuUIP_MsgUI" carrying a new box.
    static ZuUIP_MsgUI* Instance();
    // Fills a fresh root with the box's parts (the layout the box finds).
    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool OnBack() override;
    void SetActive(bool isActive) override;
    void Initialize() override;

    void ShowMessageFromGameText(const std::string& messageKey, const std::string& titleMessageKey,
                                 ZuE_MESSAGE_BOX_TYPE type, Callback_MESSAGE_BOX handler);
    void ShowMessageFromGameText(const std::string& messageKey, ZuE_MESSAGE_BOX_TYPE type,
                                 Callback_MESSAGE_BOX handler);
    void ShowMessage(const std::string& message, const std::string& title, ZuE_MESSAGE_BOX_TYPE type,
                     Callback_MESSAGE_BOX handler);
    void ShowMessage(const std::string& message, ZuE_MESSAGE_BOX_TYPE type, Callback_MESSAGE_BOX handler);
    void ShowCustomMessage(const std::string& message, const std::string& textOK, const std::string& textCancel,
                           ZuE_MESSAGE_BOX_TYPE type, Callback_MESSAGE_BOX handler);
    void ShowCustomMessage(const std::string& message, const std::string& title, const std::string& textOK,
                           const std::string& textCancel, ZuE_MESSAGE_BOX_TYPE type, Callback_MESSAGE_BOX handler);
    void ShowMessage(const ZuMessageBoxInfo& info);
    void Close();

    bool p_isShowing() const;
    bool p_isErrorBox() const { return isErrorBox; }
    bool p_isOnBack() const { return isOnBack; }
    std::size_t p_queued() const { return queue.size(); }
    // The request on screen; none while hidden.
    const ZuMessageBoxInfo* p_messageBoxInfo() const { return messageBoxInfo.get(); }

private:
    void Show(std::shared_ptr<ZuMessageBoxInfo> info);
    void FindParts();
    void OnClickOK();
    void OnClickCancel();
    void AnswerAndClose(ZuE_MESSAGE_BOX_CONFIRM_TYPE answer);

    std::deque<std::shared_ptr<ZuMessageBoxInfo>> queue;
    Callback_MESSAGE_BOX handler;
    bool isOnBack = true;
    bool isErrorBox = false;
    bool initialized = false;
    pf::Ref<pf::ui::Table> table;
    pf::Ref<pf::ui::Grid> grid;
    pf::Ref<pf::ui::Label> labelTitle;
    pf::Ref<pf::ui::Label> labelMessage;
    pf::Ref<pf::SceneObject> goOK;
    pf::Ref<pf::SceneObject> goCancel;
    pf::Ref<pf::SceneObject> goClose;
    std::shared_ptr<ZuMessageBoxInfo> messageBoxInfo;
};

} // namespace Duskwarden::PvE
