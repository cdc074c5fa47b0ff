/*
 * Builds and fills the popup objects the viewer shows one at a time. Each kind has a static
 * BuildTemplate that lays out named children and adds the component last; at run time the
 * component finds those children again by the same names, so a rename has to be made on both
 * sides. Bind hooks up the button and runs _OnCreate once, while SetData refills the object for
 * each queued entry, starting with the base version that stores the entry for SetCountdown and
 * SetPrice. Button taps and the promotion countdown lead to the viewer's Close, which picks what
 * comes next.
 */
#include "features/social/events/ZuUIL_Lobby_EventBannerPopup.h"

#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/AttendanceEventDB.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ProductData.h"
#include "features/shop/ZuProductManager.h"
#include "features/social/events/ZuLobbyEventBannerJumps.h"
#include "features/social/events/ZuUIL_Lobby_EventBannerPopupViewer.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"

namespace {

using Duskwarden::Model::AttendanceEventRecord;
using Duskwarden::Model::Goods;
using Duskwarden::Model::Product;
using Duskwarden::Model::ProductName;
using Duskwarden::Model::PurchaseMethod;
using Duskwarden::Model::ZuProductConfig;
using dw::templates::Caption;
using dw::templates::Place;

// Base depth of a popup: pictures sit at 4, texts and the button at 4 + 2 = 6, and the caption on
// the button at 4 + 3 = 7, so that it stays above the button.
constexpr int kBannerPopupDepth = 4;
constexpr const char* kBannerPopupBuyButton = "Btn_Buy";
constexpr const char* kBannerPopupBuyLabel = "Label_Buy";
// The key is named after the daily pack, but the promotion, first-purchase pack and skin pack
// popups put the same text on their buy buttons, so changing it changes them too.
constexpr const char* kBannerPopupBuyText = "Lobby_LUI/Dimmed_Popup_BTN/DailyPack";

// Accepts a null object, so callers can pass the result of a lookup directly, and leaves an object
// alone that already has the wanted state.
void ShowBannerPopupObject(pf::SceneObject* object, bool show) {
    if (object && object->ActiveSelf() != show) object->SetActive(show);
}

void PlaceBannerPopupTexture(pf::SceneObject& root, const char* name, float x, float y) {
    Place(root, name, x, y)->AddComponent<pf::ui::TextureWidget>()->SetDepth(kBannerPopupDepth);
}

// Close on the viewer moves the queue on and hides the viewer only when nothing is left to show or
// the lobby is no longer the current screen. Without a viewer nothing happens.
void CloseBannerPopupViewer() {
    if (auto* viewer = ZuUIPopupManager::Instance().p_eventBannerViewer()) viewer->Close();
}

void SetBannerPopupTexture(pf::ui::TextureWidget* widget, pf::Texture* texture) {
    if (widget) widget->SetMainTexture(texture);
}

} // namespace

// ---------------------------------------------------------------- the base

void ZuUIL_Lobby_EventBannerPopup_Base::BuildBaseTemplate(pf::SceneObject& root, const char* buttonName,
                                                          const char* buttonLabel) {
    // The title, the date and the button are common to the kinds; only the names of the button and
    // its caption differ, as the gem popup passes "Btn_Link" and "Label_Link".
    Caption(root, "Label_Title", 0, 220, kBannerPopupDepth + 2);
    pf::SceneObject* date = Place(root, "Label_Date", 0, -160);
    date->AddComponent<pf::ui::Label>()->SetDepth(kBannerPopupDepth + 2);
    // The timer shares the object with the date label, so SetCountdown finds it through
    // "Label_Date" and hides text and timer with one call.
    date->AddComponent<ZuUIL_ExpiredTimeLabel>();
    pf::SceneObject* button =
        dw::templates::Hit<pf::ui::Sprite>(root, buttonName, 0, -230, 260, 80, kBannerPopupDepth + 2)->gameObject();
    Caption(*button, buttonLabel, 0, 0, kBannerPopupDepth + 3);
}

void ZuUIL_Lobby_EventBannerPopup_Base::Awake() {
    pf::ScriptBehaviour::Awake();
    Bind();
}

