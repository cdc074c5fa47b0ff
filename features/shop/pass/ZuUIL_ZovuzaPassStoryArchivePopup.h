#pragma once
// The story chapters of a season pass episode (p_zovuzaPassStoryArchive,
// "UIL_ZovuzaPass_Story"), opened by the detail screen's story button with
// the episode's progress: one row per story reward of the episode's table
// rows, in table order, open once the progress holds the row's points
// (claiming the reward is not needed). An open row plays its chapter through
// the lobby's story role; a closed one says which step opens it.
#include <any>
#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
} // namespace ui
} // namespace pf
class ZuUIScrollView;

// One chapter row: (episode, step, chapter number, open).
using ZuZovuzaPassStoryInfo = std::tuple<std::int32_t, std::int32_t, std::int32_t, bool>;

class ZuUIL_ZovuzaPassStoryArchivePopup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_ZovuzaPass_Story";
    static constexpr const char* ITEM_TEMPLATE = "UIL_ZovuzaPass_StoryItem";

    static void BuildTemplate(pf::SceneObject& root);

    const std::vector<ZuZovuzaPassStoryInfo>& p_infoList() const { return _infoList; }

protected:
    void _OnCreate() override;
    void _SetData(const std::any& data) override;
    void _Close() override {}

private:
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::ui::Label> _descLabel;
    pf::Ref<ZuUIScrollView> _scrollView;
    std::vector<ZuZovuzaPassStoryInfo> _infoList;
};

class ZuUIL_ZovuzaPassStoryItem : public ZuUIScrollViewItem {
public:
    static void BuildTemplate(pf::SceneObject& root);

    using ZuUIScrollViewItem::SetData;
    void SetData(const std::any& data) override;
    void OnClickItem();

protected:
    void _Init() override;

private:
    pf::Ref<pf::SceneObject> _dimmedObject;
    pf::Ref<pf::SceneObject> _arrowObject;
    pf::Ref<pf::ui::Label> _chapterLabel;
    pf::Ref<pf::ui::Label> _titleLabel;
    std::int32_t _bindEpisode = 0;
    std::int32_t _bindStep = 0;
    bool _isOpen = false;
};
