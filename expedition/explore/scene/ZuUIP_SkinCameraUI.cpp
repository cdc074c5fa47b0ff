/*
 * Turns the event messages 900 to 909 into picture changes on the rig's slots. Initialize looks up
 * the slot renderers by child name, clears them and only then joins the scene's bus. From there
 * OnEvent unboxes the parameters, finds the slot by its key and hands over to the picture methods.
 * The slot map, the default slot and the move camera are filled in Initialize alone, so before it,
 * or with the animated-portrait option off, there is nothing to draw on. OnDestroy leaves the bus
 * again.
 */
#include "expedition/explore/scene/ZuUIP_SkinCameraUI.h"

#include <optional>
#include <string>

#include "core/Hooks.h"
#include "core/app/CoreShop.h"
#include "core/app/Roles.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/CharacterSkinData.h"
#include "data/tables/GameDB.h"
#include "expedition/explore/scene/SkinCameraRenderer.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Box.h"
#include "platform/lib/Format.h"

namespace Duskwarden::PvE {

namespace {

// A parameter of the event as the type the sender boxed; none when it is
// missing or of another type, which leaves the event without effect.
template <class T>
std::optional<T> SkinCameraParam(const Duskwarden::Event::ZuEventMessage& message, std::size_t index) {
    if (index >= message.param.size() || !message.param[index].IsValue()) return std::nullopt;
    try {
        return message.param[index].Unbox<T>();
    } catch (const pf::InvalidCastException&) {
        return std::nullopt;
    }
}

// Text is read through TryValue instead of Unbox and handed back as a copy. A parameter of another
// type gives none without an exception.
std::optional<std::string> SkinCameraText(const Duskwarden::Event::ZuEventMessage& message, std::size_t index) {
    if (index >= message.param.size()) return std::nullopt;
    if (const std::string* text = message.param[index].TryValue<std::string>()) return *text;
    return std::nullopt;
}

// Reads the object's own active flag, so a slot under a hidden parent still counts as shown.
bool SkinCameraShown(pf::Component* component) {
    return component && component->gameObject() && component->gameObject()->ActiveSelf();
}

void SkinCameraShow(pf::Component* component, bool shown) {
    if (component && component->gameObject()) component->gameObject()->SetActive(shown);
}

} // namespace

// The names given here must match the paths Initialize searches for; a renamed child would leave
// its slot without a renderer.
void ZuUIP_SkinCameraUI::BuildTemplate(pf::SceneObject& root) {
    const auto picture = [](pf::SceneObject& parent, std::string name) {
        SkinCameraRenderer::BuildSlot(*pf::CreateChild(parent, std::move(name)));
    };
    // Each pass builds a player slot and its enemy counterpart: index 1 gives "1" and "101".
    for (std::int32_t index = 0; index < 3; ++index) {
        picture(root, std::to_string(index));
        picture(root, std::to_string(index + ENEMY_INDEX));
    }
    picture(*pf::CreateChild(root, "DefaultCamera"), "SkinRenderer");
    pf::CreateChild(root, "MoveCamera");
    root.AddComponent<ZuUIP_SkinCameraUI>();
}

// Gives a slot with both pointers set or both null. A missing object, or one without a renderer,
// gives the empty slot.
ZuUIP_SkinCameraUI::Slot ZuUIP_SkinCameraUI::SlotOn(pf::Transform* at) {
    Slot slot;
    if (!at || !at->gameObject()) return slot;
    slot.renderer = at->gameObject()->GetComponent<ISkinCameraRenderer>();
    // The interface knows nothing of scene objects, so the same object is also kept as a
    // component, through which it is shown, hidden and located.
    slot.component = dynamic_cast<pf::Component*>(slot.renderer);
    if (!slot.component) slot.renderer = nullptr;
    return slot;
}

void ZuUIP_SkinCameraUI::Initialize() {
    // A second call after a successful one does nothing. If there was no event manager yet,
    // registered is still false and a later call runs the whole setup again.
    if (registered) return;
    if (!ZuUserConfig::Instance().p_isPVELive2D()) return;
    pf::Transform* root = transform();
    if (root) {
        for (std::int32_t index = 0; index < 3; ++index) {
            // Only slots that have a renderer enter the map, so a missing child later reads as an
            // unknown character and not as an empty entry.
            if (Slot slot = SlotOn(root->Find(std::to_string(index))); slot.renderer) _dicSkinRenderer[index] = slot;
            if (Slot slot = SlotOn(root->Find(std::to_string(index + ENEMY_INDEX))); slot.renderer)
                _dicSkinRenderer[index + ENEMY_INDEX] = slot;
        }
        _defaultSkinRenderer = SlotOn(root->Find("DefaultCamera/SkinRenderer"));
        _moveCamera = root->Find("MoveCamera");
    }
    // The slots are cleared before the rig joins the bus, so no picture set by an event is wiped
    // by this start state.
    for (const auto& [key, slot] : _dicSkinRenderer) ClearAtStart(slot);
    ClearAtStart(_defaultSkinRenderer);
    if (!ZuPvEScene::p_sEventMgr()) return;
    ZuPvEScene::AddReceiver(this);
    registered = true;
}

void ZuUIP_SkinCameraUI::ClearAtStart(const Slot& slot) {
    if (!slot.renderer) return;
    slot.renderer->ClearSkin();
    slot.renderer->GrayScale(false, 1.f);
    SkinCameraShow(slot.component, false);
}

// Enemy 1 is looked up under 101, player 1 under 1. A slot returned from here has a renderer,
// which is why the event cases use it without a further test.
const ZuUIP_SkinCameraUI::Slot* ZuUIP_SkinCameraUI::FindSlot(std::int32_t characterId, bool isEnemy) const {
    const auto it = _dicSkinRenderer.find(characterId + (isEnemy ? ENEMY_INDEX : 0));
    return it == _dicSkinRenderer.end() || !it->second.renderer ? nullptr : &it->second;
}

// Replaces whatever the slot showed: the old skin goes first, then the new one is chosen by kind,
// and the object is activated last.
void ZuUIP_SkinCameraUI::SetPicture(const Slot& slot, std::int32_t unitClass, std::int32_t skinCode, bool isMonster,
                                    bool isBoss) {
    if (!slot.renderer) return;
    slot.renderer->ClearSkin();
    // A boss is a monster too, but it takes the character path below and can show an animated
    // model.
    if (isMonster && !isBoss) {
        slot.renderer->SetPvEMonsterSkin(skinCode);
    } else if (ZuUserConfig::Instance().p_isPVELive2D()) {
        // Stays false when the character table or the skin's row is missing, so such a skin gets
        // its still picture.
        bool useLive2D = false;
        if (const CharacterDB* characters = GameDB::character())
            if (const CharacterSkinData* row = characters->FindSkinData(skinCode)) useLive2D = row->p_existLive2D();
        // The player's own starting unit shows its animated model only as
        // the player set it for the skin they own.
        const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
        // Class and skin must both match the run's starting unit, and a 0 in either run value
        // counts as no match. On a match the shop's setting replaces the table's answer, and
        // without a shop the picture is still.
        if (useLive2D && run && run->startCharacterClass != 0 && run->startCharacterSkinCode != 0 &&
            run->startCharacterClass == unitClass && run->startCharacterSkinCode == skinCode) {
            auto* shop = dw::RoleOf<dw::CoreShop>();
            useLive2D = shop && shop->IsActiveLive2D(skinCode);
        }
        slot.renderer->SetSkin(skinCode, useLive2D, 0, true);
    } else {
        slot.renderer->SetSkin(skinCode, false, 0, true);
    }
    SkinCameraShow(slot.component, true);
    // A grey tint set for the slot's previous unit must not carry over to the new one.
    slot.renderer->GrayScale(false, 1.f);
}

// The tint is reset only while the slot is shown. A slot that is already hidden keeps its tint
// until SetPicture resets it.
void ZuUIP_SkinCameraUI::ClearPicture(const Slot& slot) {
    if (!slot.renderer) return;
    slot.renderer->ClearSkin();
    if (SkinCameraShown(slot.component)) slot.renderer->GrayScale(false, 1.f);
    SkinCameraShow(slot.component, false);
}

void ZuUIP_SkinCameraUI::SetSkinRenderer(std::int32_t characterId, std::int32_t unitClass, std::int32_t skinCode,
                                         bool isEnemy, bool isMonster, bool isBoss) {
    if (const Slot* slot = FindSlot(characterId, isEnemy)) SetPicture(*slot, unitClass, skinCode, isMonster, isBoss);
}

void ZuUIP_SkinCameraUI::SetMoveCamera(std::int32_t characterId, bool isEnemy) {
    if (!_moveCamera) return;
    // 999 has no slot, so it is handled before the lookup: the camera returns to its parent's
    // origin. Any other id without a slot leaves the camera where it is.
    if (characterId == kNoCharacter) {
        _moveCamera->SetLocalPosition(pf::Vector3{});
        return;
    }
    if (const Slot* slot = FindSlot(characterId, isEnemy); slot && slot->component && slot->component->transform())
        _moveCamera->SetPosition(slot->component->transform()->Position());
}

void ZuUIP_SkinCameraUI::OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) {
    // The id is recorded before the switch, so p_received also lists events that had no effect or
    // are not defined here.
    received.push_back(eventMessage.eventId);
    using Ids = ZuE_EVENT_MESSAGE_ID;
    const auto id = static_cast<Ids>(eventMessage.eventId);
    const auto& m = eventMessage;
    const auto intAt = [&m](std::size_t i) { return SkinCameraParam<std::int32_t>(m, i); };
    const auto flagAt = [&m](std::size_t i) { return SkinCameraParam<bool>(m, i); };
    switch (id) {
    case Ids::SKIN_CAMERA_UI_SET_SKIN: {
        const auto ch = intAt(0), unitClass = intAt(1), skin = intAt(2);
        const auto enemy = flagAt(3), monster = flagAt(4), boss = flagAt(5);
        // All six parameters must be readable, or the slot keeps its picture. Character 1 with the
        // enemy flag true ends up in slot 101.
        if (ch && unitClass && skin && enemy && monster && boss)
            SetSkinRenderer(*ch, *unitClass, *skin, *enemy, *monster, *boss);
        break;
    }
    case Ids::SKIN_CAMERA_UI_DELETE_SKIN: {
        const auto ch = intAt(0);
        const auto enemy = flagAt(1);
        if (ch && enemy)
            if (const Slot* slot = FindSlot(*ch, *enemy)) ClearPicture(*slot);
        break;
    }
    case Ids::SKIN_CAMERA_UI_GRAYSCALE_SKIN: {
        const auto ch = intAt(0);
        const auto grey = flagAt(1), enemy = flagAt(2);
        if (ch && grey && enemy)
            if (const Slot* slot = FindSlot(*ch, *enemy)) slot->renderer->GrayScale(*grey, 1.f);
        break;
    }
    case Ids::SKIN_CAMERA_UI_MOTION_SKIN: {
        const auto ch = intAt(0);
        const auto state = SkinCameraText(m, 1);
        const auto enemy = flagAt(2);
        if (ch && state && enemy)
            if (const Slot* slot = FindSlot(*ch, *enemy)) slot->renderer->PlayMotion(*state, kMotionFade);
        break;
    }
    // Plays on the slots in the map, hidden ones included. The default renderer is not in the map
    // and has its own event.
    case Ids::SKIN_CAMERA_UI_MOTION_ALL_SKIN:
        if (const auto state = SkinCameraText(m, 0))
            for (const auto& [key, slot] : _dicSkinRenderer)
                if (slot.renderer) slot.renderer->PlayMotion(*state, kMotionFade);
        break;
    case Ids::SKIN_CAMERA_UI_MOVE_CAMERA: {
        const auto ch = intAt(0);
        const auto enemy = flagAt(1);
        if (ch && enemy) SetMoveCamera(*ch, *enemy);
        break;
    }
    // The default slot is addressed directly, so the parameters start with the unit class and
    // carry neither a character id nor an enemy flag.
    case Ids::SKIN_CAMERA_UI_SET_DEFAULT_SKIN: {
        const auto unitClass = intAt(0), skin = intAt(1);
        const auto monster = flagAt(2), boss = flagAt(3);
        if (unitClass && skin && monster && boss) SetPicture(_defaultSkinRenderer, *unitClass, *skin, *monster, *boss);
        break;
    }
    case Ids::SKIN_CAMERA_UI_MOTION_DEFAULT_SKIN:
        if (const auto state = SkinCameraText(m, 0); state && _defaultSkinRenderer.renderer)
            _defaultSkinRenderer.renderer->PlayMotion(*state, kMotionFade);
        break;
    case Ids::SKIN_CAMERA_UI_DELETE_DEFAULT_SKIN: ClearPicture(_defaultSkinRenderer); break;
    case Ids::SKIN_CAMERA_UI_DELETE_ALL_ENEMY_SKIN:
        // Covers keys 100 to 102; the player slots and the default slot keep their pictures.
        for (std::int32_t index = 0; index < 3; ++index)
            if (const Slot* slot = FindSlot(index, true)) ClearPicture(*slot);
        break;
    default: Duskwarden::Event::LogNotDefinedEvent(eventMessage); break;
    }
}

// A rig that never joined the bus, for example with the option off, has nothing to remove.
void ZuUIP_SkinCameraUI::OnDestroy() {
    // The bus holds receivers by address: one destroyed must leave it.
    if (registered && ZuPvEScene::p_sEventMgr()) ZuPvEScene::RemoveReceiver(this);
    registered = false;
}

} // namespace Duskwarden::PvE
