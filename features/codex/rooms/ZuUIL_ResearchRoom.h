#pragma once
// The research room (L_ResearchRoom, template "UIL_ResearchRoom"): the lobby
// screen on which the player decorates the theme room behind the lobby. Its
// bar opens the item viewer on the room themes or the owned furniture, shows
// or hides the player's lobby character, switches that character's optional
// rig parts and opens the motion viewer; the reverse button moves the open
// panels to the other side. A theme change is saved at once by the lobby
// background; furniture changes stay in the furniture model until the
// viewer closes.
#include <cstdint>
#include <vector>

#include "data/tables/CosmeticCatalogues.h"
#include "features/codex/rooms/ZuUIL_ResearchRoomViewerHost.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIScene.h"

namespace dw {
class ILive2DPartsSwitch;
}
namespace pf {
class BoxCollider;
class SceneObject;
namespace ui {
class Label;
}
} // namespace pf
class LobbyRoomCharacter;
class ZuUIButton;
class ZuUIL_Live2dViewer;
class ZuUIL_ResearchRoomItemViewer;

class ZuUIL_ResearchRoom : public ZuUIScene, public ZuUIL_ResearchRoomViewerHost {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_ResearchRoom";
    static constexpr const char* NO_FURNITURE_THEME_KEY = "가구를 배치할 수 없는 배경입니다.";
    static constexpr const char* NO_FURNITURE_KEY = "배치할 가구가 없습니다";
    static constexpr const char* WARNING_TITLE_KEY = "경고";

    static void BuildTemplate(pf::SceneObject& root);

    // --- ZuUIL_ResearchRoomViewerHost ---
    void SetActiveNavi(bool active) override;
    void RefreshViewer(ZuE_VIEWER_TYPE type) override;
    const Duskwarden::Model::LabGoods* GetViewerLab() const override;
    Duskwarden::Model::LabType ViewerLabType() const override { return Duskwarden::Model::LabType::NORMAL; }

    void SetReverseButton(bool active);
    void ShowCharacter(bool show);
    // Rebuilds the theme and furniture lists and hands them to the viewer.
    void SetData();

    // The bar's buttons.
    void OnClickFurniture();
    void OnClickBackground();
    void OnClickScreenshot();
    void OnClickCharacter();
    void OnClickLive2D();
    void OnClickLive2DParts();
    void OnClickReverse();
    void OnClickBack();

    bool p_isShowCharacter() const { return _isShowCharacter; }
    ZuUIL_ResearchRoomItemViewer* p_itemViewer() const { return _researchRoomItemViewer.Get(); }
    ZuUIL_Live2dViewer* p_live2dViewer() const { return _live2dViewer.Get(); }
    LobbyRoomCharacter* p_roomCharacter() const { return _roomCharacter.Get(); }
    const std::vector<const BackgroundType*>& p_backgroundTypeList() const { return _cacheBackgroundTypeList; }
    const std::vector<const FurnitureType*>& p_furnitureTypeList() const { return _cacheFurnitureTypeList; }

protected:
    void _OnCreate() override;
    void _OnBegin() override;
    void _ChangeScene(ZuE_UI_PART part) override;
    void _CloseScene() override;
    bool _OnBack() override;

private:
    static void SetLobbyNaviBar(bool active);

    pf::Ref<pf::SceneObject> _researchRoomNaviBar;
    pf::Ref<pf::ui::Label> _characterEnableLabel;
    pf::Ref<ZuUIButton> _live2dButton;
    pf::Ref<pf::BoxCollider> _live2DButtonCollider;
    pf::Ref<pf::SceneObject> _live2dPartsOnObject;
    pf::Ref<pf::SceneObject> _live2dPartsOffObject;
    pf::Ref<ZuUIL_ResearchRoomItemViewer> _researchRoomItemViewer;
    pf::Ref<ZuUIL_Live2dViewer> _live2dViewer;
    pf::Ref<pf::SceneObject> _reverseButton;
    pf::Ref<pf::SceneObject> _leftAnchor;
    pf::Ref<pf::SceneObject> _rightAnchor;
    pf::Ref<LobbyRoomCharacter> _roomCharacter;
    std::vector<const BackgroundType*> _cacheBackgroundTypeList;
    std::vector<const FurnitureType*> _cacheFurnitureTypeList;
    bool _isShowCharacter = false;
    // The holder of the character's rig, whose parts switch the bar uses.
    pf::Ref<pf::SceneObject> Live2D;
    dw::ILive2DPartsSwitch* _live2dEffect = nullptr;
    pf::Ref<pf::Object> _live2dEffectOwner;
};
