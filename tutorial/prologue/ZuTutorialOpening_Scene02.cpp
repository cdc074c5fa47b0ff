/*
 * Fills each listed label child of this object with its text once, on waking, through the UI
 * manager.
 */
#include "tutorial/prologue/ZuTutorialOpening_Scene02.h"

#include <string>

#include "core/ui/ZuUIManager.h"
#include "platform/engine/TypeRegistry.h"

// The children's numbers do not follow the keys' numbers: "Label01" takes text 003 and "Label01
// (3)" text 001, so each pair has to be kept together.
const std::array<std::pair<const char*, const char*>, 6>& ZuTutorialOpening_Scene02::Labels() {
    static const std::array<std::pair<const char*, const char*>, 6> labels{{
        {"Label01", "prologue_warning_003"},
        {"Label01 (1)", "prologue_warning_002"},
        {"Label01 (3)", "prologue_warning_001"},
        {"Label01 (2)", "prologue_warning_004"},
        {"Label01 (4)", "prologue_warning_005"},
        {"Label01 (5)", "prologue_warning_006"},
    }};
    return labels;
}

void ZuTutorialOpening_Scene02::Awake() {
    ZuUIManager& ui = ZuUIManager::Instance();
    for (const auto& [child, key] : Labels()) ui.SetUILabel(gameObject(), child, key, true);
}

void RegisterTutorialOpeningScene02() {
    pf::TypeRegistry::Register<ZuTutorialOpening_Scene02, pf::ScriptBehaviour>("ZuTutorialOpening_Scene02");
}
