/*
 * When enabled, copies a template under its own parent, lets the room role add the behaviour, then
 * takes the copy as its child; without that role the copy is still made and moved.
 */
#include "settings/debug/Test_Interaction.h"

#include "core/app/Roles.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "settings/debug/SettingsRoomInteractions.h"

void Test_Interaction::OnEnable() {
    if (!templateObject) return;
    pf::Transform* parent = transform()->parent();
    pf::SceneObject* made = pf::Instantiate(templateObject.Get(), pf::InstantiateParent(parent));
    if (!made) return;
    if (auto* room = dw::RoleOf<dw::SettingsRoomInteractions>()) room->AddInteraction(*made, interactType, {x, y});
    made->transform()->SetParent(transform());
}
