/*
 * Shows one owned goods entry in detail and carries out what its two buttons ask for. SetData
 * binds the entry, fills the picture, texts and buttons by goods type, and leaves the entry in
 * _bindInvenGoods, which the click handlers read later. A click then goes one of three ways: a
 * ticket flow, the decompose popup for character DNA, or an equip, which works out new flags on a
 * copy of the owned entries and sends them to be saved. Replies arrive later, so callbacks carry
 * copies, or a view handle checked together with _showSerial.
 */
#include "features/characters/collection/ZuUIL_Collection_Info.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/app/ZuTimer.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/model/GoodsResource.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/GoodsTypeExtension.h"
#include "data/records/User.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/SignatureDB.h"
#include "features/characters/collection/ZuUIL_CollectionBatchDecompose.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "net/api/CharacterApi.h"
#include "net/api/EndpointApi.h"
#include "net/api/InvenApi.h"
#include "net/api/MembershipApi.h"
#include "net/api/RequestDelegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "startup/ZuResourceManager.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/ZuUIPopup.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIL_Dna_Icon.h"

using Duskwarden::Model::AmountType;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::GoodsTypeExtension;
using Duskwarden::Model::InvenGoods;
using Duskwarden::Resource::GoodsResource;
using Duskwarden::Resource::ZuAnnounceGoodsResource;
using Duskwarden::Resource::ZuThumbnailGoodsResource;

namespace {

constexpr const char* SALE_KEY = "SB_EXPERIENCE_SKIN_02";
constexpr const char* USE_TICKET_KEY = "SB_EXPERIENCE_SKIN_01";
constexpr const char* USE_ASK_KEY = "SB_EXPERIENCE_SKIN_05";
constexpr const char* USE_OK_KEY = "SB_EXPERIENCE_SKIN_06";
constexpr const char* USE_DONE_KEY = "SB_EXPERIENCE_SKIN_14";
constexpr const char* SELL_ASK_KEY = "SB_EXPERIENCE_SKIN_03";
constexpr const char* SELL_OK_KEY = "SB_EXPERIENCE_SKIN_04";
constexpr const char* SELL_DONE_KEY = "SB_EXPERIENCE_SKIN_13";
// Some keys are identifiers and others, like this one, are Korean phrases, but both kinds are
// looked up through LocalizationDB in the same way. Rewording a phrase here changes the key that
// is looked up, not just the wording on screen.
constexpr const char* CANCEL_KEY = "취소";
constexpr const char* UNEQUIP_KEY = "Lobby_LUI/Common/Unequip";
constexpr const char* APPLY_KEY = "Lobby_LUI/Common/Apply";
constexpr const char* APPLIED_KEY = "적용중";
constexpr const char* USE_KEY = "사용";
constexpr const char* DECOMPOSE_KEY = "MYBAG_ITEM_STATE_03";
constexpr const char* EXPIRY_KEY = "만료일";
constexpr const char* EXPERIENCE_SKIN_DESC_KEY = "GoodsDesc/EXPERIENCE_SKIN";
// {0} takes the character's name and {1} the voice's name. The bracketed particles are settled
// afterwards by Korean::ReplaceJosa, so they have to stay in the text.
constexpr const char* VOICE_CHANGED_KEY = "{0}의 목소리가 {1}(으)로 변경되었습니다.";
// {0} takes the goods type's name and {1} the entry's name. ChangeInvenGoods uses it whenever a
// type's own helper returned no message.
constexpr const char* CHANGED_KEY = "{0}(이)가 {1}(으)로 변경되었습니다.";
constexpr const char* MONOLOGUE_UNEQUIP_KEY = "MONOLOGUE_UNEQUIP";
constexpr const char* MONOLOGUE_APPLY_KEY = "MONOLOGUE_APPLY";
constexpr const char* TITLE_APPLY_KEY = "Lobby_LUI/Common/Popup_Apply";
constexpr const char* TITLE_UNEQUIP_KEY = "Lobby_LUI/Common/Popup_Unequip";
constexpr const char* CARD_APPLY_KEY = "MATCHING_CARD_POPUP_APPLY_01";
// Compared with the entry's sub type alone, before SetDescription looks at the goods type.
constexpr const char* MEMBERSHIP_SUB_TYPE = "EXPERT_RESEARCH_SUPPORT";
// The batch view declares a SAMPLE_SPRITE of its own with the same name. The two constants are
// independent, so a renamed sprite has to be changed in both.
constexpr const char* SAMPLE_SPRITE = "Icon_SampleDna";

// A label that Init did not find stays null and is skipped, so callers can set texts without
// testing each one.
void SetText(const pf::Ref<pf::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Null before there is a player or an inventory, so callers test the result. The manager stays
// owned by the player info.
ZuInvenManager* Inventory() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player ? player->p_invenManager.get() : nullptr;
}

// Asked for anew on each use instead of being kept. It can be null, which callers check before
// showing anything.
dw::IMessageBox* MessageBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

// A plain notice: the handler is empty, so nothing follows the player's confirmation.
void ShowOk(const std::string& message) {
    if (dw::IMessageBox* box = MessageBox()) box->ShowMessage(message, std::string(), ZuE_MESSAGE_BOX_TYPE::OK, {});
}

const ProductDB* Products() { return GameDB::product(); }
const CharacterDB* Characters() { return GameDB::character(); }

// The character a skin belongs to; none without the tables or the row.
const CharacterClassData* CharacterOfSkin(std::int32_t skinCode) {
    const CharacterDB* table = Characters();
    return table ? table->FindClassDataBySkinType(skinCode, true) : nullptr;
}

void LogFlag(const InvenGoods& entry) {
    ZuLogger::Log(GoodsTexts::GetName(entry) + " : " + (entry.isActivated ? "True" : "False"));
}

// Samples and character DNA share the DNA goods type, and only the sub type tells them apart. The
// difference decides the picture, and a sample cannot be decomposed any further.
bool IsSample(const InvenGoods& goods) { return goods.goodsType() == GoodsType::DNA && goods.IsValidSampleType(); }

// Finds the picture through the resource's concrete class. An announcer needs the announce
// resource and gets null for any other kind, while other goods prefer a thumbnail and fall back on
// the resource's plain texture.
pf::Texture* ThumbnailOf(const InvenGoods& goods, bool announce) {
    const auto resource = GoodsResource::Get(goods.goodsType(), goods.subType());
    if (!resource) return nullptr;
    if (announce) {
        const auto* row = dynamic_cast<const ZuAnnounceGoodsResource*>(resource.get());
        return row ? row->GetThumTexture() : nullptr;
    }
    const auto* row = dynamic_cast<const ZuThumbnailGoodsResource*>(resource.get());
    return row ? row->GetThumTexture() : resource->GetTexture();
}

} // namespace

