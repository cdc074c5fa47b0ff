/*
 * Runs the in-game chat popup: it checks and sends what the player types, formats incoming lines
 * and shows them in a scrolling log. Lines reach MakeChatLog through the session's event manager
 * and are stored newest first in listParagraph_. A fixed set of ChatLog views shows a window of
 * that list starting at index_. Refill rebuilds the window from the newest line, and Routine
 * slides it one line at a time as the clip moves, reusing the view that leaves one end at the
 * other. The order of logs_, the object names and index_ have to change together, or views show
 * the wrong lines.
 */
#include "battle/panels/ChattingManager.h"

#include <utility>

#include "battle/facade/Ingame_Socket.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/SlotCalls.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundModelTypes.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "core/text/SwearWordManager.h"
#include "data/model/DataBattleSession.h"
#include "data/model/MatchSideRecords.h"
#include "data/records/PlayModeExtension.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/Tools.h"
#include "ui/TemplateParts.h"

using namespace Duskwarden::Model;

namespace {

constexpr const char* kEmoticonAtlas = "Emoticon";
constexpr int kChatPanelDepth = 20;
constexpr float kChatInputY = 40.f;
constexpr int kChatInputWidth = 600;
constexpr int kChatInputHeight = 60;
constexpr int kChatInputDepth = 2;
constexpr const char* kPlaceholderKey = "하고 싶은 말을 입력해주세요";
constexpr const char* kNoChatModeKey = "{0}(은)는 채팅이 불가능합니다";
constexpr const char* kLastWordsSpentKey = "유언은 2번까지만 입력할 수 있습니다.";
constexpr const char* kRestrictedKey = "밝고 아름다운 채팅창을 만들어 보아요.";
constexpr const char* kPeaceZoneKey = "피스존";
constexpr const char* kNoExcavationKey = "발굴금지구역";
constexpr const char* kFireKey = "불이야!";
constexpr const char* kCommonFieldSkillKey = "일정시간동안공통필드스킬입니다";
constexpr const char* kHackAttemptKey = "누군가가 해킹을 시도하고있습니다.";
constexpr const char* kHackDetectedKey = "비정상적인접근행위가감지";

// The highlight leaves a line this bright.
constexpr float kDimmedAlpha = 0.5f;

// Null when no session runs, so callers check it each time. The session owns the manager; the
// pointer is for use on the spot, not for keeping.
IngameEventManager* Events() {
    Ingame* session = Ingame::inst();
    return session ? session->eventManager.get() : nullptr;
}

bool IsChatlessMode(int mode) {
    return mode == static_cast<int>(PlayMode::AI) || mode == static_cast<int>(PlayMode::RANK) ||
           mode == static_cast<int>(PlayMode::TOURNURMENT) || mode == static_cast<int>(PlayMode::TUTORIAL);
}

std::string AreaName(int fieldType) { return LocalizationDB::FieldName(static_cast<FieldType>(fieldType)); }

// Peer text shown as it was typed, never as the kit's markup.
std::string Plain(const std::string& text) { return pf::ui::Markup::EscapeSymbols(text); }

// Takes a path relative to root, such as "Macro/Sprite", and gives null both when the object is
// missing and when it lacks the component.
template <class T>
T* ComponentAt(const pf::Transform& root, std::string_view path) {
    pf::Transform* found = root.Find(path);
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

} // namespace

// --- ChatLog ---

void ChatLog::Init(pf::ui::Panel* clip) {
    // The clip panel is shared by all the lines; IsShowing measures this line against its edges.
    uiPanel_ = pf::Ref<pf::ui::Panel>(clip);
    message_ = pf::Ref<pf::ui::Label>(ComponentAt<pf::ui::Label>(*transform(), "Label"));
    macro_ = pf::Ref<pf::ui::Label>(ComponentAt<pf::ui::Label>(*transform(), "Macro"));
    icon_ = pf::Ref<pf::ui::Sprite>(gameObject()->GetComponent<pf::ui::Sprite>());
    emoji_ = pf::Ref<pf::ui::Sprite>(ComponentAt<pf::ui::Sprite>(*transform(), "Macro/Sprite"));
    alpha_ = pf::Ref<pf::ui::TweenAlpha>(gameObject()->GetComponent<pf::ui::TweenAlpha>());
    auto* resources = dw::RoleOf<dw::CoreResources>();
    if (emoji_.Get() && resources) emoji_.Get()->SetAtlas(resources->LoadAtlas(kEmoticonAtlas));
}

void ChatLog::SetLog(const std::string& message) {
    // Views are reused for text and emoji lines alike, so each setter hides the other kind's part.
    // Without this a recycled view would show both.
    if (pf::ui::Label* macro = macro_.Get()) macro->gameObject()->SetActive(false);
    if (pf::ui::Label* label = message_.Get()) {
        label->gameObject()->SetActive(true);
        label->SetText(message);
    }
}

void ChatLog::SetEmojiLog(const std::string& name, const std::string& spriteName) {
    if (pf::ui::Label* macro = macro_.Get()) {
        macro->gameObject()->SetActive(true);
        macro->SetText(name);
    }
    if (pf::ui::Label* label = message_.Get()) label->gameObject()->SetActive(false);
    if (pf::ui::Sprite* sprite = emoji_.Get()) sprite->SetSpriteName(spriteName);
}

void ChatLog::OnEffect() {
    pf::ui::TweenAlpha* alpha = alpha_.Get();
    // A highlight that is already on is left to run instead of starting over.
    if (!alpha || alpha->Enabled()) return;
    alpha->SetEnabled(true);
    alpha->ResetToBeginning();
    alpha->PlayForward();
}

void ChatLog::OffEffect() {
    pf::ui::TweenAlpha* alpha = alpha_.Get();
    if (!alpha || !alpha->Enabled()) return;
    alpha->SetEnabled(false);
    // The stopped tween leaves the icon at whatever brightness it had reached, so the resting
    // value is set by hand. This happens only when the highlight was on; other lines keep their
    // alpha.
    SetIconAlpha(kDimmedAlpha);
}

void ChatLog::SetIconAlpha(float amount) {
    if (pf::ui::Sprite* icon = icon_.Get()) icon->SetAlpha(amount);
}

bool ChatLog::IsShowing() const {
    pf::ui::Panel* clip = uiPanel_.Get();
    // Without a clip panel no line counts as visible, and Routine then recycles nothing.
    if (!clip) return false;
    const float half = pf::ui::Tools::CalculateRelativeWidgetBounds(transform()).Extents().y;
    const pf::Vector3 world = transform()->Position();
    const pf::Vector3 probe = transform()->TransformPoint({0.f, world.y - 0.1f * half, 0.f});
    pf::Vector3 corners[4];
    clip->GetWorldCorners(corners);
    // Corners run bottom-left, top-left, top-right, bottom-right.
    return world.y > corners[0].y && probe.y < corners[1].y;
}

// --- ChattingManager ---

void ChattingManager::BuildTemplate(pf::SceneObject& root) {
    using pf::TemplateRoot;
    // A popup over the HUD: the input line above the log it adds to.
    auto* panel = root.AddComponent<pf::ui::Panel>();
    panel->SetAlpha(0.f);
    panel->SetDepth(kChatPanelDepth);
    auto* inputLabel = dw::templates::Hit<pf::ui::Label>(root, "Label_Input", 0.f, kChatInputY, kChatInputWidth,
                                                         kChatInputHeight, kChatInputDepth, TemplateRoot::UI);
    pf::SceneObject* inputObject = inputLabel->gameObject();
    auto* input = inputObject->AddComponent<pf::ui::InputField>();
    input->label = pf::Ref<pf::ui::Label>(inputLabel);
    // The label's object is also the touch area, which OnInit switches off in modes without chat.
    input->touchArea = pf::Ref<pf::SceneObject>(inputObject);

    pf::SceneObject* chat = pf::CreateChild(root, "Panel_Chat", TemplateRoot::UI);
    auto* clip = chat->AddComponent<pf::ui::Panel>();
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.f, -300.f, 600.f, 600.f});
    chat->AddComponent<pf::ui::ScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
    pf::SceneObject* wrap = pf::CreateChild(*chat, "WrapContent", TemplateRoot::UI);
    auto* table = wrap->AddComponent<pf::ui::Table>();
    table->columns = 1;
    // The order on screen comes from the object names, not from the order of creation. Refill and
    // Rename therefore have to keep the names in step with logs_.
    table->sorting = pf::ui::Table::Sorting::Alphabetic;
    for (int i = 0; i < kMaxLogSize; ++i) {
        // _OnCreate looks the views up by exactly these names, so the two formats must match. The
        // names last only until the first Refill renames the views.
        pf::SceneObject* line = pf::CreateChild(*wrap, pf::Format("ChatLog ({0})", i), TemplateRoot::UI);
        auto* icon = line->AddComponent<pf::ui::Sprite>();
        icon->SetWidth(600);
        icon->SetHeight(40);
        auto* highlight = line->AddComponent<pf::ui::TweenAlpha>();
        highlight->from = 1.f;
        highlight->to = kDimmedAlpha;
        highlight->duration = 0.5f;
        // Starts switched off, because OnEffect does nothing on a tween that is already enabled.
        highlight->SetEnabled(false);
        pf::CreateChild(*line, "Label", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
        pf::SceneObject* macro = pf::CreateChild(*line, "Macro", TemplateRoot::UI);
        macro->AddComponent<pf::ui::Label>();
        pf::CreateChild(*macro, "Sprite", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
        line->AddComponent<ChatLog>();
    }
    pf::CreateChild(*chat, "Dummy", TemplateRoot::UI);
    root.AddComponent<ChattingManager>();
}

void ChattingManager::_OnCreate() {
    SetOption(Options::OpenableAfterEndGame | Options::Closable);
    const pf::Transform& root = *transform();
    input_ = pf::Ref<pf::ui::InputField>(ComponentAt<pf::ui::InputField>(root, "Label_Input"));
    if (pf::ui::InputField* input = input_.Get()) {
        inputLabel_ = input->label;
        // Reads the field again at submit time through the reference, so a field that is gone by
        // then sends nothing.
        input->onSubmit.emplace_back([this] {
            if (pf::ui::InputField* field = input_.Get()) SendChatMessage(field->Value());
        });
    }
    scrollView_ = pf::Ref<pf::ui::ScrollView>(ComponentAt<pf::ui::ScrollView>(root, "Panel_Chat"));
    scrollPanel_ = pf::Ref<pf::ui::Panel>(ComponentAt<pf::ui::Panel>(root, "Panel_Chat"));
    wrapContent_ = pf::Ref<pf::ui::Table>(ComponentAt<pf::ui::Table>(root, "Panel_Chat/WrapContent"));
    if (pf::Transform* dummy = root.Find("Panel_Chat/Dummy")) dummy_ = pf::Ref<pf::SceneObject>(dummy->gameObject());
    logs_.clear();
    if (pf::ui::Table* table = wrapContent_.Get()) {
        for (int i = 0; i < kMaxLogSize; ++i) {
            ChatLog* log = ComponentAt<ChatLog>(*table->transform(), pf::Format("ChatLog ({0})", i));
            // A missing view is left out, so logs_ may hold fewer than kMaxLogSize entries. The
            // window arithmetic in Routine and MoveToLast counts on the full number.
            if (!log) continue;
            log->Init(scrollPanel_.Get());
            logs_.emplace_back(log);
        }
    }
    if (pf::ui::Panel* clip = scrollPanel_.Get()) {
        // Remembers the clip's resting height before any scrolling has moved it; Refill puts the
        // clip back there.
        scrollPanelY_ = clip->transform()->LocalPosition().y;
        // Each clip move gives Routine one chance to recycle a view, which is what makes a short
        // set of views scroll through a longer list.
        clip->onClipMove = [this](pf::ui::Panel&) { Routine(); };
    }
    isOpening_ = false;
    if (IngameEventManager* events = Events()) {
        actionLogToken_ = events->OnActionLog.Subscribe(
            this, [this](AllLogType type, const std::string& content, const std::string& emoji) {
                MakeChatLog(type, content, emoji);
            });
        noticeToken_ = events->OnSendNotiMsg.Subscribe(this, [this](const std::string& m) { ReceiveNoticeMessage(m); });
    }
}

void ChattingManager::_OnRemove() {
    // The handlers capture this, so they have to be gone before the panel is. Without a session
    // there is no event manager left to unsubscribe from.
    if (IngameEventManager* events = Events()) {
        events->OnActionLog.Unsubscribe(actionLogToken_);
        events->OnSendNotiMsg.Unsubscribe(noticeToken_);
    }
    if (pf::ui::Panel* clip = scrollPanel_.Get()) clip->onClipMove = nullptr;
}

void ChattingManager::OnInit() {
    const Ingame* session = Ingame::inst();
    const int mode = session && session->game ? session->game->mode : 0;
    // Typed messages go out with this type: to the team in team modes, and as NONE otherwise or
    // when no game is running.
    myChatType_ = PlayModeExtension::IsTeamMode(static_cast<PlayMode>(mode)) ? ChatType::TEAM : ChatType::NONE;
    pf::ui::InputField* input = input_.Get();
    pf::ui::Label* label = inputLabel_.Get();
    const bool chatless = IsChatlessMode(mode);
    if (input) {
        // The field and its touch area are switched together, and back on for a mode with chat, so
        // a reused panel doesn't keep the state of an earlier game.
        input->SetEnabled(!chatless);
        if (pf::SceneObject* touch = input->touchArea.Get()) {
            dw::templates::SetTouchable(*touch, !chatless);
        }
    }
    if (!label) return;
    if (chatless) {
        // The particle is settled after the mode's name has been filled in, since its form depends
        // on the word in front of it.
        const std::string text = Korean::ReplaceJosa(
            LocalizationDB::StringFormat(kNoChatModeKey, PlayModeExtension::GetName(static_cast<PlayMode>(mode))));
        label->SetText(pf::Format("[FF4500]{0}[-]", text));
    } else {
        label->SetText(LocalizationDB::Dynamic(kPlaceholderKey));
    }
}

// Lines that arrive while the panel is closed are only stored, so the views are brought up to date
// here.
void ChattingManager::OnOpen() { StartRefill(); }

void ChattingManager::OnClose() {
    Ingame_Panel<ChattingManager>::OnClose();
    // isOpening_ is set only when a line arrives while the panel is open. Clearing it here keeps
    // the next opening from highlighting an old line as new.
    if (!isOpening_) return;
    isOpening_ = false;
    if (!logs_.empty()) {
        if (ChatLog* first = logs_.front().Get()) first->OffEffect();
    }
}

void ChattingManager::MakeChatLog(AllLogType type, const std::string& content, const std::string& emoji) {
    // An entry needs a text or an emoji; an emoji with an empty name still counts.
    if (content.empty() && emoji.empty()) return;
    // The oldest entry sits at the back and makes room before the new one goes to the front, so
    // the list never grows past kParagraphCapacity and index 0 is the latest line.
    if (listParagraph_.size() >= kParagraphCapacity) listParagraph_.pop_back();
    listParagraph_.push_front(ChatParagraph{type, Korean::ReplaceJosa(content), emoji});
    if (IsOpened()) {
        // Set before the refill so that Refill highlights the new top line. The refill also
        // returns the log to the top, even if the player had scrolled down.
        isOpening_ = true;
        StartRefill();
    }
}

void ChattingManager::ReceiveNoticeMessage(const std::string& message) {
    MakeChatLog(AllLogType::LOG, pf::Format("[ffdf48]{0}[-]", message), {});
}

// --- sending ---

void ChattingManager::SendChatMessage(const std::string& typed) {
    // The text may be the input's own value, which emptying the input clears.
    std::string message = typed;
    // The field is emptied whether or not the message passes the checks below, so a refused
    // message has to be typed again.
    if (pf::ui::InputField* input = input_.Get()) input->SetValue({});
    if (pf::ui::Label* label = inputLabel_.Get()) label->SetText({});
    // The filter runs before CheckMessage, so the emptiness test and the length in the log apply
    // to the filtered text.
    message = SwearWordManager::Instance()->CheckAndReplaceChat(message);
    Ingame_Socket* socket = Ingame_Socket::instance();
    // The socket is tested first: CheckMessage can use up one of the last words, and none should
    // be spent when nothing can be sent.
    if (socket && CheckMessage(myChatType_, message)) socket->SendChatMessage(message, myChatType_, 0);
}

void ChattingManager::SendEmojiMessage(const std::string& emoji, int fieldType) {
    Ingame_Socket* socket = Ingame_Socket::instance();
    if (socket && CheckMessage(ChatType::Emoji, emoji)) socket->SendChatMessage(emoji, ChatType::Emoji, fieldType);
}

// Decides whether a message may go out, and has side effects: it can use up a last word and add a
// notice to the log. Call it once per message, right before sending.
bool ChattingManager::CheckMessage(ChatType chatType, const std::string& message) {
    if (message.empty()) return false;
    // The words stay on the device: every log line goes to the crash reports.
    ZuLogger::Debug(pf::Format("[SendChatMessage] chatType = {0}, length = {1}", PfEnumTable(chatType).ToString(chatType),
                               message.size()));
    Ingame* session = Ingame::inst();
    // The effective type serves only the restriction test further down; the caller sends with its
    // own type.
    ChatType t = chatType;
    // Tested first, so the winner can go on chatting after the end without spending last words.
    if (ZuNetworkManager::Instance().isGameWin) {
        t = ChatType::NONE;
    } else if (chatType == ChatType::DEADWORD ||
               (chatType != ChatType::Hacking && ZuGameManager::Instance().p_modeStatus() == ZuE_GAME_MODE::PLAYEND)) {
        PlayerContext* player = session ? session->player.get() : nullptr;
        // After play has ended each message costs one, emoji included. With 2 left, two messages
        // pass and leave 1 and then 0, and the third gets the notice instead. Without a player
        // object nothing is counted.
        if (player && player->LastWordCount() <= 0) {
            MakeChatLog(AllLogType::LOG, LocalizationDB::Dynamic(kLastWordsSpentKey), {});
            return false;
        }
        if (player) player->LastWordCount(player->LastWordCount() - 1);
        t = ChatType::DEADWORD;
    }
    // Last words have become DEADWORD by now and pass even for a restricted player, so no last
    // word is spent on a message that is then refused. The sender gets a notice in the log
    // instead.
    const bool restricted = session && session->game && session->game->isChatRestricted;
    if (restricted && (t == ChatType::NONE || t == ChatType::TEAM || t == ChatType::Emoji)) {
        ChatTextAdd(dw::RunningBattle::MyNickname(), LocalizationDB::Dynamic(kRestrictedKey),
                    ChatType::NOTICE, 0);
        return false;
    }
    return true;
}

// --- formatting ---

void ChattingManager::ChatTextAdd(const std::string& nick, const std::string& message, ChatType chatType,
                                  int chatSubType) {
    // Names and text are escaped before the colour tags go around them. The other way round, the
    // panel's own tags would be shown as plain text.
    std::string line = pf::Format("{0} : {1}", Plain(nick), Plain(message));
    if (chatType == ChatType::DEADWORD || chatType == ChatType::NOTICE) line = pf::Format("[ff0000]{0}[-]", line);
    switch (chatType) {
    case ChatType::Emoji:
        // Passes the raw nick on, since SendEmoji escapes it itself; escaping twice would show the
        // escape marks.
        SendEmoji(nick, message, chatSubType);
        return;
    // Here the message is a code naming an area effect and chatSubType is the area. "ARSON" gets
    // its own sentence; other codes share a common one, where zone stays empty unless the code is
    // a peace zone or a no-excavation zone. The nick is not shown.
    case ChatType::Public: {
        std::string zone;
        if (message == "PEACEMAKER" || message == "PEACEMAKER_TEAM") zone = LocalizationDB::Dynamic(kPeaceZoneKey);
        else if (message == "NO_EXCAVATION") zone = LocalizationDB::Dynamic(kNoExcavationKey);
        const std::string body = message == "ARSON"
                                     ? LocalizationDB::StringFormat(kFireKey, AreaName(chatSubType))
                                     : LocalizationDB::StringFormat(kCommonFieldSkillKey, AreaName(chatSubType), zone);
        line = pf::Format("[FFFFFF]{0}[-]", body);
        break;
    }
    case ChatType::Hacking: {
        // A known code is replaced by its translated sentence; anything else is shown as escaped
        // text.
        std::string text = Plain(message);
        if (message == "HackMsg1") text = LocalizationDB::Dynamic(kHackAttemptKey);
        else if (message == "HackMsg2") text = LocalizationDB::StringFormat(kHackDetectedKey, AreaName(chatSubType));
        line = pf::Format("[ff0000]{0}[-]", text);
        break;
    }
    default:
        break;
    }
    if (IngameEventManager* events = Events()) events->MakeActionLog(AllLogType::LOG, line);
}

void ChattingManager::SendEmoji(const std::string& nick, const std::string& emoji, int fieldType) {
    // Area 0 means the emoji belongs to no area, so only the nick is shown.
    const std::string name = fieldType == 0 ? pf::Format("{0} : ", Plain(nick))
                                            : pf::Format("{0} : {1} ", Plain(nick), AreaName(fieldType));
    if (IngameEventManager* events = Events()) events->MakeActionLog(AllLogType::EMOJI, name, emoji);
}

// --- the line views ---

void ChattingManager::StartRefill() {
    // Cancels a refill that is still waiting. Three lines arriving within kRefillDelay of each
    // other thus cause one refill, after the last of them.
    StopRoutine(refill_);
    refill_ = StartRoutine(Refill(), "Refill");
}

void ChattingManager::Fill(ChatLog& log, std::size_t paragraph) const {
    // A position past the end leaves the view as it was.
    if (paragraph >= listParagraph_.size()) return;
    const ChatParagraph& line = listParagraph_[paragraph];
    if (line.type == AllLogType::EMOJI) log.SetEmojiLog(line.chatLog, line.emoji);
    else log.SetLog(line.chatLog);
}

pf::Routine ChattingManager::Refill() {
    co_await pf::WaitForSeconds(kRefillDelay);
    for (std::size_t i = 0; i < logs_.size(); ++i) {
        ChatLog* log = logs_[i].Get();
        if (!log) continue;
        if (i < listParagraph_.size()) {
            log->gameObject()->SetActive(true);
            Fill(*log, i);
            // Two digits keep the alphabetic order equal to the numeric one: "02" sorts before
            // "10", while "2" would sort after it.
            log->gameObject()->SetName(pf::Format("{0:00}", i));
        } else {
            log->gameObject()->SetActive(false);
        }
    }
    // Moving the content below can move the clip and so call Routine, which must not recycle views
    // while the window is being rebuilt.
    scrolling_ = false;
    if (pf::ui::Table* table = wrapContent_.Get()) table->Reposition();
    if (pf::ui::Panel* clip = scrollPanel_.Get()) {
        clip->transform()->SetLocalPosition({0.f, scrollPanelY_, 0.f});
        clip->SetClipOffset({clip->ClipOffset().x, 0.f});
    }
    if (pf::ui::ScrollView* view = scrollView_.Get()) view->ResetPosition();
    // The views now hold the newest lines from paragraph 0 on, so the window start has to match
    // before recycling is allowed again.
    index_ = 0;
    // When every line has a view of its own there is nothing to recycle, and plain scrolling is
    // enough.
    scrolling_ = listParagraph_.size() > static_cast<std::size_t>(kMaxLogSize);
    if (isOpening_ && !logs_.empty()) {
        if (ChatLog* first = logs_.front().Get()) first->OnEffect();
    }
}

void ChattingManager::Routine() {
    if (!scrolling_ || logs_.empty()) return;
    ChatLog* first = logs_.front().Get();
    ChatLog* last = logs_.back().Get();
    if (!first || !last) return;
    // The top view being visible means the player is nearing newer lines, the bottom one older
    // lines. At index_ 0 the newest line is already on top, so nothing moves. The top is tested
    // first, so one call shifts the window by one line at most.
    if (first->IsShowing()) {
        if (index_ > 0) {
            // The move reads index_ before it changes. With index_ at 3 the last view is filled
            // with paragraph 2 and goes to the front, and then index_ becomes 2.
            MoveToFirst(*last);
            --index_;
        }
    } else if (last->IsShowing() &&
               static_cast<std::size_t>(index_ + kMaxLogSize) < listParagraph_.size()) {
        MoveToLast(*first);
        ++index_;
    }
}

void ChattingManager::Rename() {
    for (std::size_t i = 0; i < logs_.size(); ++i) {
        ChatLog* log = logs_[i].Get();
        if (!log) continue;
        log->gameObject()->SetName(pf::Format("{0:00}", i));
        // The highlight belongs to a view, not to a line, so it is switched off before the views
        // change places and it ends up on an older line.
        log->OffEffect();
    }
}

// The table puts the recycled view at its new end and shifts the others by
// one line; the content moves back by what a staying view shifted, so the
// lines on screen stay where they are and the scroll goes on smoothly.
void ChattingManager::Reposition(const ChatLog* staying) {
    pf::ui::ScrollView* view = scrollView_.Get();
    // Positions are taken in the space of the scroll view's parent, which stays put while the view
    // itself moves.
    pf::Transform* space = view ? view->transform()->parent() : nullptr;
    const auto where = [space, staying] {
        return space && staying ? space->InverseTransformPoint(staying->transform()->Position()).y : 0.f;
    };
    const float before = where();
    // Keeps the clip moves caused in here from calling Routine again in the middle of a shift.
    scrolling_ = false;
    if (pf::ui::Table* table = wrapContent_.Get()) table->Reposition();
    // If the staying line went from -80 to -120, the content moves by -80 - (-120) = 40 and the
    // line is back where it was. Without a staying view both measurements are 0 and nothing moves.
    if (view) view->MoveRelative({0.f, before - where(), 0.f});
    scrolling_ = true;
}

void ChattingManager::MoveToFirst(ChatLog& log) {
    // With a single view the moved and the staying one would be the same, leaving nothing to
    // measure the shift by.
    if (index_ <= 0 || logs_.size() < 2) return;
    Fill(log, static_cast<std::size_t>(index_ - 1));
    // Taken before logs_ is rearranged, since the old front is the neighbour that stays on screen;
    // afterwards front() is the recycled view.
    const pf::Ref<ChatLog> staying = logs_.front();
    pf::Ref<ChatLog> moved = logs_.back();
    logs_.pop_back();
    logs_.insert(logs_.begin(), moved);
    Rename();
    Reposition(staying.Get());
}

void ChattingManager::MoveToLast(ChatLog& log) {
    if (logs_.size() < 2) return;
    // The window ends at index_ + kMaxLogSize - 1, so this is the next older line. Routine has
    // checked that it exists; otherwise the recycled view would keep its old text.
    Fill(log, static_cast<std::size_t>(index_ + kMaxLogSize));
    const pf::Ref<ChatLog> staying = logs_.back();
    pf::Ref<ChatLog> moved = logs_.front();
    logs_.erase(logs_.begin());
    logs_.push_back(moved);
    Rename();
    Reposition(staying.Get());
}
