#include "features/shop/pass/ZuUIL_ZovuzaPassPreviewPopup.h"

#include <string>
#include <utility>

#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/app/SlotCalls.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/GoodsResource.h"
#include "data/model/GoodsTexts.h"
#include "data/records/ZovuzaPassRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ZovuzaPassDB.h"
#include "features/shop/ZuZovuzaPassManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyStories.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextureWidget.h"
#include "startup/TemplateParts.h"
#include "startup/ZuResourceManager.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::ZovuzaPassProgress;
using PreviewStatus = Duskwarden::Model::ZuE_ZOVUZA_PASS_STATUS;

constexpr const char* PAGE_NAMES[] = {"UIL_ZovuzaPass_Preview_01", "UIL_ZovuzaPass_Preview_02",
                                      "UIL_ZovuzaPass_Preview_03", "UIL_ZovuzaPass_Preview_04"};

void PreviewSetLabel(pf::SceneObject* parent, const char* name, const std::string& text) {
    if (auto* label = parent ? ZuObjectFinder::FindComponent<pf::ui::Label>(parent, name, false) : nullptr)
        label->SetText(text);
}

pf::Texture* TicketTexture(std::int32_t episode) {
    const auto resource =
        Duskwarden::Resource::GoodsResource::Get(GoodsType::TICKET, pf::Format("ZOVUZA_PASS_{0}", episode));
    return resource ? resource->GetTexture() : nullptr;
}

} // namespace

// ---------------------------------------------------------------- popup

void ZuUIL_ZovuzaPassPreviewPopup::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    constexpr int depth = 2;
    root.AddComponent<pf::ui::Panel>();
    dw::templates::Button(root, "Button_L", -600, 0, depth + 5, false);
    dw::templates::Button(root, "Button_R", 600, 0, depth + 5, false);

    pf::SceneObject* cover = Place(root, PAGE_NAMES[0], 0, 0);
    Place(*cover, "Texture_Skin", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth);
    Caption(*cover, "Label_Title", 0, 250, depth + 1);
    Caption(*cover, "Label_Desc", 0, -250, depth + 1);
    cover->AddComponent<ZuUIL_ZovuzaPassPreviewPopup_Preview_1>();

    pf::SceneObject* characters = Place(root, PAGE_NAMES[1], 0, 0);
    dw::templates::Button(*characters, "Button_Play", 300, -250, depth + 1, false);
    Caption(*characters, "Label_Scenario", 300, -250, depth + 2);
    Caption(*characters, "Label_TestSubject", -300, 250, depth + 2);
    characters->AddComponent<ZuUIL_ZovuzaPassPreviewPopup_Preview_2>();

    pf::SceneObject* rewards = Place(root, PAGE_NAMES[2], 0, 0);
    float x = -300;
    for (const char* tab : {"Button_YV", "Button_YV_Plus", "Button_Free"}) {
        dw::templates::Button(*rewards, tab, x, 250, depth + 1, false);
        pf::SceneObject* button = ZuObjectFinder::FindChild(rewards, tab);
        Caption(*button, "Label_Selected", 0, 0, depth + 2);
        Caption(*button, "Label_UnSelected", 0, 0, depth + 2);
        x += 300;
    }
    Place(*rewards, "FreeFrame", 0, 0);
    Place(*rewards, "YVFrame", 0, 0);
    Place(*rewards, "Price", 300, -250);
    Caption(*rewards, "Label_Price", 300, -250, depth + 1);
    Caption(*rewards, "Label_GoodsName", 300, 150, depth + 1);
    rewards->AddComponent<ZuUIL_ZovuzaPassPreviewPopup_Preview_3>();

    pf::SceneObject* guide = Place(root, PAGE_NAMES[3], 0, 0);
    Place(*guide, "Texture_Card", -300, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth);
    dw::templates::Button(*guide, "Button_Tip_02", 200, 0, depth + 1, false);
    dw::templates::Button(*guide, "Button_Tip_03", 200, -100, depth + 1, false);
    dw::templates::Button(*guide, "Button_Open", 200, -250, depth + 1, false);
    Caption(*ZuObjectFinder::FindChild(guide, "Button_Open"), "Label_Open", 0, 0, depth + 2);
    float y = 250;
    for (const char* name : {"Label_Title_Warning", "Label_Desc_Warning", "Label_Title_01", "Label_Desc_01",
                             "Label_Title_02", "Label_Desc_02", "Label_Title_03", "Label_Desc_03"}) {
        Caption(*guide, name, 200, y, depth + 1);
        y -= 50;
    }
    guide->AddComponent<ZuUIL_ZovuzaPassPreviewPopup_Preview_4>();

    root.AddComponent<ZuUIL_ZovuzaPassPreviewPopup>();
}

