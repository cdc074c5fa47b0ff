#pragma once
// The promotion notices popup (p_notice, template "UIL_NoticePopup"): a tab
// per promotion notice ("Promosion_0", ...), its picture and up to two
// buttons placed where the notice says. A tab not opened yet carries a
// "new" mark until pressed (the seen list "NoticeList" of the device). The
// notices are fetched once per popup; the buttons' links go through
// ZuNoticeLinks (https only, the registration key to own hosts, a fixed
// table of jumps).
#include <any>
#include <string>
#include <vector>

#include "data/records/MailRecords.h"
#include "platform/engine/Object.h"
#include "platform/lib/Json.h"
#include "ui/ZuUIPopup.h"

class ZuTextureLoader;
namespace pf {
class SceneObject;
class Texture2D;
namespace ui {
class Grid;
class Label;
class TextureWidget;
} // namespace ui
} // namespace pf

class ZuUIL_NoticePopup : public ZuUIPopup {
public:
    using Notice = Duskwarden::Model::Notice;
    static constexpr const char* TEMPLATE_NAME = "UIL_NoticePopup";
    static constexpr const char* KEY_FAILED = "연동이 실패했습니다.";
    static void BuildTemplate(pf::SceneObject& root);

    struct TransferKey {
        std::string key;
    };

    // The notice list's reply (the player's promotion notices, the tabs).
    void OnNotices(const std::vector<Notice>& notices);
    void ShowUI();
    void OnClickTab(std::size_t index);
    void OnClickButton(bool first);
    void SetMainTexture(pf::Texture2D* texture);

    const std::vector<Notice>& p_promotions() const { return promotions; }
    const Notice* p_selectedNotice() const { return _selected < promotions.size() ? &promotions[_selected] : nullptr; }
    bool p_fetched() const { return _fetched; }
    pf::SceneObject* p_button(bool first) const { return first ? _goBtnNotice_1.Get() : _goBtnNotice_2.Get(); }
    pf::ui::Label* p_buttonLabel(bool first) const { return first ? _lblBtnNotice_1.Get() : _lblBtnNotice_2.Get(); }
    pf::ui::Grid* p_grid() const { return _grid.Get(); }

protected:
    void _OnCreate() override;
    void _SetData(const std::any& data) override;
    void _Close() override;

private:
    void TabAction(const Notice& notice);
    void SetButtonFormat(const Notice& notice);
    void RunLink(const std::string& link, bool first);

    std::vector<Notice> promotions;
    std::size_t _selected = 0;
    bool _fetched = false;
    pf::Ref<pf::SceneObject> _goBtnNotice_1;
    pf::Ref<pf::SceneObject> _goBtnNotice_2;
    pf::Ref<pf::ui::Label> _lblBtnNotice_1;
    pf::Ref<pf::ui::Label> _lblBtnNotice_2;
    pf::Ref<pf::ui::TextureWidget> _texNotice;
    pf::Ref<ZuTextureLoader> _textureLoader;
    pf::Ref<pf::ui::Grid> _grid;
    pf::Ref<pf::SceneObject> _goOrgTabButton;
};
PF_JSON_FIELDS(ZuUIL_NoticePopup::TransferKey, key);
