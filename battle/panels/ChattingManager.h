#pragma once
// The battle's chat popup: the history of everything posted to the action
// log (chat, emoji, system and skill lines) plus the yellow notices, newest
// first and at most kParagraphCapacity lines, shown through kMaxLogSize
// recycled line views; and the input that sends the player's chat.
//
// Decided:
// - Other players' nicknames and words are shown as text: the kit's markup
//   in them is escaped, so nobody can colour a line or fake a red system
//   notice.
// - The sent words never reach the log; only their kind and length do.
// - The chat rules here (last words, the restriction) only spare a request
//   the server would refuse; the server enforces them.
// - A line view recycled to the other end moves the content back by what the
//   staying views shifted when the table re-laid them (one line pitch), not
//   by a fixed multiple of the line's half-height: the lines on screen stay
//   put, where a fixed step sent them out of the clipped area after a few
//   recycles and left the history blank.
#include <deque>
#include <string>
#include <vector>

#include "battle/session/panels/Ingame_Panel.h"
#include "battle/session/state/IngameEventManager.h"
#include "platform/engine/Routine.h"

namespace Duskwarden::Model {
enum class ChatType : std::int32_t;
} // namespace Duskwarden::Model
namespace pf {
class SceneObject;
} // namespace pf
namespace pf::ui {
class InputField;
class Label;
class Panel;
class ScrollView;
class Sprite;
class Table;
class TweenAlpha;
} // namespace pf::ui

// One line view of the history.
class ChatLog : public pf::ScriptBehaviour {
public:
    void Init(pf::ui::Panel* clip);
    void SetLog(const std::string& message);
    void SetEmojiLog(const std::string& name, const std::string& spriteName);
    // Plays the highlight unless it plays already.
    void OnEffect();
    // Ends the highlight, leaving the line half lit.
    void OffEffect();
    void SetIconAlpha(float amount);
    // Whether the line lies inside the clipped area.
    bool IsShowing() const;

    pf::ui::Label* Message() const { return message_.Get(); }
    pf::ui::Label* Macro() const { return macro_.Get(); }
    pf::ui::Sprite* Emoji() const { return emoji_.Get(); }
    pf::ui::TweenAlpha* Highlight() const { return alpha_.Get(); }

private:
    pf::Ref<pf::ui::Panel> uiPanel_;
    pf::Ref<pf::ui::Label> message_;
    pf::Ref<pf::ui::Label> macro_;
    pf::Ref<pf::ui::Sprite> icon_;
    pf::Ref<pf::ui::Sprite> emoji_;
    pf::Ref<pf::ui::TweenAlpha> alpha_;
};

class ChattingManager : public Ingame_Panel<ChattingManager> {
public:
    using ChatType = Duskwarden::Model::ChatType;

    static constexpr std::size_t kParagraphCapacity = 100;
    static constexpr int kMaxLogSize = 20;
    static constexpr float kRefillDelay = 0.1f;

    struct ChatParagraph {
        AllLogType type = AllLogType::LOG;
        std::string chatLog;
        std::string emoji;
    };

    // "UI/ChattingManager": the input "Label_Input", the clipped "Panel_Chat"
    // with its scroll view and "WrapContent" table of the line views
    // "ChatLog (i)", and "Dummy".
    static void BuildTemplate(pf::SceneObject& root);

    // The OnActionLog handler: a line enters the history.
    void MakeChatLog(AllLogType type, const std::string& content, const std::string& emoji);
    // The OnSendNotiMsg handler: a yellow line.
    void ReceiveNoticeMessage(const std::string& message);

    // A chat message (the own one accepted, or another player's) made into
    // an action-log line.
    virtual void ChatTextAdd(const std::string& nick, const std::string& message, ChatType chatType, int chatSubType);
    virtual void SendEmoji(const std::string& nick, const std::string& emoji, int fieldType);
    // Whether the message may go out; a refusal leaves its line.
    virtual bool CheckMessage(ChatType chatType, const std::string& message);

    // The input's submit.
    void SendChatMessage(const std::string& message);
    void SendEmojiMessage(const std::string& emoji, int fieldType);
    void OnAdminChat(const std::string&) {}

    // The clip-move handler: recycles the line views while scrolling.
    void Routine();

    const std::deque<ChatParagraph>& History() const { return listParagraph_; }
    const std::vector<pf::Ref<ChatLog>>& Logs() const { return logs_; }
    ChatType MyChatType() const { return myChatType_; }
    bool Scrolling() const { return scrolling_; }
    int Index() const { return index_; }
    bool IsOpening() const { return isOpening_; }
    pf::ui::InputField* Input() const { return input_.Get(); }
    pf::ui::Label* InputLabel() const { return inputLabel_.Get(); }
    pf::ui::ScrollView* Scroll() const { return scrollView_.Get(); }

protected:
    void _OnCreate() override;
    void _OnRemove() override;
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void StartRefill();
    pf::Routine Refill();
    void Fill(ChatLog& log, std::size_t paragraph) const;
    void MoveToFirst(ChatLog& log);
    void MoveToLast(ChatLog& log);
    void Rename();
    void Reposition(const ChatLog* staying);

    pf::Ref<pf::ui::InputField> input_;
    pf::Ref<pf::ui::Label> inputLabel_;
    pf::Ref<pf::ui::ScrollView> scrollView_;
    pf::Ref<pf::ui::Panel> scrollPanel_;
    pf::Ref<pf::ui::Table> wrapContent_;
    pf::Ref<pf::SceneObject> dummy_;
    ChatType myChatType_{};
    std::deque<ChatParagraph> listParagraph_;
    std::vector<pf::Ref<ChatLog>> logs_;
    bool scrolling_ = false;
    int index_ = 0;
    float scrollPanelY_ = 0.f;
    bool isOpening_ = false;
    pf::RoutineHandle refill_;
    dw::battle::SubscriptionToken actionLogToken_ = 0;
    dw::battle::SubscriptionToken noticeToken_ = 0;
};
