#pragma once
// The skin tab of the skin collection screen: every skin that is not a
// character's default look, filtered by grade, with a large preview of the
// chosen skin that plays a motion and a voice line when touched.
//
// - The lists are built on the first show after the screen opened and kept
//   until it closes; ownership is read when they are built.
// - A skin with an animated rig is listed animated, and once more plain for
//   each way it is also sold with a ticket (shop, pass): the plain entry
//   owns with the skin, the animated one only once its animation is unlocked.
// - Within a character the entries sort by grade, Common first; equal grades
//   keep the table's order.
// - Each tab change clears the selection; the first item drawn then selects
//   itself. "Tab_C" has no list: Common skins show only under "Tab_All".
// - Six touches of the preview play the six voice situations once each, in a
//   new random order every cycle of six.
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/sound/SoundEnums.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPart.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf
class SkinRenderer;
class ZuSkinCollectionData;
class ZuUIScrollView;
class ZuUIL_SkinCollection_Item;

class ZuUIL_SkinCollectionPart_SkinCollection : public ZuUIPart {
public:
    using Entry = std::shared_ptr<ZuSkinCollectionData>;
    using EntryList = std::vector<Entry>;
    static constexpr const char* ITEM_TEMPLATE = "UIL_SkinCollection_SkinItem";
    static constexpr const char* COUNT_FORMAT = "[ffb156]{0}[-] / {1}";
    static constexpr int VOICE_COUNT = 6;

    static void BuildTemplate(pf::SceneObject& root);

    void _ChangePart() override;
    void _ClosePart() override {}
    bool _OnBack() override { return false; }

    void SetSkinDB();
    // Ownership read again for every entry.
    void RefreshList();
    void SetUI(const EntryList& list);
    void SetSkinViewUI(ZuUIL_SkinCollection_Item* item);
    void OnClick_Btn_CharacterView();
    void OnClick_Btn_All() { SetUI(_listAllGradeSkin); }
    void OnClick_Btn_C() {}
    void OnClick_Btn_UC() { SetUI(_listUCGradeSkin); }
    void OnClick_Btn_R() { SetUI(_listRGradeSkin); }
    void OnClick_Btn_E() { SetUI(_listEGradeSkin); }
    void OnClick_Btn_L() { SetUI(_listLGradeSkin); }
    void Clear();
    void Init();

    const EntryList& p_listAllGradeSkin() const { return _listAllGradeSkin; }
    const EntryList& p_listUCGradeSkin() const { return _listUCGradeSkin; }
    const EntryList& p_listRGradeSkin() const { return _listRGradeSkin; }
    const EntryList& p_listEGradeSkin() const { return _listEGradeSkin; }
    const EntryList& p_listLGradeSkin() const { return _listLGradeSkin; }
    ZuUIL_SkinCollection_Item* p_selectSkinItem() const { return _selectSkinItem.Get(); }
    int p_selectSkinItemIndex() const { return _selectSkinItemIndex; }
    std::int32_t p_selectSkinItemCode() const { return _selectSkinItemCode; }
    ZuUIScrollView* p_scrollView() const { return _scr.Get(); }
    // The voices in the order this cycle plays them.
    static const std::array<ZuE_CHARACTER_SITUATION, VOICE_COUNT>& p_voiceOrder() { return _voiceGroup; }
    int p_playSoundCount() const { return _playSoundCount; }

private:
    EntryList _listAllGradeSkin;
    EntryList _listUCGradeSkin;
    EntryList _listRGradeSkin;
    EntryList _listEGradeSkin;
    EntryList _listLGradeSkin;
    pf::Ref<ZuUIL_SkinCollection_Item> _selectSkinItem;
    int _selectSkinItemIndex = 0;
    std::int32_t _selectSkinItemCode = 0;
    std::int32_t _selectSkinItemCharacterClass = 0;

    // One order for every instance, shuffled in place at each new cycle.
    static inline std::array<ZuE_CHARACTER_SITUATION, VOICE_COUNT> _voiceGroup = {
        ZuE_CHARACTER_SITUATION::ABILITY, ZuE_CHARACTER_SITUATION::LOSE,  ZuE_CHARACTER_SITUATION::MEET,
        ZuE_CHARACTER_SITUATION::SELECT,  ZuE_CHARACTER_SITUATION::START, ZuE_CHARACTER_SITUATION::WIN};
    int _playSoundCount = 0;

    pf::Ref<SkinRenderer> _renderer;
    pf::Ref<ZuUIScrollView> _scr;
    pf::Ref<pf::ui::Label> _lblCount;
    pf::Ref<pf::ui::Label> _lblSkinName;
    pf::Ref<pf::ui::Sprite> _sprSkinViewBG;
    pf::Ref<pf::SceneObject> _goLive2D;
    pf::Ref<pf::SceneObject> _goSkinViewLive2D;
    bool _isInit = false;
};

// One skin of the skin tab.
class ZuUIL_SkinCollection_Item : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_SkinCollection_SkinItem";

    ZuUIL_SkinCollection_Item() = default;
    ZuUIL_SkinCollection_Item(const ZuUIL_SkinCollection_Item& other) : ZuUIScrollViewItem(other) {}

    static void BuildTemplate(pf::SceneObject& root);

    // A ZuSkinCollectionData entry; anything else clears the item's entry.
    void SetData(const std::any& data) override;
    void OnClick_Btn_Select();
    void SelectUI(bool on);

    const std::shared_ptr<ZuSkinCollectionData>& p_data() const { return _data; }
    pf::SceneObject* p_dimd() const { return _goDisble.Get(); }
    pf::SceneObject* p_select() const { return _goSelect.Get(); }
    pf::ui::Sprite* p_live2D() const { return _sprLive2D.Get(); }
    pf::ui::Sprite* p_grade() const { return _sprGrade.Get(); }

protected:
    void _Init() override;

private:
    std::shared_ptr<ZuSkinCollectionData> _data;
    pf::Ref<pf::ui::TextureWidget> _texSkin;
    pf::Ref<pf::ui::Sprite> _sprGrade;
    pf::Ref<pf::ui::Sprite> _sprGradeLine;
    pf::Ref<pf::ui::Sprite> _sprLive2D;
    pf::Ref<pf::SceneObject> _goDisble;
    pf::Ref<pf::SceneObject> _goSelect;
    bool _isInit = false;
};
