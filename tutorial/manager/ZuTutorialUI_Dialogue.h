#pragma once
// The speech box of the scripted tutorials: a speaker name ("Label_Name"),
// a face picture ("Tex") and a text ("Label_Text") typed out by the widget
// kit's typewriter at 40 characters a second. A tutorial hands it a list of
// messages and an end action; the box shows them one after another and runs
// the end action once, after the last one.
//
// - A touch on the box while typing shows the whole text; a second touch
//   ends the message 0.1 s of game time later. DontTouch(true) (cleared at
//   every message) makes the box ignore touches.
// - A touch on the tutorial's dimmer ends the message on the next frame,
//   whatever the state and DontTouch say. The box listens to the current
//   tutorial's dimmer while it is enabled.
// - The box fades out after the last message only, or after every message
//   once SetDialougeCloseMode was called.
// - Placing: at a side of the screen (SetPositionSide) or beside a target
//   (SetPostionTarget); MovePosition then keeps the background sprite
//   ("Spr_SelectMiddle") 10 units inside the UI screen.
#include <concepts>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "core/app/Callbacks.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Event.h"
#include "platform/ui/UiEvents.h"
#include "tutorial/manager/ZuTutorialUI.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Panel;
class Sprite;
class TextureWidget;
class Typewriter;
} // namespace ui
} // namespace pf

class ZuTutorialUI_TouchBackBG;

// One message of the box.
class MessageInfo {
public:
    MessageInfo() = default;
    // message and name are text keys; texName names the face picture.
    explicit MessageInfo(std::string message, std::string name = {}, std::string texName = {},
                         Callback showCallBack = nullptr)
        : _name(std::move(name)), _texName(std::move(texName)), _message(std::move(message)),
          _showCallBack(std::move(showCallBack)) {}
    // isTranMessage: message is the final text, not a key. (A template so
    // that a name given as a string literal never converts to the flag.)
    template <class Flag>
        requires std::same_as<Flag, bool>
    MessageInfo(std::string message, Flag isTranMessage, std::string name = {}, std::string texName = {},
                Callback showCallBack = nullptr)
        : _name(std::move(name)), _texName(std::move(texName)), _message(std::move(message)),
          _isTranMessage(isTranMessage), _showCallBack(std::move(showCallBack)) {}

    const std::string& p_name() const { return _name; }
    const std::string& p_texName() const { return _texName; }
    const std::string& p_message() const { return _message; }
    bool p_isTranMessage() const { return _isTranMessage; }
    const Callback& p_showCallBack() const { return _showCallBack; }

private:
    std::string _name;
    std::string _texName;
    std::string _message;
    bool _isTranMessage = false;
    Callback _showCallBack;
};

// The UI camera's click on the box's collider reaches OnClick.
class ZuTutorialUI_Dialogue : public pf::ScriptBehaviour, public pf::ui::UiEvents {
public:
    enum class State { Disable = 0, Typing = 1, TypeFinished = 2, Idle = 3 };
    using E_DIRECTION = ZuTutorialUI::E_DIRECTION;
    static constexpr float FadeOutInterval = 0.1f;

    // Replaces what is queued and the end action; an empty list runs the
    // end action at once.
    void AddMessage(const std::vector<MessageInfo>& messages, Callback callback);
    void AddMessage(const MessageInfo& message, Callback callback);

    void SetPositionSide(E_DIRECTION dir);
    void SetPostionTarget(pf::SceneObject* target, E_DIRECTION dir, float addX, float addY);
    void MovePosition();
    void SetMessageBoxDepth(int depth);
    void DontTouch(bool active) { _dontTouch = active; }
    void SetDialougeCloseMode() { _dialogueCloseMode = true; }
    // Hides the box at once; the queue and the end action stay.
    void Close();
    // A touch on the box.
    void OnClick() override;
    // A touch on the dimmer.
    void FinishType();

    State p_state() const { return state; }
    pf::Vector2 p_size() const { return _size; }
    std::size_t p_queuedCount() const { return _messageQueue.size(); }
    pf::ui::Label* p_lblName() const { return _lblName.Get(); }
    pf::ui::Label* p_lblText() const { return _lblText.Get(); }
    pf::ui::TextureWidget* p_texFace() const { return _texFace.Get(); }
    pf::ui::Typewriter* p_typewriter() const { return _typewriter.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    void SetMessage();
    void SetMessageInfo(const MessageInfo* info);
    pf::Routine Show(MessageInfo info);
    pf::Routine FinishDialogue();

    State state = State::Disable;
    pf::Ref<pf::ui::Label> _lblName;
    pf::Ref<pf::ui::Label> _lblText;
    pf::Ref<pf::ui::TextureWidget> _texFace;
    pf::Ref<pf::ui::Sprite> _sprBG;
    pf::Ref<pf::ui::Typewriter> _typewriter;
    float _fadeOutTime = 0.0f;
    bool _dontTouch = false;
    bool _dialogueCloseMode = false;
    pf::Vector2 _size{};
    Callback _endCall;
    std::vector<pf::Ref<pf::ui::Panel>> _listPanels;
    std::deque<MessageInfo> _messageQueue;

private:
    // The dimmer FinishType listens to, and its subscription.
    pf::Ref<ZuTutorialUI_TouchBackBG> _listenedBG;
    pf::EventToken _touchToken;
    // The running Show and FinishDialogue, stopped by a new AddMessage.
    pf::RoutineHandle showRoutine_;
    pf::RoutineHandle finishRoutine_;
};
