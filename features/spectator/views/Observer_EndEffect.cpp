/*
 * Runs the end of a spectated match in two panels. Opening the end panel stops the running game's
 * sounds and panels, then asks the battle socket for the final statuses; the answer passes through
 * ShowStatus, which fills the view and keeps the list, before the end animation starts. OnClickEnd
 * then closes that panel, gives the kept list to the result list and shows Observer_Result. From
 * there OnClickLeft opens the loading view and starts the delayed routine that leaves the room and
 * destroys the spectator.
 */
#include "features/spectator/views/Observer_EndEffect.h"

#include <memory>
#include <string>
#include <utility>

#include "battle/facade/Ingame_Socket.h"
#include "battle/presentation/EndGameAnimation.h"
#include "battle/presentation/result/Ingame_Result_Players.h"
#include "battle/session/hud/HudWidgets.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "core/app/BackKeyControl.h"
#include "core/app/BackKeyStatus.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/log/LogThrottle.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ActionResults.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/MonsterDB.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/core/SpectatorUIManager.h"
#include "features/spectator/views/SpectatorViewResources.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextureWidget.h"
#include "ui/popup/PopUpControl.h"

using Duskwarden::Model::BattleStatusResult;

namespace {
// Accepts a null label, so a view that lacks one of its texts still shows the rest.
void ObserverEndSetText(pf::ui::Label* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// A picture that cannot be loaded gives an empty reference, which callers may hand on to the
// widget as no texture.
pf::Ref<pf::Texture> ObserverEndPicture(const char* name) {
    pf::Texture2D* picture = spectator_views::LoadTexture2D(name, false);
    if (!picture) ZuLogger::LogWarning(std::string("[Observer_EndEffect] no picture ") + name);
    return pf::Ref<pf::Texture>(picture);
}
} // namespace

void Observer_EndEffect::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    BuildView(root, {"Label_Result"});
    pf::CreateChild(root, "ResultTexture", pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    root.AddComponent<Observer_EndEffect>();
    root.SetActive(false);
}

void Observer_EndEffect::_OnCreate() {
    SetOption(Options::OpenableAfterEndGame | Options::Closable);
    FindParts();
}

// A hidden panel is created at its first open; the parts are found once,
// whichever comes first.
void Observer_EndEffect::FindParts() {
    if (partsFound) return;
    partsFound = true;
    // Registration sits behind the partsFound check because both _OnCreate and EffectStart come
    // through here; it is made once per panel.
    BackKeyControl::RegisterTarget(dw::BackKeyTarget::ObserverEndEffect, this, this);
    pf::SceneObject* root = gameObject();
    FindView(root);
    result_message = LabelAt(root, "Label_Result");
    result_texture = pf::Ref<pf::ui::TextureWidget>(dw::hud::ComponentAt<pf::ui::TextureWidget>(root, "ResultTexture"));
    // A texture already assigned to the public field is kept; the named picture is loaded when the
    // field is empty.
    if (!win) win = ObserverEndPicture(WIN_PICTURE);
    if (!draw) draw = ObserverEndPicture(DRAW_PICTURE);
}

void Observer_EndEffect::OnOpen() { EffectStart(); }

void Observer_EndEffect::EffectStart() {
    FindParts();
    // The code is cleared before the request because ShowStatus fills it for a winner and leaves
    // it alone for a draw.
    ObserverEndSetText(char_subjecCode.Get(), "");
    ObserverEndSetText(message.Get(), LocalizationDB::Dynamic("튜토리얼 우승"));
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
    ZuSoundManager::Instance().StopSkillEffect();
    IngamePanelManager::Instance().closeAll();

    Ingame_Socket* socket = Ingame_Socket::instance();
    // Without a socket no answer can come, so the animation is started here instead of in the
    // callback.
    if (!socket) {
        ZuLogger::LogWarning("[Observer_EndEffect.EffectStart] no battle socket: no final statuses");
        StartEndAnimation();
        return;
    }
    // The answer may come after the panel is gone, so the callback holds a reference and gives up
    // when it is empty, instead of using a bare this.
    pf::Ref<Observer_EndEffect> self(this);
    socket->BattleStatusObserver([self](std::shared_ptr<BattleStatusResult> status) {
        Observer_EndEffect* live = self.Get();
        if (!live) return;
        // Pictures and texts are set before the animation starts, so it begins with the result
        // already in place. A null status is passed on as well: ShowStatus logs it and the
        // animation follows regardless.
        live->ShowStatus(status.get());
        live->StartEndAnimation();
    });
}

void Observer_EndEffect::ShowStatus(const BattleStatusResult* status) {
    // No answer, or an answer without the list: the pictures and texts stay
    // and no list is kept. An empty list is an answer: nobody survived.
    if (!status || !status->fieldCharacterStatus) {
        ZuLogger::LogWarning("[Observer_EndEffect.ShowStatus] no final statuses");
        return;
    }
    // Starts a new list, so a second answer replaces the first instead of adding to it. This comes
    // after the check above, so a failed answer leaves an earlier list untouched.
    fieldCharacterStatus.emplace();
    for (const auto& entry : *status->fieldCharacterStatus) {
        // Ranks of 0 and above are kept. Entries ranked 1, 2 and -1 leave two in the list and the
        // first is the winner; if the negative one were alone, the list would be empty and the
        // result a draw.
        if (entry.rank < 0) {
            ZuLogger::LogWarning(pf::Format("[Observer_EndEffect.ShowStatus] {0}'s rank {1} cannot be; left out",
                                            dw::ClipForLog(entry.userNickname), entry.rank));
            continue;
        }
        fieldCharacterStatus->push_back(entry);
    }
    // Points into the kept list, so it is taken after the last push_back: a growing vector may
    // move its entries and leave the pointer dangling. With several entries of rank 1 the first is
    // taken.
    const Duskwarden::Model::FieldCharacterStatus* winner = nullptr;
    for (const auto& entry : *fieldCharacterStatus)
        if (entry.rank == 1) {
            winner = &entry;
            break;
        }
    if (winner) {
        if (result_texture) result_texture->SetMainTexture(win.Get());
        if (pic) pic->SetMainTexture(CharacterDB::GetSkinProfileTexture(winner->characterSkinType));
        const CharacterDB* characters = GameDB::character();
        const CharacterClassData* row = characters
                                            ? characters->FindClassDataBySkinType(winner->characterSkinType, true)
                                            : nullptr;
        // A skin type without a class row, or a character table that is not there, still gives a
        // readable placeholder.
        ObserverEndSetText(char_subjecCode.Get(), row ? row->Code() : "???");
        ObserverEndSetText(result_message.Get(), LocalizationDB::Dynamic("실험체가 생존에 성공하였습니다."));
    } else {
        if (result_texture) result_texture->SetMainTexture(draw.Get());
        const MonsterDB* monsters = GameDB::monster();
        // Without the monster table the picture is set to none, so no earlier portrait stays
        // beside the draw text.
        if (pic) pic->SetMainTexture(monsters ? monsters->GetProfileTexture(DrawMonsterClass) : nullptr);
        ObserverEndSetText(result_message.Get(), LocalizationDB::Dynamic("모든 실험체가 사망하였습니다."));
    }
}

// Passes the key to the end animation, unlike the overload with a target below, which confirms the
// end at once.
void Observer_EndEffect::OnBackKey() {
    if (endGameAnimation) endGameAnimation->tvoff();
}

void Observer_EndEffect::OnClickEnd() {
    if (isClickedBtnEnd) return;
    // Set before the panels change, so a call that comes back in while they close or open stops at
    // the check above.
    isClickedBtnEnd = true;
    ZuLogger::Log("OnClickEnd");
    IngamePanelManager& panels = IngamePanelManager::Instance();
    panels.closePanel(this);
    Observer_Result* result = Observer_Result::inst();
    if (!result) {
        ZuLogger::LogError("[Observer_EndEffect.OnClickEnd] no Observer_Result panel");
        return;
    }
    panels.openPanel(result);
    // The statuses go to the result list before Show opens it. Without a kept list that step is
    // skipped and the list panel opens with what it already has.
    if (fieldCharacterStatus)
        if (Ingame_Result_Players* list = Ingame_Result_Players::inst())
            list->UpdatePlayerStatusObserver(*fieldCharacterStatus);
    result->Show();
}

bool Observer_EndEffect::IsBackKeyActive(dw::BackKeyTarget kind) const {
    // The kind is compared as well as the open state, so the panel answers for the target it
    // registered under and not for another.
    return kind == dw::BackKeyTarget::ObserverEndEffect && IsOpened();
}

void Observer_EndEffect::OnBackKey(dw::BackKeyTarget) { OnClickEnd(); }

void Observer_Result::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    root.AddComponent<Observer_Result>();
    root.SetActive(false);
}