// Runs from both Awake and SetData, because either may come first; the flag lets only the first
// call through, so the button gets one click handler and _OnCreate runs once. The copy constructor
// does not take the flag over, so a copied popup binds its own button.
void ZuUIL_Lobby_EventBannerPopup_Base::Bind() {
    if (_created) return;
    _created = true;
    pf::Ref<ZuUIL_Lobby_EventBannerPopup_Base> self(this);
    // Both possible button names are tried and only the one present is hooked up. The handler goes
    // through the virtual OnClickButton, so a kind changes its tap by overriding that, and it
    // checks its reference first in case the popup is gone by then.
    for (const char* name : {kBannerPopupBuyButton, "Btn_Link"})
        if (ZuObjectFinder::FindChild(gameObject(), name))
            ZuUIButton::EventClick(
                gameObject(), name, [self] { if (self) self->OnClickButton(); }, ZuE_SOUND_FX_TYPE::UI_BTN);
    _OnCreate();
}

// Null when the child is missing or carries no Label; SetText then skips the write, so a layout
// may leave out a text without breaking SetData.
pf::ui::Label* ZuUIL_Lobby_EventBannerPopup_Base::LabelOf(std::string_view name) const {
    pf::SceneObject* child = ZuObjectFinder::FindChild(gameObject(), name);
    return child ? child->GetComponent<pf::ui::Label>() : nullptr;
}

pf::ui::TextureWidget* ZuUIL_Lobby_EventBannerPopup_Base::TextureOf(std::string_view name) const {
    pf::SceneObject* child = ZuObjectFinder::FindChild(gameObject(), name);
    return child ? child->GetComponent<pf::ui::TextureWidget>() : nullptr;
}

void ZuUIL_Lobby_EventBannerPopup_Base::SetText(std::string_view name, const std::string& text) const {
    if (pf::ui::Label* label = LabelOf(name)) label->SetText(text);
}

// The overrides call this before anything else: it makes sure the popup is bound and stores the
// entry that SetCountdown and SetPrice read afterwards. Calling those two first would use the
// previous entry's product.
void ZuUIL_Lobby_EventBannerPopup_Base::SetData(const PopupInfo& info) {
    Bind();
    // A copy, as the viewer empties its own list when it closes while this object stays for later
    // queues.
    _popupInfo = info;
    auto& needShow = ZuPlayerInfo::Get().p_needShowEventBannerPopup;
    const ProductName name = info.bannerConfig.p_productName();
    // Only a name already in the map is changed; the contains check keeps operator[] from adding
    // entries for banners that have no flag, such as an event banner without a listed product.
    if (needShow && needShow->contains(name)) (*needShow)[name] = false;
}

void ZuUIL_Lobby_EventBannerPopup_Base::SetCountdown() const {
    pf::SceneObject* date = ZuObjectFinder::FindChild(gameObject(), "Label_Date");
    auto* timer = date ? date->GetComponent<ZuUIL_ExpiredTimeLabel>() : nullptr;
    // An entry without a product gets no promotion lookup and takes the same path as a product
    // without a promotion.
    const auto promotion =
        _popupInfo.product ? ZuProductManager::Instance().GetPromotion(_popupInfo.product->productId) : std::nullopt;
    if (!promotion || !promotion->endDtm) {
        // One object serves successive entries of its kind, so a countdown started for an earlier
        // entry may still be running; left alone, it could move the queue on while this entry
        // shows.
        if (timer) timer->StopTimer();
        ShowBannerPopupObject(date, false);
        return;
    }
    ShowBannerPopupObject(date, true);
    // The callback captures nothing and asks the popup manager for the viewer when the time is up,
    // so it does not depend on this popup still being there.
    if (timer) timer->SetTimer(*promotion->endDtm, false, true, [] { CloseBannerPopupViewer(); });
}

void ZuUIL_Lobby_EventBannerPopup_Base::SetPrice() const {
    // The sale price, else the price rounded down; a store product's the
    // store's own text.
    if (_popupInfo.product) SetText("Label_Price", ZuProductManager::Instance().GetLocalizedPrice(*_popupInfo.product));
}

void ZuUIL_Lobby_EventBannerPopup_Base::GoToPackagePage() {
    // The scene change comes before the close because the viewer's Close looks at the current
    // scene: once that is no longer the lobby, the viewer closes instead of showing the next
    // entry.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Shop, ZuE_UI_PART::L_Shop_Package);
    CloseBannerPopupViewer();
}

// ---------------------------------------------------------------- league-up packs

