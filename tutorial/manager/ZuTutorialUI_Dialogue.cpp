/*
 * Runs a message box as a small state machine fed by a queue. AddMessage fills the queue and
 * SetMessage takes the front message and starts Show, which fills the widgets and enters Typing.
 * Update and the touch handlers then move the state through TypeFinished and Idle to
 * FinishDialogue, which calls SetMessage again, so the cycle repeats until the queue is empty and
 * the end action runs. The state and the two routine handles are shared by these steps, and the
 * placing methods work from the size measured in Awake.
 */
#include "tutorial/manager/ZuTutorialUI_Dialogue.h"

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/engine/Texture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Tools.h"
#include "platform/ui/Typewriter.h"
#include "tutorial/ZuTutorialManager.h"
#include "tutorial/manager/ZuTutorialUI_TouchBackBG.h"
#include "ui/popup/EffectControl.h"

namespace {

// Null when the child or the component on it is absent, which is why the widgets found this way
// are checked before use.
template <class T>
T* DialogueFindOn(pf::SceneObject* root, std::string_view name) {
    pf::SceneObject* child = ZuObjectFinder::FindChild(root, name);
    return child ? child->GetComponent<T>() : nullptr;
}

} // namespace

// --- creation and the dimmer's touch ---

void ZuTutorialUI_Dialogue::Awake() {
    pf::SceneObject* self = gameObject();
    _lblName = DialogueFindOn<pf::ui::Label>(self, "Label_Name");
    _lblText = DialogueFindOn<pf::ui::Label>(self, "Label_Text");
    _texFace = DialogueFindOn<pf::ui::TextureWidget>(self, "Tex");
    _typewriter = DialogueFindOn<pf::ui::Typewriter>(self, "Label_Text");
    _sprBG = DialogueFindOn<pf::ui::Sprite>(self, "Spr_SelectMiddle");
    // Measured once here; the placing methods do not follow later changes of the box's size.
    const pf::Bounds bounds = pf::ui::Tools::CalculateRelativeWidgetBounds(transform(), transform(), true);
    _size = pf::Vector2(bounds.Size().x, bounds.Size().y);
    for (pf::ui::Panel* panel : self->GetComponentsInChildren<pf::ui::Panel>(true)) _listPanels.emplace_back(panel);
    state = State::Disable;
}

void ZuTutorialUI_Dialogue::OnEnable() {
    const auto& current = ZuTutorialManager::Instance().p_curTutorial();
    ZuTutorialUI* tutorial = current ? current->p_tutorialUI() : nullptr;
    ZuTutorialUI_TouchBackBG* dimmer = tutorial ? tutorial->p_touchBG() : nullptr;
    // Without a dimmer at this moment the box stays deaf to it until it is enabled again. The
    // second test prevents a double subscription, which would leave one token lost.
    if (!dimmer || _listenedBG) return;
    const pf::Ref<ZuTutorialUI_Dialogue> handle(this);
    _touchToken = dimmer->Touch().Add([handle] {
        if (handle) handle->FinishType();
    });
    _listenedBG = dimmer;
}

void ZuTutorialUI_Dialogue::OnDisable() {
    // The dimmer listened to, even when the current tutorial changed since.
    if (ZuTutorialUI_TouchBackBG* dimmer = _listenedBG.Get()) dimmer->Touch().Remove(_touchToken);
    // Forgetting the dimmer lets the next OnEnable subscribe to whichever one is current then.
    _listenedBG = nullptr;
    _touchToken = {};
}

// --- messages ---

