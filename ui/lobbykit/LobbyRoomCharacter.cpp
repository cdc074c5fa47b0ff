/*
 * Draws the active skin of the entered character through a skin renderer that Awake looks up. Show
 * turns the panel on, asks the player data for the skin and gives it to Init, which goes on to
 * SetCharacter only for a new code. currentSkinCode ties these steps together: IsSameSkin writes
 * it, SetCharacter draws from it and Clear resets it.
 */
#include "ui/lobbykit/LobbyRoomCharacter.h"

#include "core/Hooks.h"
#include "core/app/CorePlayerData.h"
#include "core/app/CoreShop.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Panel.h"

void LobbyRoomCharacter::Awake() {
    if (!characterRenderer.Get()) {
        for (pf::Component* c : gameObject()->GetComponentsInChildren<pf::Component>(true)) {
            // The interface is found by casting each component in turn; the first that fits wins.
            if (auto* renderer = dynamic_cast<dw::ISkinRenderer*>(c)) {
                characterRenderer = dw::LiveSlotOf(renderer);
                break;
            }
        }
    }
    if (!widget) widget = pf::Ref<pf::ui::Panel>(GetComponentInChildren<pf::ui::Panel>(true));
    if (!characterRenderer.Get())
        ZuLogger::LogError("[LobbyRoomCharacter] no skin renderer under " + gameObject()->Name());
}

void LobbyRoomCharacter::Show(bool isShow) {
    // Without a panel the component's own object is switched instead.
    pf::SceneObject* panelObject = widget ? widget->gameObject() : gameObject();
    if (!isShow) {
        panelObject->SetActive(false);
        return;
    }
    panelObject->SetActive(true);
    auto* playerData = dw::RoleOf<dw::CorePlayerData>();
    const std::optional<int> skin = playerData ? playerData->EnteredCharacterSkin() : std::nullopt;
    if (!skin) {
        ZuLogger::LogError("[LobbyRoomCharacter.Show] no entered character");
        return;
    }
    Init(*skin);
}

void LobbyRoomCharacter::Init(int activeSkin) {
    // IsSameSkin also stores a new code, so it must run before SetCharacter, which takes no
    // argument and reads the field. Code 0 counts as already drawn at the start and after Clear.
    if (IsSameSkin(activeSkin)) return;
    SetCharacter();
    if (auto* renderer = dynamic_cast<pf::Component*>(characterRenderer.Get()))
        ZuUIManager::Instance().PadSkinSize(renderer->gameObject(), PadSize, PadOffsetY);
}

void LobbyRoomCharacter::SetCharacter() {
    dw::ISkinRenderer* renderer = characterRenderer.Get();
    if (!renderer) return;
    auto* shop = dw::RoleOf<dw::CoreShop>();
    // Without a shop the skin is drawn in its ordinary version.
    const bool isLive2D = shop && shop->IsActiveLive2D(currentSkinCode);
    renderer->SetSkin(currentSkinCode, isLive2D, false, true);
}

bool LobbyRoomCharacter::IsSameSkin(int skincode) {
    if (skincode == currentSkinCode) return true;
    currentSkinCode = skincode;
    return false;
}

void LobbyRoomCharacter::Clear() { currentSkinCode = 0; }
