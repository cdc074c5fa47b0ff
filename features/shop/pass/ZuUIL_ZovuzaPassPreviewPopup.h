#pragma once
// The preview of a season pass episode never opened (p_zovuzaPassPreview,
// "UIL_ZovuzaPass_Preview"), opened by the pass manager's GoToEpisode with
// the episode number: four pages turned with "Button_L" and "Button_R", one
// shown at a time, each opening starting at the cover.
//   1 cover: ticket picture, "Ep. {n} {name}", the ticket's description;
//   2 characters: the skins the episode rewards, the selected one's picture
//     and texts, and the preview story;
//   3 rewards: the free, plain and premium lists (the premium one starts with
//     the 20-level item), the tier's price, the selected reward's name;
//   4 guide: number, the fixed 56 days, the step count and the open button.
// Opening refuses while another episode runs ("SB_IP_32", before any request)
// and on success shows the detail screen as a new episode; a failed request
// leaves the preview open.
#include <any>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/records/Goods.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/ZuUIPopup.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class Animator;
class SceneObject;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf
class SkinRenderer;
class ZuUIScrollView;

// One reward of page 3: a goods, or the premium tier's 20-level item.
class ZovuzaPassPreviewPopup_PreviewItemData {
public:
    ZovuzaPassPreviewPopup_PreviewItemData(std::int32_t index, std::optional<Duskwarden::Model::Goods> goods,
                                           bool isLevelItem)
        : _index(index), _goods(std::move(goods)), _isLevelItem(isLevelItem) {}
    std::int32_t p_index() const { return _index; }
    const std::optional<Duskwarden::Model::Goods>& p_goods() const { return _goods; }
    bool p_isLevelItem() const { return _isLevelItem; }

private:
    std::int32_t _index = 0;
    std::optional<Duskwarden::Model::Goods> _goods;
    bool _isLevelItem = false;
};

class ZuUIL_ZovuzaPassPreviewPopup_PreviewBase : public pf::ScriptBehaviour {
public:
    virtual void Show(std::int32_t ep) = 0;
    virtual void Close() = 0;

protected:
    // The popup's state machine: each page starts its own state from the
    // default one when shown and goes back to the default when left.
    void PlayAnimation(const char* state);
    void ResetAnimation();

private:
    pf::Animator* Animator();
    pf::Ref<pf::Animator> _ani;
};

class ZuUIL_ZovuzaPassPreviewPopup_Preview_1 : public ZuUIL_ZovuzaPassPreviewPopup_PreviewBase {
public:
    void Show(std::int32_t ep) override;
    void Close() override;

private:
    void Find();
    pf::Ref<pf::ui::TextureWidget> _texSkin;
    pf::Ref<pf::ui::Label> _lblTitle;
    pf::Ref<pf::ui::Label> _lblDesc;
};

// One character button of page 2 ("Button_Character_01".."03"): the skin's
// profile picture and the selection frame; a touch selects it on the page.
class ZuUIL_ZovuzaPassPreviewPopup_Preview_2Item : public pf::ScriptBehaviour {
public:
    void Awake() override { Init(); }
    // Shows the skin's profile picture, and the button when it was hidden.
    void SetUI(std::int32_t skinCode);
    void SelectUI(bool select);
    void OnClick_Btn_Info();
    std::int32_t p_skinCode() const { return _skinCode; }

private:
    void Init();
    pf::Ref<pf::ui::TextureWidget> _texSkin;
    pf::Ref<pf::SceneObject> _goSelect;
    std::int32_t _skinCode = 0;
    bool _isInit = false;
};

// The characters whose skins the episode rewards, those with an animated
// form first; the selected one's full picture, comment, name and the
// episode's words on the character, and the preview story's button. An
// episode without reward skins hides every button and selects none.
class ZuUIL_ZovuzaPassPreviewPopup_Preview_2 : public ZuUIL_ZovuzaPassPreviewPopup_PreviewBase {
public:
    using Item = ZuUIL_ZovuzaPassPreviewPopup_Preview_2Item;
    static constexpr int CHARACTER_BUTTON_COUNT = 3;
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float FADE_IN_DELAY = 0.3f;

    void Show(std::int32_t ep) override;
    void Close() override;
    void SetUI(Item* item);
    // Not while matchmaking runs: the screen fades out, the episode's preview
    // story plays, and the screen fades back in when it ends.
    void OnClick_Btn_Play();
    std::int32_t p_ep() const { return _ep; }
    // The episode's reward skins in the order the buttons show them.
    const std::vector<std::int32_t>& p_skinCodes() const { return _skinCodes; }
    Item* p_selectItem() const { return _selectItem.Get(); }
    Item* p_item(int index) const {
        return index >= 0 && index < static_cast<int>(_listItem.size()) ? _listItem[index].Get() : nullptr;
    }

private:
    void Find();
    std::vector<pf::Ref<Item>> _listItem;
    pf::Ref<Item> _selectItem;
    std::vector<std::int32_t> _skinCodes;
    pf::Ref<pf::ui::TextureWidget> _texSkin;
    pf::Ref<pf::ui::Label> _lblComment, _lblName, _lblDesc;
    bool _found = false;
    bool _itemsAdded = false;
    std::int32_t _ep = 0;
};

// One reward of page 3's list ("UIL_ZovuzaPass_Preview_Item"): its icon, the
// skin grade and the animated-form mark; the first item bound while the page
// has no selection selects itself.
class ZuUIL_ZovuzaPassPreviewPopup_PreviewItem : public ZuUIScrollViewItem {
public:
    using ItemData = ZovuzaPassPreviewPopup_PreviewItemData;
    static constexpr const char* TEMPLATE_NAME = "UIL_ZovuzaPass_Preview_Item";

