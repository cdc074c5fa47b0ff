/*
 * Pauses the story script to let a new player choose a nickname, then resumes it with the name in
 * a script variable. A confirmed name passes the local rules, a duplicate check, a confirmation
 * dialog and the creation request, while state_ moves from Entering through Checking, Confirming
 * and Creating. Each asynchronous answer is accepted only if the popup still exists, the showing
 * is the one that asked and state_ still waits for that answer. Refusals and failures lead back to
 * Entering or to a delayed retry.
 */
#include "story/commands/mode/ZuUIT_NickChangePopup.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "core/text/SupportLanguage.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/Text.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/lib/Random.h"
#include "story/commands/mode/KestoCustomUIButton.h"
#include "story/commands/mode/ZuKestrovaManager.h"

namespace ZovuzaPass::Story {

namespace {

pf::canvas::Text* NickTextPart(pf::SceneObject& parent, const char* name, pf::Vector2 position) {
    pf::SceneObject* object = pf::CreateChild(parent, name, pf::TemplateRoot::UI);
    ZuUIT_BasePopup::Place(*object, position.x, position.y, 560.f, 48.f);
    return object->AddComponent<pf::canvas::Text>();
}

// A missing part and a part without the component both give an empty reference, so Init goes on
// and the later code tests each reference before using it.
template <class T>
pf::Ref<T> FoundPart(pf::SceneObject* part) {
    return pf::Ref<T>(part ? part->GetComponent<T>() : nullptr);
}

// For these rules the typed text can still serve as the start of a suggestion. For all others
// SetSampleNickname ignores it and makes a fresh name.
bool SuggestsFromTheName(dw::StoryNicknames::Rule type) {
    using Rule = dw::StoryNicknames::Rule;
    return type == Rule::NONE || type == Rule::MIN_LENGTH || type == Rule::OVER_SIZE || type == Rule::USING_NICK_NAME;
}

} // namespace

// The child names given here are the ones Init searches for, so a rename has to be made in both
// places.
void ZuUIT_NickChangePopup::BuildTemplate(pf::SceneObject& screen) {
    pf::SceneObject* object = pf::CreateChild(screen, "UIT_NickChangePopup", pf::TemplateRoot::UI);
    Place(*object, 0.f, 0.f, 640.f, 400.f);
    BuildFrame(*object);
    NickTextPart(*object, "TitleText", {0.f, 150.f});
    pf::SceneObject* input = pf::CreateChild(*object, "InputField", pf::TemplateRoot::UI);
    Place(*input, 0.f, 60.f, 420.f, 64.f);
    input->AddComponent<pf::canvas::Image>();
    auto* field = input->AddComponent<pf::canvas::InputField>();
    field->SetTextComponent(NickTextPart(*input, "Text", {0.f, 0.f}));
    NickTextPart(*object, "TextLabel", {0.f, 0.f});
    NickTextPart(*object, "SampleText", {0.f, -50.f});
    pf::SceneObject* confirm = pf::CreateChild(*object, "ConfirmButton", pf::TemplateRoot::UI);
    Place(*confirm, 0.f, -140.f, 220.f, 72.f);
    confirm->AddComponent<pf::canvas::Image>();
    confirm->AddComponent<KestoCustomUIButton>();
    pf::CreateChild(*confirm, "ConfirmLabel", pf::TemplateRoot::UI)->AddComponent<pf::canvas::Text>();
    pf::CreateChild(*confirm, "Tx_Deco", pf::TemplateRoot::UI)->AddComponent<pf::canvas::RawImage>();
    pf::SceneObject* product = pf::CreateChild(*object, "ProductSprite", pf::TemplateRoot::UI);
    Place(*product, -240.f, 60.f, 96.f, 96.f);
    product->AddComponent<pf::canvas::Image>();
    object->AddComponent<ZuUIT_NickChangePopup>();
}

dw::StoryNicknames* ZuUIT_NickChangePopup::Nicknames() { return dw::RoleOf<dw::StoryNicknames>(); }

void ZuUIT_NickChangePopup::Init() {
    pf::SceneObject* input = Part("InputField");
    _inputField = FoundPart<pf::canvas::InputField>(input);
    SetSprite(input, "Hexagon_Box", Atlas(COMMON_ATLAS), true);
    _titleText = FoundPart<pf::canvas::Text>(Part("TitleText"));
    // Read quietly here: every story makes the popup, few show it. Shown, the
    // title is read again, and a missing key is logged then.
    if (_titleText) {
        const std::string title = LocalizationDB::IgnoreDynamic(TITLE_KEY);
        _titleText->SetText(title.empty() ? std::string(TITLE_KEY) : title);
    }
    _descText = FoundPart<pf::canvas::Text>(Part("TextLabel"));
    _sampleText = FoundPart<pf::canvas::Text>(Part("SampleText"));
    pf::SceneObject* confirm = Part("ConfirmButton");
    _confirmButton = FoundPart<KestoCustomUIButton>(confirm);
    if (confirm) {
        SetSprite(confirm, "Btn_Price", Atlas(LOBBY_ATLAS), true);
        if (pf::SceneObject* label = ZuObjectFinder::FindChild(confirm, "ConfirmLabel"))
            if (auto* text = label->GetComponent<pf::canvas::Text>()) text->SetText(LocalizationDB::Dynamic("확인"));
        SetDeco(confirm);
    }
    // The flag keeps a second Init from adding the handler again, which would run it twice for one
    // click.
    if (_confirmButton && !clicksAttached_) {
        clicksAttached_ = true;
        _confirmButton->onClick().Add(this, &ZuUIT_NickChangePopup::OnClickConfirmButton);
    }
    SetSprite("ProductSprite", "Lobby_Shop_Item_NCGM001", Atlas(LOBBY_4TH_ATLAS), false);
    ZuUIT_BasePopup::Init();
}

// --- showing ---

void ZuUIT_NickChangePopup::ShowPopup() {
    ZuKestrovaManager& manager = ZuKestrovaManager::Instance();
    // The script is stopped before anything is decided, so the paths that show no popup have to
    // continue it themselves. The exception is the popup that already shows: its own ending
    // resumes the script.
    _playedIndex = manager.StopScript();
    dw::StoryNicknames* names = Nicknames();
    if (!names) {
        ZuLogger::LogError("[ZuUIT_NickChangePopup.ShowPopup] no nickname service: the script goes on.");
        manager.ContinueScript(0);
        return;
    }
    // A player who already has a nickname sees no popup. The script variable is filled from the
    // existing name, so the lines that follow can use it.
    if (!names->IsNewUser()) {
        SetNickName(names->Nickname());
        manager.ContinueScript(0);
        return;
    }
    if (state_ != State::Hidden) {
        ZuLogger::LogWarning("[ZuUIT_NickChangePopup.ShowPopup] the popup already shows: the script waits for it.");
        return;
    }
    names->ReportOpened();
    // Opening and closing both raise the number, so a late answer cannot match a later showing. If
    // the first showing is 1, closing makes it 2 and the next showing is 3, and an answer that
    // carries 1 is dropped.
    ++showing_;
    _retryInitCount = 0;
    state_ = State::Entering;
    gameObject()->SetActive(true);
    if (_titleText) _titleText->SetText(LocalizationDB::Dynamic(TITLE_KEY));
    SetDesc(ENTER_KEY);
    if (_sampleText) _sampleText->SetText({});
    if (_inputField) {
        _inputField->SetText(CreateRandomNickname());
        _inputField->ActivateInputField();
    }
}

void ZuUIT_NickChangePopup::ClosePopup() {
    StopValueChangeRoutine();
    ++showing_;
    state_ = State::Hidden;
    _retryInitCount = 0;
    gameObject()->SetActive(false);
}

void ZuUIT_NickChangePopup::StopValueChangeRoutine() {
    if (!_valueChangeRoutine) return;
    StopRoutine(_valueChangeRoutine);
    _valueChangeRoutine = {};
}

// Sets only the script's variable. The player's own nickname is stored through the nickname
// service, in Created.
void ZuUIT_NickChangePopup::SetNickName(const std::string& nickName) {
    ZuKestrovaManager::Instance().SetVariableValue(NICKNAME_VARIABLE, nickName);
}

void ZuUIT_NickChangePopup::SetDesc(const char* key) {
    if (_descText) _descText->SetText(WithLineBreaks(LocalizationDB::Dynamic(key)));
}

// Goes back to typing from any waiting state and gives the next attempt its full number of
// retries. A hidden popup stays hidden. The typed text and the description are not touched, so
// callers set a new description afterwards.
void ZuUIT_NickChangePopup::Reopen() {
    _retryInitCount = 0;
    if (state_ != State::Hidden) state_ = State::Entering;
}

// The callbacks test this before they act. The state test also drops a second answer to the same
// request, since the first one has usually moved the state on.
bool ZuUIT_NickChangePopup::Awaits(std::uint64_t showing, State state) const {
    return !IsDying() && showing == showing_ && state_ == state;
}

// --- suggestions ---

std::string ZuUIT_NickChangePopup::CreateRandomNickname() {
    std::string code = SupportLanguageExtension::FromAppLanguage(LocalizationDB::language);
    // Only ASCII letters are changed, independent of the locale: a code "en" would become "EN" and
    // start the random name.
    for (char& c : code)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return CreateSampleNickname(code, RANDOM_SIZE);
}

std::string ZuUIT_NickChangePopup::CreateSampleNickname(const std::string& inputText, int maxsize) {
    // The count is the room the text leaves below maxsize. With room for three, three random pool
    // characters are appended; a text that is already too long gives a negative room, is clamped
    // to 0 and comes back unchanged.
    const int count = std::max(0, StringUtil::GetANSILeftSize(inputText, maxsize));
    static const int poolSize = static_cast<int>(std::strlen(samplePool));
    std::string out = inputText;
    for (int i = 0; i < count; ++i) out += samplePool[pf::EngineRandom::Range(0, poolSize)];
    return out;
}

void ZuUIT_NickChangePopup::SetSampleNickname(const std::string& nickName, Rule type) {
    if (!_sampleText) return;
    // A text longer than SAMPLE_MAX_SIZE has no room for added characters, so it falls through to
    // the random name. Otherwise three suggestions are drawn separately and joined, in the form
    // "ab1 / ab2 / ab3".
    if (SuggestsFromTheName(type) && StringUtil::GetTextLength(nickName) <= SAMPLE_MAX_SIZE) {
        std::string samples;
        for (int i = 0; i < 3; ++i) {
            if (i > 0) samples += " / ";
            samples += CreateSampleNickname(nickName, SAMPLE_MAX_SIZE);
        }
        _sampleText->SetText(samples);
        return;
    }
    _sampleText->SetText(CreateRandomNickname());
}

// --- confirm, check, create ---

void ZuUIT_NickChangePopup::OnClickConfirmButton() {
    // Clicks count only while the player is typing, so a double click cannot send a second check
    // while the first is under way.
    if (state_ != State::Entering) return;
    dw::StoryNicknames* names = Nicknames();
    if (!names) return;
    const std::string text = _inputField ? _inputField->text() : std::string();
    ZuLogger::Debug("[ZuUIT_NickChangePopup.OnClickConfirmButton] Input NickName");
    const dw::StoryNicknames::RuleAnswer answer = names->CheckRules(text);
    // A refusal by the local rules leaves state_ at Entering, so the player can correct the text
    // and confirm again at once.
    if (!answer.passes) {
        SetDesc(REFUSED_KEY);
        SetSampleNickname(text, answer.rule);
        return;
    }
    CheckNickName(text);
}

void ZuUIT_NickChangePopup::CheckNickName(const std::string& nickName) {
    dw::StoryNicknames* names = Nicknames();
    if (!names) return;
    // The state is set before the request goes out, so that even an answer given during the call
    // finds the state it expects.
    state_ = State::Checking;
    // The callbacks hold this reference instead of the bare pointer, because the popup can be gone
    // by the time an answer arrives; Get then gives null and nothing happens.
    const pf::Ref<ZuUIT_NickChangePopup> self(this);
    const std::uint64_t showing = showing_;
    names->CheckDuplicate(
        nickName,
        [self, showing, nickName] {
            if (ZuUIT_NickChangePopup* popup = self.Get(); popup && popup->Awaits(showing, State::Checking))
                popup->ConfirmNickName(nickName);
        },
        [self, showing, nickName](const Failure& err) {
            if (ZuUIT_NickChangePopup* popup = self.Get(); popup && popup->Awaits(showing, State::Checking))
                popup->ErrorTypeCheck(err, nickName, false);
        });
}

void ZuUIT_NickChangePopup::ConfirmNickName(const std::string& nickName) {
    // The check has succeeded, so the creation request starts with its own full number of retries.
    _retryInitCount = 0;
    ZuKestrovaManager& manager = ZuKestrovaManager::Instance();
    // With no screen to show the dialog, neither button could ever answer and the popup would stay
    // in Confirming, so it returns to typing instead.
    if (!manager.p_customUIController()) {
        ZuLogger::LogError("[ZuUIT_NickChangePopup.CheckNickName] the confirmation cannot show: no story screen.");
        Reopen();
        return;
    }
    state_ = State::Confirming;
    const pf::Ref<ZuUIT_NickChangePopup> self(this);
    const std::uint64_t showing = showing_;
    manager.ShowPopup(
        LocalizationDB::Dynamic(CONFIRM_KEY),
        [self, showing, nickName] {
            if (ZuUIT_NickChangePopup* popup = self.Get(); popup && popup->Awaits(showing, State::Confirming))
                popup->RequestMakeNickName(nickName);
        },
        [self, showing] {
            if (ZuUIT_NickChangePopup* popup = self.Get(); popup && popup->Awaits(showing, State::Confirming))
                popup->Reopen();
        });
}

void ZuUIT_NickChangePopup::RequestMakeNickName(const std::string& nickName) {
    dw::StoryNicknames* names = Nicknames();
    if (!names) return;
    state_ = State::Creating;
    ZuLogger::Debug("[ZuUIT_NickChangePopup.RequestMakeNickName] creating the nickname");
    const pf::Ref<ZuUIT_NickChangePopup> self(this);
    const std::uint64_t showing = showing_;
    names->CreateNickname(
        nickName,
        [self, showing, nickName](const std::string& created) {
            ZuUIT_NickChangePopup* popup = self.Get();
            if (!popup || !popup->Awaits(showing, State::Creating)) return;
            // An empty name counts as a failure without a server code. It can therefore never
            // match UNAVAILABLE_NICKNAME and takes the retry path in ErrorTypeCheck.
            if (created.empty()) {
                popup->CreationFailed(Failure{std::nullopt, "the server stored no nickname"}, nickName);
                return;
            }
            popup->Created(created);
        },
        [self, showing, nickName](const Failure& err) {
            if (ZuUIT_NickChangePopup* popup = self.Get(); popup && popup->Awaits(showing, State::Creating))
                popup->CreationFailed(err, nickName);
        });
}

void ZuUIT_NickChangePopup::Created(const std::string& nickName) {
    // The name used from here on is the one the server returned, which may differ from the typed
    // one. The variable must be set before ContinueScript, because the resumed script may read it
    // at once.
    if (dw::StoryNicknames* names = Nicknames()) {
        names->SetNickname(nickName);
        names->ReportCreated();
    }
    SetNickName(nickName);
    ClosePopup();
    ZuKestrovaManager::Instance().ContinueScript(0);
}

void ZuUIT_NickChangePopup::CreationFailed(const Failure& err, const std::string& nickName) {
    ZuLogger::LogError("[S] 닉네임 변경실패");
    ZuLogger::LogError(err.message);
    ErrorTypeCheck(err, nickName, true);
}

void ZuUIT_NickChangePopup::ErrorTypeCheck(const Failure& err, const std::string& nickName, bool creating) {
    // A name the server refuses is not retried: the player gets suggestions and types again.
    // Reopen comes first because the description set after it belongs to the new attempt.
    if (err.serverCode == UNAVAILABLE_NICKNAME) {
        Reopen();
        SetDesc(REFUSED_KEY);
        SetSampleNickname(nickName, Rule::NONE);
        return;
    }
    if (_retryInitCount < _maxReTryCount) {
        // The wait grows with each retry: 1 second at count 0, then 1 plus one _plusDelayValue,
        // then 1 plus two. Until the retry runs, state_ stays at Checking or Creating, so clicks
        // on confirm are ignored.
        const float delay = _plusDelayValue * static_cast<float>(_retryInitCount) + 1.f;
        StartRoutine(DelayCall(nickName, creating, delay), "DelayCall");
        return;
    }
    // The retries are used up. Input is opened again before the message appears, so the player can
    // carry on after closing it.
    Reopen();
    ZuKestrovaManager::Instance().ShowPopup(LocalizationDB::Dynamic(FAILED_KEY), nullptr, nullptr);
}

// The name is taken by value because the routine outlives the callback whose string it came from.
// A retry repeats only the step that failed: with creating set, the duplicate check and the
// confirmation are not run again.
pf::Routine ZuUIT_NickChangePopup::DelayCall(std::string nickName, bool creating, float delay) {
    ++_retryInitCount;
    ZuLogger::LogError(pf::Format("[CreateNicknameUI] DelayCall - delay : {0} / reTryInitCount : {1}", delay,
                                  _retryInitCount));
    co_await pf::WaitForSeconds(delay);
    if (creating) RequestMakeNickName(nickName);
    else CheckNickName(nickName);
}

} // namespace ZovuzaPass::Story
