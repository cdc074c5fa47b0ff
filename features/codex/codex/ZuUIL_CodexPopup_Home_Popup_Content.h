#pragma once
// The content area of the app popup (child "Content"): the clicked item's
// title, its sub-title when it has one, and its body in the view its content
// kind names (none for None).
#include <optional>

#include "features/codex/codex/ZuUIL_CodexPopup_Home_Popup_Item.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Table;
} // namespace ui
} // namespace pf

class ZuUIL_CodexPopup_Home_Popup_Content_TextPhoto;
class ZuUIL_CodexPopup_Home_Popup_Content_Photo;
class ZuUIL_CodexPopup_Home_Popup_Content_Voice;

class ZuUIL_CodexPopup_Home_Popup_Content : public pf::ScriptBehaviour {
public:
    using ItemData = ZuUIL_CodexPopup_Home_Popup_Item::ItemData;

    // The area's objects under the app popup's child "Content".
    static void BuildTemplate(pf::SceneObject& root);

    void Init();
    void SetData(const ItemData& data);
    void UpdateTitle();
    void UpdateContent();
    void Clear();
    // True when the area was open and is now closed (the rows' marks go too).
    bool Close();
    void OnClick_Btn_Close();

    const ItemData* p_itemData() const { return _itemData ? &*_itemData : nullptr; }
    pf::ui::Label* p_titleLabel() const { return _titleLabel.Get(); }
    pf::ui::Label* p_subTitleLabel() const { return _subTitleLabel.Get(); }
    ZuUIL_CodexPopup_Home_Popup_Content_TextPhoto* p_textPhoto() const { return _textPhoto.Get(); }
    ZuUIL_CodexPopup_Home_Popup_Content_Photo* p_photo() const { return _photo.Get(); }
    ZuUIL_CodexPopup_Home_Popup_Content_Voice* p_voice() const { return _voice.Get(); }

private:
    pf::Ref<pf::ui::Table> _titleTable;
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::ui::Label> _subTitleLabel;
    pf::Ref<ZuUIL_CodexPopup_Home_Popup_Content_TextPhoto> _textPhoto;
    pf::Ref<ZuUIL_CodexPopup_Home_Popup_Content_Voice> _voice;
    pf::Ref<ZuUIL_CodexPopup_Home_Popup_Content_Photo> _photo;
    std::optional<ItemData> _itemData;
};
