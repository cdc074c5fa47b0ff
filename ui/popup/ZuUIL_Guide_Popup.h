#pragma once
// The lobby's paged help popup: one guide at a time, chosen by its guide
// type, as a sequence of illustrated pages (an image, a title and a text) and
// text pages (a title and a text in a scroll view), with arrows that wrap
// around and a row of page dots. Opened with SetData(ZuE_GUIDE_TYPE).
//
// - Each opening starts at page 0. The page list of a type is built the
//   first time that type is shown and kept for the life of the popup, its
//   illustrations loaded once (as preloads) through the resource manager.
// - Dots are made from "UI_Dot" under "Grid_Dots" as a guide needs more,
//   never destroyed: a guide with fewer pages hides the rest.
// - Closing runs onClose and empties the title and the illustrated page
//   (texts and image); the text page keeps its texts.
//
// Decided:
// - The data may be the guide type itself or a dw::EnumRef holding one;
//   anything else is logged and leaves the popup's content as it was.
// - A type outside the five has no pages: the title stays, every dot hides,
//   and the arrows do nothing.
// - Dots that cannot be made (no "UI_Dot") are logged once per update; the
//   guide shows with the dots that exist.
#include <any>
#include <map>
#include <string>
#include <vector>

#include "core/app/Callbacks.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
class Texture;
} // namespace pf
namespace pf::ui {
class Grid;
class Label;
class ScrollView;
class TextureWidget;
} // namespace pf::ui

class ZuUI_Dot;

class ZuUIL_Guide_Popup : public ZuUIPopup {
public:
    enum class ZuE_GUIDE_TYPE { TeamGuide = 0, TournamentHelp = 1, ZovuzaPassGuide = 2, VoteGuide = 3, SDRoom = 4 };
    enum class ZuE_GUIDE_CONTENT_TYPE { Text = 0, Image = 1 };

    struct GuideData {
        ZuE_GUIDE_CONTENT_TYPE contentType = ZuE_GUIDE_CONTENT_TYPE::Text;
        pf::Ref<pf::Texture> imageTexture;
    };

    static constexpr int TEAM_GUIDE_MAX_PAGE = 5;
    static constexpr int TOURNAMENT_HELP_MAX_PAGE = 5;
    static constexpr int ZOVUZA_PASS_GUIDE_MAX_PAGE = 4;
    static constexpr int VOTE_GUIDE_MAX_PAGE = 5;
    static constexpr int SDRoom_GUIDE_MAX_PAGE = 3;
    static constexpr const char* DOT_TEMPLATE = "UI_Dot";

    ZuUIL_Guide_Popup() = default;
    // A copy finds its own parts and builds its own pages.
    ZuUIL_Guide_Popup(const ZuUIL_Guide_Popup& other) : ZuUIPopup(other) {}

    void OnClick_Btn_Left();
    void OnClick_Btn_Right();
    void UpdateGuide();

    const Callback& onClose() const { return onClose_; }
    void set_onClose(Callback action) { onClose_ = std::move(action); }

    ZuE_GUIDE_TYPE p_guideType() const { return _guideType; }
    int p_pageIndex() const { return _pageIndex; }
    const std::vector<pf::Ref<ZuUI_Dot>>& p_dotList() const { return _dotList; }
    // The page list built for a type, or none.
    const std::vector<GuideData>* Pages(ZuE_GUIDE_TYPE type) const;

    void OnDestroy() override;

    // The popup's tree: title, arrows, the two page kinds, the dots' grid.
    static void BuildTemplate(pf::SceneObject& root);
    // A page dot: a sprite with the selected marker "Sprite_Selected".
    static void BuildDotTemplate(pf::SceneObject& root);

protected:
    void _OnCreate() override;
    bool _OnBack() override { return false; }
    void _SetData(const std::any& data) override;
    void _Close() override;

private:
    static int PageCount(ZuE_GUIDE_TYPE type);
    void SetTitle();
    void InItGuideData();
    void UpdateDots();
    void UpdateInfo();

    ZuE_GUIDE_TYPE _guideType = ZuE_GUIDE_TYPE::TeamGuide;
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::SceneObject> _guideTextObj;
    pf::Ref<pf::ui::ScrollView> _guideTextScrollView;
    pf::Ref<pf::ui::Label> _guideTextTitleLabel;
    pf::Ref<pf::ui::Label> _guideTextDescLabel;
    pf::Ref<pf::SceneObject> _guideImgaeObj;
    pf::Ref<pf::ui::TextureWidget> _guideImageTexture;
    pf::Ref<pf::ui::Label> _guideImageTitleLabel;
    pf::Ref<pf::ui::Label> _guideImgaeDescLabel;
    std::map<ZuE_GUIDE_TYPE, std::vector<GuideData>> _guideDataDic;
    pf::Ref<pf::ui::Grid> _dotsGrid;
    std::vector<pf::Ref<ZuUI_Dot>> _dotList;
    int _pageIndex = 0;
    Callback onClose_;
};
