#pragma once
// The season pass's entry screen (L_ZovuzaPass_Archive, "UIL_ZovuzaPass_Archives"):
// every episode of the pass table, newest first, then one placeholder entry
// (episode 0) for the episodes still to come. Each entry shows its picture,
// title and condition; touching one goes through the pass manager's
// GoToEpisode (detail screen, preview or resume popup).
//
// The codex's timeline sets an episode to show before changing here: once the
// list has loaded that episode opens at once with its story list.
//
// ZuUIL_ZovuzaPassArchiveItem ("UIL_ZovuzaPass_Archive_Item") is one entry:
// - cleared: clear background and mark, nothing else;
// - paused: the countdown and the expiration background;
// - active: the clear background and the countdown;
// - past its expiry and not cleared: also the expiration background and mark.
// Entries without progress show picture and title only; the placeholder only
// its picture.
#include <any>
#include <cstdint>
#include <optional>
#include <vector>

#include "features/shop/ZuZovuzaPassManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/lib/DateTime.h"
#include "ui/ZuUIScene.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf
class ZuUIScrollView;
class ZuUIL_ExpiredTimeLabel;

class ZuUIL_ZovuzaPassArchive : public ZuUIScene {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_ZovuzaPass_Archives";
    static constexpr const char* ITEM_TEMPLATE = "UIL_ZovuzaPass_Archive_Item";
    static constexpr const char* BACKGROUND_IMAGE = "Background_Page";

    static void BuildTemplate(pf::SceneObject& root);

    // Opens this episode (with its story list) once the list has loaded; 0 for none.
    void SetWantShowEpisode(std::int32_t episode) { _wantShowEpisode = episode; }

    const std::vector<ZuArchiveItemInfo>& p_itemInfoList() const { return _itemInfoList; }
    std::int32_t p_wantShowEpisode() const { return _wantShowEpisode; }

protected:
    void _OnCreate() override;
    void _ChangeScene(ZuE_UI_PART iPartType) override;
    void _CloseScene() override;

private:
    void ShowList(const std::vector<std::int32_t>& episodes,
                  const std::vector<Duskwarden::Model::ZovuzaPassProgress>& progressList);
    pf::Routine GoToWantedEpisode(ZuArchiveItemInfo info);

    pf::Ref<ZuUIScrollView> _scrollView;
    std::vector<ZuArchiveItemInfo> _itemInfoList;
    std::int32_t _wantShowEpisode = 0;
    bool _templateSet = false;
};

class ZuUIL_ZovuzaPassArchiveItem : public ZuUIScrollViewItem {
public:
    static void BuildTemplate(pf::SceneObject& root);

    using ZuUIScrollViewItem::SetData;
    // Only a ZuArchiveItemInfo; anything else leaves the item cleared.
    void SetData(const std::any& data) override;
    void SetTexture(std::int32_t episode);
    void SetTimer(const pf::DateTime& expireTime);
    void OnClickItem();

    const std::optional<ZuArchiveItemInfo>& p_bindItemInfo() const { return _bindItemInfo; }

protected:
    void _Init() override;
    void _Clear() override;

private:
    pf::Ref<pf::ui::TextureWidget> _itemTexture;
    pf::Ref<pf::SceneObject> _selectedSprite;
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::SceneObject> _conditionObject;
    pf::Ref<pf::SceneObject> _clearBackgroundSprite;
    pf::Ref<pf::SceneObject> _clearMarkSprite;
    pf::Ref<pf::SceneObject> _expirationBackgroundSprite;
    pf::Ref<pf::SceneObject> _expirationMarkSprite;
    pf::Ref<ZuUIL_ExpiredTimeLabel> _expiredTimeLabel;
    std::optional<ZuArchiveItemInfo> _bindItemInfo;
};
