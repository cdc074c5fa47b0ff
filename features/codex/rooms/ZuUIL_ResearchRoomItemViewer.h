#pragma once
// The room item viewer: a scrolling list of the room themes or of the owned
// furniture, shared by the research room and the avatar room. The room hands
// it its lists (InitList) and opens it on one kind (SetData); a theme item
// changes the lobby's theme at once, a furniture item places or removes the
// furnishing in the furniture model, and closing the furniture list commits the
// bound lab's furniture. The room it serves is the current screen's
// (CurrentViewerHost): in the research room the bar and the reverse button
// are switched, in the avatar room only the bar. In the avatar room it plays
// the screen's SDRoomItemViewer panel and joins its template (BuildPanel).
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "data/tables/CosmeticCatalogues.h"
#include "features/codex/rooms/SDRoomPanels.h"
#include "features/codex/rooms/ZuUIL_ResearchRoomViewerHost.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class SceneObject;
class Texture;
namespace ui {
class Label;
class TextureWidget;
} // namespace ui
} // namespace pf
class ZuUIScrollView;

// One entry of a list: thumbnail, shown name, placed, owned, and the row.
struct ZuResearchRoomViewerInfo {
    pf::Ref<pf::Texture> thumbnail;
    std::string name;
    bool isPlaced = false;
    bool isOwn = false;
    std::variant<const BackgroundType*, const FurnitureType*> row;
};

class ZuUIL_ResearchRoomItemViewer : public pf::ScriptBehaviour, public SDRoomItemViewer {
public:
    static constexpr const char* ITEM_TEMPLATE = "UIL_ResearchRoom_Item";
    static constexpr const char* OBJECT_NAME = "ResearchRoomItemViewer";

    // The viewer's object (hidden) under parent at (x, y): its scroll view,
    // grid, close button and this component.
    static pf::SceneObject* BuildPanel(pf::SceneObject& parent, float x, float y, int depth);

    void Init(pf::SceneObject* leftAnchor, pf::SceneObject* rightAnchor);
    void Init() override { Init(nullptr, nullptr); }
    // Keeps the lab, binds no kind, and rebuilds each list given.
    void InitList(const std::vector<const BackgroundType*>* backgrounds,
                  const std::vector<const FurnitureType*>* furniture, std::int64_t labNum);
    void InitList(const std::vector<const FurnitureType*>& furniture, std::int64_t labNum) override {
        InitList(nullptr, &furniture, labNum);
    }
    void SetData(ZuE_VIEWER_TYPE type, bool isForceReposition) override;
    void Close() override;
    bool IsOpen() const override;
    void SwapPosition();
    bool IsActiveViewerType(ZuE_VIEWER_TYPE type) const { return _bindViewerType == type; }

    const std::vector<ZuResearchRoomViewerInfo>& p_backgroundInfoList() const { return _backgroundInfoList; }
    const std::vector<ZuResearchRoomViewerInfo>& p_furnitureInfoList() const { return _furnitureInfoList; }
    std::int64_t p_bindLabNumber() const { return _bindLabNumber; }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }

    // Moves a panel to the other side: to the right anchor when it stands
    // left of the world's centre, else to the left, with its local x
    // mirrored.
    static void SwapPanel(pf::SceneObject& panel, pf::SceneObject* leftAnchor, pf::SceneObject* rightAnchor);

private:
    pf::Ref<ZuUIScrollView> _scrollView;
    std::vector<ZuResearchRoomViewerInfo> _backgroundInfoList;
    std::vector<ZuResearchRoomViewerInfo> _furnitureInfoList;
    pf::Ref<pf::SceneObject> _leftAnchor;
    pf::Ref<pf::SceneObject> _rightAnchor;
    std::int64_t _bindLabNumber = 0;
    ZuE_VIEWER_TYPE _bindViewerType = ZuE_VIEWER_TYPE::NONE;
};

// One item of the viewer's list ("UIL_ResearchRoom_Item").
class ZdUIL_ResearchRoomViewerItem : public ZuUIScrollViewItem {
public:
    static constexpr const char* PLACED_TEXT_KEY = "배치중";

    static void BuildTemplate(pf::SceneObject& root);
    // Takes a ZuResearchRoomViewerInfo; anything else is ignored.
    void SetData(const std::any& data) override;
    void OnClickItem();

    bool p_isOwn() const { return _isOwn; }
    bool p_isPlaced() const { return _isPlaced; }

protected:
    void _Init() override;

private:
    void OnClickBackground(const BackgroundType& row);
    void OnClickFurniture(const FurnitureType& row);

    pf::Ref<pf::ui::TextureWidget> _backgroundTexture;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::SceneObject> _placedTabObject;
    pf::Ref<pf::SceneObject> _dimmedObject;
    std::variant<const BackgroundType*, const FurnitureType*> _bindCurrentType{
        static_cast<const BackgroundType*>(nullptr)};
    bool _isOwn = false;
    bool _isPlaced = false;
};

// A component the theme items' template carries; it does nothing.
class ZuUIL_BackgroundViewerItem : public pf::ScriptBehaviour {};