// ---------------------------------------------------------------- template and set-up

void ZuUIL_CollectionItemInfoView::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Place;
    // The child names are the contract with Init, which finds the parts by these strings. The two
    // buttons sit under ButtonTable because Init searches for them there.
    Caption(root, "Label_Type", 0, 260, 12);
    ZuUIL_Dna_Icon::Build(*Place(root, "Dna_Icon", 0, 120), 8);
    // The DNA icon, sprite and texture share one position, as SetPicture shows a single one of
    // them at a time. The sizes given here matter beyond the template: Init records them as the
    // boxes that later pictures are scaled to fit.
    Place(root, "Sprite_Icon", 0, 120)->AddComponent<pf::ui::Sprite>()->SetDimensions(200, 200);
    Place(root, "Texture_Icon", 0, 120)->AddComponent<pf::ui::TextureWidget>()->SetDimensions(240, 240);
    Caption(root, "Label_Name", 0, -20, 12);
    Caption(root, "Label_Amount", 0, -60, 12);
    Caption(root, "Label_Desc", 0, -120, 12);
    pf::SceneObject* table = Place(root, "ButtonTable", 0, -240);
    table->AddComponent<pf::ui::Table>();
    Button(*table, "Button_Sale", -110, 0, 14);
    Button(*table, "Button_Interaction", 110, 0, 14);
}

