#pragma once
// The perk-page editor: names the page, takes its main perk and two normal
// perks, and saves it to the server when the player goes back. A bought page
// opens blank; the normal perks wait for a main perk.
#include <optional>

#include "net/api/PerkApi.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIScene.h"

class PerkData;
namespace pf::ui {
class Label;
class Sprite;
} // namespace pf::ui

class ZuUIL_Experiment_Perk_Edit : public ZuUIScene {
public:
    void SetData(bool isNew, const PerkApi::PerkPreset& perk);
    const PerkApi::PerkPreset& GetPerk() const { return _perk; }
    bool p_isSetPerkMain() const { return _isSetPerkMain; }
    bool p_isSetPerkNormal(int i) const { return _isSetPerkNormals[i]; }

    // The page after choosing a row of the selection list: a main row takes
    // the row's category and clears both normal perks, a normal row sets its
    // slot; the number, owner and name stay, and the copy is not active.
    static PerkApi::PerkPreset WithChoice(const PerkApi::PerkPreset& page, const PerkData& row);

    // The normal-perk buttons: the selection list of their slot, refused
    // without a main perk.
    void OnClick_Btn_PerkIconNormal1();
    void OnClick_Btn_PerkIconNormal2();
    // The chosen name: kept on the page until the next save.
    void ChangedCustomName(const std::string& name);

    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _OnCreate() override;
    // Saves a complete page; an incomplete one is refused with a box. The key
    // is always taken, so the editor is left only through a save.
    bool _OnBack() override;

private:
    void OpenNormal(int slot);
    void SavePerk(const PerkApi::PerkPreset& saved);

    pf::Ref<pf::ui::Label> _customNameLabel;
    pf::Ref<pf::SceneObject> _perkIconEmptyObj;
    pf::Ref<pf::SceneObject> _perkIconFillObj;
    pf::Ref<pf::ui::Label> _perkIconNameLabel;
    pf::Ref<pf::ui::Label> _perkDescLabel;
    pf::Ref<pf::SceneObject> _perkIconNormalEmptyObjs[2];
    pf::Ref<pf::SceneObject> _perkIconNormalFillObjs[2];
    pf::Ref<pf::ui::Label> _perkIconNormalNameLabels[2];
    bool _isSetPerkMain = false;
    bool _isSetPerkNormals[2] = {false, false};
    PerkApi::PerkPreset _perk;
};
