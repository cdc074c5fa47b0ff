#pragma once
// The preview of a season pass episode never opened (p_zovuzaPassPreview,
// "UIL_ZovuzaPass_Preview"), opened by the pass manager's GoToEpisode with
// the episode number: four pages turned with "Button_L" and "Button_R", one
// shown at a time, each opening starting at the cover.
//   1 cover: ticket picture, "Ep. {n} {name}", the ticket's description;
//   2 characters: the skins the episode rewards (least: only the episode is kept);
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

namespace pf {
class SceneObject;
namespace ui {
class Label;
class TextureWidget;
} // namespace ui
} // namespace pf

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

// Least form: the preview story's button; the character buttons and the
// selected skin's picture and texts are still to come.
class ZuUIL_ZovuzaPassPreviewPopup_Preview_2 : public ZuUIL_ZovuzaPassPreviewPopup_PreviewBase {
public:
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float FADE_IN_DELAY = 0.3f;

    void Show(std::int32_t ep) override;
    void Close() override {}
    // Not while matchmaking runs: the screen fades out, the episode's preview
    // story plays, and the screen fades back in when it ends.
    void OnClick_Btn_Play();
    std::int32_t p_ep() const { return _ep; }

private:
    bool _found = false;
    std::int32_t _ep = 0;
};

class ZuUIL_ZovuzaPassPreviewPopup_Preview_3 : public ZuUIL_ZovuzaPassPreviewPopup_PreviewBase {
public:
    using ItemData = ZovuzaPassPreviewPopup_PreviewItemData;

    void Show(std::int32_t ep) override;
    void Close() override;
    void SetItemData(const ItemData& item);
    void OnClick_Btn_YV();
    void OnClick_Btn_YVPlus();
    void OnClick_Btn_Free();

    const std::optional<ItemData>& p_selectData() const { return _selectData; }
    const std::vector<ItemData>& p_listYV() const { return _listYV; }
    const std::vector<ItemData>& p_listYVPlus() const { return _listYVPlus; }
    const std::vector<ItemData>& p_listFree() const { return _listFree; }
    // The list the tabs show now.
    const std::vector<ItemData>* p_shownList() const { return _shownList; }

private:
    void Find();
    void SetUI(const std::vector<ItemData>& list, bool isFree);
    std::vector<ItemData> _listYV, _listYVPlus, _listFree;
    const std::vector<ItemData>* _shownList = nullptr;
    std::optional<ItemData> _selectData;
    pf::Ref<pf::SceneObject> _goFreeBG, _goYVBG;
    pf::Ref<pf::ui::Label> _lblPrice, _lblGoodsName;
    bool _found = false;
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

    int p_curStep() const { return _curStep; }
    std::int32_t p_curEpisode() const { return _curEpisode; }
    ZuUIL_ZovuzaPassPreviewPopup_PreviewBase* p_page(int step) const {
        return step >= 1 && step <= PAGE_COUNT ? _preview[step - 1].Get() : nullptr;
    }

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
};