// SetData calls this every time, so the guard is needed: a second pass would record box sizes that
// SetDimensions has already altered and would wire the clicks again.
void ZuUIL_CollectionItemInfoView::Init() {
    if (_isInit) return;
    _isInit = true;
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Label_Type", _typeLabel, false);
    ZuObjectFinder::FindComponent(go, "Dna_Icon", _iconDna, false);
    ZuObjectFinder::FindComponent(go, "Sprite_Icon", _iconSprite, false);
    ZuObjectFinder::FindComponent(go, "Texture_Icon", _iconTexture, false);
    ZuObjectFinder::FindComponent(go, "Label_Name", _nameLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Amount", _amountLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Desc", _descLabel, false);
    ZuObjectFinder::FindComponent(go, "ButtonTable", _buttonTable, false);
    // Without a table the search for the buttons starts from the view itself, so a layout that
    // places them elsewhere still works.
    pf::SceneObject* tableObject = _buttonTable ? _buttonTable->gameObject() : go;
    ZuObjectFinder::FindComponent(tableObject, "Button_Sale", _saleButton, true);
    ZuObjectFinder::FindComponent(tableObject, "Button_Interaction", _interactionButton, true);
    // Both buttons name their caption child "Label", so each search starts at its own button; a
    // search from the view could not tell the two apart.
    if (_saleButton) ZuObjectFinder::FindComponent(_saleButton->gameObject(), "Label", _saleLabel, false);
    if (_interactionButton)
        ZuObjectFinder::FindComponent(_interactionButton->gameObject(), "Label", _interactionLabel, false);
    // The sale caption is the same for whatever entry is shown, so it is set once here. The
    // interaction caption depends on the entry and is set in SetInteractionButton.
    SetText(_saleLabel, LocalizationDB::Dynamic(SALE_KEY));

    // The click handlers hold a checked handle instead of the bare this pointer, so a click that
    // arrives after the view is gone does nothing.
    pf::Ref<ZuUIL_CollectionItemInfoView> me(this);
    if (_saleButton) _saleButton->EventClick([me] {
            if (me) me->OnClickSaleButton();
        });
    if (_interactionButton) {
        _interactionButton->EventClick([me] {
            if (me) me->OnClickInteractionButton();
        });
        _interactionButton->Enable(true);
    }
    _interactionEnabled = true;
    // Read before any picture is fitted, because SetDimensions overwrites the widgets' sizes. With
    // the template's values the boxes are 200 by 200 for the sprite and 240 by 240 for the
    // texture.
    if (_iconSprite) _spriteLocalSize = pf::Vector2(float(_iconSprite->Width()), float(_iconSprite->Height()));
    if (_iconTexture) _textureLocalSize = pf::Vector2(float(_iconTexture->Width()), float(_iconTexture->Height()));
}

void ZuUIL_CollectionItemInfoView::Clear() {
    SetText(_typeLabel, std::string());
    SetText(_nameLabel, std::string());
    SetText(_amountLabel, std::string());
    SetText(_descLabel, std::string());
    if (_iconSprite) _iconSprite->SetSpriteName(std::string());
    if (_iconTexture) _iconTexture->SetMainTexture(nullptr);
    // Only the DNA icon is switched off here. The sprite and the texture are shown or hidden by
    // SetPicture, which does not hide the DNA icon itself and so relies on this line having run.
    if (_iconDna) _iconDna->SetActive(false);
    _bindInvenGoods.reset();
    // Moving the serial on makes a membership reply still under way stale: it carries the old
    // number and is dropped in SetDescription.
    ++_showSerial;
}

// ---------------------------------------------------------------- showing an entry

void ZuUIL_CollectionItemInfoView::SetData(std::shared_ptr<InvenGoods> invenGoods) {
    // Init comes first because Clear and the setters work on the children it finds. Clear must
    // precede the binding, since it resets _bindInvenGoods. A null entry ends here with the texts
    // and pictures emptied.
    Init();
    Clear();
    if (!invenGoods) return;
    _bindInvenGoods = std::move(invenGoods);
    const InvenGoods& goods = *_bindInvenGoods;
    SetPicture(goods);
    SetText(_nameLabel, GoodsTexts::GetName(goods));
    SetDescription(goods);
    SetText(_typeLabel, GoodsTypeExtension::GetName(goods.goodsType()));
    SetAmount(goods);
    SetInteractionButton(goods);
    // Only experience tickets can be sold, so the sale button appears for them alone. The table is
    // laid out last, once the visibility of both buttons is settled.
    const bool ticket = goods.goodsType() == GoodsType::EXPERIENCE_TICKET;
    if (_saleButton) _saleButton->gameObject()->SetActive(ticket);
    if (_buttonTable) _buttonTable->Reposition();
}

