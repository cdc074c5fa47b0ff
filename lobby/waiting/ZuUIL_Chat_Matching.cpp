/*
 * Shows the matching socket's chat queue through the base chat box's list and input. The socket
 * owns the lines: this class reads them again when it is enabled, escapes them as they are drawn,
 * and sends typed text back to the socket without adding it to a queue here.
 */
#include "lobby/waiting/ZuUIL_Chat_Matching.h"

#include "battle/matching/MatchingSocket.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/text/SwearWordManager.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "ui/TemplateParts.h"
#include "ui/widgets/ZuUIScrollView.h"

// Replaces the base Init rather than extending it. With no log panel bound, IsLogOpen stays false,
// and with no collider bound the input is not switched off.
void ZuUIL_Chat_Matching::Init() {
    pf::SceneObject* go = gameObject();
    BindScrollView(ZuObjectFinder::FindChild(go, "ScrollView"));
    if (pf::SceneObject* input = ZuObjectFinder::FindChild(go, "Input_Chat"))
        _input = pf::Ref<pf::ui::InputField>(input->GetComponent<pf::ui::InputField>());
    BindInput();
    Clear();
}

void ZuUIL_Chat_Matching::OnEnable() {
    ZuUIL_Chat::OnEnable();
    if (MatchingSocket* socket = MatchingSocket::Instance()) UpdateChat(socket->p_chatQueue());
}

void ZuUIL_Chat_Matching::SendChatMessage(const std::string& typed) {
    if (typed.empty()) return;
    const std::string message = typed; // may be the input's own value
    if (_input) _input->SetValue("");
    // The socket filters again before it sends; the line shows once it is queued.
    if (MatchingSocket* socket = MatchingSocket::Instance())
        socket->SendChatMessage(SwearWordManager::Instance()->CheckAndReplaceChat(message));
}

void ZuUIL_Chat_Matching::ClearChat() {
    // Clears the drawn rows alone; the next UpdateChat with the socket's queue brings the lines
    // back.
    if (_scrollView) _scrollView->SetData(std::vector<std::string>{}, false);
}

void ZuUIL_Chat_Matching::Clear() {
    ClearChat();
    SetInputCaption(LocalizationDB::Dynamic("대화를 할 수 있습니다."));
}

std::string ZuUIL_Chat_Matching::ShownLine(const std::string& line) const {
    // The socket's lines are raw, so they are escaped here at drawing time, while the base class
    // escapes before queuing.
    return pf::ui::Markup::EscapeSymbols(line);
}

void ZuUIL_Chat_Matching::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    BuildScrollView(root);
    auto* label = Hit<pf::ui::Label>(root, "Input_Chat", 0, -220, 600, 40, 20);
    label->gameObject()->AddComponent<pf::ui::InputField>()->label = pf::Ref<pf::ui::Label>(label);
}
