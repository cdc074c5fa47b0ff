#pragma once
// The research room (L_Technology, "UIL_Technology"): seven tabs in the
// toggle group L_Technology, one part per tab, the two panels the tabs share
// (the season and Zovuza draw panel, the mileage and credit shop) and the
// draw information and preview popups.
//
// - The pick-up, season, Zovuza and event tabs show only while their draw
//   runs; CheckActiveTab (at every tab selection) hides a tab whose draw is
//   over and never shows it again while the lobby scene lives: a draw that
//   ended keeps its tab away until the scene is loaded again.
// - The point draw, pick-up and event tabs and the season and Zovuza panel
//   are made from their own templates ("Part_VornPoint", "Part_ConfirmedPickUp",
//   "Part_Event", "SeasonAndZovuza"); one that is not registered is logged and
//   left out, and the room goes on without it.
// - Every part's _ChangePart asks RequestShow: with the inventory manager and
//   the draw notices at hand the part fills at once, else "/products/all"
//   and the GACHA notices are read side by side under the loading overlay
//   first.
// - The room's least-form draw button ("BTN_Gacha": a draw product chosen
//   with SetGachaProductId, else the table's first) stays until the season
//   panel opens its draws.
//
// Decided: a failed notice request still lets the part fill (from the
// product state and whatever notices are kept) and ends the request group;
// so does a request the runner answers with its own box and never calls back
// for, once the loading overlay has closed itself (10 s). Leaving the group
// pending would keep the retry dialog of every later request switched off and
// the tab empty. The next part shown asks for the notices again. A request
// that cannot be sent at all is logged and counts as failed.
#include <array>
#include <string>

#include "core/ui/ZuUITypes.h"
#include "data/records/ProductTableRecords.h"
#include "features/shop/research/TechnologyRoomPanels.h"
#include "features/shop/research/ZuResearchRoom.h"
#include "ui/ZuUIPart.h"
#include "ui/ZuUIScene.h"

namespace Duskwarden::Model {
struct Product;
} // namespace Duskwarden::Model
namespace pf::ui {
class Grid;
} // namespace pf::ui
class ZuTextureLoader;
class ZuUIRotateControl;
class ZuUIL_Tab;
class ZuUIL_Technology_MileageAndCredit;
class ZuUIL_Technology_GachaInfo;
class ZuUIL_Technology_GachaPreview;

// The tabs whose pages live in the shared panels: each only asks the room to
// show its own part id.
class ZuUIL_TechnologyPart_Shared : public ZuUIPart {
public:
    void _ChangePart() override;
    void _ClosePart() override {}
    bool _OnBack() override { return false; }

protected:
    virtual ZuE_UI_PART PartId() const = 0;
};
class ZuUIL_TechnologyPart_Season : public ZuUIL_TechnologyPart_Shared {
    ZuE_UI_PART PartId() const override { return ZuE_UI_PART::L_Technology_Season; }
};
class ZuUIL_TechnologyPart_Zovuza : public ZuUIL_TechnologyPart_Shared {
    ZuE_UI_PART PartId() const override { return ZuE_UI_PART::L_Technology_Zovuza; }
};
class ZuUIL_TechnologyPart_Mileage : public ZuUIL_TechnologyPart_Shared {
    ZuE_UI_PART PartId() const override { return ZuE_UI_PART::L_Technology_Mileage; }
};
class ZuUIL_TechnologyPart_Credit : public ZuUIL_TechnologyPart_Shared {
    ZuE_UI_PART PartId() const override { return ZuE_UI_PART::L_Technology_Credit; }
};

class ZuUIL_Technology : public ZuUIScene, public ZuResearchRoom {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Technology";
    static constexpr const char* GACHA_BUTTON = "BTN_Gacha";
    static constexpr const char* SEASON_AND_ZOVUZA = "SeasonAndZovuza";
    static constexpr const char* MILEAGE_AND_CREDIT = "MileageAndCredit";

    // One tab: its part, tab object, text key and part object (for the tabs
    // made from templates, the template's name).
    struct TabInfo {
        ZuE_UI_PART part;
        const char* tabObject;
        const char* textKey;
        const char* partObject;
    };
    // In binding order.
    static const std::array<TabInfo, 7>& TabTable();
    static const TabInfo* FindTab(ZuE_UI_PART part);