// Picks one of three picture widgets. The listed types use a texture, character DNA uses its own
// composed icon, and everything else, DNA samples included, uses an atlas sprite.
void ZuUIL_CollectionItemInfoView::SetPicture(const InvenGoods& goods) {
    switch (goods.goodsType()) {
    case GoodsType::LANTERN:
    case GoodsType::CHARACTER_VOICE:
    case GoodsType::EMOTICON:
    case GoodsType::BGM:
    case GoodsType::EXPERIENCE_SKIN:
    case GoodsType::MONOLOGUE:
    case GoodsType::MATCHING_CARD:
    case GoodsType::ANNOUNCE:
        if (_iconTexture) _iconTexture->SetMainTexture(ThumbnailOf(goods, goods.goodsType() == GoodsType::ANNOUNCE));
        SetDimensions(false);
        return;
    default:
        break;
    }
    // Filled by TryGetConvertExtractSubType with the character class and signature type that the
    // icon is drawn from. DNA whose sub type does not convert is not an error: it falls through to
    // the sprite below.
    std::pair<Duskwarden::Model::ZuE_CharacterClass, ZuScript::GameDB::ZuE_SignatureType> dna{};
    if (goods.goodsType() == GoodsType::DNA && !IsSample(goods) && goods.TryGetConvertExtractSubType(dna)) {
        if (_iconSprite) _iconSprite->gameObject()->SetActive(false);
        if (_iconTexture) _iconTexture->gameObject()->SetActive(false);
        if (_iconDna) {
            _iconDna->SetActive(true);
            _iconDna->SetData(dna);
        }
        return;
    }
    if (_iconSprite) {
        // The atlas is set before the sprite name, because the name refers to a sprite inside that
        // atlas.
        if (const auto atlas = GoodsTexts::GetSpriteAtlas(goods))
            _iconSprite->SetAtlas(ZuResourceManager::Instance().LoadKitAtlas(*atlas));
        _iconSprite->SetSpriteName(IsSample(goods) ? std::string(SAMPLE_SPRITE)
                                                   : GoodsTexts::GetSpriteName(goods).value_or(std::string()));
    }
    SetDimensions(true);
}

// Shows one widget, hides the other, and scales the picture to its box with its proportions kept.
// The longer side decides the scale: a 480 by 240 texture in the 240 by 240 box gets 240 / 480 =
// 0.5 and ends as 240 by 120. A square picture takes the height branch.
void ZuUIL_CollectionItemInfoView::SetDimensions(bool isSprite) {
    pf::ui::Widget* shown = isSprite ? static_cast<pf::ui::Widget*>(_iconSprite.Get()) : _iconTexture.Get();
    pf::ui::Widget* hidden = isSprite ? static_cast<pf::ui::Widget*>(_iconTexture.Get()) : _iconSprite.Get();
    if (hidden) hidden->gameObject()->SetActive(false);
    if (!shown) return;
    shown->gameObject()->SetActive(true);
    // Returns the widget to the picture's own size, so the width and height read next belong to
    // the new picture and not to the fitted size of the previous one.
    shown->MakePixelPerfect();
    const float width = float(shown->Width());
    const float height = float(shown->Height());
    // A picture with no size (nothing loaded) keeps its box rather than
    // dividing by zero.
    if (width <= 0.f || height <= 0.f) return;
    // The box comes from Init and not from the widget, whose current size is already that of the
    // picture.
    const pf::Vector2 box = isSprite ? _spriteLocalSize : _textureLocalSize;
    const float scale = width > height ? box.x / width : box.y / height;
    shown->SetDimensions(int(std::floor(scale * width)), int(std::floor(scale * height)));
}

void ZuUIL_CollectionItemInfoView::SetDescription(const InvenGoods& goods) {
    if (goods.subType() == MEMBERSHIP_SUB_TYPE) {
        // The description names the gems still available today: it is shown
        // only once the membership reply tells them, and only while this entry
        // is still the one shown.
        pf::Ref<ZuUIL_CollectionItemInfoView> me(this);
        // The number SetData's Clear has just produced stands for this showing. If another entry
        // is shown, or the same one again, before the reply comes, the numbers differ and the late
        // text is discarded.
        const std::uint64_t serial = _showSerial;
        const std::string desc = GoodsTexts::GetDesc(goods);
        dw::endpoint::Request<MembershipApi::ResultAvailableGem>(
            MembershipApi::GetAvailableGem(), [me, serial, desc](const MembershipApi::ResultAvailableGem& reply) {
                if (!me || me->_showSerial != serial) return;
                const pf::TimeSpan left = ZuTimer::GetRemainingTimeUntilMidnightInKst();
                const std::string time = std::to_string(left.Hours()) + ":" + std::to_string(left.Minutes());
                SetText(me->_descLabel, pf::FormatOrRaw(desc, reply.availableGem, time));
            });
        return;
    }
    // This type's text is a template filled with the skin's name and the amount text, unlike the
    // ready-made description used for the remaining goods.
    if (goods.goodsType() == GoodsType::EXPERIENCE_SKIN) {
        SetText(_descLabel, LocalizationDB::StringFormat(EXPERIENCE_SKIN_DESC_KEY,
                                                         CharacterDB::GetSkinName(goods.GetIntSubType()),
                                                         goods.GetAmountText()));
        return;
    }
    SetText(_descLabel, GoodsTexts::GetDesc(goods));
}

