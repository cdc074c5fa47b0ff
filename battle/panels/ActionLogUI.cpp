/*
 * Shows two feeds of HUD lines that enter at a start height, push the lines already showing
 * upwards and fade out. Both reuse a fixed set of child labels gathered in Awake, so those
 * children must exist before the component is added. The session's event hub fills a queue in each
 * feed, and the queue lets bursts of messages appear one at a time. The action feed is polled by a
 * routine and waits for the last upward move to end, while the notice feed runs a routine only
 * while notices are queued and spaces them by a fixed time.
 */
#include "battle/panels/ActionLogUI.h"

#include <utility>

#include "battle/session/state/Ingame.h"
#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/sound/SoundEnums.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/Korean.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace {

constexpr const char* kEmoticonAtlas = "Emoticon";

// Null while there is no session or the session has no hub yet, so callers test the result on each
// use.
IngameEventManager* Events() {
    Ingame* session = Ingame::inst();
    return session ? session->eventManager.get() : nullptr;
}

// A label with the fade every feed line carries: shown at full alpha, faded
// out by the scene's tween.
pf::SceneObject* AddFadingLabel(pf::SceneObject& parent, std::string name) {
    pf::SceneObject* line = pf::CreateChild(parent, std::move(name));
    line->AddComponent<pf::ui::Label>();
    auto* fade = line->AddComponent<pf::ui::TweenAlpha>();
    fade->from = 1.f;
    fade->to = 0.f;
    fade->delay = 4.f;
    fade->duration = 1.f;
    // The fade stays off until Enter starts it. A line then holds full alpha for 4 seconds and is
    // gone after 5.
    fade->SetEnabled(false);
    return line;
}

// Puts the object's first child half the label's height below its origin,
// so a picture or second label sits beside the text's middle.
void CentreFirstChild(pf::SceneObject& line, float labelHeight) {
    pf::Transform* t = line.transform();
    if (t->ChildCount() == 0) return;
    pf::Transform* child = t->GetChild(0);
    pf::Vector3 at = child->LocalPosition();
    // Only y changes. A label 40 high puts the child at -20.
    at.y = -0.5f * labelHeight;
    child->SetLocalPosition(at);
}

// Shows the line at the start height, restarting its fade.
void Enter(pf::SceneObject& line, float y) {
    line.SetActive(true);
    pf::Vector3 at = line.transform()->LocalPosition();
    at.y = y;
    line.transform()->SetLocalPosition(at);
    if (auto* fade = line.GetComponent<pf::ui::TweenAlpha>()) {
        // A reused line may still be transparent from its last fade, so alpha is restored and the
        // tween rewound before it runs again.
        fade->SetValue(1.f);
        fade->ResetToBeginning();
        fade->SetEnabled(true);
    }
}

// Moves the object up by `gap` over `seconds`; `done` runs when it is there.
void MoveUp(pf::SceneObject& line, float gap, float seconds, std::function<void()> done) {
    pf::Vector3 to = line.transform()->LocalPosition();
    to.y += gap;
    pf::ui::TweenPosition* move = pf::ui::TweenPosition::Begin(&line, seconds, to);
    if (!move) {
        // Without a tween nothing would ever report the end, and a caller waiting on `done` would
        // wait forever.
        if (done) done();
        return;
    }
    if (done) {
        move->SetOnFinished(std::move(done));
    } else {
        // Drops any callback the tween still holds, so a move without `done` calls nothing when it
        // ends.
        move->onFinished.clear();
    }
}

} // namespace

// --- ActionLogObject ---

void ActionLogObject::Init() {
    // The references are taken once, and the setters skip those that were not found. The paths
    // must match the names BuildContent gives the children.
    message_ = pf::Ref<pf::ui::Label>(gameObject()->GetComponent<pf::ui::Label>());
    if (pf::Transform* macro = transform()->Find("Macro")) {
        macro_ = pf::Ref<pf::ui::Label>(macro->gameObject()->GetComponent<pf::ui::Label>());
    }
    if (pf::Transform* sprite = transform()->Find("Macro/Sprite")) {
        emoji_ = pf::Ref<pf::ui::Sprite>(sprite->gameObject()->GetComponent<pf::ui::Sprite>());
        auto* resources = dw::RoleOf<dw::CoreResources>();
        if (emoji_.Get() && resources) emoji_.Get()->SetAtlas(resources->LoadAtlas(kEmoticonAtlas));
    }
}

