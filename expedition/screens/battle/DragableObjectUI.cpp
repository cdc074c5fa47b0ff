/*
 * Turns a press on a draggable into a pick-up request, and unpacks the data of a dragged object.
 */
#include "expedition/screens/battle/DragableObjectUI.h"

#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/Transform.h"

namespace Duskwarden::PvE {

void DragableObjectUI::OnPress(bool isPressed) {
    if (!isPressed) return;
    // The cursor reads these by index: the component first, then the position.
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::CURSOR_PICK_OBJECT, ZuE_OBJECT_ID::DRAGABLE_OBJECT,
                            ZuE_OBJECT_ID::CURSOR_UI,
                            {pf::Box(pf::Ref<pf::Component>(this)), pf::Box(transform()->Position())});
}

pf::Box DragableObjectUI::DataOf(pf::Object* dragged) {
    // A null pointer also fails the cast and gives the empty box.
    auto* object = dynamic_cast<DragableObjectUI*>(dragged);
    return object ? object->GetData() : pf::Box();
}

} // namespace Duskwarden::PvE
