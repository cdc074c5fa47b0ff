#pragma once
// The chat box of the rooms before a match (the waiting room and its team
// character-select part). Lines come in from the battle socket's "userChat"
// notices through the owner's UpdateChat and go out through the battle
// facade's chat request.
//
// The log panel ("ChatLog") is either open (the list shows every kept line,
// the input takes touches) or closed (the input's label shows the latest
// line as a ticker, or the idle line). At most 100 lines are kept; the 101st
// drops the oldest.
//
// UpdateChat escapes the nickname and the message, so no player can fake
// mark-up; CreateChat takes finished lines, with which owners add their own
// coloured system lines.
//
// Decided: the ticker is written into the input's label, as the kit's input
// shows it until the field is selected; the widget writes it again when it
// starts, since the input refreshes its label then.
#include <cstddef>
#include <deque>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class ZuUIScrollView;
namespace pf {
class Collider;
class SceneObject;
namespace ui {
class InputField;
} // namespace ui
} // namespace pf

class ZuUIL_Chat : public pf::ScriptBehaviour {
public:
    static constexpr std::size_t _CHAT_QUEUE_MAX_COUNT = 100;

    // Finds the parts, binds the buttons and the input's submit, then Clear().
    virtual void Init();
    // Sends one line (ignored when empty); while chat is blocked the blocked
    // line is added locally instead and nothing is sent.
    virtual void SendChatMessage(const std::string& message);
    virtual void CreateChat(const std::string& chatLogText);
    // Empties the list and the kept lines.
    virtual void ClearChat();
    // ClearChat, the log panel closed, the idle line in the input.
    virtual void Clear();

    // "{0} : {1}" of the nickname and the message, both shown as plain text.
    void UpdateChat(const std::string& nick, const std::string& message);
    // Shows the given lines as the list (the matching socket's queue).
    void UpdateChat(const std::deque<std::string>& queue);
    void ShowChatLog(const std::deque<std::string>& chatQueue);

    void OnClick_Btn_Chat();
    void OnClick_Btn_Close();

    void Start() override;

    bool p_isBlockChat = false;
    const std::deque<std::string>& p_lines() const { return _chatQueue; }
    bool IsLogOpen() const;
    // What the input's label shows now.
    std::string InputCaption() const;
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }

    static void BuildTemplate(pf::SceneObject& root);
    // The list's template "UIL_Chat_Item" and the log panel's scroll view.
    static void BuildScrollView(pf::SceneObject& parent);

protected:
    // The text a kept line shows as in the list.
    virtual std::string ShownLine(const std::string& line) const { return line; }
    void SetInputCaption(const std::string& text);
    // The latest line, or the idle line when none is kept.
    std::string LatestOrIdleLine() const;
    void SetLogOpen(bool open);
    // Hooks the input's submit to SendChatMessage and sets its placeholder.
    void BindInput();
    void BindScrollView(pf::SceneObject* view);

    pf::Ref<pf::SceneObject> _chatLogObj;
    pf::Ref<ZuUIScrollView> _scrollView;
    pf::Ref<pf::ui::InputField> _input;
    pf::Ref<pf::Collider> _inputCollider;
    std::deque<std::string> _chatQueue;
    std::string caption_;
};
