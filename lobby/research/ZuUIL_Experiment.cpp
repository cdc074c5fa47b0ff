/*
 * Runs the research screen's three tabs. _OnCreate finds the part behind each tab, _OnBegin
 * connects the tab buttons, and a click asks the UI manager to change to the tab's part. The
 * highlight is not set by the click but in _ChangeScene, so it follows the part however the change
 * was asked for. BuildTemplate creates the objects under the names that the other methods search
 * for.
 */
#include "lobby/research/ZuUIL_Experiment.h"

#include "core/ui/ZuUIManager.h"
#include "lobby/research/ZuUIL_ExperimentPart_Perk.h"
#include "lobby/research/ZuUIL_ExperimentPart_Potential.h"
#include "lobby/research/ZuUIL_ExperimentPart_Preset.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/widgets/ZuUITabButton.h"

namespace {
// Stays in the same scene and changes only the part.
void Open(ZuE_UI_PART part) { ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Experiment, part); }
} // namespace

void ZuUIL_Experiment::_OnCreate() {
    // The child names here must match those that BuildTemplate gives the parts.
    _partPerk = FindPart<ZuUIL_ExperimentPart_Perk>(ZuE_UI_PART::L_Experiment_Perk, "Part_Perk");
    _partPreset = FindPart<ZuUIL_ExperimentPart_Preset>(ZuE_UI_PART::L_Experiment_Preset, "Part_Preset");
    _partPotential = FindPart<ZuUIL_ExperimentPart_Potential>(ZuE_UI_PART::L_Experiment_Potential, "Part_Potential");
}

void ZuUIL_Experiment::_OnBegin() {
    struct Tab {
        const char* object;
        const char* key;
        void (ZuUIL_Experiment::*action)();
    };
    // One row per tab: the button's object name, the key for its two labels and the handler. A new
    // tab also needs its object in BuildTemplate and a case in _ChangeScene.
    const Tab tabs[] = {{kTabPerk, "SB_PERK_01", &ZuUIL_Experiment::OnClick_Tab_Perk},
                        {kTabPreset, "즐겨찾기", &ZuUIL_Experiment::OnClick_Tab_Preset},
                        {kTabPotential, "잠재력", &ZuUIL_Experiment::OnClick_Tab_Potential}};
    for (const Tab& tab : tabs) {
        // The handler pointer is captured by value because the table is local and is gone by the
        // time a click arrives.
        pf::SceneObject* object = ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP::L_Experiment, gameObject(), tab.object,
                                                            [this, action = tab.action] { (this->*action)(); });
        // A template without this tab object skips its labels, and the other tabs are still set
        // up.
        if (!object) continue;
        ZuUIManager::Instance().SetUILabel(object, "Label_Selected", tab.key, true);
        ZuUIManager::Instance().SetUILabel(object, "Label_UnSelected", tab.key, true);
    }
}

// Any part other than Preset and Potential falls back to the perk tab, so a change to this scene
// with no particular part still highlights one.
void ZuUIL_Experiment::_ChangeScene(ZuE_UI_PART part) {
    const char* tab = part == ZuE_UI_PART::L_Experiment_Preset      ? kTabPreset
                      : part == ZuE_UI_PART::L_Experiment_Potential ? kTabPotential
                                                                    : kTabPerk;
    ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_Experiment, tab);
}

void ZuUIL_Experiment::OnClick_Tab_Perk() { Open(ZuE_UI_PART::L_Experiment_Perk); }
void ZuUIL_Experiment::OnClick_Tab_Preset() { Open(ZuE_UI_PART::L_Experiment_Preset); }
void ZuUIL_Experiment::OnClick_Tab_Potential() { Open(ZuE_UI_PART::L_Experiment_Potential); }

void ZuUIL_Experiment::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    pf::SceneObject* tabs = Place(root, "Tab", 0, 450);
    const char* names[] = {kTabPerk, kTabPreset, kTabPotential};
    for (int i = 0; i < 3; ++i) {
        // The three tabs stand 300 apart around the centre, at x = -300, 0 and 300.
        pf::SceneObject* tab = Hit<pf::ui::Sprite>(*tabs, names[i], -300.f + 300.f * i, 0, 200, 80, 10)->gameObject();
        pf::SceneObject* selected = Place(*tab, "Selected", 0, 0);
        // Depth 11 puts the selected look above the tab's own sprite at 10, and its label at 12
        // lies above both.
        selected->AddComponent<pf::ui::Sprite>()->SetDepth(11);
        Caption(*selected, "Label_Selected", 0, 0, 12);
        Caption(*tab, "Label_UnSelected", 0, 0, 11);
    }
    ZuUIL_ExperimentPart_Perk::BuildTemplate(*Place(root, "Part_Perk", 0, 0));
    ZuUIL_ExperimentPart_Preset::BuildTemplate(*Place(root, "Part_Preset", 0, 0));
    ZuUIL_ExperimentPart_Potential::BuildTemplate(*Place(root, "Part_Potential", 0, 0));
    // Added after the tabs and the parts, so the children are in place when the screen component
    // comes to life.
    root.AddComponent<ZuUIL_Experiment>();
}
