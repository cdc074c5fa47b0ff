#pragma once
// The lobby entry's queue of dimmed popups (p_eventBannerViewer,
// "UIL_EventBannerPopupViewer"): the lobby opens it with the due entries
// (a std::vector<PopupInfo>); it shows them one after another in the banner
// table's sort order, each close (its button, the close button, the dim, the
// back key, a countdown at zero) showing the next one while the lobby screen
// is still the current screen, and closing the popup otherwise or after the
// last. The list is emptied once the closing fade has ended.
//
// Decided: a new list starts at its first entry, also when it comes while
// the popup still shows (or still fades out from) an earlier queue, so the
// shown index always lies inside the list it came with.
#include <any>
#include <map>
#include <vector>

#include "features/social/events/ZuUIL_Lobby_EventBannerPopup.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
}

class ZuUIL_Lobby_EventBannerPopupViewer : public ZuUIPopup {
public:
    using PopupInfo = ZuUIL_Lobby_EventBannerPopup_Base::PopupInfo;

    enum class ZuE_TYPE {
        None = 0,
        PromotionPack = 1,
        FirstInApp = 2,
        FirstInAppPack = 3,
        SkinPack = 4,
        DailyPack = 5,
        GemAccumulateEvent = 6
    };

    static constexpr const char* TEMPLATE_NAME = "UIL_EventBannerPopupViewer";

    ZuUIL_Lobby_EventBannerPopupViewer() = default;
    ZuUIL_Lobby_EventBannerPopupViewer(const ZuUIL_Lobby_EventBannerPopupViewer& other) : ZuUIPopup(other) {}

    static void BuildTemplate(pf::SceneObject& root);
    static ZuE_TYPE GetPopupType(const ZuBannerConfig::Definition& config);
    static const char* GetPopupTemplate(ZuE_TYPE type);

    // The next entry, or the end of the queue.
    void Close() override;

    const std::vector<PopupInfo>& p_infos() const { return _infos; }
    int p_curInfoIdx() const { return _curInfoIdx; }
    // The object of a kind; none before it was needed.
    ZuUIL_Lobby_EventBannerPopup_Base* PopupObject(ZuE_TYPE type) const;
    // The object showing now; none for an entry of no kind.
    ZuUIL_Lobby_EventBannerPopup_Base* CurrentPopup() const;

protected:
    void _OnCreate() override;
    bool _OnBack() override { return false; }
    // Only a std::vector<PopupInfo> is taken; anything else is ignored.
    void _SetData(const std::any& data) override;
    void _Close() override;

private:
    void ShowCurrent();

    pf::Ref<pf::SceneObject> _centerObjTr;
    std::map<ZuE_TYPE, pf::Ref<ZuUIL_Lobby_EventBannerPopup_Base>> _popupDic;
    std::vector<PopupInfo> _infos;
    int _curInfoIdx = 0;
};