void ZuUIL_Lobby_EventBannerPopup_PromotionPack::BuildTemplate(pf::SceneObject& root) {
    BuildBaseTemplate(root, kBannerPopupBuyButton, kBannerPopupBuyLabel);
    PlaceBannerPopupTexture(root, "Texture_Banner", 0, 0);
    for (const char* name : {"Label_Desc", "Label_GoodsDesc", "Label_Value", "Label_Price"})
        Caption(root, name, 0, 0, kBannerPopupDepth + 2);
    root.AddComponent<ZuUIL_Lobby_EventBannerPopup_PromotionPack>();
}

// Texts that are the same for every pack of this kind. The goods line is written here once, and
// SetData only decides whether it is visible.
void ZuUIL_Lobby_EventBannerPopup_PromotionPack::_OnCreate() {
    SetText(kBannerPopupBuyLabel, LocalizationDB::Dynamic(kBannerPopupBuyText));
    SetText("Label_GoodsDesc", LocalizationDB::Dynamic("Lobby_LUI/Shop_Banner_Promotion_Add/ElephantPack"));
}

void ZuUIL_Lobby_EventBannerPopup_PromotionPack::SetData(const PopupInfo& info) {
    ZuUIL_Lobby_EventBannerPopup_Base::SetData(info);
    const ZuBannerConfig::Definition& config = info.bannerConfig;
    SetBannerPopupTexture(TextureOf("Texture_Banner"), config.GetDimdPopupTexture());
    SetText("Label_Title", config.GetName());
    const char* desc = nullptr;
    // Horse, buffalo and elephant have a line of their own, while fox, wolf, lion, bear and dragon
    // share one. A new league-up pack needs a case here to get its description.
    switch (config.p_productName()) {
    case ProductName::LEAGUE_UP_HORSE: desc = "Lobby_LUI/Shop_Banner_Desc/HorsePack"; break;
    case ProductName::LEAGUE_UP_BUFFALO: desc = "Lobby_LUI/Shop_Banner_Desc/BuffaloPack"; break;
    case ProductName::LEAGUE_UP_ELEPHANT: desc = "Lobby_LUI/Shop_Banner_Desc/ElephantPack"; break;
    case ProductName::LEAGUE_UP_FOX:
    case ProductName::LEAGUE_UP_WOLF:
    case ProductName::LEAGUE_UP_LION:
    case ProductName::LEAGUE_UP_BEAR:
    case ProductName::LEAGUE_UP_DRAGON: desc = "EVENT_BANNER_DESC_01"; break;
    default: break; // any other pack keeps what the line showed
    }
    if (desc) SetText("Label_Desc", LocalizationDB::Dynamic(desc));
    SetText("Label_Value", config.GetLabel(ZuE_BannerLabelType::WORTH));
    pf::ui::Label* goodsDesc = LabelOf("Label_GoodsDesc");
    // Set on every call, in both directions: the same object may show the elephant pack first and
    // another pack next, and the line must disappear again.
    ShowBannerPopupObject(goodsDesc ? goodsDesc->gameObject() : nullptr,
                          config.p_productName() == ProductName::LEAGUE_UP_ELEPHANT);
    SetCountdown();
    SetPrice();
}

// ---------------------------------------------------------------- the first-purchase event

void ZuUIL_Lobby_EventBannerPopup_FirstInApp::BuildTemplate(pf::SceneObject& root) {
    BuildBaseTemplate(root, kBannerPopupBuyButton, kBannerPopupBuyLabel);
    // Slots are numbered from 1 in the object names, giving "CharacterInfo_01" to
    // "CharacterInfo_03"; SetData counts from 0 and adds 1 to reach the same names.
    for (int slot = 1; slot <= 3; ++slot) {
        pf::SceneObject* info = Place(root, pf::Format("CharacterInfo_{0:00}", slot).c_str(), -300.f + 300.f * slot, 0);
        for (const char* name : {"Label_Name", "Label_CharacterTitle", "Label_Gem", "Label_Free"})
            Caption(*info, name, 0, 0, kBannerPopupDepth + 2);
    }
    root.AddComponent<ZuUIL_Lobby_EventBannerPopup_FirstInApp>();
}

void ZuUIL_Lobby_EventBannerPopup_FirstInApp::_OnCreate() {
    SetText("Label_Title", LocalizationDB::Dynamic("SB_FP_001"));
    SetText(kBannerPopupBuyLabel, LocalizationDB::Dynamic("SB_FP_004"));
}