void Observer_Result::_OnCreate() { BackKeyControl::RegisterTarget(dw::BackKeyTarget::ObserverResult, this, this); }

void Observer_Result::Show() {
    AddOption(Options::Static);
    // Showing the panel again allows one new leave.
    isClickedGoToLobby = false;
    dw::BackKeyStatusInScence() = BackKeyStatus::NONE;
    if (Ingame_Result_Players* list = Ingame_Result_Players::inst())
        IngamePanelManager::Instance().openPanel(list);
    else
        ZuLogger::LogError("[Observer_Result.Show] no Ingame_Result_Players panel");
}

void Observer_Result::OnClickBackKey() {
    PopUpControl* popup = PopUpControl::inst();
    // Without a popup there is nothing to ask with, so the back key leaves directly instead of
    // doing nothing.
    if (!popup) {
        OnClickLeft();
        return;
    }
    // The popup may outlive this panel; its OK button then finds an empty reference and does
    // nothing.
    pf::Ref<Observer_Result> self(this);
    popup->TwoButtonAlert(LocalizationDB::Dynamic("종료"), LocalizationDB::Dynamic("로비로 이동하시겠습니까?"),
                          [self] {
                              if (Observer_Result* live = self.Get()) live->OnClickLeft();
                          },
                          {});
}

void Observer_Result::OnClickLeft() {
    if (isClickedGoToLobby) return;
    // The flag is set before the routine starts, so a second press during the delay cannot start a
    // second leave.
    isClickedGoToLobby = true;
    if (SpectatorUIManager* ui = SpectatorUIManager::Instance()) ui->OpenLoading();
    // The object is activated before the routine starts, so that a hidden panel can still run it.
    gameObject()->SetActive(true);
    StartRoutine(LeaveRoutine(), "LeaveRoutine");
}

pf::Routine Observer_Result::LeaveRoutine() {
    co_await pf::WaitForSeconds(LeaveDelay);
    // With a socket the leave goes through the room, and this routine changes no scene itself;
    // without one it goes straight to the start scene.
    if (Ingame_Socket* socket = Ingame_Socket::instance())
        socket->LeftRoom(false);
    else
        ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene);
    // The spectator goes last, after the room or scene change has been requested.
    if (Spectator::inst()) Spectator::Destroy();
}

bool Observer_Result::IsBackKeyActive(dw::BackKeyTarget kind) const {
    return kind == dw::BackKeyTarget::ObserverResult && IsOpened();
}

void Observer_Result::OnBackKey(dw::BackKeyTarget) { OnClickLeft(); }