void ZuUIL_ZovuzaPassPreviewPopup::_OnCreate() {
    pf::SceneObject* go = gameObject();
    pf::Ref<ZuUIL_ZovuzaPassPreviewPopup> self(this);
    _goBtnL = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Button_L"));
    _goBtnR = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Button_R"));
    ZuUIButton::EventClick(go, "Button_L", [self] {
        if (self) self->OnClick_Btn_L();
    });
    ZuUIButton::EventClick(go, "Button_R", [self] {
        if (self) self->Onclick_Btn_R();
    });
    for (int i = 0; i < PAGE_COUNT; ++i) {
        pf::SceneObject* page = ZuObjectFinder::FindChild(go, PAGE_NAMES[i]);
        if (!page) continue;
        _preview[i] = pf::Ref<ZuUIL_ZovuzaPassPreviewPopup_PreviewBase>(
            page->GetComponent<ZuUIL_ZovuzaPassPreviewPopup_PreviewBase>());
        page->SetActive(false);
    }
}

void ZuUIL_ZovuzaPassPreviewPopup::_SetData(const std::any& data) {
    const auto* episode = std::any_cast<std::int32_t>(&data);
    if (!episode) return;
    _curEpisode = *episode;
    ChangeView(1);
}

void ZuUIL_ZovuzaPassPreviewPopup::ChangeView(int step) {
    if (ZuUIL_ZovuzaPassPreviewPopup_PreviewBase* shown = _curView.Get()) {
        shown->Close();
        shown->gameObject()->SetActive(false);
    }
    _curStep = step;
    _curView = pf::Ref<ZuUIL_ZovuzaPassPreviewPopup_PreviewBase>(p_page(step));
    ZuUIL_ZovuzaPassPreviewPopup_PreviewBase* page = _curView.Get();
    if (!page) return;
    page->gameObject()->SetActive(true);
    page->Show(_curEpisode);
    if (_goBtnL) _goBtnL->SetActive(_curStep >= 2);
    if (_goBtnR) _goBtnR->SetActive(_curStep < PAGE_COUNT);
}

void ZuUIL_ZovuzaPassPreviewPopup::OnClick_Btn_L() {
    if (_curStep - 1 > 0) ChangeView(_curStep - 1);
}

void ZuUIL_ZovuzaPassPreviewPopup::Onclick_Btn_R() {
    if (_curStep + 1 <= PAGE_COUNT) ChangeView(_curStep + 1);
}

void ZuUIL_ZovuzaPassPreviewPopup::_Close() {
    // The shown page lets go of what it holds, so the next opening starts clean.
    if (ZuUIL_ZovuzaPassPreviewPopup_PreviewBase* shown = _curView.Get()) {
        shown->Close();
        shown->gameObject()->SetActive(false);
    }
    _curView = {};
    _curStep = 0;
    _curEpisode = 0;
}

// ---------------------------------------------------------------- page 1: cover

