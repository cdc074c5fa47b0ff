#pragma once
// The perk-page editor: names the page, takes its main perk and two normal
// perks from the selection popup, and saves it to the server when the
// player goes back. A bought page opens blank; the normal perks wait for a
// main perk.
//
// Decided: a perk the page names but the perk table lacks (a page from a
// newer server table, or one bought and never completed) shows as not
// chosen and is logged, so the page cannot be saved until the player
// chooses again; the page on the server stays as it is until then.
#include <optional>
#include <string>

#include "net/api/PerkApi.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIScene.h"

class PerkData;
class ResearchMark;
namespace pf::ui {
class Label;
class ScrollView;
class Sprite;
class Widget;
} // namespace pf::ui

class ZuUIL_Experiment_Perk_Edit : public ZuUIScene {
public:
    static constexpr const char* kMarkTemplate = "researchmark";

    void SetData(bool isNew, const PerkApi::PerkPreset& perk);
    const PerkApi::PerkPreset& GetPerk() const { return _perk; }
    bool p_isSetPerkMain() const { return _isSetPerkMain; }
    bool p_isSetPerkNormal(int i) const { return _isSetPerkNormals[i]; }
    ResearchMark* p_researchMark() const { return _researchMak.Get(); }

    // The page after choosing a row of the selection list: a main row takes
    // the row's category and clears both normal perks, a normal row sets its
    // slot; the number, owner and name stay, and the copy is not active.
    static PerkApi::PerkPreset WithChoice(const PerkApi::PerkPreset& page, const PerkData& row);

    // The main-perk and specialty buttons: the selection list of main perks.
    void OnClick_Btn_PerkIconMain();
    // The normal-perk buttons: the selection list of their slot, refused
    // without a main perk.
    void OnClick_Btn_PerkIconNormal1();
    void OnClick_Btn_PerkIconNormal2();
    // "Button_Edit": the name input box, whose accepted name comes to
    // ChangedCustomName.
    void OnClick_Btn_Edit();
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
    void SetMain(const PerkData* main);
    void SetSpecial(const PerkData* main);
    void SetNormal(int slot, const PerkData* row);
    void SavePerk(const PerkApi::PerkPreset& saved);

    pf::Ref<pf::ui::Label> _customNameLabel;
    pf::Ref<pf::SceneObject> _perkIconEmptyObj;
    pf::Ref<pf::SceneObject> _perkIconFillObj;
    pf::Ref<ResearchMark> _researchMak;
    pf::Ref<pf::ui::Label> _perkIconNameLabel;
    pf::Ref<pf::ui::Label> _perkDescLabel;
    pf::Ref<pf::ui::ScrollView> _perkIconDescScrollView;
    pf::Ref<pf::ui::Label> _perkIconDescLabel;
    pf::Ref<pf::ui::Widget> _rightInfoWidget;
    pf::Ref<pf::SceneObject> _perkIconSpecialEmptyObj;
    pf::Ref<pf::SceneObject> _perkIconSpecialFillObj;
    pf::Ref<pf::ui::Sprite> _perkIconSpecialSprite;
    pf::Ref<pf::ui::Sprite> _perkIconSpecialNameTagSprite;
    pf::Ref<pf::ui::Label> _perkIconSpeicalNameLabel;
    pf::Ref<pf::ui::Label> _perkIconSpecialDescLabel;
    pf::Ref<pf::ui::Label> _perkIconSpecialDescFlavorLabel;
    pf::Ref<pf::SceneObject> _perkIconNormalEmptyObjs[2];
    pf::Ref<pf::SceneObject> _perkIconNormalFillObjs[2];
    pf::Ref<pf::ui::Sprite> _perkIconNormalSprites[2];
    pf::Ref<pf::ui::Label> _perkIconNormalNameLabels[2];
    pf::Ref<pf::ui::ScrollView> _perkIconNormalDescScrollViews[2];
    pf::Ref<pf::ui::Label> _perkIconNormalDescLabels[2];
    bool _isSetPerkMain = false;
    bool _isSetPerkNormals[2] = {false, false};
    PerkApi::PerkPreset _perk;
};