// The goods type's amount kind decides the line: counted goods show how many, lasting goods show
// nothing, and the rest show their expiry time. The 00 formats pad to two digits, so month 3
// prints as 03.
void ZuUIL_CollectionItemInfoView::SetAmount(const InvenGoods& goods) {
    switch (GoodsTypeExtension::GetAmountType(goods.goodsType())) {
    case AmountType::COUNT:
        SetText(_amountLabel, goods.GetAmountText());
        return;
    case AmountType::PERSIST:
        SetText(_amountLabel, std::string());
        return;
    default: {
        const pf::DateTime& at = goods.expireDtm;
        SetText(_amountLabel, pf::FormatOrRaw("{0}: {1:00}-{2:00}-{3:00} {4:00}:{5:00}",
                                              LocalizationDB::Dynamic(EXPIRY_KEY), at.Year(), at.Month(), at.Day(),
                                              at.Hour(), at.Minute()));
        return;
    }
    }
}

// Sets visibility, caption, pressability and look together, so no setting is left over from the
// previous entry. Pressable and grey are separate: an active title has enabled true and gray true,
// while an active ticket has enabled false and is grey for that reason.
void ZuUIL_CollectionItemInfoView::SetInteractionButton(const InvenGoods& goods) {
    if (!_interactionButton) return;
    const bool shown = goods.IsInteractionGoods();
    _interactionButton->gameObject()->SetActive(shown);
    std::string key;
    bool enabled = true;
    bool gray = false;
    switch (goods.goodsType()) {
    case GoodsType::EXPERIENCE_TICKET:
        key = USE_TICKET_KEY;
        enabled = !goods.isActivated;
        break;
    case GoodsType::MONOLOGUE:
    case GoodsType::RESEARCHER_TITLE:
        key = goods.isActivated ? UNEQUIP_KEY : APPLY_KEY;
        gray = goods.isActivated;
        break;
    case GoodsType::CHANGE_TICKET:
        key = USE_KEY;
        break;
    case GoodsType::DNA:
        key = DECOMPOSE_KEY;
        // Samples are what decomposing yields, so only character DNA keeps the button pressable.
        enabled = !goods.IsValidSampleType();
        break;
    // For the remaining types an active entry cannot be switched off from here. It can only be
    // replaced by applying another, so its button is disabled.
    default:
        key = goods.isActivated ? APPLIED_KEY : APPLY_KEY;
        enabled = !goods.isActivated;
        break;
    }
    SetText(_interactionLabel, LocalizationDB::Dynamic(key));
    _interactionButton->Enable(enabled);
    // A disabled button takes the grey look; an active monologue or title
    // stays pressable (to release it) but looks grey.
    _interactionButton->GrayScale(gray || !enabled);
    _interactionEnabled = enabled;
}

// ---------------------------------------------------------------- the buttons

void ZuUIL_CollectionItemInfoView::OnClickInteractionButton() {
    // Clicks are dropped while the lobby reports that it is waiting, before any popup opens or
    // request is sent. OnClickSaleButton has the same gate.
    if (ZuUIL_Lobby::IsWaiting(true)) return;
    if (!_bindInvenGoods) {
        ZuLogger::LogError("[ZuUIL_CollectionItemInfoView.OnClickInteractionButton] _bindInvenGoods is Null");
        return;
    }
    switch (_bindInvenGoods->goodsType()) {
    case GoodsType::EXPERIENCE_TICKET:
        UseExperienceTicket();
        return;
    case GoodsType::CHANGE_TICKET:
        UseNickChangeTicket();
        return;
    case GoodsType::DNA:
        if (!_bindInvenGoods->IsValidSampleType()) {
            DecomposeDna();
            return;
        }
        break;
    default:
        break;
    }
    ChangeInvenGoods();
}

// Looks the ticket up in the inventory by sub type instead of trusting the shown entry, which may
// be out of date. The action only names the caller in the log. Callers copy the result before
// opening a message box, since the inventory may be replaced before the player answers.
const InvenGoods* ZuUIL_CollectionItemInfoView::FindOwnedTicket(const char* action) const {
    ZuInvenManager* inventory = Inventory();
    const InvenGoods* ticket = _bindInvenGoods && inventory
                                   ? inventory->GetInvenGoods(GoodsType::EXPERIENCE_TICKET, _bindInvenGoods->subType())
                                   : nullptr;
    if (!ticket)
        ZuLogger::LogError(std::string("[ZuUIL_CollectionItemInfoView.") + action + "] no owned ticket of sub type " +
                           (_bindInvenGoods ? _bindInvenGoods->subType() : std::string()));
    return ticket;
}

