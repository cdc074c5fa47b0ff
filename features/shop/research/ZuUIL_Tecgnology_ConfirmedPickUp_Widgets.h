#pragma once
// The widgets of the pick-up tab: the main prize with its gauge, the sub
// items that show the box's prizes and carry the highlight, and the
// information panel with the price table and the chance table. They keep no
// state of the draw: every value comes from the tab and ZuPickUpDraw.
//
// Chances are written as the chance x 100 with at most two decimals and no
// trailing zeros, then "%" ("0%", "12.5%", "33.33%"); a drawn prize keeps its
// row in the chance table with an empty, grey chance.
#include <string>
#include <vector>

#include "net/api/PickUpApi.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Slider;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf

class ZuUIL_Tecgnology_ConfirmedPickUp_MainItem : public pf::ScriptBehaviour {
public:
    static void Build(pf::SceneObject& root);
    void Awake() override;
    void SetData(const PickUpApi::PickUpEventGoods& goods, bool obtained, float gauge);

    pf::ui::Label* p_nameLabel() const { return _skinNameLabel.Get(); }
    pf::ui::Label* p_descLabel() const { return _descLabel.Get(); }
    pf::ui::Slider* p_slider() const { return _progressSlider.Get(); }
    pf::SceneObject* p_clearObj() const { return _clearObj.Get(); }

private:
    pf::Ref<pf::ui::Label> _skinNameLabel;
    pf::Ref<pf::ui::Slider> _progressSlider;
    pf::Ref<pf::ui::Label> _descLabel;
    pf::Ref<pf::SceneObject> _clearObj;
};

class ZuUIL_Tecgnology_ConfirmedPickUp_SubItem : public pf::ScriptBehaviour {
public:
    static void Build(pf::SceneObject& parent, const std::string& name, float x, float y);
    void Awake() override;
    void Start() override;
    void SetData(const PickUpApi::PickUpEventGoods& goods, bool obtained);
    void Select(bool selected);
    void OnClickGoods();

    bool p_isSelected() const;
    bool p_isCleared() const;
    const PickUpApi::PickUpEventGoods& p_goods() const { return _pickUpEventGoods; }
    pf::ui::Label* p_quantityLabel() const { return _quantityLabel.Get(); }

private:
    pf::Ref<pf::ui::Sprite> _goodsSprite;
    pf::Ref<pf::ui::TextureWidget> _goodsTexture;
    pf::Ref<pf::ui::Label> _goodsNameLabel;
    pf::Ref<pf::ui::Label> _quantityLabel;
    pf::Ref<pf::SceneObject> _clearObj;
    pf::Ref<pf::SceneObject> _selectedObj;
    PickUpApi::PickUpEventGoods _pickUpEventGoods;
};

class ZuUIL_Tecgnology_ConfirmedPickUp_Info : public pf::ScriptBehaviour {
public:
    struct InfoPriceItem {
        pf::Ref<pf::ui::Label> titleLabel;
        pf::Ref<pf::ui::Label> gemLabel;
    };
    struct ChanceRow {
        pf::Ref<pf::ui::Label> type, name, chance;
    };

    static void Build(pf::SceneObject& root, std::size_t priceRows, std::size_t chanceRows);
    void Awake() override { InitComponent(); }
    void InitComponent();
    void UpdateData();
    void UpdatePriceInfos();
    void UpdateProbability();
    void Close();

    // "12.5%" for 0.125; "0%" for 0.
    static std::string ChanceText(float chance);

    const std::vector<InfoPriceItem>& p_priceItems() const { return _infoPriceItems; }
    const std::vector<ChanceRow>& p_chanceRows() const { return _prob_gachaInfo_itemList; }

private:
    bool _isInit = false;
    std::vector<InfoPriceItem> _infoPriceItems;
    std::vector<ChanceRow> _prob_gachaInfo_itemList;
};
