/*
 * Types out scenario lines, offers answers and turns a picked answer into a switch. Start fills a
 * screen, the screen's own clicks and frame updates move it on, and the method's Update only reads
 * the screen's state or result to say when the job has ended. The screens are held in static Refs
 * shared by the method objects and emptied on an engine reset. A part that a screen lacks stays
 * null and is passed over, while a missing screen makes Start throw and Update end the job.
 */
#include "tutorial/scenario/methods/DialogueMethods.h"

#include <optional>
#include <utility>

#include "core/app/CoreResources.h"
#include "core/app/EngineReset.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Ascii.h"
#include "platform/lib/Exceptions.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Typewriter.h"
#include "tutorial/scenario/JobContext.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "ui/popup/EffectControl.h"

namespace Scenario {

namespace {

// Looks a component up by child path; null when either the child or the component is missing, so
// users of the result check it.
template <class T>
T* Part(const pf::Component& owner, std::string_view path) {
    pf::Transform* found = owner.transform()->Find(path);
    return found ? found->gameObject()->template GetComponent<T>() : nullptr;
}

void Show(pf::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

void FadeTo(pf::Component* part, float seconds, float alpha) {
    if (part) EffectControl::Play_Alpha(part->gameObject(), seconds, alpha);
}

// A name of blanks only counts as no name, which hides its label instead of fading in an empty
// one.
bool HasName(const std::string& text) { return !pf::ascii::Trim(text).empty(); }

// A touch on a line being typed shows it whole; a touch on a whole line
// ends it 0.1 s later. Both text screens answer a touch so.
template <class State>
void AdvanceOnTouch(State& state, pf::ui::Typewriter* typewriter, double& fadeOutTime) {
    // One touch makes one step, hence the else: Typing to TypeFinished, and only the next touch to
    // Idle. In the other states a touch changes nothing.
    if (state == State::TypeFinished) {
        state = State::Idle;
        // Game time, the clock both screens' Update compares with: a touch at 20.0 lets the fade
        // begin in the first frame after 20.1.
        fadeOutTime = pf::Time::TimeAsDouble() + 0.1;
    } else if (state == State::Typing) {
        if (typewriter) typewriter->Finish();
        state = State::TypeFinished;
    }
}

// The screen on the interpreter's child `child`, when there is one.
template <class T>
T* FindScreen(std::string_view child) {
    ScenarioManager* manager = ScenarioManager::Instance();
    if (!manager) return nullptr;
    // Silent: most scenes hold none of the screens; a start that needs one says so.
    return Part<T>(*manager, child);
}

} // namespace

// --- the dialogue box ---

void DialogueUI::Init() {
    dialoguePanel = GetComponent<pf::ui::Panel>();
    nameLable = Part<pf::ui::Label>(*this, "Label_Name");
    faceSprite = Part<pf::ui::Sprite>(*this, "Spr_CharProfile");
    faceTexture = Part<pf::ui::TextureWidget>(*this, "Tex_CharProfile");
    textLabel = Part<pf::ui::Label>(*this, "Scroll View/Label_Text");
    typewriter = Part<pf::ui::Typewriter>(*this, "Scroll View/Label_Text");
    SetTypewriter(false);
    if (dialoguePanel) dialoguePanel->SetAlpha(0.f);
    state = State::Disable;
}

void DialogueUI::SetTypewriter(bool enabled) {
    if (typewriter) typewriter->SetEnabled(enabled);
}

// Starts a line from any state but Died, even while another is typing or waiting to fade. The
// typewriter is off while the texts change and is switched on and rewound afterwards, so the
// reveal begins with the new text.
void DialogueUI::SetDialogue(const std::string& name, const std::string& text, std::function<void()> callback) {
    if (state == State::Died) return;
    // Replaces the callback of a line that has not faded yet; that earlier one then never runs.
    _endCall = std::move(callback);
    SetTypewriter(false);
    if (nameLable) {
        nameLable->SetText(LocalizationDB::Dynamic(name));
        // Judged on the looked-up text, since a key can be filled while its text is blank.
        const bool named = HasName(nameLable->Text());
        Show(nameLable.Get(), named);
        if (named) FadeTo(nameLable.Get(), 0.3f, 1.f);
    }
    if (textLabel) textLabel->SetText(LocalizationDB::Dynamic(text));
    SetTypewriter(true);
    if (typewriter) typewriter->ResetToBeginning();
    EffectControl::Play_Alpha(gameObject(), 0.1f, 1.f);
    state = State::Typing;
}

void DialogueUI::SetFace(const std::string& face) {
    // Cuts at the first underscore only: "Resource_a_b" gives the kind "Resource" and the rest
    // "a_b". Without an underscore the whole name is the kind and the rest is empty.
    const std::size_t cut = face.find('_');
    const std::string kind = face.substr(0, cut);
    const std::string rest = cut == std::string::npos ? std::string() : face.substr(cut + 1);
    // Just one portrait shows at a time: each valid branch makes its own visible and sets the
    // other's alpha to 0.
    if (kind == "CharProfile") {
        if (faceSprite) {
            faceSprite->SetSpriteName(face);
            faceSprite->SetAlpha(1.f);
        }
        if (faceTexture) faceTexture->SetAlpha(0.f);
    } else if (kind == "Resource") {
        ZuLogger::Debug("Character/Resource_" + rest);
        if (faceTexture) {
            dw::CoreResources* resources = dw::RoleOf<dw::CoreResources>();
            faceTexture->SetMainTexture(resources ? resources->LoadTexture("Resource_" + rest, false) : nullptr);
            faceTexture->SetAlpha(1.f);
        }
        if (faceSprite) faceSprite->SetAlpha(0.f);
    } else {
        ZuLogger::LogError("[DialogueUI] 유효하지 않은 face 이름입니다.");
    }
}

void DialogueUI::SetPosition(float x, float y) {
    transform()->SetLocalPosition({x, y, 0.f});
    // The offset cancels the move: a box at (100, -50) gets the offset (-100, 50), which at scale
    // 1 puts the click area back at the parent's origin.
    if (auto* box = GetComponent<pf::BoxCollider2D>()) box->SetOffset({-x, -y});
}

void DialogueUI::OnClick() {
    const double now = pf::Time::RealtimeSinceStartupAsDouble();
    // The first click passes because _delayTime is still negative. A refused click does not
    // restart the wait: after an accepted click at 10.0, one at 10.6 is dropped and one at 11.0
    // counts.
    if (_delayTime >= 0 && now - _delayTime < kClickGuardSeconds) return;
    _delayTime = now;
    AdvanceOnTouch(state, typewriter.Get(), fadeOutTime);
}

void DialogueUI::Update() {
    switch (state) {
    case State::Idle:
        if (fadeOutTime < pf::Time::TimeAsDouble()) {
            EffectControl::Play_Alpha(gameObject(), 0.3f, 0.f);
            // Set before the callback runs: if that starts a new line, its Typing has to stand and
            // not be overwritten.
            state = State::Disable;
            if (_endCall) {
                // The call may start the next line, which sets a new one.
                std::function<void()> call = std::move(_endCall);
                // A moved-from std::function has unspecified content, so it is emptied by hand.
                // Doing this after the call would wipe the callback of a line started inside it.
                _endCall = nullptr;
                call();
            }
        }
        break;
    // A click that finishes the reveal leaves the typewriter enabled; it is switched off here, and
    // repeating that each frame changes nothing.
    case State::TypeFinished: SetTypewriter(false); break;
    case State::Typing:
        // Without a typewriter the line counts as revealed at once, so clicks can still end it.
        if (!typewriter || !typewriter->IsActive()) state = State::TypeFinished;
        break;
    default: break;
    }
}

// A callback still waiting is not run, because Update does nothing in Died.
void DialogueUI::Clear() {
    EffectControl::Play_Alpha(gameObject(), 0.1f, 0.f);
    if (faceTexture) faceTexture->SetAlpha(0.f);
    if (faceSprite) faceSprite->SetAlpha(0.f);
    SetTypewriter(false);
    if (nameLable) nameLable->SetText("");
    if (textLabel) textLabel->SetText("");
    state = State::Died;
}

// Hides at once, without a fade, and keeps the texts. The box stays usable, since Disable accepts
// the next line.
void DialogueUI::Close() {
    if (dialoguePanel) dialoguePanel->SetAlpha(0.f);
    state = State::Disable;
}

// --- the conversation line ---

void ConversationUI::Awake() { FindParts(); }

void ConversationUI::FindParts() {
    // Runs once, from Awake or from the first line, whichever comes first. Without the flag a
    // later Awake would set the alpha back to 0 under a line already showing.
    if (found_) return;
    found_ = true;
    conversationPanel = GetComponent<pf::ui::Panel>();
    nameLable = Part<pf::ui::Label>(*this, "Label_Name");
    nameSprite = Part<pf::ui::Sprite>(*this, "Spr_NameLine");
    textLabel = Part<pf::ui::Label>(*this, "Scroll View/Label_Text");
    nextArrow = Part<pf::ui::Sprite>(*this, "Spr_Arrow");
    typewriter = Part<pf::ui::Typewriter>(*this, "Scroll View/Label_Text");
    Show(nextArrow.Get(), false);
    if (conversationPanel) conversationPanel->SetAlpha(0.f);
}

void ConversationUI::SetTypewriter(bool enabled) {
    if (typewriter) typewriter->SetEnabled(enabled);
}

void ConversationUI::ClearTexts() {
    if (nameLable) nameLable->SetText("");
    if (textLabel) textLabel->SetText("");
    // The strip is hidden by alpha, not switched off; SetConversation fades it back to 1 for a
    // line with a name.
    if (nameSprite) nameSprite->SetAlpha(0.f);
    Show(nextArrow.Get(), false);
}

// Accepts a line in every state, as this screen has no Died; a line still typing or waiting to
// fade is simply replaced.
void ConversationUI::SetConversation(const std::string& name, const std::string& text) {
    FindParts();
    if (nameLable) nameLable->SetText(name);
    if (textLabel) textLabel->SetText(text);
    const bool named = HasName(name);
    Show(nameLable.Get(), named);
    Show(nameSprite.Get(), named);
    if (named) {
        FadeTo(nameLable.Get(), 0.3f, 1.f);
        FadeTo(nameSprite.Get(), 0.3f, 1.f);
    }
    SetTypewriter(true);
    if (typewriter) typewriter->ResetToBeginning();
    EffectControl::Play_Alpha(gameObject(), 0.1f, 1.f);
    state = State::Typing;
}

// No wait between clicks here, unlike the dialogue box: two quick touches finish a line and end
// it.
void ConversationUI::OnClick() { AdvanceOnTouch(state, typewriter.Get(), fadeOutTime); }

void ConversationUI::Update() {
    switch (state) {
    case State::Idle:
        // The texts go in the first frame after the ending touch, while the panel itself stays up
        // until fadeOutTime. A line started in that gap reuses the visible panel.
        ClearTexts();
        if (fadeOutTime < pf::Time::TimeAsDouble()) {
            EffectControl::Play_Alpha(gameObject(), 0.3f, 0.f);
            state = State::Disable;
        }
        break;
    case State::TypeFinished:
        // The arrow's active flag marks whether this step was done, so it runs in the first frame
        // after the reveal and not again.
        if (nextArrow && !nextArrow->gameObject()->ActiveSelf()) {
            Show(nextArrow.Get(), true);
            SetTypewriter(false);
        }
        break;
    case State::Typing:
        // SetConversation does not hide the arrow, so one left by a line replaced in TypeFinished
        // goes away here.
        if (nextArrow && nextArrow->gameObject()->ActiveSelf()) Show(nextArrow.Get(), false);
        if (!typewriter || !typewriter->IsActive()) state = State::TypeFinished;
        break;
    default: break;
    }
}

// Leaves the screen ready for another line, so Conversation::Release can keep its Ref.
void ConversationUI::Close() {
    ClearTexts();
    EffectControl::Play_Alpha(gameObject(), 0.3f, 0.f);
    state = State::Disable;
}

// --- the choice of answers ---

void ChoiceUI::Awake() { FindParts(); }

void ChoiceUI::FindParts() {
    // A second run would add another click handler to each button.
    if (found_) return;
    found_ = true;
    pf::Ref<pf::SceneObject>* buttons[] = {&select1, &select2, &select3};
    pf::Ref<pf::ui::Label>* labels[] = {&selectLabel1, &selectLabel2, &selectLabel3};
    for (int i = 0; i < 3; ++i) {
        // The loop index ties everything together: i = 0 is "Select_01", its label
        // "Select_01/Label_Name" and the answer 1.
        const std::string name = "Select_0" + std::to_string(i + 1);
        pf::Transform* button = transform()->Find(name);
        *buttons[i] = button ? button->gameObject() : nullptr;
        *labels[i] = Part<pf::ui::Label>(*this, name + "/Label_Name");
        if (pf::ui::Button* click = button ? button->gameObject()->GetComponent<pf::ui::Button>() : nullptr) {
            // The button keeps the handler, so it holds a Ref to the screen and checks it at each
            // click.
            const pf::Ref<ChoiceUI> self(this);
            click->onClick.emplace_back([self, answer = i + 1] {
                if (ChoiceUI* screen = self.Get()) screen->Select(answer);
            });
        }
    }
}

void ChoiceUI::SetText(const std::string& text, int index) {
    FindParts();
    pf::Ref<pf::ui::Label>* labels[] = {&selectLabel1, &selectLabel2, &selectLabel3};
    if (index < 0 || index > 2) return;
    if (pf::ui::Label* label = labels[index]->Get()) label->SetText(LocalizationDB::Dynamic(text));
}

void ChoiceUI::Show(int count) {
    FindParts();
    // Clears the answer of the choice before; otherwise Choice::Update would end the new job at
    // once with the old pick.
    result = 0;
    struct Place {
        float y[3];
    };
    // One row per count, one height per button: two answers use the second row, -80 and -200. The
    // trailing zeros belong to buttons that stay hidden and are not read.
    static constexpr Place kPlaces[] = {{{-140.f, 0.f, 0.f}}, {{-80.f, -200.f, 0.f}}, {{-20.f, -140.f, -260.f}}};
    // Keeps count - 1 inside the table; any other count leaves the buttons and the fade alone.
    if (count < 1 || count > 3) return;
    pf::SceneObject* buttons[] = {select1.Get(), select2.Get(), select3.Get()};
    for (int i = 0; i < 3; ++i) {
        if (!buttons[i]) continue;
        const bool shown = i < count;
        if (shown) buttons[i]->transform()->SetLocalPosition({0.f, kPlaces[count - 1].y[i], 0.f});
        buttons[i]->SetActive(shown);
    }
    EffectControl::Play_Alpha(gameObject(), 0.5f, 1.f);
}

// Only records the pick. The switch is set when Choice::Update next reads the result.
void ChoiceUI::Select(int answer) {
    result = answer;
    EffectControl::Play_Alpha(gameObject(), 0.5f, 0.f);
}

void ChoiceUI::Close() { EffectControl::Play_Alpha(gameObject(), 0.5f, 0.f); }

// --- the methods ---

namespace ScenarioMethods {

pf::Ref<DialogueUI> Dialogue::dialogueUI;
pf::Ref<ConversationUI> Conversation::conversationUI;
pf::Ref<ChoiceUI> Choice::choiceUI;

namespace {
// The held screens belong to one engine run.
void ForgetScreensWithEngine() {
    // A static local is initialised once, so the reset handler is registered once however many
    // method objects are made. The comma expression makes the registration part of that
    // initialisation.
    static const bool registered = (dw::OnEngineReset([] {
                                        Dialogue::dialogueUI = nullptr;
                                        Conversation::conversationUI = nullptr;
                                        Choice::choiceUI = nullptr;
                                    }),
                                    true);
    (void)registered;
}
} // namespace

Dialogue::Dialogue() {
    ForgetScreensWithEngine();
    // A box already held is not initialised again, as Init would hide it in the middle of a line.
    if (dialogueUI) return;
    dialogueUI = FindScreen<DialogueUI>("Dialogue");
    if (dialogueUI) dialogueUI->Init();
}

void Dialogue::Start(JobContext& context) {
    DialogueUI* screen = dialogueUI.Get();
    if (!screen) throw pf::InvalidOperationException("[Dialogue] no dialogue screen");
    // The box moves only when both values are given; otherwise it stays where an earlier line put
    // it. The portrait likewise stays when no face is given.
    if (context.IsContainsValue("x") && context.IsContainsValue("y"))
        screen->SetPosition(context.GetValue<float>("x"), context.GetValue<float>("y"));
    if (const std::optional<std::string> face = context.GetValue("face")) screen->SetFace(*face);
    screen->SetDialogue(context.GetValue("name").value_or(""), context.GetValue("text").value_or(""), nullptr);
}

bool Dialogue::Update(JobContext& /*context*/) {
    const DialogueUI* screen = dialogueUI.Get();
    if (!screen) return true;
    // Idle ends the job while the box is still visible, which lets the next line follow without a
    // gap. Disable covers a box that was closed or faded before this check.
    return screen->GetState() == DialogueUI::State::Idle || screen->GetState() == DialogueUI::State::Disable;
}

void Dialogue::Release() {
    // Clear leaves the box in Died, so the Ref is dropped with it: the next Dialogue made has to
    // find the screen again and runs Init, which revives it.
    if (DialogueUI* screen = dialogueUI.Get()) screen->Clear();
    dialogueUI = nullptr;
}

Conversation::Conversation() {
    ForgetScreensWithEngine();
    if (!conversationUI) conversationUI = FindScreen<ConversationUI>("Conversation");
}

void Conversation::Start(JobContext& context) {
    ConversationUI* screen = conversationUI.Get();
    if (!screen) throw pf::InvalidOperationException("[Conversation] no conversation screen");
    screen->SetConversation(context.GetValue("name").value_or(""), context.GetValue("text").value_or(""));
}

bool Conversation::Update(JobContext& /*context*/) {
    const ConversationUI* screen = conversationUI.Get();
    if (!screen) return true;
    return screen->GetState() == ConversationUI::State::Idle || screen->GetState() == ConversationUI::State::Disable;
}

void Conversation::Release() {
    if (ConversationUI* screen = conversationUI.Get()) screen->Close();
}

Choice::Choice() {
    ForgetScreensWithEngine();
    if (!choiceUI) choiceUI = FindScreen<ChoiceUI>("Choices");
}

void Choice::Start(JobContext& context) {
    ChoiceUI* screen = choiceUI.Get();
    if (!screen) throw pf::InvalidOperationException("[Choice] no choice screen");
    int count = 0;
    for (int k = 1; k <= 3; ++k) {
        // The id decides whether an answer counts; a text without its id is ignored. Answer k goes
        // to label index k - 1.
        if (!context.IsContainsValue("id" + std::to_string(k))) continue;
        screen->SetText(context.GetValue("text" + std::to_string(k)).value_or(""), k - 1);
        ++count;
    }
    // Thrown before Show, so no empty choice fades in.
    if (count == 0) throw pf::ArgumentException("[Choice] no answer: none of id1, id2, id3");
    screen->Show(count);
}

bool Choice::Update(JobContext& context) {
    const ChoiceUI* screen = choiceUI.Get();
    if (!screen) return true;
    if (screen->result == 0) {
        // A start that showed no answer can never be ended by a click.
        return !context.IsContainsValue("id1") && !context.IsContainsValue("id2") && !context.IsContainsValue("id3");
    }
    // The result picks the key: with the second answer clicked, the value of "id2" names the
    // switch that becomes "true".
    if (const std::optional<std::string> key = context.GetValue("id" + std::to_string(screen->result)))
        context.p_manager().SetSwitch(*key, "true");
    return true;
}

void Choice::Release() {
    if (ChoiceUI* screen = choiceUI.Get()) screen->Close();
}

} // namespace ScenarioMethods
} // namespace Scenario