// Runs without a view: the message box handlers that call it capture only the ticket, so an answer
// is still carried out after the view has moved to another entry. The inventory changes only on a
// successful reply; an error is logged and leaves it as it was.
void ZuUIL_CollectionItemInfoView::SendTicket(const InvenGoods& ticket, bool sell) {
    // Resolved up front so that the reply handler needs just the finished text and the sell flag.
    const std::string done = LocalizationDB::Dynamic(sell ? SELL_DONE_KEY : USE_DONE_KEY);
    RequestDelegate::request<InvenApi::InvenResult>(
        sell ? InvenApi::SellInven(ticket) : InvenApi::UseInven(ticket), true,
        [sell, done](std::optional<RequestDelegateError> error, std::optional<InvenApi::InvenResult> result) {
            if (error) {
                ZuLogger::LogError(error->message);
                return;
            }
            if (!result) return;
            ShowOk(done);
            if (ZuInvenManager* inventory = Inventory()) inventory->Replace(result->invenGoodsList);
            // A used ticket grants the trial skin: the skin list is read again.
            if (!sell) CharacterApi::RequestAllCharacterSkinList([](const SkinsResult&) {});
        });
}

void ZuUIL_CollectionItemInfoView::UseExperienceTicket() {
    const InvenGoods* found = FindOwnedTicket("UseExperienceTicket");
    if (!found) return;
    dw::IMessageBox* box = MessageBox();
    if (!box) return;
    // Copied by value because the answer comes later, when the pointer from the inventory may no
    // longer hold.
    InvenGoods ticket = *found;
    box->ShowCustomMessage(LocalizationDB::Dynamic(USE_ASK_KEY), std::string(), LocalizationDB::Dynamic(USE_OK_KEY),
                           LocalizationDB::Dynamic(CANCEL_KEY), ZuE_MESSAGE_BOX_TYPE::OK_CANCEL,
                           [ticket](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                               if (answer == ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) SendTicket(ticket, false);
                           });
}

void ZuUIL_CollectionItemInfoView::OnClickSaleButton() {
    if (ZuUIL_Lobby::IsWaiting(true)) return;
    // The button is hidden for other goods, and this check keeps the rule even if a click gets
    // through. Selling asks first, like using, and differs only in its texts and in the flag
    // passed to SendTicket.
    if (!_bindInvenGoods || _bindInvenGoods->goodsType() != GoodsType::EXPERIENCE_TICKET) return;
    const InvenGoods* found = FindOwnedTicket("OnClickSaleButton");
    if (!found) return;
    dw::IMessageBox* box = MessageBox();
    if (!box) return;
    InvenGoods ticket = *found;
    box->ShowCustomMessage(LocalizationDB::Dynamic(SELL_ASK_KEY), std::string(), LocalizationDB::Dynamic(SELL_OK_KEY),
                           LocalizationDB::Dynamic(CANCEL_KEY), ZuE_MESSAGE_BOX_TYPE::OK_CANCEL,
                           [ticket](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                               if (answer == ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) SendTicket(ticket, true);
                           });
}

void ZuUIL_CollectionItemInfoView::UseNickChangeTicket() {
    if (!_bindInvenGoods) {
        ZuLogger::LogError("[ZuUIL_CollectionItemInfoView.UseNickChangeTicket] _bindInvenGoods is Null");
        return;
    }
    if (_bindInvenGoods->amount <= 0) return;
    auto* popup = ZuUIPopupManager::Instance().p_nickChange<ZuUIPopup>();
    if (!popup) {
        ZuLogger::LogError("[ZuUIL_CollectionItemInfoView.UseNickChangeTicket] no nickname change popup");
        return;
    }
    // The cast decides what the popup receives: std::any stores a copy of type Goods, without the
    // InvenGoods part, and the popup has to read it back as exactly that type. Without the cast
    // the stored type would be InvenGoods and a cast to Goods would fail.
    popup->SetData(std::any(static_cast<const Duskwarden::Model::Goods&>(*_bindInvenGoods)));
}

