#pragma once
// The expedition tab's help panel ("HelpUI" of the tab): an index of chapters
// on the left and the pages of the chosen chapter on the right, every text
// read from the text table by numbered keys. The tab calls Init when it is
// created (by message, as the lobby does not link this module).
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

class ZuUIScrollView;
namespace pf {
class SceneObject;
namespace ui {
class Label;
class Widget;
} // namespace ui
} // namespace pf

struct ZuPvE_IndexItemInfo {
    std::int32_t indexNum = 0; // chapter, from 1
    std::function<void(std::int32_t)> onClick;

    void Deconstruct(std::int32_t& index, std::function<void(std::int32_t)>& action) const {
        index = indexNum;
        action = onClick;
    }
};

struct ZuPvE_HelpItemInfo {
    std::int32_t indexNum = 0;   // chapter
    std::int32_t contentNum = 0; // page within the chapter, from 1
};

class ZuUIL_GameReadyPart_PvE_Help : public pf::ScriptBehaviour {
public:
    static constexpr const char* INDEX_ITEM_TEMPLATE = "UIL_GameReady_PvE_IndexItem";
    static constexpr const char* HELP_ITEM_TEMPLATE = "UIL_GameReady_PvE_HelpItem";
    // The panel's parts, for a layout that lacks them.
    static void BuildLayout(pf::SceneObject& root);

    void Init();
    void OnEnable() override;
    void OnClickIndexItem(std::int32_t indexNum);

    ZuUIScrollView* p_indexScrollView() const { return _indexScrollView.Get(); }
    ZuUIScrollView* p_contentScrollView() const { return _contentScrollView.Get(); }
    const std::vector<ZuPvE_IndexItemInfo>& p_indexInfoList() const { return _indexInfoList; }
    const std::vector<pf::Ref<ZuUIScrollViewItem>>& p_contentItemList() const { return _contentItemList; }
    std::size_t p_cachedChapterCount() const { return _helpContentCacheDic.size(); }

private:
    pf::Ref<ZuUIScrollView> _indexScrollView;
    pf::Ref<ZuUIScrollView> _contentScrollView;
    std::vector<ZuPvE_IndexItemInfo> _indexInfoList;
    std::vector<pf::Ref<ZuUIScrollViewItem>> _contentItemList;
    std::map<std::int32_t, std::vector<ZuPvE_HelpItemInfo>> _helpContentCacheDic;
    bool _initialized = false;
};

class ZuUIL_GameReadyPart_PvE_IndexItem : public ZuUIScrollViewItem {
public:
    static constexpr float SELECTED_ALPHA = 1.0f;
    static constexpr float UNSELECTED_ALPHA = 0.5f;
    static void BuildTemplate(pf::SceneObject& root);

    void SetData(const std::any& data) override;
    using ZuUIScrollViewItem::SetData;
    void OnClick() override;

    std::int32_t p_indexNum() const { return _indexNum; }
    pf::ui::Label* p_indexTitleLabel() const { return _indexTitleLabel.Get(); }
    pf::ui::Widget* p_widget() const { return _widget.Get(); }

protected:
    void _Init() override;
    void _SelectItem(bool isSelected) override;

private:
    pf::Ref<pf::ui::Widget> _widget;
    pf::Ref<pf::ui::Label> _indexTitleLabel;
    std::function<void(std::int32_t)> _onClick;
    std::int32_t _indexNum = 0;
    bool _initialized = false;
};

class ZuUIL_GameReadyPart_PvE_HelpItem : public ZuUIScrollViewItem {
public:
    static void BuildTemplate(pf::SceneObject& root);

    void SetData(const std::any& data) override;
    using ZuUIScrollViewItem::SetData;

    pf::ui::Label* p_titleLabel() const { return _titleLabel.Get(); }
    pf::ui::Label* p_descLabel() const { return _descLabel.Get(); }

protected:
    void _Init() override;

private:
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::ui::Label> _descLabel;
    bool _initialized = false;
};
