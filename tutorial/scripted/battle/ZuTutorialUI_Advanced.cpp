/*
 * Carries the battle tutorials from the end of the intro to the end of the match and gives their
 * steps timed actions, a line of system messages, a cursor and searches for the server's AI
 * players. Start waits for the intro, then enters the step the server kept. A step closes through
 * Complete: Exit_Step stops its routines, clears its cursor and messages and saves its number, and
 * then the next step is scheduled. The flag ended_ is shared by Update, OnDestroy and EndOnce, so
 * the tutorial ends once whichever comes first.
 */
#include "tutorial/scripted/battle/ZuTutorialUI_Advanced.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

#include "battle/connection/client/IngameClient.h"
#include "battle/facade/IngameRequestFailed.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/presentation/IntroEffect.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "data/model/EnemyRecords.h"
#include "data/model/WorldRecords.h"
#include "data/player/ZuPluginLogManager.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tutorial/ZuTutorialManager.h"
#include "tutorial/manager/ZuTutorialUI_TouchBackBG.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::EnemyInfomation;

namespace {

// Free functions, so that the argument is copied into the routine's own frame. A lambda that was
// itself the coroutine would lose its captures once the lambda object was gone.
pf::Routine AdvancedWaitSeconds(float seconds) { co_await pf::WaitForSeconds(seconds); }
pf::Routine AdvancedWaitEndOfFrame() { co_await pf::WaitForEndOfFrame{}; }
pf::Routine AdvancedWaitFrame() { co_await pf::NextFrame{}; }

pf::ui::Label* AdvancedLabelUnder(pf::SceneObject* root, const char* name) {
    pf::SceneObject* found = root ? ZuObjectFinder::FindChild(root, name) : nullptr;
    return found ? found->GetComponent<pf::ui::Label>() : nullptr;
}

} // namespace

// --- the template's parts ---

ZuTutorialUI_Advanced::SystemMsgUI::SystemMsgUI(pf::SceneObject* root)
    : Duskwarden::Interface::ZuScriptObject(root), label_SystemMsg(AdvancedLabelUnder(root, "Label_SystemMsg")) {}

ZuTutorialUI_Advanced::ShowLastMsgButtonUI::ShowLastMsgButtonUI(pf::SceneObject* root)
    : Duskwarden::Interface::ZuScriptObject(root), label_ShowLastMsg(AdvancedLabelUnder(root, "Label_ShowLastMsg")) {
    // In the layout of BuildParts the root itself bears this name. zuBtn stays empty when nothing
    // is found, which _Awake tests.
    if (pf::SceneObject* button = ZuObjectFinder::FindChild(root, "Btn_ShowLastMsg"))
        zuBtn = pf::Ref<ZuUIButton>(ZuUIButton::AddComponent(button, {}));
}

// A Wait makes a new routine on each call. That is needed because a routine runs only once, while
// Co_WhileAction waits anew on every turn.
ZuTutorialUI_Advanced::Wait ZuTutorialUI_Advanced::Seconds(float seconds) {
    return [seconds] { return AdvancedWaitSeconds(seconds); };
}
ZuTutorialUI_Advanced::Wait ZuTutorialUI_Advanced::EndOfFrame() { return [] { return AdvancedWaitEndOfFrame(); }; }
ZuTutorialUI_Advanced::Wait ZuTutorialUI_Advanced::OneFrame() { return [] { return AdvancedWaitFrame(); }; }

