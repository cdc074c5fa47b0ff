/*
 * Passes sorting and mask requests on to a rig that p_rig finds on demand and keeps for later
 * calls.
 */
#include "battle/presentation/RigRenderController.h"

#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/rig/RigModel.h"

// The search is repeated on each call until a rig is found, so one that is added later is still
// picked up. The result can be null, which both callers test before using it.
pf::rig::RigModel* RigRenderController::p_rig() {
    if (!rig) {
        pf::rig::RigModel* found = GetComponent<pf::rig::RigModel>();
        if (!found) found = GetComponentInChildren<pf::rig::RigModel>(true);
        if (found) rig = pf::Ref<pf::rig::RigModel>(found);
    }
    return rig.Get();
}

void RigRenderController::SetBackToFrontSorting(int sortingOrder) {
    pf::rig::RigModel* model = p_rig();
    if (!model) {
        ZuLogger::LogWarning("[RigRenderController.SetBackToFrontSorting] no rig on " + gameObject()->Name());
        return;
    }
    model->SetSortingOrder(sortingOrder);
    model->SetSortingMode(pf::rig::RigSortingMode::BackToFrontOrder);
}

void RigRenderController::ReleaseMaskTexture() {
    pf::rig::RigModel* model = p_rig();
    if (!model) {
        ZuLogger::LogWarning("[RigRenderController.ReleaseMaskTexture] no rig on " + gameObject()->Name());
        return;
    }
    model->ReleaseMaskTextures();
}
