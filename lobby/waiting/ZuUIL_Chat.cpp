/*
 * Runs the chat box as one queue of lines with two views of it. A typed line goes from the input's
 * submit to SendChatMessage, which filters it and passes it to the battle socket; a received one
 * enters through UpdateChat, is escaped there and joins the queue in CreateChat. CreateChat then
 * refreshes the list while the log is open, or the input's caption while it is closed. Init has to
 * come first, since it fills the weak references; where a part is absent, the step that needs it
 * is skipped.
 */
#include "lobby/waiting/ZuUIL_Chat.h"

#include <string>
#include <utility>
#include <vector>

#include "battle/facade/Ingame_Socket.h"
#include "core/app/ZuObjectFinder.h"
#include "core/sound/SoundEnums.h"
#include "core/text/LocalizationDB.h"
#include "core/text/SwearWordManager.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUITypes.h"
#include "data/model/MatchSideRecords.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/PlayModeExtension.h"
#include "lobby/waiting/ZuUIL_GameWaiting.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/Grid.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/TemplateParts.h"
#include "ui/base/UiSound.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

using Duskwarden::Model::ChatType;
using Duskwarden::Model::PlayMode;

namespace {

constexpr const char* kPlaceholder = "하고 싶은 말을 입력해주세요";
constexpr const char* kIdleLine = "대화를 할 수 있습니다.";
constexpr const char* kBlockedLine = "밝고 아름다운 채팅창을 만들어 보아요.";
constexpr const char* kItemTemplate = "UIL_Chat_Item";

template <class T>
T* ComponentOnChild(pf::SceneObject* parent, const char* name) {
    pf::SceneObject* child = parent ? ZuObjectFinder::FindChild(parent, name) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}

} // namespace

void ZuUIL_Chat::Init() {
    pf::SceneObject* go = gameObject();
    if (pf::SceneObject* log = ZuObjectFinder::FindChild(go, "ChatLog")) {
        _chatLogObj = pf::Ref<pf::SceneObject>(log);
        BindScrollView(ZuObjectFinder::FindChild(log, "ScrollView"));
        ZuUIButton::EventClick(log, "Button_Close", [this] { OnClick_Btn_Close(); });
    }
    ZuUIButton::EventClick(go, "Button_Chat", [this] { OnClick_Btn_Chat(); });
    _input = pf::Ref<pf::ui::InputField>(ComponentOnChild<pf::ui::InputField>(go, "Label_Input"));
    // The collider sits on the input's own object. SetLogOpen switches it together with the log
    // panel, so the field takes no touches while it serves as the ticker.
    if (_input) _inputCollider = pf::Ref<pf::Collider>(_input->gameObject()->GetComponent<pf::Collider>());
    BindInput();
    Clear();
}

void ZuUIL_Chat::BindScrollView(pf::SceneObject* view) {
    if (!view) return;
    _scrollView = pf::Ref<ZuUIScrollView>(view->GetComponent<ZuUIScrollView>());
    if (_scrollView) _scrollView->SetTemplate(kItemTemplate);
}

void ZuUIL_Chat::BindInput() {
    pf::ui::InputField* input = _input.Get();
    if (!input) return;
    input->SetDefaultText(LocalizationDB::Dynamic(kPlaceholder));
    // Init may run again on the same widget; clearing first keeps one submit from sending the line
    // twice.
    input->onSubmit.clear();
    input->onSubmit.emplace_back([this] {
        // SendChatMessage is virtual, so a derived chat box reuses this hook and still sends in
        // its own way.
        if (pf::ui::InputField* field = _input.Get()) SendChatMessage(field->Value());
    });
}

void ZuUIL_Chat::Start() {
    pf::ScriptBehaviour::Start();
    SetInputCaption(caption_);
}

void ZuUIL_Chat::SendChatMessage(const std::string& typed) {
    if (typed.empty()) return;
    // The text may be the input's own value, which emptying the input clears.
    const std::string message = typed;
    if (_input) _input->SetValue("");
    // The input is already empty here, so a blocked line leaves the field just as a sent one does.
    if (p_isBlockChat) {
        CreateChat(LocalizationDB::Dynamic(kBlockedLine));
        return;
    }
    const std::string text = SwearWordManager::Instance()->CheckAndReplaceChat(message);
    Ingame_Socket* socket = Ingame_Socket::instance();
    if (!socket) return;
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // PlayMode::TEAM alone sends as team chat; any other mode, TEAM_PRIVATE included, and a
    // missing player record send with ChatType::NONE.
    const bool team = player && player->p_PlayMode == PlayMode::TEAM;
    socket->SendChatMessage(text, team ? ChatType::TEAM : ChatType::NONE, 0);
}

void ZuUIL_Chat::CreateChat(const std::string& chatLogText) {
    // Dropping before adding keeps the size at the limit: with 100 lines kept the oldest goes, 99
    // remain, and the new line makes 100 again.
    if (_chatQueue.size() >= _CHAT_QUEUE_MAX_COUNT) _chatQueue.pop_front();
    _chatQueue.push_back(chatLogText);
    if (IsLogOpen())
        ShowChatLog(_chatQueue);
    else
        SetInputCaption(ShownLine(chatLogText));
}