void ZuUIL_ZovuzaPassPreviewPopup_Preview_1::Find() {
    if (_lblTitle) return;
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Texture_Skin", _texSkin, false);
    ZuObjectFinder::FindComponent(go, "Label_Title", _lblTitle, false);
    ZuObjectFinder::FindComponent(go, "Label_Desc", _lblDesc, false);
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_1::Show(std::int32_t ep) {
    Find();
    if (_texSkin) _texSkin->SetMainTexture(TicketTexture(ep));
    const ProductDB* products = GameDB::product();
    const Duskwarden::Model::Product* ticket = products ? products->GetZovuzaPassTicket(ep) : nullptr;
    if (_lblTitle)
        _lblTitle->SetText(
            pf::Format("Ep. {0} {1}", ep, ticket && ticket->goods ? GoodsTexts::GetName(*ticket->goods) : std::string()));
    if (_lblDesc) _lblDesc->SetText(LocalizationDB::Dynamic(pf::Format("GoodsDesc/TICKET/ZOVUZA_PASS_{0}", ep)));
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_1::Close() {
    if (_texSkin) _texSkin->SetMainTexture(nullptr);
}

// ---------------------------------------------------------------- page 2: characters

void ZuUIL_ZovuzaPassPreviewPopup_Preview_2::Show(std::int32_t ep) {
    _ep = ep;
    if (_found) return;
    _found = true;
    pf::SceneObject* go = gameObject();
    pf::Ref<ZuUIL_ZovuzaPassPreviewPopup_Preview_2> self(this);
    ZuUIButton::EventClick(go, "Button_Play", [self] {
        if (self) self->OnClick_Btn_Play();
    });
    PreviewSetLabel(go, "Label_Scenario", LocalizationDB::Dynamic("ZOVUZAPASS_PREVIEW_CHARACTER_BTN_01"));
    PreviewSetLabel(go, "Label_TestSubject", LocalizationDB::Dynamic("ZOVUZAPASS_PREVIEW_CHARACTER_TITLE_02"));
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_2::OnClick_Btn_Play() {
    if (ZuUIL_Lobby::IsWaiting(true)) return;
    const std::int32_t ep = _ep;
    const auto play = [ep] {
        auto* stories = dw::RoleOf<dw::LobbyStories>();
        const auto fadeIn = [] {
            if (auto* fade = ZuUIManager::Instance().p_fadeInOut<dw::IFadeScreen>())
                fade->FadeIn(FADE_IN_DELAY, FADE_SECONDS, nullptr);
        };
        if (stories)
            stories->StartZovuzaPassPreviewStory(ep, fadeIn);
        else
            fadeIn();
    };
    if (auto* fade = ZuUIManager::Instance().p_fadeInOut<dw::IFadeScreen>())
        fade->FadeOut(0, FADE_SECONDS, play);
    else
        play();
}

// ---------------------------------------------------------------- page 3: rewards

void ZuUIL_ZovuzaPassPreviewPopup_Preview_3::Find() {
    if (_found) return;
    _found = true;
    pf::SceneObject* go = gameObject();
    pf::Ref<ZuUIL_ZovuzaPassPreviewPopup_Preview_3> self(this);
    const std::pair<const char*, const char*> tabs[] = {{"Button_YV", "ZOVUZAPASS_PURCHASE_YVPASS_01"},
                                                        {"Button_YV_Plus", "ZOVUZAPASS_PURCHASE_YVPASS_PLUS_01"},
                                                        {"Button_Free", "ZOVUZAPASS_FREE_01"}};
    for (const auto& [name, key] : tabs) {
        pf::SceneObject* tab = ZuObjectFinder::FindChild(go, name);
        PreviewSetLabel(tab, "Label_Selected", LocalizationDB::Dynamic(key));
        PreviewSetLabel(tab, "Label_UnSelected", LocalizationDB::Dynamic(key));
    }
    ZuUIButton::EventClick(go, "Button_YV", [self] {
        if (self) self->OnClick_Btn_YV();
    });
    ZuUIButton::EventClick(go, "Button_YV_Plus", [self] {
        if (self) self->OnClick_Btn_YVPlus();
    });
    ZuUIButton::EventClick(go, "Button_Free", [self] {
        if (self) self->OnClick_Btn_Free();
    });
    _goFreeBG = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "FreeFrame"));
    _goYVBG = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "YVFrame"));
    ZuObjectFinder::FindComponent(go, "Label_Price", _lblPrice, false);
    ZuObjectFinder::FindComponent(go, "Label_GoodsName", _lblGoodsName, false);
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_3::Show(std::int32_t ep) {
    Find();
    if (_listYV.empty()) {
        std::vector<ZovuzaPassData> freeRows, paidRows;
        if (const ZovuzaPassDB* table = GameDB::zovuzaPass())
            for (const ZovuzaPassData& row : table->GetEpisodeData(ep)) (row.paid ? paidRows : freeRows).push_back(row);
        std::int32_t index = 0;
        for (const Goods& goods : ZuZovuzaPassManager::GetZovuzaPassRewardList(freeRows))
            _listFree.emplace_back(++index, goods, false);
        _listYVPlus.emplace_back(0, std::nullopt, true);
        index = 0;
        for (const Goods& goods : ZuZovuzaPassManager::GetZovuzaPassRewardList(paidRows)) {
            ++index;
            _listYV.emplace_back(index, goods, false);
            _listYVPlus.emplace_back(index, goods, false);
        }
    }
    _ep = ep;
    OnClick_Btn_YV();
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_3::SetUI(const std::vector<ItemData>& list, bool isFree) {
    if (_goFreeBG) _goFreeBG->SetActive(isFree);
    if (_goYVBG) _goYVBG->SetActive(!isFree);
    _selectData.reset();
    _shownList = &list;
    // The list's first item selects itself once it holds data.
    if (!list.empty()) SetItemData(list.front());
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_3::OnClick_Btn_YV() {
    if (_lblPrice)
        _lblPrice->SetText(pf::Format("{0:N0}", ZuZovuzaPassManager::Instance().GetEpisodePassPrice(_ep, false)));
    SetUI(_listYV, false);
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_3::OnClick_Btn_YVPlus() {
    if (_lblPrice)
        _lblPrice->SetText(pf::Format("{0:N0}", ZuZovuzaPassManager::Instance().GetEpisodePassPrice(_ep, true)));
    SetUI(_listYVPlus, false);
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_3::OnClick_Btn_Free() {
    if (_lblPrice) _lblPrice->SetText(LocalizationDB::Dynamic("Lobby_LUI/Common/Free"));
    SetUI(_listFree, true);
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_3::SetItemData(const ItemData& item) {
    if (_selectData && _selectData->p_index() == item.p_index()) return;
    _selectData = item;
    if (!_lblGoodsName) return;
    if (item.p_isLevelItem()) {
        _lblGoodsName->SetText(LocalizationDB::Dynamic("ZOVUZAPASS_PREVIEW_REWARD_20LEVEL_01"));
        return;
    }
    const std::optional<Goods>& goods = item.p_goods();
    if (!goods) return;
    const GoodsType type = goods->goodsType();
    if (type == GoodsType::CHARACTER_SKIN || type == GoodsType::LIVE2D_SKIN_TICKET)
        _lblGoodsName->SetText(LocalizationDB::CharacterSkinName(goods->GetIntSubType()));
    else
        _lblGoodsName->SetText(pf::Format("{0} {1}", GoodsTexts::GetName(*goods),
                                          LocalizationDB::StringFormat("{0}개", goods->amount)));
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_3::Close() {
    _shownList = nullptr;
    _selectData.reset();
    _listYV.clear();
    _listYVPlus.clear();
    _listFree.clear();
}

// ---------------------------------------------------------------- page 4: guide

void ZuUIL_ZovuzaPassPreviewPopup_Preview_4::Find() {
    if (_found) return;
    _found = true;
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Texture_Card", _tex, false);
    pf::Ref<ZuUIL_ZovuzaPassPreviewPopup_Preview_4> self(this);
    ZuUIButton::EventClick(go, "Button_Open", [self] {
        if (self) self->OnClick_Btn_Open();
    });
    _goBtnTip02 = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Button_Tip_02"));
    _goBtnTip03 = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Button_Tip_03"));
    ZuUIButton::EventClick(go, "Button_Tip_02", [self] {
        if (self) self->OnClick_Btn_Tip02();
    });
    ZuUIButton::EventClick(go, "Button_Tip_03", [self] {
        if (self) self->OnClick_Btn_Tip03();
    });
    PreviewSetLabel(go, "Label_Open", LocalizationDB::Dynamic("ZOVUZAPASS_PREVIEW_GUIDE_BTN_01"));
    PreviewSetLabel(go, "Label_Title_Warning", LocalizationDB::Dynamic("ZOVUZAPASS_PREVIEW_GUIDE_CAPTION_TITLE"));
    PreviewSetLabel(go, "Label_Desc_Warning", LocalizationDB::Dynamic("ZOVUZAPASS_PREVIEW_GUIDE_CAPTION_DESC"));
    PreviewSetLabel(go, "Label_Title_01", LocalizationDB::Dynamic("ZOVUZAPASS_PREVIEW_GUIDE_01"));
    PreviewSetLabel(go, "Label_Title_02", LocalizationDB::Dynamic("ZOVUZAPASS_PREVIEW_GUIDE_02"));
    PreviewSetLabel(go, "Label_Title_03", LocalizationDB::Dynamic("ZOVUZAPASS_PREVIEW_GUIDE_03"));
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_4::Show(std::int32_t ep) {
    Find();
    _ep = ep;
    pf::SceneObject* go = gameObject();
    const ZovuzaPassDB* table = GameDB::zovuzaPass();
    // Each step has a free and a paid row.
    const std::size_t steps = table ? table->GetEpisodeData(ep).size() / 2 : 0;
    PreviewSetLabel(go, "Label_Desc_01", pf::Format("No.{0}", ep));
    PreviewSetLabel(go, "Label_Desc_02",
                    LocalizationDB::StringFormat("{0}일", ZuUIL_ZovuzaPassPreviewPopup::EPISODE_DAYS));
    PreviewSetLabel(go, "Label_Desc_03", std::to_string(steps));
    if (_tex)
        _tex->SetMainTexture(ZuResourceManager::Instance().LoadTexture2D(pf::Format("ZovuzaPass_{0:00}", ep), false));
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_4::Close() {
    if (_tex) _tex->SetMainTexture(nullptr);
    _ep = 0;
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_4::OnClick_Btn_Tip02() {
    if (auto* tooltip = ZuUIManager::Instance().p_tooltipBox<ZuUIG_ToolTipBox>())
        tooltip->ShowMessageFromGameText("ZOVUZAPASS_PREVIEW_GUIDE_02_TOOLTIP", _goBtnTip02.Get(),
                                         E_DIRECTION::BottomRight, 0.f, 0.f);
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_4::OnClick_Btn_Tip03() {
    if (auto* tooltip = ZuUIManager::Instance().p_tooltipBox<ZuUIG_ToolTipBox>())
        tooltip->ShowMessageFromGameText("ZOVUZAPASS_PREVIEW_GUIDE_03_TOOLTIP", _goBtnTip03.Get(),
                                         E_DIRECTION::BottomRight, 0.f, 0.f);
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_4::OnClick_Btn_Open() {
    auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
    if (!box || _ep <= 0) return;
    const std::int32_t ep = _ep;
    pf::Ref<ZuUIL_ZovuzaPassPreviewPopup_Preview_4> self(this);
    box->ShowMessageFromGameText("ZOVUZAPASS_SP_09", ZuE_MESSAGE_BOX_TYPE::OK_CANCEL,
                                 [self, ep](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
        if (answer != ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) return;
        ZuZovuzaPassManager& pass = ZuZovuzaPassManager::Instance();
        if (pass.p_activeZovuzaPass) {
            if (auto* refusal = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
                refusal->ShowMessageFromGameText("SB_IP_32", ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
            return;
        }
        pass.RequestOpenEpisode(ep, [self, ep](const ZovuzaPassProgress* progress, const RequestDelegateError* error) {
            if (error || !progress) return;
            ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_ZovuzaPass_Detail, ZuE_UI_PART::None);
            dw::Call(dw::LobbyHooks::Get().zovuzaPassDetailSetData, ep,
                     static_cast<std::int32_t>(PreviewStatus::FIRST), false, false, true, false);
            if (!self) return;
            // The popup is the page's parent object.
            if (pf::Transform* parent = self->gameObject()->transform()->parent())
                if (auto* popup = parent->gameObject()->GetComponent<ZuUIL_ZovuzaPassPreviewPopup>()) popup->Close();
        });
    });
}