void ActionLogObject::SetLog(const std::string& message) {
    // The sprite sits under the macro label, so hiding that label also clears the emoji of a line
    // that is reused for text.
    if (pf::ui::Label* macro = macro_.Get()) macro->gameObject()->SetActive(false);
    if (pf::ui::Label* label = message_.Get()) label->SetText(message);
}

void ActionLogObject::SetEmojiLog(const std::string& name, const std::string& spriteName) {
    if (pf::ui::Label* macro = macro_.Get()) {
        macro->gameObject()->SetActive(true);
        macro->SetText(name);
    }
    // The line's own label is emptied because the name is shown by the macro label beside the
    // sprite.
    if (pf::ui::Label* label = message_.Get()) label->SetText({});
    if (pf::ui::Sprite* sprite = emoji_.Get()) sprite->SetSpriteName(spriteName);
}

// --- ActionLogUI ---

void ActionLogUI::BuildHudFeeds(pf::SceneObject& actionLog) {
    pf::Transform* list = actionLog.transform()->Find("ActionLog");
    pf::SceneObject* lines = list ? list->gameObject() : pf::CreateChild(actionLog, "ActionLog", pf::TemplateRoot::UI);
    // The lines are built before the component is added so that its Awake can find them.
    BuildContent(*lines);
    lines->AddComponent<ActionLogUI>();
    pf::SceneObject* notices = pf::CreateChild(actionLog, "ActionNoticeLog", pf::TemplateRoot::UI);
    ActionNoticeLogUI::BuildContent(*notices);
    notices->AddComponent<ActionNoticeLogUI>();
}

void ActionLogUI::BuildContent(pf::SceneObject& root, int lines) {
    for (int i = 0; i < lines; ++i) {
        pf::SceneObject* line = AddFadingLabel(root, pf::Format("Log ({0})", i));
        // The macro label has to be the line's first child, since that is the one CentreFirstChild
        // places.
        pf::SceneObject* macro = pf::CreateChild(*line, "Macro");
        macro->AddComponent<pf::ui::Label>();
        pf::SceneObject* sprite = pf::CreateChild(*macro, "Sprite");
        sprite->AddComponent<pf::ui::Sprite>()->SetHeight(48);
        line->AddComponent<ActionLogObject>();
    }
}

void ActionLogUI::Awake() {
    readyPosY_ = kInitPosY;
    pf::Transform* t = transform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        pf::SceneObject* line = t->GetChild(i)->gameObject();
        auto* object = line->GetComponent<ActionLogObject>();
        // Children without the component are skipped, so a slot number is an index into log_ and
        // not a child index.
        if (!object) continue;
        object->Init();
        log_.emplace_back(line);
        line->SetActive(false);
    }
    SubscribeToSession();
}

// Safe to repeat: it returns at once if the hub is the one already held. Without a session the old
// subscription stays. The hub is held weakly, so an old one is unsubscribed from only if it still
// exists.
void ActionLogUI::SubscribeToSession() {
    Ingame* session = Ingame::inst();
    std::shared_ptr<IngameEventManager> hub = session ? session->eventManager : nullptr;
    if (!hub || hub == hub_.lock()) return;
    if (std::shared_ptr<IngameEventManager> old = hub_.lock()) old->OnActionLog.Unsubscribe(subscription_);
    hub_ = hub;
    subscription_ = hub->OnActionLog.Subscribe(
        this, [this](AllLogType type, const std::string& message, const std::string& emoji) {
            ReceiveMessage(type, message, emoji);
        });
}

void ActionLogUI::OnEnable() {
    SubscribeToSession();
    // A second routine would poll the same queue, so one is started only if none is running.
    if (!tick_.IsRunning()) tick_ = StartRoutine(Tick(), "updateLog");
}