// Fills the three slots from the event's reward table. A missing event, character row or gem
// product leaves the matching text empty instead of stopping the fill, and a missing slot object
// skips just that slot.
void ZuUIL_Lobby_EventBannerPopup_FirstInApp::SetData(const PopupInfo& info) {
    ZuUIL_Lobby_EventBannerPopup_Base::SetData(info);
    _shown = true;
    const AttendanceEventDB* events = GameDB::attendanceEvent();
    const auto* event = events ? events->Find(static_cast<std::int32_t>(AttendanceEventRecord::EventID::FIRST_INAPP))
                               : nullptr;
    const CharacterDB* characters = GameDB::character();
    const ProductDB* products = GameDB::product();
    for (int slot = 0; slot < 3; ++slot) {
        const std::int32_t characterClass = SLOT_CHARACTERS[slot];
        pf::SceneObject* slotObj = ZuObjectFinder::FindChild(gameObject(), pf::Format("CharacterInfo_{0:00}", slot + 1));
        if (!slotObj) continue;
        // Searches below the slot and not from the popup's root, because the slots use the same
        // label names and a search from the root could not tell them apart.
        const auto slotText = [&](const char* name, const std::string& text) {
            pf::SceneObject* child = ZuObjectFinder::FindChild(slotObj, name);
            if (auto* label = child ? child->GetComponent<pf::ui::Label>() : nullptr) label->SetText(text);
        };
        // A character counts as offered when the goods of at least one reward day have its number
        // as their sub type; the day itself does not matter.
        bool rewarded = false;
        if (event)
            for (const auto& [day, goods] : event->rewards)
                if (goods.GetIntSubType() == characterClass) rewarded = true;
        // The strings start empty and are written below in either case, so a slot whose character
        // is not among the rewards is cleared and keeps nothing from an earlier fill.
        std::string name, title, gem;
        if (rewarded) {
            const auto* row = characters ? characters->Find(characterClass) : nullptr;
            if (row) name = LocalizationDB::Dynamic(pf::Format("Concept/Skin_Name/{0:00000}", row->defaultSkinCode));
            // The number is padded to three digits: slot 0 holds character 31, which gives the key
            // "Character/Title/031". The skin name above is padded to five digits in the same way.
            title = LocalizationDB::Dynamic(pf::Format("Character/Title/{0:000}", characterClass));
            // The character's regular gem price, taken from the product that sells it for gems.
            const Product* gemProduct = products ? products->FindCharacter(characterClass, PurchaseMethod::GEM) : nullptr;
            if (gemProduct) gem = pf::Format("{0}", gemProduct->price);
        }
        slotText("Label_Name", name);
        slotText("Label_CharacterTitle", title);
        slotText("Label_Gem", gem);
        // The Korean word itself is the text key here, so it must match the localization table and
        // is not a display text to translate in place.
        slotText("Label_Free", LocalizationDB::Dynamic("무료"));
    }
}

// Clearing the flag after the write means that hiding the popup again without a new SetData does
// not write the day a second time.
void ZuUIL_Lobby_EventBannerPopup_FirstInApp::OnDisable() {
    if (_shown) ZuUserConfig::Instance().SetLatestShownFirstIAPEventDay(pf::DateTime::Now());
    _shown = false;
    ZuUIL_Lobby_EventBannerPopup_Base::OnDisable();
}

// Leads to the in-app purchase page and not the package page the pack popups use; the scene
// changes before the close for the same reason as in GoToPackagePage.
void ZuUIL_Lobby_EventBannerPopup_FirstInApp::OnClickButton() {
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Shop, ZuE_UI_PART::L_Shop_IAP);
    CloseBannerPopupViewer();
}

// ---------------------------------------------------------------- first-purchase skin packs

void ZuUIL_Lobby_EventBannerPopup_FirstInAppPack::BuildTemplate(pf::SceneObject& root) {
    BuildBaseTemplate(root, kBannerPopupBuyButton, kBannerPopupBuyLabel);
    PlaceBannerPopupTexture(root, "Texture_Banner", 0, 0);
    PlaceBannerPopupTexture(root, "Texture_Skin", 200, 0);
    Caption(root, "Label_Price", 0, -200, kBannerPopupDepth + 2);
    root.AddComponent<ZuUIL_Lobby_EventBannerPopup_FirstInAppPack>();
}

