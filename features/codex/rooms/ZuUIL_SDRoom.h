#pragma once
// The avatar room screen (L_SDRoom, template "UIL_SDRoom"): one of the
// player's avatar or production labs at a time, with its background picture,
// its furniture and the avatars placed in it walking about, and for a
// production lab the production display. Entering the screen reloads every
// lab from the server ("/lab/all/{user}") and shows the first avatar lab.
// Around the room: the lab drop-down, the lab info panel, the production
// display and reward panel, the furniture viewer, the guide popup and the
// room's own bar ("Guide", "Avatar", "Furniture", "Screenshot"). The panels
// ask the screen for the shown lab and its production and to show another
// lab or to open and close the lab info panel.
//
// Decided:
// - The selected lab is kept here: the drop-down is told of each selection
//   (SDRoomDropDown::OnSelectLab) and every panel reads p_SelectedLabNum, so
//   the room and its panels agree on the shown lab with or without the
//   drop-down.
// - A reply without an avatar lab shows none: the room is left as it was and
//   the miss is logged. A reply without any lab (no labList) is logged and
//   changes nothing: taking it would drop the theme lab too.
// - The screen is the item viewer's host (ZuUIL_ResearchRoomViewerHost): the
//   viewer places furniture into the shown lab as an avatar lab, and switches
//   the room's own bar.
#include <cstdint>
#include <functional>
#include <vector>

#include "data/records/OwnedGoods.h"
#include "data/tables/CosmeticCatalogues.h"
#include "features/codex/rooms/SDRoomPanels.h"
#include "features/codex/rooms/ZuUIL_ResearchRoomViewerHost.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIScene.h"

namespace pf {
class BoxCollider;
class SceneObject;
class Transform;
namespace ui {
class TextureWidget;
}
} // namespace pf
class ZuUIL_Guide_Popup;

class ZuUIL_SDRoom : public ZuUIScene, public ZuUIL_ResearchRoomViewerHost {
public:
    using LabGoods = Duskwarden::Model::LabGoods;
    using LabProduction = Duskwarden::Model::LabProduction;
    using LabType = Duskwarden::Model::LabType;
    using InvenGoods = Duskwarden::Model::InvenGoods;

    static constexpr const char* TEMPLATE_NAME = "UIL_SDRoom";
    // The stored flag of the guide that opens by itself once.
    static constexpr const char* GUIDE_PREF_KEY = "SDROOM_GUIDE";
    static constexpr float LAB_FADE_TIME = 0.1f;

    // Makes a panel's objects under the screen's root when the template is
    // built; the screen finds the panel by the role it plays (SDRoomPanels.h).
    using PanelBuilder = std::function<void(pf::SceneObject& root)>;

    // The screen, its bar, room picture, furniture attach points and the
    // avatars' manager, then every panel added.
    static void BuildTemplate(pf::SceneObject& root);
    // The screen's types and template; the panel list starts afresh.
    static void Register();
    // A panel of the room (the drop-down, the lab info, the production
    // displays, the item viewer), added after Register.
    static void AddPanelBuilder(PanelBuilder builder);

    // --- what the panels ask ---
    std::int64_t p_SelectedLabNum() const { return _selectedLabNum; }
    // The selected lab's record; none (and "Not initialized." logged) before a lab is shown.
    LabGoods* GetCurrentLab() const;
    const LabProduction* GetCurrentLabProduction() const;
    // Shows that lab, with a 0.1 s fade out and in when asked.
    void UpdateLab(const LabGoods& lab, bool fade);
    void ShowHUD();
    void ShowLabInfo();
    void HideLabInfo();
    // Buys a lab slot of that type ("/lab/new/{user}/{type}") and shows it.
    void AddLab(LabType labType);
    void RefreshViewer(ZuE_VIEWER_TYPE type) override;
    void SetViewerInfoList();
    // White and touchable, or greyed and untouchable.
    static void SetBtnState(pf::SceneObject* button, bool active);
    void UpdateTableOfAvatarsInLabInfo(LabType labType);
    void SetActiveUI(bool active);

    // --- what the item viewer asks ---
    void SetActiveNavi(bool active) override { SetActiveUI(active); }
    const LabGoods* GetViewerLab() const override { return GetCurrentLab(); }
    LabType ViewerLabType() const override { return LabType::AVATAR; }

    // --- the room's controls ---
    void OnClickGuide();
    void OnClickAvatarButton();
    void OnClickFurnitureButton();
    void OnClickScreenShotButton();
    void OnClickCloseButton();

    // --- the reply of the lab load ---
    void OnRecv_LoadLabAll(const std::vector<LabGoods>& labs, const std::vector<LabProduction>& productions);

    const std::vector<const FurnitureType*>& p_cacheFurnitureTypeList() const { return _cacheFurnitureTypeList; }
    const std::vector<InvenGoods>& p_cacheAvatarList() const { return _cacheAvatarList; }
    pf::Transform* p_backwardFurniture() const { return _backwardFurniture.Get(); }
    pf::Transform* p_forwardFurniture() const { return _forwardFurniture.Get(); }
    pf::SceneObject* p_sdRoomNaviBar() const { return _sdRoomNaviBar.Get(); }
    pf::ui::TextureWidget* p_roomBackgroundTexture() const { return _roomBackgroundTexture.Get(); }
    // The screenshot mode: the bar hidden and the room picture touchable.
    bool IsScreenShotMode() const;

protected:
    void _OnCreate() override;
    void _OnBegin() override;
    void _ChangeScene(ZuE_UI_PART partType) override;
    void _CloseScene() override;
    bool _OnBack() override;

private:
    void SetData();
    void ShowLab(const LabGoods& lab);
    void ShowLabNow(std::int64_t labNum);
    void HideHUD();
    bool IsProductionLab() const;
    static bool IsMatchingWaiting(bool showPopup);

    pf::Ref<pf::SceneObject> _sdRoomNaviBar;
    pf::Ref<pf::SceneObject> _avatarButton, _furnitureButton;
    pf::Ref<pf::ui::TextureWidget> _roomBackgroundTexture;
    pf::Ref<pf::BoxCollider> _backgroundCollider;
    pf::Ref<pf::Transform> _backwardFurniture, _forwardFurniture;
    pf::Ref<ZuUIL_Guide_Popup> _uiGuide;
    // The panels, found among the children (none when absent).
    pf::Ref<pf::Component> _dropDown, _labInfo, _productionHUD, _productionReward, _itemViewer;

    std::int64_t _selectedLabNum = 0;
    std::vector<const FurnitureType*> _cacheFurnitureTypeList;
    std::vector<InvenGoods> _cacheAvatarList;
    // Bumped by each lab load, so a reply overtaken by a later entry is dropped.
    std::uint64_t _loadSerial = 0;

    template <class Panel>
    Panel* PanelOf(const pf::Ref<pf::Component>& ref) const {
        return dynamic_cast<Panel*>(ref.Get());
    }
};
