#pragma once
// The scenario's talk to the player: the dialogue box (a speaker's name, a
// portrait and typed-out text), the lighter conversation line (a name strip
// and a "next" arrow) and the choice of up to three answers, each a screen on
// a child of the interpreter's object ("Dialogue", "Conversation",
// "Choices"), and the three blocking methods that drive them.
//
// A line goes Typing (letters appear) -> TypeFinished (the reveal ended or a
// click finished it) -> Idle (the next click; the method's job ends here) ->
// Disable once the box has faded out 0.1 s later, unless a new line started
// it again first, so lines in a row keep the box on screen.
//
// Decided:
// - The dialogue box accepts a click only a second after the last accepted
//   one, measured on the real-time clock (which never runs backwards) rather
//   than the device's date and time.
// - A choice element without any answer id is refused at its start (logged)
//   and ends at once: no button could ever end it.
// - A choice whose picked answer has no id (an answer left out between two
//   given ones) sets no switch; its job ends.
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/ui/UiEvents.h"
#include "tutorial/scenario/ScenarioMethod.h"

namespace pf {
class SceneObject;
}
namespace pf::ui {
class Label;
class Panel;
class Sprite;
class TextureWidget;
class Typewriter;
class Widget;
} // namespace pf::ui

namespace Scenario {

class DialogueUI : public pf::ScriptBehaviour, public pf::ui::UiEvents {
public:
    enum class State { Disable = 0, Typing = 1, TypeFinished = 2, Idle = 3, Died = 4 };

    static constexpr double kClickGuardSeconds = 1.0;

    DialogueUI() = default;
    // A clone finds its own parts (Init) and starts with no line.
    DialogueUI(const DialogueUI& other) : pf::ScriptBehaviour(other) {}

    // Finds its parts, stops the typewriter, hides the box: Disable.
    void Init();
    // Keys of the text database; a callback runs once the box has faded out.
    void SetDialogue(const std::string& name, const std::string& text, std::function<void()> callback);
    // "CharProfile_<x>": the atlas sprite of that whole name; "Resource_<x>":
    // the image "Resource_<x>"; anything else is logged and changes nothing.
    void SetFace(const std::string& face);
    // Moves the box and keeps its click area where it was on the screen.
    void SetPosition(float x, float y);
    void OnClick() override;
    void Update() override;
    // Empties and hides the box for good: Died, which ignores SetDialogue
    // until Init runs again.
    void Clear();
    void Close();
    State GetState() const { return state; }

    pf::Ref<pf::ui::Panel> dialoguePanel;
    pf::Ref<pf::ui::Label> nameLable;
    pf::Ref<pf::ui::Sprite> faceSprite;
    pf::Ref<pf::ui::TextureWidget> faceTexture;
    pf::Ref<pf::ui::Label> textLabel;
    pf::Ref<pf::ui::Typewriter> typewriter;
    double fadeOutTime = 0;
    State state = State::Disable;

private:
    void SetTypewriter(bool enabled);
    std::function<void()> _endCall;
    // Real-time seconds of the last accepted click; none before the first.
    double _delayTime = -1;
};

class ConversationUI : public pf::ScriptBehaviour, public pf::ui::UiEvents {
public:
    enum class State { Disable = 0, Typing = 1, TypeFinished = 2, Idle = 3 };

    ConversationUI() = default;
    // A clone finds its own parts when it wakes.
    ConversationUI(const ConversationUI& other) : pf::ScriptBehaviour(other) {}

    void Awake() override;
    // Shown as written (no text-database lookup).
    void SetConversation(const std::string& name, const std::string& text);
    void OnClick() override;
    void Update() override;
    void Close();
    State GetState() const { return state; }

    pf::Ref<pf::ui::Panel> conversationPanel;
    pf::Ref<pf::ui::Label> nameLable;
    pf::Ref<pf::ui::Sprite> nameSprite;
    pf::Ref<pf::ui::Label> textLabel;
    pf::Ref<pf::ui::Sprite> nextArrow;
    pf::Ref<pf::ui::Typewriter> typewriter;
    double fadeOutTime = 0;
    State state = State::Disable;

private:
    void FindParts();
    void SetTypewriter(bool enabled);
    void ClearTexts();
    bool found_ = false;
};

class ChoiceUI : public pf::ScriptBehaviour {
public:
    ChoiceUI() = default;
    // A clone finds its own buttons when it wakes.
    ChoiceUI(const ChoiceUI& other) : pf::ScriptBehaviour(other) {}

    void Awake() override;
    // Index 0, 1 or 2: that answer's label shows the text key's text.
    void SetText(const std::string& text, int index);
    // The first `count` (1 to 3) buttons, placed and shown; the screen fades in.
    void Show(int count);
    void Select1() { Select(1); }
    void Select2() { Select(2); }
    void Select3() { Select(3); }
    void Close();

    pf::Ref<pf::SceneObject> select1, select2, select3;
    pf::Ref<pf::ui::Label> selectLabel1, selectLabel2, selectLabel3;
    // 0 while no answer is picked, else 1, 2 or 3.
    int result = 0;

private:
    void FindParts();
    void Select(int answer);
    bool found_ = false;
};

namespace ScenarioMethods {

class Dialogue : public ScenarioMethod {
public:
    Dialogue();
    std::string GetID() const override { return "dialogue"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;
    bool Update(JobContext& context) override;
    void Release() override;

    // The screen every dialogue job drives.
    static pf::Ref<DialogueUI> dialogueUI;
};

class Conversation : public ScenarioMethod {
public:
    Conversation();
    std::string GetID() const override { return "conversation"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;
    bool Update(JobContext& context) override;
    void Release() override;

    static pf::Ref<ConversationUI> conversationUI;
};

class Choice : public ScenarioMethod {
public:
    Choice();
    std::string GetID() const override { return "choice"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;
    bool Update(JobContext& context) override;
    void Release() override;

    static pf::Ref<ChoiceUI> choiceUI;
};

} // namespace ScenarioMethods
} // namespace Scenario