// This kind has no _OnCreate, so the button text is simply written again with each entry.
void ZuUIL_Lobby_EventBannerPopup_FirstInAppPack::SetData(const PopupInfo& info) {
    ZuUIL_Lobby_EventBannerPopup_Base::SetData(info);
    SetText(kBannerPopupBuyLabel, LocalizationDB::Dynamic(kBannerPopupBuyText));
    SetBannerPopupTexture(TextureOf("Texture_Banner"), info.bannerConfig.GetDimdPopupTexture());
    SetText("Label_Title", info.bannerConfig.GetName());
    SetPrice();
    SetCountdown();
    SetBannerPopupTexture(TextureOf("Texture_Skin"), info.bannerConfig.GetSkinTexture());
}

// ---------------------------------------------------------------- skin and voice packs

void ZuUIL_Lobby_EventBannerPopup_SkinPack::BuildTemplate(pf::SceneObject& root) {
    BuildBaseTemplate(root, kBannerPopupBuyButton, kBannerPopupBuyLabel);
    PlaceBannerPopupTexture(root, "Texture_Banner", 0, 0);
    PlaceBannerPopupTexture(root, "Texture_Skin", 200, 0);
    PlaceBannerPopupTexture(root, "Texture_SkinThum", 300, -100);
    Caption(root, "Label_Value", 0, -120, kBannerPopupDepth + 2);
    Caption(root, "Label_Price", 0, -200, kBannerPopupDepth + 2);
    root.AddComponent<ZuUIL_Lobby_EventBannerPopup_SkinPack>();
}

void ZuUIL_Lobby_EventBannerPopup_SkinPack::SetData(const PopupInfo& info) {
    ZuUIL_Lobby_EventBannerPopup_Base::SetData(info);
    const ZuBannerConfig::Definition& config = info.bannerConfig;
    SetText(kBannerPopupBuyLabel, LocalizationDB::Dynamic(kBannerPopupBuyText));
    SetBannerPopupTexture(TextureOf("Texture_Banner"), config.GetDimdPopupTexture());
    SetText("Label_Title", config.GetName());
    SetText("Label_Value", config.GetLabel(ZuE_BannerLabelType::WORTH));
    SetBannerPopupTexture(TextureOf("Texture_Skin"), config.GetSkinTexture());
    SetBannerPopupTexture(TextureOf("Texture_SkinThum"), config.GetSkinThumTexture());
    SetCountdown();
    // The list price, as a plain number.
    if (info.product) SetText("Label_Price", pf::Format("{0}", info.product->price));
}

// ---------------------------------------------------------------- daily packs

void ZuUIL_Lobby_EventBannerPopup_DailyPack::BuildTemplate(pf::SceneObject& root) {
    BuildBaseTemplate(root, kBannerPopupBuyButton, kBannerPopupBuyLabel);
    Caption(root, "Label_Desc", 0, 160, kBannerPopupDepth + 2);
    Caption(root, "Label_Value", 0, 120, kBannerPopupDepth + 2);
    // Each pack gets its own node, "Desc_A" to "Desc_C", with a title and a price below it.
    // _OnCreate and SetData use the same letters to find them.
    for (const char* letter : {"A", "B", "C"}) {
        pf::SceneObject* desc = Place(root, (std::string("Desc_") + letter).c_str(), 0, 0);
        Caption(*desc, "Label_Title", 0, 20, kBannerPopupDepth + 2);
        Caption(*desc, "Label_Price", 0, -20, kBannerPopupDepth + 2);
    }
    root.AddComponent<ZuUIL_Lobby_EventBannerPopup_DailyPack>();
}

void ZuUIL_Lobby_EventBannerPopup_DailyPack::_OnCreate() {
    SetText("Label_Title", LocalizationDB::Dynamic("Lobby_LUI/Dimmed_Popup_Title/DailyPack"));
    SetText("Label_Desc", LocalizationDB::Dynamic("Lobby_LUI/Dimmed_Popup_Desc/DailyPack"));
    SetText("Label_Value", LocalizationDB::Dynamic("가치"));
    SetText(kBannerPopupBuyLabel, LocalizationDB::Dynamic("Lobby_LUI/Dimmed_Popup_BTN/DailyPack"));
    for (const char* letter : {"A", "B", "C"}) {
        // The title is looked up below the pack's node, since the popup itself also has a
        // "Label_Title".
        pf::SceneObject* desc = ZuObjectFinder::FindChild(gameObject(), std::string("Desc_") + letter);
        pf::SceneObject* title = desc ? ZuObjectFinder::FindChild(desc, "Label_Title") : nullptr;
        if (auto* label = title ? title->GetComponent<pf::ui::Label>() : nullptr)
            label->SetText(LocalizationDB::Dynamic(std::string("Lobby_LUI/Shop_Banner_Title/DailyPack_") + letter));
    }
}

