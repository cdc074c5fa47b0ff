/*
 * Declares the research screen, which holds references to its three parts and lets other code
 * reach them. The references are filled in _OnCreate, so the accessors return null before that.
 * The tab constants serve both as object names in the template and as the keys by which a tab is
 * highlighted.
 */
#pragma once
// The research screen: three tab pages, the perk pages, the favourites and
// the potentials. Back leaves it by the UI manager's default path.
#include "platform/engine/Object.h"
#include "ui/ZuUIPart.h"
#include "ui/ZuUIScene.h"

// Forward declarations keep the part headers out of this one; code that calls into a part has to
// include that part's header itself.
class ZuUIL_ExperimentPart_Perk;
class ZuUIL_ExperimentPart_Potential;
class ZuUIL_ExperimentPart_Preset;

class ZuUIL_Experiment : public ZuUIScene {
public:
    static constexpr const char* kTabPerk = "UIL_Experiment_Tab_Perk";
    static constexpr const char* kTabPreset = "UIL_Experiment_Tab_Preset";
    static constexpr const char* kTabPotential = "UIL_Experiment_Tab_Potential";

    ZuUIL_ExperimentPart_Perk* p_partPerk() const { return _partPerk.Get(); }
    ZuUIL_ExperimentPart_Preset* p_partPreset() const { return _partPreset.Get(); }
    ZuUIL_ExperimentPart_Potential* p_partPotential() const { return _partPotential.Get(); }

    // Public so that they can be called directly as well as by the tab buttons; each does the same
    // as a click on its tab.
    void OnClick_Tab_Perk();
    void OnClick_Tab_Preset();
    void OnClick_Tab_Potential();

    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _OnCreate() override;
    void _OnBegin() override;
    void _ChangeScene(ZuE_UI_PART part) override;
    bool _OnBack() override { return false; }

private:
    pf::Ref<ZuUIL_ExperimentPart_Perk> _partPerk;
    pf::Ref<ZuUIL_ExperimentPart_Preset> _partPreset;
    pf::Ref<ZuUIL_ExperimentPart_Potential> _partPotential;
};
