#pragma once
// The unlock screen of a path district: a second copy of the map on which only
// the areas the path may open can be pressed, and the detail popup of the
// pressed area whose select button asks the expedition service to open it.
// PATH_RESTRICT (261) may open any closed area but the laboratory (211);
// PATH_LABORATORY (262) opens only the laboratory. The screen has no close
// button: once the service accepted the path district, the way back to the
// map is opening an area (the scene closes the screen on
// EXPEDITION_UNLOCKSPOT_OPEN_FIELD).
//
// Decided:
// - A reply that opened another area than the one chosen is logged and ends
//   the expedition (its run record is uploaded first), as the run and the
//   service no longer agree on the map.
#include <any>
#include <cstdint>
#include <vector>

#include "data/tables/ExpeditionAreaDB.h"
#include "expedition/explore/map/ZuUIP_MapUI.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIComponentManager.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

class ItemData;

namespace pf::ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace pf::ui

class ZuUIScrollView;

namespace Duskwarden::PvE {

// An area of the unlock map: pressing it asks the scene for its detail.
class ZuUIP_MapItemUI_UnlockSpotUI : public ZuUIP_MapItemUI {
public:
    // Posts EXPEDITION_UNLOCKSPOT_SELECT_FIELD with the area's field type
    // when the area is drawn open.
    void SelectField() override;
    bool p_pressable() const { return p_isOpen() && p_exploreRate() < 1.0f; }
};

class ZuUIP_Expedition_UnLockSpotUI_Detail_Item : public ZuUIScrollViewItem {
public:
    void SetData(const std::any& data) override;
    pf::ui::TextureWidget* p_icon() const { return _icon.Get(); }

protected:
    void _Init() override;

private:
    pf::Ref<pf::ui::TextureWidget> _icon;
};

class ZuUIP_Expedition_UnLockSpotUI_Detail : public ZuUIComponent {
public:
    static constexpr const char* ITEM_TEMPLATE = "UIP_Expedition_UnLockSpot_Item";
    static constexpr const char* ITEM_LABEL_KEY = "PVE_EXPEDITION_RESTRICT_DROP_GUIDE_LABEL";
    static constexpr const char* SELECT_LABEL_KEY = "PVE_HELP_GUIDE_SUB_TITLE_02_05";
    static constexpr const char* DESC_KEY = "Game_Log/Map_Mono/{0}_{1}";
    static constexpr const char* MAP_SPRITE_PREFIX = "MapOpen_";

    void Initialize() override;
    bool OnBack() override;
    // Fills and shows the popup for opening `offered` from the path area
    // `path`; without the run's record of `offered` (or its area row) it
    // stays as it was.
    void Show(std::int32_t path, std::int32_t offered);
    void Close();
    void OnClick_Btn_Detail();
    void OnClick_Btn_Select();
    // The steps after the service's reply and after the upload.
    void OnOpenAreaReply(std::int32_t openedFieldType);
    void OnUploaded();

    std::int32_t p_selectType() const { return _selectType; }
    std::int32_t p_selectedType() const { return _selectedType; }
    pf::ui::Label* p_lblName() const { return _lblName.Get(); }
    pf::ui::Label* p_lblDesc() const { return _lblDesc.Get(); }
    pf::ui::Sprite* p_sprMapIcon() const { return _sprMapIcon.Get(); }
    const std::vector<const ItemData*>& p_items() const { return items_; }

private:
    pf::Ref<pf::ui::Label> _lblName;
    pf::Ref<pf::ui::Label> _lblDesc;
    pf::Ref<pf::ui::Label> _lblItem;
    pf::Ref<pf::ui::Label> _lblBtnSelected;
    pf::Ref<pf::ui::Sprite> _sprMapIcon;
    pf::Ref<ZuUIScrollView> _scr;
    std::int32_t _selectType = 0;
    std::int32_t _selectedType = 0;
    std::vector<const ItemData*> items_;
};

class ZuUIP_Expedition_UnLockSpotUI : public ZuUIComponentManager {
public:
    static constexpr std::int32_t PATH_RESTRICT = 261;
    static constexpr std::int32_t PATH_LABORATORY = 262;
    static constexpr std::int32_t LABORATORY_EXPEDITION = 211;
    static constexpr const char* GUIDE_KEY = "PVE_EXPEDITION_RESTRICT_UNLOCK_GUIDE_LABEL";

    void Initialize() override;
    void Show(std::int32_t fieldType, const ExpeditionAreaData* district);
    void Show_PATH_RESTRICT();
    void Show_PATH_LABORATORY();
    void SelectField_ShowPopup(std::int32_t fieldType);
    void Close();

    ZuUIP_Expedition_UnLockSpotUI_Detail* p_detailPopup() const { return _detailPopup.Get(); }
    ZuUIP_MapItemUI_UnlockSpotUI* GetFieldByType(std::int32_t fieldType) const;
    std::int32_t p_selectedType() const { return _selectedType; }
    const std::optional<ExpeditionAreaData>& p_data() const { return _data; }

private:
    pf::Ref<ZuUIP_Expedition_UnLockSpotUI_Detail> _detailPopup;
    std::vector<pf::Ref<ZuUIP_MapItemUI_UnlockSpotUI>> _listMapItem;
    std::int32_t _selectedType = 0;
    std::optional<ExpeditionAreaData> _data;
    pf::Ref<pf::ui::Label> _lblGuide;
};

} // namespace Duskwarden::PvE