// Opens the decompose popup and sends nothing itself. It needs at least one owned DNA and a
// signature table row for its sub type; without either it returns quietly, while a missing popup
// is logged.
void ZuUIL_CollectionItemInfoView::DecomposeDna() {
    if (!_bindInvenGoods) {
        ZuLogger::LogError("_bindInvenGoods is Null");
        return;
    }
    if (_bindInvenGoods->amount < 1) return;
    const SignatureDB* signatures = GameDB::signature();
    const SignatureData* row = nullptr;
    if (!signatures || !signatures->TryGetSignatureData(_bindInvenGoods->subType(), row) || !row) return;
    auto* popup = ZuUIPopupManager::Instance().p_collectionDecompose();
    if (!popup) {
        ZuLogger::LogError("[ZuUIL_CollectionItemInfoView.DecomposeDna] no decompose popup");
        return;
    }
    // The popup works on a copy: the entry may change under it while it is open.
    popup->SetData(std::any(std::make_shared<ZuCollectionDecomposeInfo>(
        std::make_shared<Duskwarden::Model::InvenGoods>(*_bindInvenGoods), row)));
}

// ---------------------------------------------------------------- equipping

std::string ZuUIL_CollectionItemInfoView::SetVoiceTypeItem(const InvenGoods& bound, std::vector<InvenGoods>& entries) {
    // A voice leads to its skin, and the skin to its character. If either step finds no row, the
    // entries stay untouched and the empty result makes ChangeInvenGoods use its general message.
    const ProductDB* products = Products();
    const CharacterVoiceType* voice = products ? products->FindCharacterVoice(bound.subType()) : nullptr;
    if (!voice) return std::string();
    const CharacterClassData* character = CharacterOfSkin(voice->p_skinCode());
    if (!character) return std::string();
    for (InvenGoods& entry : entries) {
        const CharacterVoiceType* row = products->FindCharacterVoice(entry.subType());
        const CharacterClassData* owner = row ? CharacterOfSkin(row->p_skinCode()) : nullptr;
        // Each character has its own voice choice, so entries of other characters, or with no
        // known owner, keep their flags. With A1 on, B1 on and A2 bound, A2 goes on, A1 goes off
        // and B1 stays on.
        if (!owner || owner->characterNum != character->characterNum) continue;
        entry.isActivated = entry.subType() == bound.subType();
        LogFlag(entry);
    }
    // The particles are chosen after the names are filled in, because their form depends on the
    // final sound of the word before them.
    return Korean::ReplaceJosa(LocalizationDB::StringFormat(VOICE_CHANGED_KEY, character->Name(),
                                                            GoodsTexts::GetName(bound)));
}

std::string ZuUIL_CollectionItemInfoView::SetMonologueTypeItem(const InvenGoods& bound,
                                                               std::vector<InvenGoods>& entries) {
    const ProductDB* products = Products();
    const auto* monologue = products ? products->FindMonologue(bound.subType()) : nullptr;
    if (!monologue) return std::string();
    // Read before the loop below, which flips the very flag this asks about. It decides whether
    // the message speaks of applying or of releasing.
    const bool wasActive = std::any_of(entries.begin(), entries.end(), [&](const InvenGoods& entry) {
        return entry.subType() == bound.subType() && entry.isActivated;
    });
    if (CharacterOfSkin(monologue->_characterSkinType)) {
        for (InvenGoods& entry : entries) {
            const auto* row = products->FindMonologue(entry.subType());
            // The choice is kept per character class: monologues of other classes are left alone.
            // Within the class the bound one flips and the others go off, so pressing an active
            // monologue releases it.
            if (!row || row->_characterClass != monologue->_characterClass) continue;
            entry.isActivated = entry.subType() == bound.subType() ? !entry.isActivated : false;
            LogFlag(entry);
        }
    }
    return LocalizationDB::Dynamic(wasActive ? MONOLOGUE_UNEQUIP_KEY : MONOLOGUE_APPLY_KEY);
}

// One title holds for the whole account, so the entries are not split by character. Pressing title
// B while A is on turns A off and B on, and the user's code becomes B's; pressing B again leaves
// none on and the code becomes 0.
std::string ZuUIL_CollectionItemInfoView::SetResearcherTitleTypeItem(const InvenGoods& bound,
                                                                     std::vector<InvenGoods>& entries,
                                                                     UserCodeChange& userCode) {
    const ProductDB* products = Products();
    const ResearcherTitleType* title = products ? products->FindResearcherTitle(bound.subType()) : nullptr;
    if (!title) return std::string();
    bool anyActive = false;
    for (InvenGoods& entry : entries) {
        entry.isActivated = entry.subType() == bound.subType() ? !entry.isActivated : false;
        anyActive = anyActive || entry.isActivated;
    }
    // Set only once the title's row is known, so a missing row leaves the user's code alone when
    // the save returns.
    userCode.researcherTitle = true;
    userCode.code = anyActive ? title->p_code() : 0;
    return LocalizationDB::Dynamic(anyActive ? TITLE_APPLY_KEY : TITLE_UNEQUIP_KEY);
}