void ZuTutorialUI_Advanced::_Awake() {
    pf::SceneObject* root = gameObject();
    if (pf::SceneObject* line = ZuObjectFinder::FindChild(root, "SystemMsgUI")) {
        auto part = std::make_unique<SystemMsgUI>(line);
        // The part is kept only when its label exists. Otherwise the member stays empty, and the
        // functions that use it test for that, so the tutorial runs on without the line.
        if (part->label_SystemMsg) _uiSystemMsg = std::move(part);
        else pf::LogError("[ZuTutorialUI_Advanced] SystemMsgUI: Label_SystemMsg is null.");
    } else {
        pf::LogError("[ZuTutorialUI_Advanced] SystemMsgUI is null.");
    }
    if (pf::SceneObject* button = ZuObjectFinder::FindChild(root, "Btn_ShowLastMsg")) {
        auto part = std::make_unique<ShowLastMsgButtonUI>(button);
        if (!part->zuBtn) {
            pf::LogError("[ZuTutorialUI_Advanced] ZuUIButton is null.");
        } else if (!part->label_ShowLastMsg) {
            pf::LogError("[ZuTutorialUI_Advanced] ShowLastMsgButtonUI: Label_ShowLastMsg is null.");
        } else {
            part->label_ShowLastMsg->SetText(LocalizationDB::Dynamic("dialogue_system_btn_skip"));
            const pf::Ref<ZuTutorialUI_Advanced> self(this);
            part->zuBtn->EventClick([self] {
                if (self) self->OnClickShowLastMsg();
            });
            // Stored last, once the text and the click are set, so a kept button part is always a
            // complete one.
            _uiShowLastMsgBtn = std::move(part);
        }
    } else {
        pf::LogError("[ZuTutorialUI_Advanced] ZuUIButton is null.");
    }
    // The player works the real battle screen under the dimmer.
    if (ZuTutorialUI_TouchBackBG* dimmer = p_touchBG())
        if (pf::SceneObject* surface = ZuObjectFinder::FindChild(dimmer->gameObject(), "BTN_TouchBG"))
            for (auto* box : surface->GetComponents<pf::BoxCollider>()) box->SetEnabled(false);
}

