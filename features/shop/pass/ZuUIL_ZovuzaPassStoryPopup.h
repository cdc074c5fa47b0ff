#pragma once
// A season pass chapter to read (p_zovuzaPassStory, "UIL_ZovuzaPass_Story_Popup"):
// the story manager opens it instead of playing a chapter whose script is not
// among the downloaded resources. The data is the pair (episode, step); the
// episode title, chapter title and text come from the lobby's story role.
// An episode or step of 0 closes it.
#include <any>
#include <cstdint>

#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Table;
} // namespace ui
} // namespace pf
class ZuUIScrollView;

class ZuUIL_ZovuzaPassStoryPopup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_ZovuzaPass_Story_Popup";

    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _OnCreate() override;
    // Only a pair (episode, step) of std::int32_t.
    void _SetData(const std::any& data) override;
    void _Close() override {}

private:
    pf::Ref<ZuUIScrollView> _scrollView;
    pf::Ref<pf::ui::Table> _table;
    pf::Ref<pf::ui::Label> _episodeTitleLabel;
    pf::Ref<pf::ui::Label> _scenarioTitleLabel;
    pf::Ref<pf::ui::Label> _scenarioBodyLabel;
};