void ZuTutorialUI_Dialogue::AddMessage(const std::vector<MessageInfo>& messages, Callback callback) {
    // What the earlier list still had running would show or end a message
    // of the new one.
    if (showRoutine_.IsRunning()) StopRoutine(showRoutine_);
    if (finishRoutine_.IsRunning()) StopRoutine(finishRoutine_);
    showRoutine_ = {};
    finishRoutine_ = {};
    _endCall = std::move(callback);
    _messageQueue.assign(messages.begin(), messages.end());
    SetMessage();
    // Puts the box back at its parent's origin, so a caller that wants it elsewhere places it
    // after AddMessage.
    transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void ZuTutorialUI_Dialogue::AddMessage(const MessageInfo& message, Callback callback) {
    AddMessage(std::vector<MessageInfo>{message}, std::move(callback));
}

void ZuTutorialUI_Dialogue::SetMessage() {
    if (!_messageQueue.empty()) {
        gameObject()->SetActive(true);
        const MessageInfo next = std::move(_messageQueue.front());
        _messageQueue.pop_front();
        SetMessageInfo(&next);
        return;
    }
    if (_endCall) {
        // Taken out of the field before it runs: the end action may call AddMessage, and the new
        // end action stored by that call must not be cleared afterwards.
        Callback end = std::move(_endCall);
        _endCall = nullptr;
        end();
    }
}

void ZuTutorialUI_Dialogue::SetMessageInfo(const MessageInfo* info) {
    if (!info) {
        if (_endCall) {
            // The copy keeps the callable alive while it runs, even if it replaces _endCall.
            const Callback end = _endCall;
            end();
        }
        return;
    }
    showRoutine_ = StartRoutine(Show(*info), "Show");
}

// Takes the message by value because the routine outlives the caller's local one across the frame
// wait.
pf::Routine ZuTutorialUI_Dialogue::Show(MessageInfo info) {
    // Cleared before the show action runs, so a show action that calls DontTouch(true) locks its
    // own message.
    _dontTouch = false;
    if (_typewriter) _typewriter->SetEnabled(false);
    co_await pf::NextFrame{};
    // No wait follows: from here a new list has nothing to stop, and the
    // show action below may itself start one.
    showRoutine_ = {};
    // An empty name leaves the previous speaker's name standing; an empty picture name below does
    // the same for the face.
    if (_lblName && !info.p_name().empty()) _lblName->SetText(LocalizationDB::Dynamic(info.p_name()));
    if (_texFace && !info.p_texName().empty()) {
        auto* resources = dw::RoleOf<dw::CoreResources>();
        pf::Texture2D* face = resources ? resources->LoadTexture2D(info.p_texName(), false) : nullptr;
        if (face)
            _texFace->SetMainTexture(face);
        else
            pf::LogWarning("[ZuTutorialUI_Dialogue] face picture \"" + info.p_texName() + "\" is missing");
    }
    if (_lblText)
        _lblText->SetText(info.p_isTranMessage() ? info.p_message() : LocalizationDB::Dynamic(info.p_message()));
    if (info.p_showCallBack()) info.p_showCallBack()();
    if (_lblName) EffectControl::Play_Alpha(_lblName->gameObject(), 0.3f, 1.0f);
    EffectControl::Play_Alpha(gameObject(), 0.1f, 1.0f);
    if (_typewriter) {
        _typewriter->SetEnabled(true);
        _typewriter->ResetToBeginning();
        _typewriter->charsPerSecond = 40;
    }
    state = State::Typing;
}

pf::Routine ZuTutorialUI_Dialogue::FinishDialogue() {
    state = State::Disable;
    // With more messages queued and close mode off there is no fade or wait, and the next message
    // follows directly.
    if (_messageQueue.empty() || _dialogueCloseMode) {
        EffectControl::Play_Alpha(gameObject(), 0.1f, 0.0f);
        co_await pf::WaitForSeconds(0.2f);
    }
    // Forgotten before SetMessage, whose end action may call AddMessage; that call would otherwise
    // stop the very routine it runs in.
    finishRoutine_ = {};
    // Emptied now because Show waits a frame before it sets the next text, and the old one would
    // still stand there.
    if (_lblText) _lblText->SetText("");
    SetMessage();
}

void ZuTutorialUI_Dialogue::Update() {
    switch (state) {
    case State::Typing:
        // A missing typewriter counts as finished, so the message can still be ended by touch.
        // Nothing leaves TypeFinished by itself; it waits for a touch.
        if (!_typewriter || !_typewriter->IsActive()) state = State::TypeFinished;
        break;
    case State::TypeFinished:
        if (_typewriter) _typewriter->SetEnabled(false);
        break;
    case State::Idle:
        // A touch on the finished text at 12.0 s sets the deadline to 12.1 s, and the first Update
        // past that ends the message.
        if (_fadeOutTime < pf::Time::TimeSinceStart()) {
            // Set here too: the routine must not be started twice.
            state = State::Disable;
            finishRoutine_ = StartRoutine(FinishDialogue(), "FinishDialogue");
        }
        break;
    case State::Disable: break;
    }
}

// --- touches ---

void ZuTutorialUI_Dialogue::OnClick() {
    if (_dontTouch) return;
    // Idle and Disable match neither branch, so further touches cannot push the deadline back.
    if (state == State::Typing) {
        if (_typewriter) _typewriter->Finish();
        state = State::TypeFinished;
    } else if (state == State::TypeFinished) {
        state = State::Idle;
        _fadeOutTime = pf::Time::TimeSinceStart() + FadeOutInterval;
    }
}

void ZuTutorialUI_Dialogue::FinishType() {
    // With no message shown (closed, or between two messages) there is
    // nothing to end: ending then would skip the next message or run the
    // end action twice.
    if (state == State::Disable) return;
    if (_typewriter) _typewriter->Finish();
    state = State::Idle;
    // Zero is already past, so the next Update ends the message; this also cuts short a deadline
    // set by OnClick.
    _fadeOutTime = 0.0f;
}

void ZuTutorialUI_Dialogue::Close() {
    EffectControl::Play_Alpha(gameObject(), 0.0f, 0.0f);
    // In Disable, Update and both touch handlers do nothing.
    state = State::Disable;
}

// --- placing and depths ---

void ZuTutorialUI_Dialogue::SetPositionSide(E_DIRECTION dir) {
    const float W = static_cast<float>(pf::Screen::Width()), H = static_cast<float>(pf::Screen::Height());
    const float w = _size.x, h = _size.y;
    // Centre positions that put the box's edge on the screen's edge, with the origin mid-screen: W
    // = 1280 and w = 400 give left = -440 and right = 440.
    const float left = w / 2 - W / 2, right = W / 2 - w / 2, top = H / 2 - h / 2, bottom = h / 2 - H / 2;
    pf::Vector3 position = transform()->LocalPosition();
    switch (dir) {
    case E_DIRECTION::Top: position = {0.0f, top, 0.0f}; break;
    case E_DIRECTION::Center: position = {0.0f, 0.0f, 0.0f}; break;
    case E_DIRECTION::Bottom: position = {0.0f, bottom, 0.0f}; break;
    case E_DIRECTION::Left: position = {left, 0.0f, 0.0f}; break;
    case E_DIRECTION::Right: position = {right, 0.0f, 0.0f}; break;
    case E_DIRECTION::TopLeft: position = {left, top, 0.0f}; break;
    case E_DIRECTION::TopRight: position = {right, top, 0.0f}; break;
    case E_DIRECTION::BottomLeft: position = {left, bottom, 0.0f}; break;
    case E_DIRECTION::BottomRight: position = {right, bottom, 0.0f}; break;
    case E_DIRECTION::None: break;
    }
    transform()->SetLocalPosition(position);
    MovePosition();
}

void ZuTutorialUI_Dialogue::SetPostionTarget(pf::SceneObject* target, E_DIRECTION dir, float addX, float addY) {
    // Copying the world position first makes the local offsets below start from the target.
    // Without a valid target they start from where the box already is.
    if (pf::IsValid(target)) transform()->SetPosition(target->transform()->Position());
    pf::Vector3 p = transform()->LocalPosition();
    const float w = _size.x, h = _size.y;
    // Only half the box's own size is added, so its edge meets the target's position; room for the
    // target itself comes from addX and addY. Top with h = 200 and addY = 30 raises the box by
    // 130. Directions not listed ignore both offsets.
    switch (dir) {
    case E_DIRECTION::Top: p = {p.x + addX, p.y + h / 2 + addY, p.z}; break;
    case E_DIRECTION::Bottom: p = {p.x + addX, p.y - h / 2 + addY, p.z}; break;
    case E_DIRECTION::Left: p = {p.x - w / 2 + addX, p.y + addY, p.z}; break;
    case E_DIRECTION::Right: p = {p.x + w / 2 + addX, p.y + addY, p.z}; break;
    default: break;
    }
    transform()->SetLocalPosition(p);
    MovePosition();
}

void ZuTutorialUI_Dialogue::MovePosition() {
    const ZuUIManager& ui = ZuUIManager::Instance();
    const float A = ui.UI_SCREEN_WIDTH / 2, D = ui.UI_SCREEN_HEIGHT / 2;
    const float b = _sprBG ? static_cast<float>(_sprBG->Width() / 2) : 0.0f;
    const float c = _sprBG ? static_cast<float>(_sprBG->Height() / 2) : 0.0f;
    pf::Vector3 p = transform()->LocalPosition();
    // Moves the box only when the sprite crosses the edge; one 5 units inside stays put. With A =
    // 640, b = 300 and p.x = 500, the right edge would be at 800, so x becomes 330 and the edge
    // 630.
    if (p.x - b < -A)
        p.x = b - A + 10;
    else if (p.x + b > A)
        p.x = A - b - 10;
    if (p.y - c < -D)
        p.y = c - D + 10;
    else if (p.y + c > D)
        p.y = D - c - 10;
    transform()->SetLocalPosition(p);
}

// Panels are numbered from depth + 1 in the order Awake collected them: depth 50 with three live
// panels gives 51, 52 and 53. A destroyed panel uses up no number.
void ZuTutorialUI_Dialogue::SetMessageBoxDepth(int depth) {
    for (const pf::Ref<pf::ui::Panel>& panel : _listPanels)
        if (panel) panel->SetDepth(++depth);
}