void ActionLogUI::OnDestroy() {
    if (std::shared_ptr<IngameEventManager> hub = hub_.lock()) hub->OnActionLog.Unsubscribe(subscription_);
}

pf::Routine ActionLogUI::Tick() {
    for (;;) {
        // The HUD may be built before the session it reports on, and a new
        // session replaces the old one's hub.
        SubscribeToSession();
        updateLog();
        co_await pf::WaitForSeconds(kTickSeconds);
    }
}

// Ends only the polling. Messages still arrive and queue up, and showing resumes when OnEnable
// starts the routine again.
void ActionLogUI::Stop() { StopRoutine(tick_); }

void ActionLogUI::ReceiveMessage(AllLogType type, const std::string& message, const std::string& emoji) {
    // An emoji with an empty message is dropped too, as the message is the name shown beside it.
    if (message.empty()) return;
    addLog(AllLogInfo{type, Korean::ReplaceJosa(message), emoji});
}

// Queues the content as given, without the empty check and the particle replacement that
// ReceiveMessage applies.
void ActionLogUI::showLog(AllLogType logType, const std::string& content, const std::string& emoji) {
    addLog(AllLogInfo{logType, content, emoji});
}

void ActionLogUI::addLog(AllLogInfo info) { queLog_.push_back(std::move(info)); }

bool ActionLogUI::IsFullLog() const { return queOrder_.size() >= log_.size(); }

pf::SceneObject* ActionLogUI::Line(std::size_t index) const { return index < log_.size() ? log_[index].Get() : nullptr; }

void ActionLogUI::updateLog() {
    // The check for no lines also protects getOrder: with zero lines IsFullLog is true, and
    // getOrder would read the front of an empty queue.
    if (!moveEnd_ || queLog_.empty() || log_.empty()) return;
    // Must be cleared before moveUpAllLog, which may set it again at once when there is nothing to
    // move or no tween.
    moveEnd_ = false;
    const AllLogInfo info = std::move(queLog_.front());
    queLog_.pop_front();
    setLog(info, getOrder());
    moveUpAllLog();
    if (!IsFullLog()) ++curOrder_;
}

// Picks the slot for the next line: unused slots first, then the one used longest ago. With three
// lines and curOrder_ starting at 0 the slots are 0, 1, 2, then 0 again, since the front of
// queOrder_ moves to the back. updateLog advances curOrder_ only while slots are left, so it never
// passes the last one.
int ActionLogUI::getOrder() {
    if (IsFullLog()) {
        const int oldest = queOrder_.front();
        queOrder_.pop_front();
        queOrder_.push_back(oldest);
        return oldest;
    }
    queOrder_.push_back(curOrder_);
    return curOrder_;
}

void ActionLogUI::setLog(const AllLogInfo& info, int index) {
    pf::SceneObject* line = Line(static_cast<std::size_t>(index));
    if (!line) return;
    auto* object = line->GetComponent<ActionLogObject>();
    if (!object) return;
    pf::ui::Label* label = object->Message();
    float step = 0.f;
    if (info.Type == AllLogType::EMOJI) {
        object->SetEmojiLog(info.Text, info.emoji);
        if (pf::ui::Sprite* sprite = object->Emoji()) step = static_cast<float>(sprite->Height());
    } else {
        object->SetLog(info.Text);
        if (label) step = static_cast<float>(label->Height()) + kTextLineGap;
    }
    // The new line's step becomes the distance for all active lines. An emoji with a sprite 48
    // high lifts each by 48, which frees the room the new line needs.
    gapPosY_ = step;
    ++totalLogCount_;
    Enter(*line, readyPosY_);
    posYList_[index] = step;
    CentreFirstChild(*line, label ? static_cast<float>(label->Height()) : 0.f);
}

void ActionLogUI::moveUpAllLog() {
    bool moved = false;
    for (const pf::Ref<pf::SceneObject>& entry : log_) {
        pf::SceneObject* line = entry.Get();
        if (!line || !line->ActiveSelf()) continue;
        // The moves share one duration and one flag, so the first to finish lets the next line in.
        // Faded lines are still active and move along.
        MoveUp(*line, gapPosY_, kMoveSeconds, [this] { moveEnd_ = true; });
        moved = true;
    }
    // Nothing to move (the line objects went away): the next line need not wait.
    if (!moved) moveEnd_ = true;
}