    static void BuildTemplate(pf::SceneObject& root);

    void RequestShow(ZuE_UI_PART part) override;
    void UpdateData(ZuE_UI_PART part);
    void ActiveTab(ZuE_UI_PART part);
    void CheckActiveTab();
    // Whether the draw behind a conditional tab runs now (always true for
    // the point draw and the two shops).
    static bool IsTabOpen(ZuE_UI_PART part);
    // Whether the tab object shows (false for a part without a tab).
    bool IsTabShown(ZuE_UI_PART part) const;
    pf::SceneObject* TabObject(ZuE_UI_PART part) const;

    void OpenGachaInfo(Duskwarden::Model::ZuE_ROULETTE_TYPE rouletteType) override;
    void OpenGachaPreview(Duskwarden::Model::ZuE_ROULETTE_TYPE rouletteType) override;
    void OnClick_Tab(ZuE_UI_PART part);

    ZuTextureLoader* p_textureLoader() const override { return _textureLoader.Get(); }
    ZuUIRotateControl* p_rotateControl() const override { return _rotateControl.Get(); }
    ZuUIL_Tab* p_vornPointTab() const { return _vornPointTab.Get(); }
    ZuUIL_TechnologyDrawPanel* p_seasonAndZovuza() const { return _seasonAndZovuza.Get(); }
    ZuUIL_Technology_MileageAndCredit* p_mileageAndCredit() const { return _mileageAndCredit.Get(); }
    ZuUIL_Technology_GachaInfo* p_gachaInfo() const { return _gachaInfo.Get(); }
    ZuUIL_Technology_GachaPreview* p_gachaPreview() const { return _gachaPreview.Get(); }

    ZuUIPart* p_partConfirmedPickUp() const { return _partConfirmedPickUp.Get(); }
    ZuUIL_TechnologyPart_Season* p_partSeason() const { return _partSeason.Get(); }
    ZuUIL_TechnologyPart_Zovuza* p_partZovuza() const { return _partZovuza.Get(); }
    ZuUIPart* p_partVornPoint() const { return _partVornPoint.Get(); }
    ZuUIL_TechnologyPart_Mileage* p_partMileage() const { return _partMileage.Get(); }
    ZuUIL_TechnologyPart_Credit* p_partCredit() const { return _partCredit.Get(); }
    ZuUIPart* p_partEvent() const { return _partEvent.Get(); }

    void SetGachaProductId(std::string productId) { _gachaProductId = std::move(productId); }
    // The product the button opens the draw with; none without one.
    const Duskwarden::Model::Product* GachaProduct() const;
    void OnClickGacha();

protected:
    void _OnCreate() override;
    void _OnBegin() override;
    void _ChangeScene(ZuE_UI_PART part) override;
    bool _OnBack() override;

private:
    void AddTemplatePart(const TabInfo& tab);
    void ShowSeasonAndZovuza(bool show);
    void ShowMileageAndCredit(bool show);

    pf::Ref<ZuTextureLoader> _textureLoader;
    pf::Ref<ZuUIRotateControl> _rotateControl;
    pf::Ref<pf::ui::Grid> _tabGrid;
    pf::Ref<ZuUIL_Tab> _vornPointTab;
    pf::Ref<ZuUIL_TechnologyDrawPanel> _seasonAndZovuza;
    pf::Ref<ZuUIL_Technology_MileageAndCredit> _mileageAndCredit;
    pf::Ref<ZuUIL_Technology_GachaInfo> _gachaInfo;
    pf::Ref<ZuUIL_Technology_GachaPreview> _gachaPreview;

    pf::Ref<ZuUIPart> _partConfirmedPickUp;
    pf::Ref<ZuUIL_TechnologyPart_Season> _partSeason;
    pf::Ref<ZuUIL_TechnologyPart_Zovuza> _partZovuza;
    pf::Ref<ZuUIPart> _partVornPoint;
    pf::Ref<ZuUIL_TechnologyPart_Mileage> _partMileage;
    pf::Ref<ZuUIL_TechnologyPart_Credit> _partCredit;
    pf::Ref<ZuUIPart> _partEvent;

    std::string _gachaProductId;
};
