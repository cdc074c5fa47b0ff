#pragma once
// The two scrolling feeds of the battle HUD.
//
// ActionLogUI shows every action-log line (search and fight results, skill
// and system lines, chat and emoji lines) one at a time: a new line enters
// at the start height and pushes the shown ones up; a fixed set of line
// objects is reused oldest first. Lines wait in order while a move runs, and
// the list only advances while shown (a 0.05 s tick).
//
// ActionNoticeLogUI shows the yellow game notices one every 2 s with the chat
// sound, while shown.
//
// Both take the line objects or labels the scene puts under them (their
// number is a scene value); BuildContent makes a default set.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/state/IngameEventManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
} // namespace pf
namespace pf::ui {
class Label;
class Sprite;
class TweenAlpha;
} // namespace pf::ui

struct AllLogInfo {
    AllLogType Type = AllLogType::LOG;
    std::string Text;
    std::string emoji; // EMOJI lines: the emoji's sprite name
};

// One line object: its own label for text lines, "Macro" (a label with the
// emoji picture "Macro/Sprite") for emoji lines.
class ActionLogObject : public pf::ScriptBehaviour {
public:
    void Init();
    void SetLog(const std::string& message);
    void SetEmojiLog(const std::string& name, const std::string& spriteName);

    pf::ui::Label* Message() const { return message_.Get(); }
    pf::ui::Label* Macro() const { return macro_.Get(); }
    pf::ui::Sprite* Emoji() const { return emoji_.Get(); }

private:
    pf::Ref<pf::ui::Label> message_;
    pf::Ref<pf::ui::Label> macro_;
    pf::Ref<pf::ui::Sprite> emoji_;
};

class ActionLogUI : public pf::ScriptBehaviour {
public:
    static constexpr float kInitPosY = -374.f;
    static constexpr float kTickSeconds = 0.05f;
    static constexpr float kMoveSeconds = 0.05f;
    // A text line steps by its label's height plus this.
    static constexpr float kTextLineGap = 20.f;

    // `lines` line objects "Log (i)", each a label with an alpha tween that
    // fades the line out, its "Macro" label and "Macro/Sprite" picture.
    static void BuildContent(pf::SceneObject& root, int lines = 8);
    // The HUD's feeds under its "ActionLog": the action log's lines on the
    // child "ActionLog" (made when missing) and the notice feed beside it.
    static void BuildHudFeeds(pf::SceneObject& actionLog);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // The OnActionLog handler: an empty message is dropped; the rest is
    // queued after the particle fix-up.
    void ReceiveMessage(AllLogType type, const std::string& message, const std::string& emoji);
    // Queues a line as it is.
    void showLog(AllLogType logType, const std::string& content, const std::string& emoji);
    void addLog(AllLogInfo info);
    // Stops the tick until the list is shown again.
    void Stop();
    // One tick: shows the oldest waiting line unless a move runs.
    void updateLog();

    bool IsFullLog() const;
    std::size_t LineCount() const { return log_.size(); }
    pf::SceneObject* Line(std::size_t index) const;
    std::size_t Waiting() const { return queLog_.size(); }
    int TotalLogCount() const { return totalLogCount_; }
    float GapPosY() const { return gapPosY_; }
    bool MoveEnd() const { return moveEnd_; }

private:
    int getOrder();
    void setLog(const AllLogInfo& info, int index);
    void moveUpAllLog();
    pf::Routine Tick();
    // Subscribes to the current session's hub unless already subscribed to it.
    void SubscribeToSession();

    std::vector<pf::Ref<pf::SceneObject>> log_;
    float gapPosY_ = 60.f;
    int totalLogCount_ = 0;
    std::deque<int> queOrder_;
    std::deque<AllLogInfo> queLog_;
    float readyPosY_ = kInitPosY;
    int curOrder_ = 0;
    bool moveEnd_ = true;
    std::map<int, float> posYList_;
    pf::RoutineHandle tick_;
    dw::battle::SubscriptionToken subscription_ = 0;
    std::weak_ptr<IngameEventManager> hub_;
};

class ActionNoticeLogUI : public pf::ScriptBehaviour {
public:
    static constexpr float kInitPosY = -206.f;
    static constexpr float kNoticeSeconds = 2.f;
    static constexpr float kMoveSeconds = 0.05f;
    static constexpr float kLineGap = 20.f;

    // `labels` labels "Notice (i)", each with an alpha tween.
    static void BuildContent(pf::SceneObject& root, int labels = 4);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The OnSendNotiMsg handler: queues the notice in yellow.
    void ShowLog(const std::string& message);

    std::size_t LabelCount() const { return log_.size(); }
    pf::ui::Label* Label(std::size_t index) const;
    std::size_t Waiting() const { return queLog_.size(); }
    // A notice routine runs.
    bool Running() const { return moveEnd_; }

private:
    void setLog(const std::string& message);
    void moveUpAllLog();
    pf::Routine NoticeRoutine();

    std::vector<pf::Ref<pf::ui::Label>> log_;
    float gapPosY_ = 60.f;
    std::deque<std::string> queLog_;
    float readyPosY_ = kInitPosY;
    bool moveEnd_ = false;
    std::size_t index_ = 0;
    std::map<int, float> posYList_;
    dw::battle::SubscriptionToken subscription_ = 0;
};