// --- ActionNoticeLogUI ---

void ActionNoticeLogUI::BuildContent(pf::SceneObject& root, int labels) {
    for (int i = 0; i < labels; ++i) AddFadingLabel(root, pf::Format("Notice ({0})", i));
}

void ActionNoticeLogUI::Awake() {
    readyPosY_ = kInitPosY;
    // In this class the flag is true while NoticeRoutine runs and false when the feed is idle, the
    // reverse of its use in ActionLogUI.
    moveEnd_ = false;
    pf::Transform* t = transform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        pf::SceneObject* child = t->GetChild(i)->gameObject();
        auto* label = child->GetComponent<pf::ui::Label>();
        if (!label) continue;
        log_.emplace_back(label);
        child->SetActive(false);
    }
}

void ActionNoticeLogUI::OnEnable() {
    if (IngameEventManager* events = Events()) {
        subscription_ = events->OnSendNotiMsg.Subscribe(this, [this](const std::string& message) { ShowLog(message); });
    }
    // Notices that came while the routine was cut short by a hide go on now.
    if (!moveEnd_ && !queLog_.empty()) {
        moveEnd_ = true;
        StartRoutine(NoticeRoutine(), "ShowLog");
    }
}

void ActionNoticeLogUI::OnDisable() {
    if (IngameEventManager* events = Events()) events->OnSendNotiMsg.Unsubscribe(subscription_);
    // Hiding ends the routine; without this the feed would never start again.
    moveEnd_ = false;
}

pf::ui::Label* ActionNoticeLogUI::Label(std::size_t index) const {
    return index < log_.size() ? log_[index].Get() : nullptr;
}

void ActionNoticeLogUI::ShowLog(const std::string& message) {
    // The colour tags wrap the message, so "Hit" is queued as "[ffdf48]Hit[-]".
    queLog_.push_back(pf::Format("[ffdf48]{0}[-]", message));
    // A running routine picks the message up itself. If the feed is hidden, the message stays
    // queued until OnEnable.
    if (moveEnd_ || !IsActiveAndEnabled()) return;
    moveEnd_ = true;
    StartRoutine(NoticeRoutine(), "ShowLog");
}

pf::Routine ActionNoticeLogUI::NoticeRoutine() {
    while (!queLog_.empty()) {
        const std::string message = std::move(queLog_.front());
        queLog_.pop_front();
        setLog(message);
        moveUpAllLog();
        ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::UI_CHAT);
        // The pause also follows the last notice, so one that arrives during it is shown by this
        // loop and keeps its spacing.
        co_await pf::WaitForSeconds(kNoticeSeconds);
    }
    moveEnd_ = false;
}

void ActionNoticeLogUI::setLog(const std::string& message) {
    // Also keeps the modulo below from dividing by zero.
    if (log_.empty()) return;
    pf::ui::Label* label = log_[index_].Get();
    if (label) {
        label->SetText(message);
        const float height = static_cast<float>(label->Height());
        gapPosY_ = height + kLineGap;
        Enter(*label->gameObject(), readyPosY_);
        posYList_[static_cast<int>(index_)] = gapPosY_;
        CentreFirstChild(*label->gameObject(), height);
    }
    // Advances even if the label has gone, so the feed does not stick on that slot. Three labels
    // are used as 0, 1, 2, 0.
    index_ = (index_ + 1) % log_.size();
}

void ActionNoticeLogUI::moveUpAllLog() {
    for (const pf::Ref<pf::ui::Label>& entry : log_) {
        pf::ui::Label* label = entry.Get();
        if (!label || !label->gameObject()->ActiveSelf()) continue;
        // No callback is needed, because NoticeRoutine's pause sets the pace and not the end of
        // the move.
        MoveUp(*label->gameObject(), gapPosY_, kMoveSeconds, {});
    }
}