void ZuTutorialUI_Advanced::BuildParts(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    pf::SceneObject* line = pf::CreateChild(root, "SystemMsgUI", pf::TemplateRoot::UI);
    line->transform()->SetLocalPosition({0.0f, 260.0f, 0.0f});
    pf::CreateChild(*line, "Label_SystemMsg", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>()->SetDimensions(900, 60);
    // Both parts are built hidden; ShowSystemMessage, Co_ShowSystemMessage and ShowLastMsgButton
    // bring them up.
    line->SetActive(false);
    pf::SceneObject* button = pf::CreateChild(root, "Btn_ShowLastMsg", pf::TemplateRoot::UI);
    button->transform()->SetLocalPosition({520.0f, 260.0f, 0.0f});
    button->AddComponent<pf::ui::Sprite>()->SetDimensions(160, 60);
    button->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(160.0f, 60.0f, 0.0f));
    button->AddComponent<ZuUIButton>();
    pf::CreateChild(*button, "Label_ShowLastMsg", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    button->SetActive(false);
    pf::CreateChild(root, "StepObject", pf::TemplateRoot::UI);
}

void ZuTutorialUI_Advanced::SetUpDimmer() {
    if (ZuTutorialUI_TouchBackBG* dimmer = p_touchBG()) {
        dimmer->ActiveSkipButton(false);
        // A faint dimming that lasts until the intro is over, when C_StartAdvanced sets it to 0.
        dimmer->SetBackgroundAlpha(0.1f);
    }
}

void ZuTutorialUI_Advanced::Start() { StartRoutine(C_StartAdvanced(), "C_StartAdvanced"); }

pf::Routine ZuTutorialUI_Advanced::C_StartAdvanced() {
    BeforeIntroWait();
    for (;;) {
        // Asked for anew every frame, since the effect may be destroyed while the routine waits.
        // No intro at all counts as finished.
        IntroEffect* intro = IntroEffect::inst();
        if (!intro || !intro->isPlaying()) break;
        co_await pf::NextFrame{};
    }
    if (ZuTutorialUI_TouchBackBG* dimmer = p_touchBG()) dimmer->SetBackgroundAlpha(0.0f);
    // A rejoin resumes at the step the server kept; a fresh match at the first.
    _step = std::max(_step, ZuTutorialManager::Instance().p_TutorialStep);
    // With _step at 1, a kept step of 4 starts at 4 and a kept step of 0 starts at 1.
    NextStep(StepOf(_step), nullptr, 1.0f);
}

// --- step helpers ---

void ZuTutorialUI_Advanced::Complete(Callback next, float delay) {
    // Comes first because it stops every routine of the tutorial and saves the number still in
    // _step. An empty next closes the step without a follower.
    Exit_Step();
    if (next) NextStep(std::move(next), nullptr, delay);
}

// The condition says how long to wait, not when to finish: the step completes on the first frame
// it is false, or at once if it is empty. Complete then stops the very routine that called it,
// which works because the call is the routine's last act and next is copied into it.
void ZuTutorialUI_Advanced::CompleteWhen(Condition waitWhile, Callback next, float delay) {
    StartRoutine(Co_WaitAction(std::move(waitWhile),
                               [this, next = std::move(next), delay] { Complete(next, delay); }),
                 "Co_WaitAction");
}

void ZuTutorialUI_Advanced::CursorWhile(pf::SceneObject* target, std::function<std::optional<bool>()> shown) {
    if (!pf::IsValid(target)) {
        pf::LogWarning("[ZuTutorialUI_Advanced] the cursor's target is missing");
        return;
    }
    SetCursorUI(target, 0.0f, 0.0f);
    // The loop's condition is always true, so it lasts until Exit_Step or EndOnce stops all
    // routines. An answer of nullopt from shown leaves the cursor as it is, which suits
    // AnyKnownEnemyAlive while there is no game.
    StartRoutine(Co_WhileAction([] { return true; }, EndOfFrame(),
                                [this, shown = std::move(shown)] {
                                    pf::SceneObject* cursor = _goCusor.Get();
                                    if (!cursor) return;
                                    if (const std::optional<bool> show = shown()) cursor->SetActive(*show);
                                }),
                 "Co_WhileAction");
}

void ZuTutorialUI_Advanced::RunWithLastMessage(std::vector<std::string> keys, Callback ended, Callback skipped) {
    // Copied before keys is moved into the run below.
    const std::string last = keys.empty() ? std::string() : keys.back();
    auto run = std::make_shared<pf::RoutineHandle>(StartRun(std::move(keys), std::move(ended)));
    // Pressing the button cuts the run short: ended is not called, the last message is put up at
    // once and skipped runs in its place. The handle is shared because a Callback can be copied.
    SetSystemMessageEvent([this, run, last, skipped = std::move(skipped)] {
        StopRun(*run);
        ShowSystemMessage(last);
        if (skipped) skipped();
    });
}

pf::SceneObject* ZuTutorialUI_Advanced::HudChild(const std::string& path) {
    Ingame_Basic* hud = Ingame_Basic::inst();
    return hud ? ZuObjectFinder::FindChild(hud->gameObject()->transform(), path) : nullptr;
}

// Has three answers: nullopt while there is no game to ask, true when a living enemy is left,
// false when none is. Enemies of exceptTag do not count, so if only such a one still lives the
// answer is false.
std::optional<bool> ZuTutorialUI_Advanced::AnyKnownEnemyAlive(const std::string& exceptTag) {
    const auto enemies = KnownEnemies();
    if (!enemies) return std::nullopt;
    for (const EnemyInfomation* enemy : *enemies)
        if (!enemy->Dead && (exceptTag.empty() || !IsOfClass(*enemy, exceptTag))) return true;
    return false;
}

// --- frames and the end of the match ---

void ZuTutorialUI_Advanced::Update() {
    ZuTutorialUI::Update();
    // ended_ keeps the block below from running again on later frames, so the completion event is
    // sent once. Tutorial codes other than the two named send no event but still end.
    if (ended_ || ZuGameManager::Instance().p_modeStatus() != ZuE_GAME_MODE::PLAYEND) return;
    const ZuE_TUTORIAL_CODE code = ZuTutorialManager::Instance().p_TutorialCode;
    if (code == ZuE_TUTORIAL_CODE::AT_Second)
        ZuPluginLogManager::Instance().TrackEvent(ZuPluginLogManager::ZuE_EVENT_LOG_TYPE::CompleteAdvancedTutorial2);
    else if (code == ZuE_TUTORIAL_CODE::AT_First)
        ZuPluginLogManager::Instance().TrackEvent(ZuPluginLogManager::ZuE_EVENT_LOG_TYPE::CompleteAdvancedTutorial);
    HideSystemMessage();
    ShowLastMsgButton(false);
    EndOnce();
}

void ZuTutorialUI_Advanced::OnDestroy() {
    // Ended only while it is still the manager's running tutorial: a list the
    // manager rebuilt (or reset) must not take this end for its new entry's.
    const std::shared_ptr<ZuTutorial>& current = ZuTutorialManager::Instance().p_curTutorial();
    if (!ended_ && current && current->p_key() == p_key) EndOnce();
    // Needed when the manager has moved on and EndOnce was not called: the cursor may hang under a
    // battle control and would stay there.
    if (!ended_) DropCursor();
    ended_ = true;
    ZuTutorialUI::OnDestroy();
}

void ZuTutorialUI_Advanced::EndOnce() {
    if (ended_) return;
    // Set before anything else, so that a call that comes back here while EndTutorial runs returns
    // at once.
    ended_ = true;
    StopAllRoutines();
    DropCursor();
    EndTutorial(nullptr);
}

void ZuTutorialUI_Advanced::DropCursor() {
    // The cursor sits under the battle screen's control it points at, which
    // outlives the tutorial.
    pf::SceneObject* cursor = _goCusor.Get();
    if (!cursor) return;
    cursor->SetActive(false);
    // A cursor still below the tutorial's own object goes away with it, so only one that has been
    // moved elsewhere is destroyed here.
    for (pf::SceneObject* up = cursor->Parent(); up; up = up->Parent())
        if (up == gameObject()) return;
    pf::Destroy(cursor);
}

// --- the system message line ---

void ZuTutorialUI_Advanced::ShowSystemMessage(const std::string& key) {
    // This message has no time limit and stays until HideSystemMessage or another message. The
    // button is hidden with it, as there is no run left to skip.
    if (!_uiSystemMsg || !_uiSystemMsg->label_SystemMsg) return;
    _uiSystemMsg->label_SystemMsg->SetText(LocalizationDB::Dynamic(key));
    _uiSystemMsg->SetActive(true);
    ShowLastMsgButton(false);
}

void ZuTutorialUI_Advanced::HideSystemMessage() {
    if (_uiSystemMsg) _uiSystemMsg->SetActive(false);
}

void ZuTutorialUI_Advanced::ShowLastMsgButton(bool show) {
    if (_uiShowLastMsgBtn) _uiShowLastMsgBtn->SetActive(show);
}

// Each key stays up for kSystemMessageSeconds, so three keys take three times that. Afterwards
// only the button goes; the last text stays on screen. An empty list shows nothing and finishes at
// once. The keys are taken by value because the routine outlives the caller's statement.
pf::Routine ZuTutorialUI_Advanced::Co_ShowSystemMessage(std::vector<std::string> keys) {
    if (keys.empty()) co_return;
    if (_uiSystemMsg) _uiSystemMsg->SetActive(true);
    ShowLastMsgButton(true);
    for (const std::string& key : keys) {
        if (_uiSystemMsg && _uiSystemMsg->label_SystemMsg)
            _uiSystemMsg->label_SystemMsg->SetText(LocalizationDB::Dynamic(key));
        co_await pf::WaitForSeconds(kSystemMessageSeconds);
    }
    ShowLastMsgButton(false);
}

void ZuTutorialUI_Advanced::SetSystemMessageEvent(Callback callback) { systemMessageEvent_ = std::move(callback); }

void ZuTutorialUI_Advanced::OnClickShowLastMsg() {
    // A copy: the action may set the next one.
    if (const Callback action = systemMessageEvent_) action();
    ShowLastMsgButton(false);
}

pf::Routine ZuTutorialUI_Advanced::Co_RunThen(std::vector<std::string> keys, Callback onEnd) {
    // onEnd runs only when the messages reach their end. A run stopped through its handle never
    // gets to it, and RunWithLastMessage relies on that.
    co_await Co_ShowSystemMessage(std::move(keys));
    if (onEnd) onEnd();
}

pf::RoutineHandle ZuTutorialUI_Advanced::StartRun(std::vector<std::string> keys, Callback onEnd) {
    return StartRoutine(Co_RunThen(std::move(keys), std::move(onEnd)), "Co_ShowSystemMessage");
}

void ZuTutorialUI_Advanced::StopRun(const pf::RoutineHandle& run) {
    if (run) StopRoutine(run);
}

// --- timed actions ---

pf::Routine ZuTutorialUI_Advanced::Co_Action(Wait wait, Callback action) {
    // An empty wait means one frame, so the action never runs in the same step as the start.
    if (wait) co_await wait();
    else co_await pf::NextFrame{};
    if (action) action();
}

// The condition is tested before the wait and the action runs after it, so the action still runs
// once if the condition turns false during the wait. An empty condition means no turns at all.
pf::Routine ZuTutorialUI_Advanced::Co_WhileAction(Condition condition, Wait wait, Callback action) {
    while (condition && condition()) {
        if (wait) co_await wait();
        else co_await pf::NextFrame{};
        if (action) action();
    }
}

// Waits while the condition is true. If it is false or empty at the start, the action runs without
// waiting a frame.
pf::Routine ZuTutorialUI_Advanced::Co_WaitAction(Condition condition, Callback action) {
    while (condition && condition()) co_await pf::NextFrame{};
    if (action) action();
}

// --- the server's AI players ---

std::string ZuTutorialUI_Advanced::ClassTag(ZuE_CharacterClass aiCharacter) {
    std::string tag = PfEnumTable(aiCharacter).ToString(aiCharacter);
    // Goes through unsigned char because toupper is undefined for negative values, which a plain
    // char may hold.
    std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return tag;
}

// The tag may stand anywhere in the nickname, in capitals. The test for an empty tag matters: find
// would report it at position 0 and every enemy would match.
bool ZuTutorialUI_Advanced::IsOfClass(const EnemyInfomation& enemy, const std::string& tag) {
    return !tag.empty() && enemy.userNickname.find(tag) != std::string::npos;
}

std::vector<EnemyInfomation> ZuTutorialUI_Advanced::AiOfClasses(const std::vector<EnemyInfomation>& enemies,
                                                                const std::vector<ZuE_CharacterClass>& aiCharacters) {
    std::vector<std::string> tags;
    for (ZuE_CharacterClass c : aiCharacters) tags.push_back(ClassTag(c));
    std::vector<EnemyInfomation> found;
    for (const EnemyInfomation& enemy : enemies) {
        if (enemy.Dead) continue;
        // An enemy that fits several tags is still added once, and the order of the given list is
        // kept.
        if (std::any_of(tags.begin(), tags.end(), [&](const std::string& tag) { return IsOfClass(enemy, tag); }))
            found.push_back(enemy);
    }
    return found;
}

std::optional<std::vector<const EnemyInfomation*>> ZuTutorialUI_Advanced::KnownEnemies() {
    Ingame* session = Ingame::inst();
    if (!session || !session->game) return std::nullopt;
    // The pointers refer to the game's own records, so callers use them at once and do not keep
    // them over frames.
    return session->game->allEnemyInfos.GetEnemies(true);
}

const EnemyInfomation* ZuTutorialUI_Advanced::FindKnownEnemy(const std::string& tag) {
    const auto enemies = KnownEnemies();
    if (!enemies) {
        pf::LogError("EnemyInfomation is null.");
        return nullptr;
    }
    // The first match wins and, unlike in AiOfClasses, dead enemies are not left out.
    for (const EnemyInfomation* enemy : *enemies)
        if (IsOfClass(*enemy, tag)) return enemy;
    pf::LogError(pf::Format("Failed to find EnemyInfomation[{0}].", tag));
    return nullptr;
}

// Takes turns with Co_WaitOpenMap: this one waits for the map to open and asks the server once,
// the other waits for it to close and starts this one again. So there is one request for each
// opening, and the pair stops when the map object is gone.
pf::Routine ZuTutorialUI_Advanced::Co_FindAI(std::vector<ZuE_CharacterClass> aiCharacters) {
    if (!Ingame_MiniMap::inst()) co_return;
    for (;;) {
        Ingame_MiniMap* map = Ingame_MiniMap::inst();
        if (!map) co_return;
        if (map->gameObject()->ActiveInHierarchy()) {
            // Must come before the next line, which moves the list away.
            FindAI(aiCharacters);
            StartRoutine(Co_WaitOpenMap(std::move(aiCharacters)), "Co_WaitOpenMap");
            co_return;
        }
        co_await pf::NextFrame{};
    }
}

pf::Routine ZuTutorialUI_Advanced::Co_WaitOpenMap(std::vector<ZuE_CharacterClass> aiCharacters) {
    for (;;) {
        Ingame_MiniMap* map = Ingame_MiniMap::inst();
        // A vanished map also leaves the loop; Co_FindAI then finds no map and ends the cycle.
        if (!map || !map->gameObject()->ActiveInHierarchy()) break;
        co_await pf::NextFrame{};
    }
    StartRoutine(Co_FindAI(std::move(aiCharacters)), "Co_FindAI");
}

void ZuTutorialUI_Advanced::FindAI(const std::vector<ZuE_CharacterClass>& aiCharacters) {
    Ingame_Socket* socket = Ingame_Socket::instance();
    IngameClient* client = socket ? socket->ingameClientComp() : nullptr;
    if (!client) {
        pf::LogError("IngameClient is null.");
        return;
    }
    // The reply handler keeps a Ref to the socket and its own copy of the classes, and nothing of
    // the tutorial, so it can run after the tutorial has ended. The map is looked up when the
    // reply arrives for the same reason.
    const pf::Ref<Ingame_Socket> facade(socket);
    client->EverythingLocation(
        kEverythingLocation,
        [facade, aiCharacters](const std::shared_ptr<IngameRequest>& request,
                               std::shared_ptr<Duskwarden::Model::EverythingLocation> reply) {
            if (!reply) {
                IngameRequestFailed::DebugIngameRequestFailed(facade.Get(), request.get(), "EverythingLocation");
                return;
            }
            if (reply->enemyInformations.empty()) {
                pf::LogError("List<EnemyInformation> is null.");
                return;
            }
            Ingame_MiniMap* map = Ingame_MiniMap::inst();
            if (!map) {
                pf::LogError("Ingame_MiniMap is null.");
                return;
            }
            // The list may be empty when no wanted AI is alive, and it is handed on all the same.
            map->SetAiPosition(AiOfClasses(reply->enemyInformations, aiCharacters));
        });
}

void ZuTutorialUI_Advanced::Ready2Find(ZuE_CharacterClass aiCharacter, Callback callback) {
    Ready2Find(ClassTag(aiCharacter), std::move(callback));
}

void ZuTutorialUI_Advanced::Ready2Find(const std::string& aiCharacter, Callback callback) {
    std::string tag = aiCharacter;
    // Capitals are what IsOfClass compares with, so "abc" and "ABC" find the same enemy.
    std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const EnemyInfomation* enemy = FindKnownEnemy(tag);
    // Without a match the callback is never called, so a step that waits for it does not go on;
    // FindKnownEnemy has logged the reason.
    if (!enemy) return;
    Ingame_Socket* socket = Ingame_Socket::instance();
    if (!socket) {
        pf::LogError("IngameClient is null.");
        return;
    }
    socket->Ready2Find(enemy->userNumber, std::move(callback));
}

void ZuTutorialUI_Advanced::SaveTutorialStep(int tutorialCode, int step, Callback callback) {
    Ingame_Socket* socket = Ingame_Socket::instance();
    if (!socket) {
        pf::LogError("IngameClient is null.");
        return;
    }
    socket->SaveTutorialStep(tutorialCode, step, std::move(callback));
}

void ZuTutorialUI_Advanced::Exit_Step() {
    // Stopped first, so that a loop such as the one in CursorWhile cannot bring the cursor back
    // after it is hidden below.
    StopAllRoutines();
    if (pf::SceneObject* cursor = p_goCusor()) cursor->SetActive(false);
    HideSystemMessage();
    // Cleared so that a later press of the button cannot bring back this step's last message.
    systemMessageEvent_ = nullptr;
    const int code = static_cast<int>(ZuTutorialManager::Instance().p_TutorialCode);
    // Copied because the reply may come when _step has already moved on: if step 3 is saved, the
    // log says 3 even if the tutorial is at 4 by then.
    const int step = _step;
    SaveTutorialStep(code, step, [code, step] {
        pf::Log(pf::Format("[SaveTutorialStep] code : {0} / step : {1}", code, step));
    });
}
