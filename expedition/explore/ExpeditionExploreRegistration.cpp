#include "expedition/explore/ExpeditionExploreRegistration.h"

// --- search state machine ---
#include "expedition/explore/search/SearchRegistration.h"
// --- scene message box, toast and guide ---
#include "expedition/explore/scene/SceneServicesRegistration.h"
// --- scene screen root ---
#include "expedition/explore/scene/SceneUIRegistration.h"
// --- found-item popups, bag panel, ally and stance popups ---
#include "expedition/explore/search/FindsRegistration.h"
// --- bag popup and developer unit panel ---
#include "expedition/explore/bag/BagRegistration.h"
// --- skin camera rig ---
#include "expedition/explore/scene/SkinCameraRegistration.h"

void RegisterExpeditionExplore() {
    // Each concern adds one call here, in its own block.
    // --- search state machine ---
    RegisterSearchController();
    // --- scene message box, toast and guide ---
    RegisterSceneServices();
    // --- scene screen root ---
    RegisterSceneUI();
    // --- found-item popups, bag panel, ally and stance popups ---
    RegisterSearchFinds();
    // --- bag popup and developer unit panel ---
    RegisterExpeditionBag();
    // --- skin camera rig ---
    RegisterSkinCamera();
}
