#include "expedition/explore/ExpeditionExploreRegistration.h"

// --- search state machine (search) ---
#include "expedition/explore/search/SearchRegistration.h"
// --- (search) ---
// --- scene message box, toast and guide (notices) ---
#include "expedition/explore/scene/SceneServicesRegistration.h"
// --- (notices) ---
// --- scene screen root (sceneui) ---
#include "expedition/explore/scene/SceneUIRegistration.h"
// --- (sceneui) ---
// --- found-item popups, bag panel, ally and stance popups (finds) ---
#include "expedition/explore/search/FindsRegistration.h"
// --- (finds) ---
// --- bag popup and developer unit panel (bag) ---
#include "expedition/explore/bag/BagRegistration.h"
// --- (bag) ---
// --- skin camera rig (skincamera) ---
#include "expedition/explore/scene/SkinCameraRegistration.h"
// --- (skincamera) ---

void RegisterExpeditionExplore() {
    // Each concern adds one call here, in its own block.
    // --- search state machine (search) ---
    RegisterSearchController();
    // --- (search) ---
    // --- scene message box, toast and guide (notices) ---
    RegisterSceneServices();
    // --- (notices) ---
    // --- scene screen root (sceneui) ---
    RegisterSceneUI();
    // --- (sceneui) ---
    // --- found-item popups, bag panel, ally and stance popups (finds) ---
    RegisterSearchFinds();
    // --- (finds) ---
    // --- bag popup and developer unit panel (bag) ---
    RegisterExpeditionBag();
    // --- (bag) ---
    // --- skin camera rig (skincamera) ---
    RegisterSkinCamera();
    // --- (skincamera) ---
}