void ZuUIL_Chat::UpdateChat(const std::string& nick, const std::string& message) {
    // Escaping happens before the line is queued, which is why the base ShownLine can return it
    // unchanged. CreateChat escapes nothing itself, so its other callers must escape outside text.
    CreateChat(pf::ui::Markup::EscapeSymbols(nick) + " : " + pf::ui::Markup::EscapeSymbols(message));
}

void ZuUIL_Chat::UpdateChat(const std::deque<std::string>& queue) { ShowChatLog(queue); }

void ZuUIL_Chat::ShowChatLog(const std::deque<std::string>& chatQueue) {
    if (!_scrollView) return;
    std::vector<std::string> shown;
    shown.reserve(chatQueue.size());
    for (const std::string& line : chatQueue) shown.push_back(ShownLine(line));
    _scrollView->SetData(shown, true);
}

void ZuUIL_Chat::ClearChat() {
    if (_scrollView) _scrollView->SetData(std::vector<std::string>{}, false);
    _chatQueue.clear();
}

void ZuUIL_Chat::Clear() {
    ClearChat();
    SetLogOpen(false);
    SetInputCaption(LocalizationDB::Dynamic(kIdleLine));
}

void ZuUIL_Chat::OnClick_Btn_Chat() {
    // The block flag is taken from the waiting room at each press of the button; on another screen
    // the last value stays in force.
    if (ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_GameWaiting)
        if (const auto* room = ZuUIManager::Instance().p_gameWaitingUI<ZuUIL_GameWaiting>())
            p_isBlockChat = room->p_isBlockChat();
    const bool open = !IsLogOpen();
    SetLogOpen(open);
    // Opening empties the caption, so the ticker does not stand in the field the player is about
    // to type into; closing brings the latest line back.
    if (open) {
        SetInputCaption("");
        ShowChatLog(_chatQueue);
    } else {
        SetInputCaption(LatestOrIdleLine());
    }
}

void ZuUIL_Chat::OnClick_Btn_Close() {
    dw::PlayUiSound(ZuE_SOUND_FX_TYPE::UI_POPUP_CLOSE);
    SetLogOpen(false);
    SetInputCaption(LatestOrIdleLine());
}

bool ZuUIL_Chat::IsLogOpen() const { return _chatLogObj && _chatLogObj->ActiveSelf(); }

void ZuUIL_Chat::SetLogOpen(bool open) {
    if (_chatLogObj) _chatLogObj->SetActive(open);
    if (_inputCollider) _inputCollider->SetEnabled(open);
}

std::string ZuUIL_Chat::LatestOrIdleLine() const {
    return _chatQueue.empty() ? LocalizationDB::Dynamic(kIdleLine) : ShownLine(_chatQueue.back());
}

void ZuUIL_Chat::SetInputCaption(const std::string& text) {
    // Kept even when there is no label to write to, because Start shows caption_ again.
    caption_ = text;
    pf::ui::InputField* input = _input.Get();
    if (pf::ui::Label* label = input ? input->label.Get() : nullptr) label->SetText(text);
}

std::string ZuUIL_Chat::InputCaption() const {
    const pf::ui::InputField* input = _input.Get();
    const pf::ui::Label* label = input ? input->label.Get() : nullptr;
    return label ? label->Text() : std::string();
}

// --- the template ---

void ZuUIL_Chat::BuildScrollView(pf::SceneObject& parent) {
    pf::SceneObject* view = pf::CreateChild(parent, "ScrollView");
    auto* panel = view->AddComponent<pf::ui::Panel>();
    panel->SetClipping(pf::ui::Clipping::SoftClip);
    panel->SetBaseClipRegion({0.f, 0.f, 600.f, 400.f});
    auto* grid = pf::CreateChild(*view, "Grid")->AddComponent<pf::ui::Grid>();
    // Matches the 30 high rows of ZuUIL_Chat_Item; the 400 high clip region then shows about 13
    // lines at once.
    grid->cellHeight = 30.f;
    grid->arrangement = pf::ui::Grid::Arrangement::Vertical;
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->p_findAlreadyItem(false);
}

void ZuUIL_Chat::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    // The log opens over the room above the input row; the input and its
    // button share the bottom row with the room's own buttons to their right.
    pf::SceneObject* log = Place(root, "ChatLog", 130, 160);
    BuildScrollView(*log);
    Button(*log, "Button_Close", 300, 220, 5);
    log->SetActive(false);
    auto* label = Hit<pf::ui::Label>(root, "Label_Input", 0, -150, 400, 40, 20);
    auto* input = label->gameObject()->AddComponent<pf::ui::InputField>();
    // SetInputCaption and InputCaption reach the label through this reference; without it the
    // ticker has nowhere to appear.
    input->label = pf::Ref<pf::ui::Label>(label);
    Button(root, "Button_Chat", 310, -150, 5);
}
