/*
 * Gives the key controllers shared helpers that tolerate missing objects. The lookups build on one
 * another, from FindPart through FindTouch to FindSkillTouch, and pass null along instead of
 * failing, so a controller can chain them without checks. The cursor calls do nothing when there
 * is no cursor.
 */
#include "settings/input/KeyPanels.h"

#include "battle/session/panels/IngamePanelManager.h"
#include "core/sound/ZuSoundManager.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "settings/input/Ingame_Cursor.h"

namespace keypanels {

void Sound() { ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::UI_BTN_WEAK); }

void ClosePanels() { IngamePanelManager::Instance().closeOpenedPanel(); }

bool CursorVisible() {
    Ingame_Cursor* cursor = Ingame_Cursor::Instance();
    return cursor && cursor->isVisible();
}

void ShowCursor() {
    if (Ingame_Cursor* cursor = Ingame_Cursor::Instance()) cursor->Show();
}

void HideCursor() {
    if (Ingame_Cursor* cursor = Ingame_Cursor::Instance()) cursor->Hide();
}

pf::SceneObject* FindPart(pf::SceneObject* parent, std::string_view path) {
    pf::Transform* part = parent ? parent->transform()->Find(path) : nullptr;
    return part ? part->gameObject() : nullptr;
}

pf::Collider* FindTouch(pf::SceneObject* parent, std::string_view path) {
    pf::SceneObject* part = FindPart(parent, path);
    return part ? part->GetComponent<pf::Collider>() : nullptr;
}

pf::Collider* FindSkillTouch(pf::SceneObject* parent, std::string_view button, std::string_view face) {
    pf::SceneObject* owner = FindPart(parent, button);
    // With the button missing, owner is null, this lookup gives null too, and the function ends
    // with null.
    if (pf::Collider* inner = FindTouch(owner, face)) return inner;
    return owner ? owner->GetComponent<pf::Collider>() : nullptr;
}

bool Enabled(const pf::Ref<pf::Collider>& touch) {
    // An empty reference counts as disabled, so a touch area that was never found blocks its key.
    const pf::Collider* area = touch.Get();
    return area && area->Enabled();
}

} // namespace keypanels