std::string ZuUIL_CollectionItemInfoView::SetMatchingCardTypeItem(const InvenGoods& bound,
                                                                  std::vector<InvenGoods>& entries,
                                                                  UserCodeChange& userCode) {
    // The bound card flips and the other cards go off, with no split by character.
    for (InvenGoods& entry : entries)
        entry.isActivated = entry.subType() == bound.subType() ? !entry.isActivated : false;
    const ProductDB* products = Products();
    if (const MatchingCardType* card = products ? products->FindMatchingCard(bound.subType()) : nullptr) {
        userCode.matchingCard = true;
        userCode.code = card->p_code();
    }
    return LocalizationDB::Dynamic(CARD_APPLY_KEY);
}

// Works out the new flags for the bound entry's whole goods type and sends them in one save. The
// per-type helpers edit the entries in place and return the message to show on success; nothing
// the player owns changes before the reply.
void ZuUIL_CollectionItemInfoView::ChangeInvenGoods() {
    if (!_bindInvenGoods) {
        ZuLogger::LogError("[ZuUIL_CollectionItemInfoView.ChangeInvenGoods] _bindInvenGoods is Null");
        return;
    }
    ZuInvenManager* inventory = Inventory();
    if (!inventory) return;
    // A copy, because the reply handler still needs the type, sub type and name after the view may
    // have been bound to something else.
    const InvenGoods bound = *_bindInvenGoods;
    const GoodsType type = bound.goodsType();
    // A copy: the owned entries change only with the save's reply.
    std::vector<InvenGoods> entries = inventory->GetInvenGoodsList(type);
    // Both kinds of change share the single code field, so one save may raise only one of the two
    // flags. The switch keeps to this by running one helper per goods type.
    UserCodeChange userCode;
    std::string message;
    switch (type) {
    case GoodsType::CHARACTER_VOICE:
        message = SetVoiceTypeItem(bound, entries);
        break;
    case GoodsType::MONOLOGUE:
        message = SetMonologueTypeItem(bound, entries);
        break;
    case GoodsType::RESEARCHER_TITLE:
        message = SetResearcherTitleTypeItem(bound, entries, userCode);
        break;
    case GoodsType::MATCHING_CARD:
        message = SetMatchingCardTypeItem(bound, entries, userCode);
        break;
    default:
        // No toggle here: one entry of the type is on, and applying the active one again leaves it
        // on.
        for (InvenGoods& entry : entries) entry.isActivated = entry.subType() == bound.subType();
        break;
    }
    if (message.empty())
        message = Korean::ReplaceJosa(
            LocalizationDB::StringFormat(CHANGED_KEY, GoodsTypeExtension::GetName(type), GoodsTexts::GetName(bound)));
    // If the bound entry is no longer owned, the default branch has just switched off every entry
    // of the type. Stopping here keeps that from being saved, and as only the copy was edited
    // there is nothing to undo.
    const bool held = std::any_of(entries.begin(), entries.end(),
                                  [&](const InvenGoods& entry) { return entry.subType() == bound.subType(); });
    if (!held) {
        ZuLogger::LogError("[ZuUIL_CollectionItemInfoView.ChangeInvenGoods] not owned: " + bound.goodsCode);
        return;
    }
    // Captures values and no view, so the confirmation and the user's new code are handled even if
    // the player has left the screen.
    InvenApi::RequestSaveInven(entries, [bound, message, userCode](const InvenApi::InvenResult&) {
        if (userCode.researcherTitle || userCode.matchingCard) {
            ZuPlayerInfo* player = ZuPlayerInfo::Instance();
            if (const auto& user = player ? player->p_user() : nullptr) {
                if (userCode.researcherTitle) user->researcherTitleCode = userCode.code;
                if (userCode.matchingCard) user->matchingCardCode = userCode.code;
            }
        }
        ShowOk(message);
        ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::ITEM_EQUIP);
        // A newly applied track starts playing at once, so the change is heard without leaving the
        // screen. Other goods end with the message and the sound effect.
        if (bound.goodsType() != GoodsType::BGM) return;
        const ProductDB* products = Products();
        if (const BgmType* music = products ? products->FindBGM(bound.subType()) : nullptr)
            ZuSoundManager::Instance().PlayBgm(music->p_fileName());
    });
}
