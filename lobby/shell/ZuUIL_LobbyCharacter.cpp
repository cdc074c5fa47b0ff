/*
 * Fetches the player's entered character, draws its skin and keeps the dead or alive look in step
 * with the player record. RequestActiveCharacter stores the reply in ZuPlayerInfo and calls
 * UpdateEnterCharacter, which sets the skin and hands over to ApplyStatus for the grey picture and
 * the countdown. When the countdown ends, OnRevival edits the same record, applies the status
 * again and then informs the server. The shared state is ZuPlayerInfo's p_enterCharacter, which
 * each step reads afresh, so the record must be updated before the view is.
 */
#include "lobby/shell/ZuUIL_LobbyCharacter.h"

#include <optional>

#include "battle/presentation/SkinRenderer.h"
#include "core/Hooks.h"
#include "core/app/CoreShop.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/CharacterResults.h"
#include "lobby/LobbyEvents.h"
#include "lobby/LobbyHooks.h"
#include "lobby/shell/ZuUIL_DeadMark.h"
#include "net/api/CharacterApi.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ZuUIButton.h"

void ZuUIL_LobbyCharacter::BuildTemplate(pf::SceneObject& root) {
    // The renderer's picture and the holder of its rigs.
    pf::SceneObject* picture = pf::CreateChild(root, "UIL_SkinRenderer");
    pf::CreateChild(*picture, "Texture")->AddComponent<pf::ui::TextureWidget>();
    pf::CreateChild(*picture, "Live2D");
    pf::SceneObject* mark = pf::CreateChild(root, "DeadMark");
    ZuUIL_DeadMark::BuildTemplate(*mark);
    mark->AddComponent<ZuUIL_DeadMark>();
    // Starts hidden, as the mark matters only for a dead character.
    mark->SetActive(false);
}

void ZuUIL_LobbyCharacter::Awake() {
    if (pf::SceneObject* picture = ZuObjectFinder::FindChild(gameObject(), "UIL_SkinRenderer")) {
        _skinRendererObj = pf::Ref<pf::SceneObject>(picture);
        // The renderer is found by interface, not by class: the first component that implements
        // ISkinRenderer wins. It has to be on the picture before this runs, otherwise the slot
        // stays empty and UpdateEnterCharacter logs an error. The tap is bound either way.
        for (pf::Component* c : picture->GetComponents<pf::Component>()) {
            if (auto* renderer = dynamic_cast<dw::ISkinRenderer*>(c)) {
                _skinRenderer = dw::LiveSlotOf(renderer);
                break;
            }
        }
        ZuUIButton::EventClick(picture, [this] { OnClickCharacter(); });
    }
    ZuObjectFinder::FindComponent(gameObject(), "DeadMark", _deadMark, true);
}

void ZuUIL_LobbyCharacter::Start() {
    if (_skinRendererObj) ZuUIManager::Instance().PadSkinSize(_skinRendererObj.Get(), PadSize, PadOffsetY);
}

// On an error or an empty result the player record and the picture stay as they were. Otherwise
// the record and the tournament start are stored even if this component is gone by then; only the
// drawing depends on it.
void ZuUIL_LobbyCharacter::RequestActiveCharacter() {
    pf::Ref<ZuUIL_LobbyCharacter> self(this);
    RequestDelegate::request<ActiveCharacterResult>(
        CharacterApi::activeCharacter(),
        [self](std::optional<RequestDelegateError> error, std::optional<ActiveCharacterResult> result) {
            if (error) {
                ZuLogger::LogError(error->message);
                return;
            }
            if (!result) return;
            // A reply without a character (no class) enters none: the player
            // state logs it and keeps what it had.
            const bool hasCharacter = result->activeCharacter.characterClass != 0;
            ZuPlayerInfo::Get().UpdateEnterCharacter(hasCharacter ? std::optional(result->activeCharacter)
                                                                  : std::nullopt);
            if (auto* events = dw::RoleOf<dw::LobbyEvents>()) events->SetTournamentStartDtm(result->tournamentStartDtm);
            if (self) self->UpdateEnterCharacter();
        });
}

// Leaves the picture unchanged when no character is entered.
void ZuUIL_LobbyCharacter::UpdateEnterCharacter() {
    const auto& entered = ZuPlayerInfo::Get().p_enterCharacter;
    if (!entered) return;
    dw::ISkinRenderer* renderer = _skinRenderer.Get();
    if (!renderer) {
        ZuLogger::LogError("[LobbyMainCharacter.update] character texture is null");
        return;
    }
    const int skin = entered->activeCharacterSkinType;
    auto* shop = dw::RoleOf<dw::CoreShop>();
    // Without a shop role the rig flag is false. The status follows the skin, so that the grey
    // look is set for the skin just chosen.
    renderer->SetSkin(skin, shop && shop->IsActiveLive2D(skin), false, true);
    ApplyStatus();
}

// Redraws the dead or alive look without setting the skin again, which is why OnRevival can call
// it twice. The grey flag follows the record even when there is no picture to colour.
void ZuUIL_LobbyCharacter::ApplyStatus() {
    const auto& entered = ZuPlayerInfo::Get().p_enterCharacter;
    if (!entered) return;
    const bool dead = entered->IsDead();
    _isGray = dead;
    if (_skinRendererObj) {
        if (auto* skin = _skinRendererObj->GetComponent<SkinRenderer>()) skin->GrayScale(dead, GrayFrameSkipCount);
    }
    if (!_deadMark) return;
    if (dead) {
        // The timer may fire after this component is gone, so the callback holds a Ref and checks
        // it.
        pf::Ref<ZuUIL_LobbyCharacter> self(this);
        _deadMark->SetUtcTimer(entered->GetFinishRevivalUTCTime(), [self] {
            if (self) self->OnRevival();
        });
    } else {
        // Drops a countdown left from a character that was dead before.
        _deadMark->Clear();
    }
}

void ZuUIL_LobbyCharacter::OnRevival() {
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    if (!player.p_enterCharacter) return;
    // A reference into the player record, not a copy: ApplyStatus reads that record again below,
    // so the NORMAL status must be written before it is called.
    auto& character = *player.p_enterCharacter;
    character.characterStatus = Duskwarden::Model::CharacterStatus::NORMAL;
    if (player.p_user()) player.p_user()->activeCharacterNum = character.characterNum;
    player.RevivalCharacter(character.GetCharacterClassType());
    // The revival time has passed on the server's clock, so the picture
    // follows the record at once instead of staying grey until the reply.
    ApplyStatus();
    pf::Ref<ZuUIL_LobbyCharacter> self(this);
    UserApi::RequestModify([self](const UserApi::ModifyResult& result) {
        // A reply without a user record keeps the stored one.
        if (result.user.userNum != 0) ZuPlayerInfo::Get().UpdateUserData(result.user);
        // Runs for a reply without a user record too; it reads the entered character, which this
        // reply does not replace here.
        if (self) self->ApplyStatus();
    });
}

// The screen change comes before the selection, which is meant for the detail screen. With no
// entered character or no hook, the detail screen still opens, without a selection from here.
void ZuUIL_LobbyCharacter::OnClickCharacter() {
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Character_Detail, ZuE_UI_PART::L_Character_Detail_Normal);
    const auto& entered = ZuPlayerInfo::Get().p_enterCharacter;
    const auto& select = dw::LobbyHooks::Get().characterDetailPartNormalSelectCharacter;
    if (entered && select) select(entered->characterClass);
}
