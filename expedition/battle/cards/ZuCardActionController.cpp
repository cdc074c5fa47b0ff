/*
 * Turns a request for a card action into a running animation. Play asks CreateObject for a new
 * object built from the type's template, then hands the cards, parameter and finish to the action
 * found on it, which from then on is responsible for calling the finish.
 */
#include "expedition/battle/cards/ZuCardActionController.h"

#include <utility>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "expedition/battle/cards/ZuCardActionBase.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "ui/ZuUIUtill.h"

namespace Duskwarden::PvE {

void ZuCardActionController::Play(ZuE_CARD_ACTION_TYPE type, const std::vector<pf::SceneObject*>& cards,
                                  const pf::Box& param, Finish finish) {
    ZuCardActionBase* action = nullptr;
    // Other types leave the action null and take the same path as a failed creation.
    if (type == ZuE_CARD_ACTION_TYPE::CardSynthesis) action = CreateObject(OBJECT_NAME_CARD_SYNTHESIS);
    if (!action) {
        ZuLogger::LogWarning("[ZuCardActionController.Play] nothing to show for " + PfEnumTable(type).ToString(type) +
                             "; the action ends at once.");
        if (finish) finish();
        return;
    }
    action->Play(cards, param, std::move(finish));
}

ZuCardActionBase* ZuCardActionController::CreateObject(const std::string& name) {
    pf::SceneObject* made = CretateActionObject(transform(), name);
    if (!made) return nullptr;
    // Looked up by the base class, so a template may carry whichever kind of action it needs.
    ZuCardActionBase* action = made->GetComponent<ZuCardActionBase>();
    if (!action) {
        ZuLogger::LogError("[ZuCardActionController.CreateObject] " + name + " has no card action.");
        // Removed here because no action exists that would later destroy the object.
        pf::DestroyImmediate(made);
        return nullptr;
    }
    return action;
}

pf::SceneObject* ZuCardActionController::CretateActionObject(pf::Transform* parent, const std::string& templateName) {
    auto* resources = dw::RoleOf<dw::CoreResources>();
    pf::SceneObject* made = resources ? resources->LoadInstantiate(templateName) : nullptr;
    if (!made) return nullptr;
    made->SetName(templateName);
    ZuUIUtill::SetParent(made, parent, true);
    return made;
}

} // namespace Duskwarden::PvE