    ZuUIL_ZovuzaPassPreviewPopup_PreviewItem() = default;
    // A copy made by the list finds its own children again.
    ZuUIL_ZovuzaPassPreviewPopup_PreviewItem(const ZuUIL_ZovuzaPassPreviewPopup_PreviewItem& other)
        : ZuUIScrollViewItem(other) {}

    static void BuildTemplate(pf::SceneObject& root);

    // Only a ZovuzaPassPreviewPopup_PreviewItemData; anything else unbinds.
    void SetData(const std::any& data) override;
    void SelectUI(bool active);
    void OnClick_Btn_Info();

    const std::optional<ItemData>& p_data() const { return _data; }

protected:
    void _Init() override;

private:
    std::optional<ItemData> _data;
    pf::Ref<pf::SceneObject> _goSelect;
    pf::Ref<pf::ui::Sprite> _sprReward, _sprLive2D, _sprGrade;
    pf::Ref<pf::ui::TextureWidget> _texReward;
    bool _isInit = false;
};

// The rewards of the plain, premium and free tracks, one tab each, with the
// tier's price and the selected reward: a skin drawn by the renderer, the
// 20-level tag, or the goods icon with its count.
class ZuUIL_ZovuzaPassPreviewPopup_Preview_3 : public ZuUIL_ZovuzaPassPreviewPopup_PreviewBase {
public:
    using ItemData = ZovuzaPassPreviewPopup_PreviewItemData;
    using Item = ZuUIL_ZovuzaPassPreviewPopup_PreviewItem;
    static constexpr float PAD_SKIN_SIZE = 1.4f;
    static constexpr float PAD_SKIN_OFFSET_Y = -9.f;

    void Show(std::int32_t ep) override;
    void Close() override;
    void SetItemData(Item* item);
    void OnClick_Btn_YV();
    void OnClick_Btn_YVPlus();
    void OnClick_Btn_Free();

    const std::optional<ItemData>& p_selectData() const { return _selectData; }
    Item* p_selectItem() const { return _selectItem.Get(); }
    const std::vector<ItemData>& p_listYV() const { return _listYV; }
    const std::vector<ItemData>& p_listYVPlus() const { return _listYVPlus; }
    const std::vector<ItemData>& p_listFree() const { return _listFree; }
    // The list the tabs show now.
    const std::vector<ItemData>* p_shownList() const { return _shownList; }
    ZuUIScrollView* p_scrollView() const { return _scr.Get(); }
    SkinRenderer* p_renderer() const { return _renderer.Get(); }

private:
    void Find();
    void SetUI(const std::vector<ItemData>& list, bool isFree);
    std::vector<ItemData> _listYV, _listYVPlus, _listFree;
    const std::vector<ItemData>* _shownList = nullptr;
    std::optional<ItemData> _selectData;
    pf::Ref<Item> _selectItem;
    pf::Ref<pf::SceneObject> _goFreeBG, _goYVBG, _goPrice;
    pf::Ref<ZuUIScrollView> _scr;
    pf::Ref<SkinRenderer> _renderer;
    pf::Ref<pf::ui::Label> _lblPrice, _lblGoodsName;
    pf::Ref<pf::ui::Sprite> _sprGoods;
    pf::Ref<pf::ui::TextureWidget> _texGoods, _texSkinView;
    bool _found = false;
    bool _padSized = false;
    std::int32_t _ep = 0;
};

class ZuUIL_ZovuzaPassPreviewPopup_Preview_4 : public ZuUIL_ZovuzaPassPreviewPopup_PreviewBase {
public:
    void Show(std::int32_t ep) override;
    void Close() override;
    void OnClick_Btn_Open();
    void OnClick_Btn_Tip02();
    void OnClick_Btn_Tip03();

private:
    void Find();
    pf::Ref<pf::SceneObject> _goBtnTip02, _goBtnTip03;
    pf::Ref<pf::ui::TextureWidget> _tex;
    bool _found = false;
    std::int32_t _ep = 0;
};

class ZuUIL_ZovuzaPassPreviewPopup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_ZovuzaPass_Preview";
    static constexpr int PAGE_COUNT = 4;
    // The days an opened episode runs, as the guide page states it.
    static constexpr int EPISODE_DAYS = 56;

    static void BuildTemplate(pf::SceneObject& root);

    void ChangeView(int step);
    void OnClick_Btn_L();
    void Onclick_Btn_R();
    // The pages' items reach their page through the popup.
    void Preview2_SetUIData(ZuUIL_ZovuzaPassPreviewPopup_Preview_2Item* item);
    void Preview3_SetUIData(ZuUIL_ZovuzaPassPreviewPopup_PreviewItem* item);
    // Page 3 exists and has no selected reward yet.
    bool Preview3_IsSelectData() const;

    int p_curStep() const { return _curStep; }
    std::int32_t p_curEpisode() const { return _curEpisode; }
    ZuUIL_ZovuzaPassPreviewPopup_PreviewBase* p_page(int step) const {
        return step >= 1 && step <= PAGE_COUNT ? _preview[step - 1].Get() : nullptr;
    }
    pf::Animator* p_animator() const { return _ani.Get(); }

protected:
    void _OnCreate() override;
    // Only an episode number (std::int32_t).
    void _SetData(const std::any& data) override;
    void _Close() override;

private:
    std::array<pf::Ref<ZuUIL_ZovuzaPassPreviewPopup_PreviewBase>, PAGE_COUNT> _preview;
    pf::Ref<ZuUIL_ZovuzaPassPreviewPopup_PreviewBase> _curView;
    int _curStep = 0;
    std::int32_t _curEpisode = 0;
    pf::Ref<pf::SceneObject> _goBtnL, _goBtnR;
    pf::Ref<pf::Animator> _ani;
};
