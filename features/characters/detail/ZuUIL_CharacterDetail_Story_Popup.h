#pragma once
// The record popup of the experiment log (p_characterStory, template
// "UIL_CharacterDetail_Story_Popup"): the text of one record of a character.
// The interview has its own layout with the picture "Interview_{0:D3}"
// (hidden when there is none); every other record shows the character's
// default skin, cut to its story rectangle, beside its full name.
#include <any>
#include <cstdint>
#include <optional>

#include "platform/engine/Object.h"
#include "platform/lib/EnumTable.h"
#include "ui/ZuUIPopup.h"

PF_ENUM(ZuE_RECORD_TYPE, std::int32_t, (PROFILE, 0), (PATTERN, 1), (WEAKNESS, 2), (LIKE, 3), (INTERVIEW, 4));

namespace pf {
class SceneObject;
namespace ui {
class Label;
class ScrollView;
class Table;
class TextureWidget;
} // namespace ui
} // namespace pf

class ZuUIL_CharacterDetail_Story_Popup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_CharacterDetail_Story_Popup";
    static void BuildTemplate(pf::SceneObject& root);

    class PopupData {
    public:
        PopupData(int classNum, ZuE_RECORD_TYPE type) : _classNum(classNum), _type(type) {}
        int p_classNum() const { return _classNum; }
        ZuE_RECORD_TYPE p_type() const { return _type; }

    private:
        int _classNum = 0;
        ZuE_RECORD_TYPE _type = ZuE_RECORD_TYPE::PROFILE;
    };

    void LoadTextureImage();

    pf::SceneObject* p_recordProfileObj() const { return _recordProfileObj.Get(); }
    pf::SceneObject* p_recordInterviewObj() const { return _recordInterviewObj.Get(); }
    pf::ui::TextureWidget* p_recordProfileTexture() const { return _recordProfileTexture.Get(); }
    pf::ui::TextureWidget* p_recordInterviewTexture() const { return _recordInterviewTexture.Get(); }
    pf::ui::Label* p_recordProfileTitleLabel() const { return _recordProfileTitleLabel.Get(); }
    pf::ui::Label* p_recordProfileContentLabel() const { return _recordProfileContentLabel.Get(); }
    pf::ui::Label* p_recordInterviewContentLabel() const { return _recordInterviewContentLabel.Get(); }

protected:
    void _OnCreate() override;
    void _SetData(const std::any& data) override;
    void _Close() override {}

private:
    pf::Ref<pf::SceneObject> _contentObj;
    pf::Ref<pf::SceneObject> _recordProfileObj;
    pf::Ref<pf::ui::TextureWidget> _recordProfileTexture;
    pf::Ref<pf::ui::ScrollView> _recordProfileScrollView;
    pf::Ref<pf::ui::Table> _recordProfileTable;
    pf::Ref<pf::ui::Label> _recordProfileTitleLabel;
    pf::Ref<pf::ui::Label> _recordProfileContentLabel;
    pf::Ref<pf::SceneObject> _recordInterviewObj;
    pf::Ref<pf::ui::TextureWidget> _recordInterviewTexture;
    pf::Ref<pf::ui::ScrollView> _recordInterviewScrollView;
    pf::Ref<pf::ui::Label> _recordInterviewContentLabel;
    std::optional<PopupData> _data;
};