// One entry stands for all three packs: their prices come from the product table by name,
// whichever of them was queued.
void ZuUIL_Lobby_EventBannerPopup_DailyPack::SetData(const PopupInfo& info) {
    ZuUIL_Lobby_EventBannerPopup_Base::SetData(info);
    const std::pair<const char*, ProductName> packs[] = {
        {"A", ProductName::DAILY_PACK_A}, {"B", ProductName::DAILY_PACK_B}, {"C", ProductName::DAILY_PACK_C}};
    const ProductDB* products = GameDB::product();
    for (const auto& [letter, name] : packs) {
        pf::SceneObject* desc = ZuObjectFinder::FindChild(gameObject(), std::string("Desc_") + letter);
        pf::SceneObject* priceObj = desc ? ZuObjectFinder::FindChild(desc, "Label_Price") : nullptr;
        auto* price = priceObj ? priceObj->GetComponent<pf::ui::Label>() : nullptr;
        const std::string id = ZuProductConfig::GetProductId(name);
        // An empty id is never looked up and counts as a missing product.
        const Product* product = products && !id.empty() ? products->Find(id) : nullptr;
        // A missing product is logged and its price blanked, so no old price stays visible; the
        // other packs are still filled.
        if (!product) {
            ZuLogger::LogError("[ZuUIL_Lobby_EventBannerPopup_DailyPack.SetData] Not Product : " +
                               PfEnumTable(name).ToString(name));
            if (price) price->SetText("");
            continue;
        }
        if (price) price->SetText(ZuProductManager::Instance().GetLocalizedPrice(*product));
    }
    // The single date follows the promotion of the queued entry's product, not the products looked
    // up in the loop.
    SetCountdown();
}

// ---------------------------------------------------------------- the gem accumulation event

void ZuUIL_Lobby_EventBannerPopup_GemAccumulateEvent::BuildTemplate(pf::SceneObject& root) {
    BuildBaseTemplate(root, "Btn_Link", "Label_Link");
    for (const char* name : {"Label_Gem", "Label_Credit", "Label_Memory", "Label_Desc"})
        Caption(root, name, 0, 0, kBannerPopupDepth + 2);
    root.AddComponent<ZuUIL_Lobby_EventBannerPopup_GemAccumulateEvent>();
}

void ZuUIL_Lobby_EventBannerPopup_GemAccumulateEvent::SetData(const PopupInfo& info) {
    ZuUIL_Lobby_EventBannerPopup_Base::SetData(info);
    ZuUserConfig::Instance().SetLatestShowGemAccumulateEventDay(pf::DateTime::Now());
    // Label names paired with their text keys; another text needs a row here and a child of that
    // name in BuildTemplate.
    const std::pair<const char*, const char*> texts[] = {
        {"Label_Title", "SB_GC_001"},         {"Label_Desc", "SB_GC_002"},
        {"Label_Gem", "SB_GC_PopUp_Gem"},     {"Label_Credit", "SB_GC_PopUp_Credit"},
        {"Label_Memory", "SB_GC_PopUp_ExpMemory"}, {"Label_Link", "SB_GC_PopUp_Button"}};
    for (const auto& [name, key] : texts) SetText(name, LocalizationDB::Dynamic(key));
    pf::SceneObject* date = ZuObjectFinder::FindChild(gameObject(), "Label_Date");
    if (auto* timer = date ? date->GetComponent<ZuUIL_ExpiredTimeLabel>() : nullptr) {
        ShowBannerPopupObject(date, true);
        // The end comes from the entry's expireDtm, as this is not a product promotion. No
        // callback is passed, so unlike SetCountdown this does not ask the viewer to move on when
        // the time runs out.
        timer->SetTimer(info.expireDtm, false, true);
    }
}

void ZuUIL_Lobby_EventBannerPopup_GemAccumulateEvent::OnClickButton() {
    // The opposite order to the shop buttons: the queue moves on while the lobby can still be the
    // current screen, and the event page opens afterwards.
    CloseBannerPopupViewer();
    OpenEventPopupPage(AttendanceEventRecord::EventID::SEASON_VOTE);
}
