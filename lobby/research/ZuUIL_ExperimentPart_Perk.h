#pragma once
// The research screen's perk pages: up to eight slots listing the player's
// pages, the slot after the last page selling one more, and the detail area
// of the page shown (its main perk, specialty and two normal perks).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/api/PerkApi.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/ZuUIPart.h"

class PerkData;
namespace pf::ui {
class Label;
class ScrollView;
class Sprite;
} // namespace pf::ui

class ZuUIL_ExperimentPart_Perk;

// One slot (template "UIL_Experiment_PerkItem"): a page, or the purchase slot.
class ZuUIL_Experiment_PerkItem : public pf::ScriptBehaviour {
public:
    void Init(ZuUIL_ExperimentPart_Perk* owner);
    // Clears the slot; with a page, shows it.
    void SetData(const PerkApi::PerkPreset* perk);
    void Select(bool isSelect);
    void OnClick_Btn();

    const std::optional<PerkApi::PerkPreset>& p_perk() const { return _perk; }
    bool p_isSelected() const;
    pf::ui::Label* p_nameLabel() const { return _nameLabel.Get(); }

    static void BuildTemplate(pf::SceneObject& root);

private:
    pf::Ref<ZuUIL_ExperimentPart_Perk> _owner;
    pf::Ref<pf::SceneObject> _emptyObj;
    pf::Ref<pf::SceneObject> _infoObj;
    pf::Ref<pf::ui::Sprite> _shadowEffectSprite;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::ui::Sprite> _perkIconMainSprite;
    pf::Ref<pf::ui::Sprite> _perkIconSpecialSprite;
    pf::Ref<pf::ui::Sprite> _perkIconNormalSprites[2];
    pf::Ref<pf::SceneObject> _selectFrameObj;
    std::optional<PerkApi::PerkPreset> _perk;
};

class ZuUIL_ExperimentPart_Perk : public ZuUIPart {
public:
    static constexpr int LIMIT_ITEM_COUNT = 8;

    // One perk icon of the detail area.
    class PerkInfo {
    public:
        void Init(ZuUIL_ExperimentPart_Perk* owner, pf::SceneObject* obj);
        void SetData(bool isSpecial, const PerkData* data);
        void OnClick_Btn();
        void ShowFocus(bool isShow);
        const PerkData* data = nullptr;

    private:
        pf::Ref<ZuUIL_ExperimentPart_Perk> _owner;
        pf::Ref<pf::ui::Sprite> _iconSprite;
        pf::Ref<pf::SceneObject> _focusObj;
    };

    void Awake() override;
    void _ChangePart() override;
    void _ClosePart() override { _curDataCount = 0; }
    bool _OnBack() override { return false; }

    // Fills the slots and selects the page of wantSelectPerk's number, or the
    // first page without one.
    void SetData(const std::vector<PerkApi::PerkPreset>& perkList,
                 const std::optional<PerkApi::PerkPreset>& wantSelectPerk);
    void ShowInfo(const PerkApi::PerkPreset& perk);
    void SetInfoDesc_SelectedPerkIcon(const PerkData* data);
    void AllUnSelectItem();
    // Opens the editor on the shown page, or with isNew on a blank copy of it
    // (number, owner and name kept, no perks).
    void OnClick_Btn_Edit(bool isNew);
    // The slot object at index; none at or past the slot count.
    pf::SceneObject* GetIndexResearchItem(int index) const;
    void Clear();

    // The product that sells the next page: "PPE" and the page count in three digits.
    static std::string PurchaseProductId(int pageCount);
    static int p_curDataCount() { return _curDataCount; }
    const std::optional<PerkApi::PerkPreset>& p_selectedPerk() const { return _selectedPerk; }
    int p_slotCount() const { return static_cast<int>(_perkItems.size()); }
    pf::ui::Label* p_customNameLabel() const { return _perkCustomNameLabel.Get(); }

    // The purchase slot: refused while matching runs; offers the next page's
    // product, whose confirm buys it (Purchase).
    void OnClick_Purchase();
    // Not enough gold: the box that leads to the shop. Otherwise buys the page
    // and, once the success box is answered, shows the slots with the new page.
    void Purchase(std::int64_t price);
    static std::int64_t RoundedPrice(const Duskwarden::Model::Product& product);

    static void BuildTemplate(pf::SceneObject& part);

private:
    friend class ZuUIL_Experiment_PerkItem;
    void FocusOnly(PerkInfo* focused);

    pf::Ref<pf::SceneObject> _itemGrid;
    pf::Ref<pf::ui::Label> _perkCustomNameLabel;
    pf::Ref<pf::ui::Sprite> _perkIconMainSprite;
    pf::Ref<pf::ui::Label> _perkNameMainLabel;
    pf::Ref<pf::ui::Label> _selectedPerkIconNameLabel;
    pf::Ref<pf::ui::ScrollView> _selectedPerkIconDescScrollView;
    pf::Ref<pf::ui::Label> _selectedPerkIconDescLabel;
    PerkInfo _perkInfoSpeical;
    PerkInfo _perkInfoNormals[2];
    // Shared by every instance: the page count of the last fill, 0 to fill again.
    inline static int _curDataCount = 0;
    std::vector<pf::Ref<ZuUIL_Experiment_PerkItem>> _perkItems;
    std::optional<PerkApi::PerkPreset> _selectedPerk;
};
