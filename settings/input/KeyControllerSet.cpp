/*
 * Builds the battle's key layer in one call: first the cursor and hint objects, then a controller
 * for each state listed, then the hints' setup. The controllers' constructors look up panels and
 * keep references to their buttons, so the panels have to exist before this runs. The machine
 * receives each controller through a unique_ptr and owns it from then on. The overlay is set up
 * last, once it knows whether a pad is connected.
 */
#include "settings/input/KeyControllerSet.h"

#include <memory>

#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "settings/Ingame_StateMachine.h"
#include "settings/input/BattleStateKeyController.h"
#include "settings/input/CommandOverlay.h"
#include "settings/input/CursorStateKeyControllers.h"
#include "settings/input/IdleStateKeyController.h"
#include "settings/input/Ingame_Cursor.h"
#include "settings/input/ItemPopupStateKeyController.h"
#include "settings/input/PanelStateKeyControllers.h"

namespace {

// Under the UI camera, where the battle screen's panels are, so the cursor
// and the hints share their space; a scene without one holds them at its
// root.
pf::SceneObject* MakeLayerObject(const char* name) {
    // The camera is looked up on each call, so the cursor and the overlay each get an object of
    // their own, named by the caller.
    pf::Camera* camera = pf::Camera::Main();
    pf::SceneObject* object = camera ? pf::CreateChild(*camera->gameObject(), name, pf::TemplateRoot::UI)
                                     : pf::SceneObject::Create(name);
    return object;
}

} // namespace

void BuildKeyLayer(Ingame_StateMachine& machine) {
    // An existing instance is kept, so a second call does not build another cursor or overlay.
    // Both are made before the overlay is looked up at the end of this function.
    if (!Ingame_Cursor::Instance()) Ingame_Cursor::BuildTemplate(*MakeLayerObject("Ingame_Cursor"));
    if (!CommandOverlay::Instance()) CommandOverlay::BuildTemplate(*MakeLayerObject("CommandOverlay"));

    machine.Register(IngameState::BASIC, std::make_unique<IdleStateKeyController>());
    machine.Register(IngameState::BATTLE, std::make_unique<BattleStateKeyController>());
    // Its constructor searches the item popup for the use button; the remembered boxes, survivor
    // list, end screens and result do likewise with their own panels. A panel that appears later
    // leaves those references empty, since these lookups are not repeated.
    machine.Register(IngameState::ITEMPOPUP, std::make_unique<ItemPopupStateKeyController>());
    machine.Register(IngameState::REST, std::make_unique<RestStateKeyController>());
    machine.Register(IngameState::REMAMBER_BOX, std::make_unique<RememberStateKeyController>());
    machine.Register(IngameState::CORPSE, std::make_unique<CorpseStateKeyController>());
    machine.Register(IngameState::ALIVE_LIST, std::make_unique<AliveListStateKeyController>());
    machine.Register(IngameState::CHAT, std::make_unique<ChatStateKeyController>());
    machine.Register(IngameState::SUPPLY, std::make_unique<SupplyStateKeyController>());
    machine.Register(IngameState::STARTING_SET, std::make_unique<StartingSetStateKeyController>());
    machine.Register(IngameState::CASTRING, std::make_unique<CastingStateKeyController>());
    machine.Register(IngameState::HACKING, std::make_unique<HackingStateKeyController>());
    machine.Register(IngameState::GAME_OVER, std::make_unique<GameOverStateKeyController>());
    machine.Register(IngameState::RESULT, std::make_unique<ResultStateKeyController>());
    machine.Register(IngameState::MAKE_ITEM, std::make_unique<MakeItemStateKeyController>());
    machine.Register(IngameState::ITEM_DIC, std::make_unique<ItemDicStateKeyController>());
    machine.Register(IngameState::NAVIGATOR, std::make_unique<NavigatorStateKeyController>());
    machine.Register(IngameState::MINI_MAP, std::make_unique<MiniMapStateKeyController>());
    machine.Register(IngameState::CHARACTER, std::make_unique<CharacterStateKeyController>());

    if (CommandOverlay* overlay = CommandOverlay::Instance()) {
        bool pad = false;
        // Empty names do not count as a pad: a list holding only "" gives false, while "" followed
        // by one real name gives true. An empty list gives false.
        for (const std::string& name : pf::Input::GetJoystickNames()) pad = pad || !name.empty();
        // Passed on before Setup, so the choice of pad or keyboard is already in place when the
        // hints are set up.
        overlay->SetUsingPad(pad);
        overlay->Setup();
    }
}
