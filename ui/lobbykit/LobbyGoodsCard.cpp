/*
 * Fills lobby cards with one goods item each and lays such cards out in a row. SetProduct,
 * SetGoods and SetRouletteGoods all start with Reset, which binds the parts through Init and hides
 * what the last goods left. They then draw picture and tags and add their own ending: price or
 * owned mark, amount, or limit text. The owned mark, amount and limit text share descLabel, so a
 * card shows one of them at a time. The group collects or instantiates its cards, hides them and
 * spaces them by the width of the first one.
 */
#include "ui/lobbykit/LobbyGoodsCard.h"

#include <algorithm>
#include <cmath>

#include "core/app/CoreGameTables.h"
#include "core/app/CorePlayerData.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/UIBasicSpriteExtend.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Template.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/NumberFormat.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Tools.h"
#include "ui/popup/PriceLabel.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

// Compared with the art record's artResourceType. Another value gives the card its name but no
// picture.
constexpr int kTextureArt = 1;
constexpr int kSpriteArt = 0;
constexpr pf::Vector2 kOneByOne{1.f, 1.f};

// The component of the named descendant (the root included), kept once found.
template <class T>
T* FindPart(pf::SceneObject* root, const char* name, pf::Ref<T>& slot, const std::string& logName,
            LobbyGoodsCard& card) {
    // A reference that is already set wins over the search by name, which keeps repeated Init
    // calls cheap. A null root skips the search and goes straight to the log, so a card without
    // "Tag" logs that name and also each tag part not yet bound.
    if (slot) return slot.Get();
    if (root) {
        if (pf::SceneObject* child = ZuObjectFinder::FindChild(root, name)) slot = child->GetComponent<T>();
    }
    if (!slot) card.LogMissing(logName);
    return slot.Get();
}

// Switches the part's whole scene object, not just the component. An unbound part is passed over,
// so callers need no check of their own.
template <class T>
void Show(const pf::Ref<T>& part, bool on) {
    if (T* p = part.Get()) p->gameObject()->SetActive(on);
}

// Needs the texture or sprite to be set already, because the pixel-perfect size is taken from it.
// The height test keeps the aspect division from dividing by zero.
void FitPicture(pf::ui::BasicSprite& picture) {
    picture.MakePixelPerfect();
    // The clamp keeps the widget's aspect ratio, which the kit does not
    // follow while the aspect is free: take the picture's own.
    if (picture.Height() > 0) picture.aspectRatio = float(picture.Width()) / float(picture.Height());
    UIBasicSpriteExtend::Clamp(picture, LobbyGoodsCard::MIN_SIZE, LobbyGoodsCard::MAX_SIZE);
    // Repeats the upper limit with a lower limit of 1 by 1, so the 80 by 50 minimum plays no part
    // in this pass.
    UIBasicSpriteExtend::Clamp(picture, kOneByOne, LobbyGoodsCard::MAX_SIZE);
}

bool IsLive2DType(int goodsType) {
    return goodsType == LobbyGoodsCard::LIVE2D_SKIN || goodsType == LobbyGoodsCard::LIVE2D_SKIN_TICKET;
}

} // namespace

// --- Tag ---

void LobbyGoodsCard::Tag::Init(pf::SceneObject* tagRoot, LobbyGoodsCard& owner) {
    FindPart(tagRoot, "Live", live, "Tag/Live", owner);
    FindPart(tagRoot, "LiveTicket", liveTicket, "Tag/LiveTicket", owner);
    FindPart(tagRoot, "VoiceMark", voicePack, "Tag/VoiceMark", owner);
}

void LobbyGoodsCard::Tag::SetLiveTag(bool on) { Show(live, on); }
void LobbyGoodsCard::Tag::SetLiveTicketTag(bool on) { Show(liveTicket, on); }
void LobbyGoodsCard::Tag::SetVoicePackTag(bool on) { Show(voicePack, on); }

void LobbyGoodsCard::Tag::Reset() {
    SetLiveTag(false);
    SetLiveTicketTag(false);
    SetVoicePackTag(false);
}

// --- Bg ---

void LobbyGoodsCard::Bg::Init(pf::SceneObject* frameRoot, LobbyGoodsCard& owner) {
    FindPart(frameRoot, "Fade", fade, "Frame/Fade", owner);
    FindPart(frameRoot, "DefaultBg", bg, "Frame/DefaultBg", owner);
    FindPart(frameRoot, "Live2dTicket", liveTicketBg, "Frame/Live2dTicket", owner);
}

// Changes the sprite name and leaves the atlas alone, so both background names have to exist in
// the atlas DefaultBg already uses.
void LobbyGoodsCard::Bg::SetBG(BGType type) {
    if (!bg) return;
    if (type == BGType::ITEM)
        bg->SetSpriteName(SHOP_BG);
    else if (type == BGType::RIZERAD)
        bg->SetSpriteName(RIZERAD_BG);
}

void LobbyGoodsCard::Bg::SetTicketBg(bool on) { Show(liveTicketBg, on); }
void LobbyGoodsCard::Bg::SetFade(bool on) { Show(fade, on); }

void LobbyGoodsCard::Bg::Reset() {
    SetBG(BGType::ITEM);
    SetFade(false);
    SetTicketBg(false);
}

// --- LobbyGoodsCard ---

void LobbyGoodsCard::LogMissing(const std::string& what) {
    // Init runs on every Reset and would otherwise repeat the same warning each time the card is
    // filled. The names stay in logged_ as long as the card lives.
    if (std::find(logged_.begin(), logged_.end(), what) != logged_.end()) return;
    logged_.push_back(what);
    ZuLogger::LogWarning("[LobbyGoodsCard] no " + what + " on " + gameObject()->Name());
}

// Enabling the card wipes its content, so goods set before the card is enabled do not survive it.
void LobbyGoodsCard::OnEnable() { Reset(); }

void LobbyGoodsCard::Init() {
    pf::SceneObject* root = gameObject();
    FindPart(root, "Texture", uiTexture, "Texture", *this);
    FindPart(root, "Sprite", uiSprite, "Sprite", *this);
    pf::SceneObject* tagRoot = ZuObjectFinder::FindChild(root, "Tag");
    if (!tagRoot) LogMissing("Tag");
    tags.Init(tagRoot, *this);
    pf::SceneObject* frameRoot = ZuObjectFinder::FindChild(root, "Frame");
    if (!frameRoot) LogMissing("Frame");
    bg.Init(frameRoot, *this);
    FindPart(root, "Price", priceLabel, "Price", *this);
    FindPart(root, "Name", nameLabel, "Name", *this);
    FindPart(root, "Desc", descLabel, "Desc", *this);
    if (!ovikTweenButton) ovikTweenButton = root->GetComponent<OvikTweenButton>();
}

void LobbyGoodsCard::Reset() {
    Init();
    // Filling a card goes through here, which is how a card hidden by its group becomes visible
    // again without a separate call.
    gameObject()->SetActive(true);
    tags.Reset();
    bg.Reset();
    Show(priceLabel, false);
    Show(descLabel, false);
    if (uiTexture) {
        // Undoes the crop that CreateCharacterRect sets for skins; the next goods would otherwise
        // show just a part of their texture.
        uiTexture->SetUvRect(DEFAULT_RECT);
        Show(uiTexture, false);
    }
    Show(uiSprite, false);
    if (nameLabel) nameLabel->SetText("");
    state = State::NONE;
}

void LobbyGoodsCard::SetProduct(const dw::GoodsCardProduct& product) {
    Reset();
    RenderGoods(product.goods);
    RenderTag(product.goods);
    // CheckPurchaseAble writes state as well as answering, so it has to run before the test on the
    // next line. It leaves one of two states, hence a product shows either its price or the owned
    // mark, never both.
    if (CheckPurchaseAble(product.goods)) RenderPrice(product);
    if (state == State::ALREADY_HAVE) RenderAlreadyHave();
}

// Ownership is not looked up here or in SetRouletteGoods, so state stays NONE after both.
void LobbyGoodsCard::SetGoods(const dw::GoodsCardGoods& goods) {
    Reset();
    RenderGoods(goods);
    RenderTag(goods);
    RenderAmount(goods);
}

void LobbyGoodsCard::SetRouletteGoods(const dw::GoodsCardGoods& goods) {
    Reset();
    RenderGoods(goods);
    RenderTag(goods);
    RenderLimitType(goods);
}

// Replaces all earlier click handlers; an empty callback leaves the button with none. Init is
// called here for a card whose button is not bound yet, for instance one that has not been reset
// so far. If there is still no button, the callback is dropped after a log entry.
void LobbyGoodsCard::SetOnClick(pf::ui::EventDelegate::Callback callback) {
    if (!ovikTweenButton) Init();
    if (!ovikTweenButton) {
        LogMissing("OvikTweenButton");
        return;
    }
    ovikTweenButton->onClick.clear();
    if (callback) ovikTweenButton->AddClickCallback(pf::ui::EventDelegate(std::move(callback)));
}

void LobbyGoodsCard::ShowPicture(pf::ui::Widget* widget) {
    if (widget) widget->gameObject()->SetActive(true);
}

// Copies the goods first, so goodsCache() answers them even when no art is found. Reset does not
// clear that copy. The background and crop at the end depend on the goods type alone and are
// applied with or without art.
void LobbyGoodsCard::RenderGoods(const dw::GoodsCardGoods& goods) {
    goodsCache_ = goods;
    hasGoods_ = true;
    auto* gameTables = dw::RoleOf<dw::CoreGameTables>();
    std::optional<dw::GoodsCardArt> art = gameTables ? gameTables->GoodsArt(goods) : std::nullopt;
    if (!art) {
        ZuLogger::LogWarning("[LobbyGoodsCard.RenderGoods] no name or picture for goods " +
                             std::to_string(goods.goodsType) + "/" + goods.subType);
    } else {
        if (nameLabel) nameLabel->SetText(art->name);
        if (art->artResourceType == kTextureArt && uiTexture) {
            pf::ui::TextureWidget& picture = *uiTexture;
            ShowPicture(&picture);
            picture.SetMainTexture(nullptr);
            pf::Vector3 at{0.f, 0.f, 0.f};
            // These two types use the thumbnail, lifted by 39 and backed by the ticket background.
            if (goods.goodsType == LIVE2D_SKIN_TICKET || goods.goodsType == CHARACTER_VOICE) {
                picture.SetMainTexture(art->thumbTexture);
                bg.SetTicketBg(true);
                at = {0.f, 39.f, 0.f};
            } else if (goods.goodsType == BACKGROUND) {
                picture.SetMainTexture(art->thumbTexture);
            } else {
                picture.SetMainTexture(art->texture);
            }
            // Written for every texture picture, also at zero: a card that last showed a ticket at
            // y 39 would otherwise keep that offset for its next goods.
            picture.transform()->SetLocalPosition(at);
            FitPicture(picture);
        } else if (art->artResourceType == kSpriteArt && uiSprite) {
            auto* resources = dw::RoleOf<dw::CoreResources>();
            pf::ui::Atlas* atlas = resources ? resources->LoadAtlas(art->atlasName) : nullptr;
            // Checked before the widget is shown, so on failure uiSprite stays hidden as Reset
            // left it, while the name is already in place.
            if (!atlas || !atlas->HasSprite(art->spriteName)) {
                // A wrong or empty picture is worse than none.
                ZuLogger::LogWarning("[LobbyGoodsCard.RenderGoods] no sprite " + art->spriteName + " in atlas " +
                                     art->atlasName);
            } else {
                ShowPicture(uiSprite.Get());
                uiSprite->SetAtlas(atlas);
                uiSprite->SetSpriteName(art->spriteName);
                FitPicture(*uiSprite);
            }
        }
    }
    // Has to follow the picture code above, since CreateCharacterRect replaces the size that
    // FitPicture worked out with a fixed 218 by 282.
    if (goods.goodsType == CHARACTER_SKIN || goods.goodsType == LIVE2D_SKIN) {
        bg.SetBG(Bg::BGType::RIZERAD);
        CreateCharacterRect();
    } else if (goods.goodsType == ANNOUNCE) {
        bg.SetBG(Bg::BGType::ITEM);
        CreateCharacterRect();
    }
}

// Crops the texture to the character and puts it under a masked material. SKIN_RECT starts at
// 0.129 and is 0.72 wide, so the picture shows u from 0.129 to 0.849, and v from 0.04 to 0.97. The
// material is built once per card and reused.
void LobbyGoodsCard::CreateCharacterRect() {
    if (!uiTexture) return;
    uiTexture->SetDimensions(218, 282);
    uiTexture->SetUvRect(SKIN_RECT);
    if (!mat) {
        if (!shader) shader = pf::Shader::Find(SHADER_NAME);
        if (!maskTex) {
            auto* resources = dw::RoleOf<dw::CoreResources>();
            if (resources) maskTex = resources->LoadTexture(MASK_TEXTURE_NAME, false);
        }
        // Size and crop are already applied here, so without the shader the card shows an unmasked
        // picture. mat stays empty, and the next skin tries the shader again.
        if (!shader) {
            ZuLogger::LogWarning(std::string("[LobbyGoodsCard.CreateCharacterRect] no shader ") + SHADER_NAME);
            return;
        }
        mat = pf::Material::Create(shader.Get());
        if (maskTex)
            mat->SetTexture("_Mask", maskTex.Get());
        else
            LogMissing(std::string("mask texture ") + MASK_TEXTURE_NAME);
    }
    // The material gets the same rectangle as SetUvRect above; the two have to change together.
    mat->SetFloat("_UVRectX", SKIN_RECT.x);
    mat->SetFloat("_UVRectY", SKIN_RECT.y);
    mat->SetFloat("_UVRectWidth", SKIN_RECT.width);
    mat->SetFloat("_UVRectHeight", SKIN_RECT.height);
    uiTexture->SetMaterial(mat.Get());
}

// Only switches tags on. It relies on Reset having switched them off, or tags of earlier goods
// would stay.
void LobbyGoodsCard::RenderTag(const dw::GoodsCardGoods& goods) {
    if (IsLive2DType(goods.goodsType)) tags.SetLiveTag(true);
    if (goods.goodsType == CHARACTER_VOICE) tags.SetVoicePackTag(true);
}

void LobbyGoodsCard::RenderAmount(const dw::GoodsCardGoods& goods) {
    if (!descLabel) return;
    Show(descLabel, true);
    descLabel->SetText(pf::ToString(goods.amount));
}

void LobbyGoodsCard::RenderLimitType(const dw::GoodsCardGoods& goods) {
    if (!descLabel) return;
    Show(descLabel, true);
    // The season limit is tested first, so a Live2D skin that is also season limited reads as
    // limited, not as special.
    if (goods.seasonLimit)
        descLabel->SetText(LocalizationDB::Dynamic("기간 한정"));
    else if (IsLive2DType(goods.goodsType))
        descLabel->SetText(LocalizationDB::Dynamic("특별 상품"));
    else
        descLabel->SetText(LocalizationDB::Dynamic("일반 상품"));
}

// Answers false when no player data is available, which makes the goods count as not owned.
bool LobbyGoodsCard::IsHaveGoods(const dw::GoodsCardGoods& goods) const {
    auto* playerData = dw::RoleOf<dw::CorePlayerData>();
    return playerData && playerData->InventoryHoldsGoods(goods.goodsType, goods.subType);
}

// The end time itself no longer counts: enableDtm must lie strictly after the current time.
bool LobbyGoodsCard::CheckExperianceSkin(const dw::GoodsCardSkin& skin) { return skin.enableDtm > pf::DateTime::Now(); }

// Decides whether the player already owns the goods and stores the result in state. Goods types
// the switch does not list count as purchasable, and so does everything when there is no player
// data, because the skin list is then empty and IsHaveGoods answers false.
bool LobbyGoodsCard::CheckPurchaseAble(const dw::GoodsCardGoods& goods) {
    auto* playerData = dw::RoleOf<dw::CorePlayerData>();
    // Held in a local for the whole method because skin points into this vector.
    const std::vector<dw::GoodsCardSkin> skins = playerData ? playerData->CharacterSkins()
                                                            : std::vector<dw::GoodsCardSkin>{};
    const dw::GoodsCardSkin* skin = nullptr;
    for (const dw::GoodsCardSkin& s : skins) {
        // subType is text, so the skin number is turned into text for the comparison: 12 matches
        // "12" but not "012".
        if (std::to_string(s.characterSkinType) == goods.subType) {
            skin = &s;
            break;
        }
    }
    bool have = false;
    switch (goods.goodsType) {
    case CHARACTER_SKIN: have = skin && skin->owned; break;
    // A Live2D skin needs both flags: with the skin owned but activeLive2D false it is still
    // purchasable. The ticket below looks at activeLive2D alone.
    case LIVE2D_SKIN: have = skin && skin->owned && skin->activeLive2D; break;
    case LIVE2D_SKIN_TICKET: have = skin && skin->activeLive2D; break;
    case FURNITURE:
    case BACKGROUND:
    case ANNOUNCE:
    case LANTERN:
    case CHARACTER_VOICE:
    case EMOTICON:
    case AVATAR: have = IsHaveGoods(goods); break;
    default: break;
    }
    state = have ? State::ALREADY_HAVE : State::PURCHASE_ABLE;
    return state == State::PURCHASE_ABLE;
}

std::string LobbyGoodsCard::PriceText(float price) {
    if (!std::isfinite(price)) {
        ZuLogger::LogWarning("[LobbyGoodsCard.PriceText] price is not a number");
        return "0";
    }
    return pf::ToString(price);
}

void LobbyGoodsCard::RenderPrice(const dw::GoodsCardProduct& product) {
    if (!priceLabel) return;
    Show(priceLabel, true);
    auto* gameTables = dw::RoleOf<dw::CoreGameTables>();
    // Without the game tables the icon name is empty, and the price is still written.
    priceLabel->set_iconName(gameTables ? gameTables->CurrencySpriteName(product.purchaseMethod) : std::string());
    priceLabel->set_price(PriceText(product.price));
}

void LobbyGoodsCard::RenderAlreadyHave() {
    if (!descLabel) return;
    Show(descLabel, true);
    descLabel->SetText(LocalizationDB::Dynamic("보유중"));
}

// --- LobbyGoodsCardGroup ---

void LobbyGoodsCardGroup::Awake() {
    Init();
    Reposition();
}

// Cards are hidden along with the group, so enabling it again shows an empty row until the cards
// are filled. The check skips cards destroyed in the meantime.
void LobbyGoodsCardGroup::OnDisable() {
    for (const auto& card : items)
        if (card) card->gameObject()->SetActive(false);
}

// Rebuilds the list from the children and adds copies of the template up to itemCount. Copies from
// an earlier run are children by now, so they are collected again instead of being made twice.
// More children than itemCount are all kept.
void LobbyGoodsCardGroup::Init() {
    items.clear();
    for (LobbyGoodsCard* card : gameObject()->GetComponentsInChildren<LobbyGoodsCard>(true)) items.emplace_back(card);
    if (static_cast<int>(items.size()) < itemCount) {
        auto* resources = dw::RoleOf<dw::CoreResources>();
        pf::Template* source = resources ? resources->LoadTemplate(LobbyGoodsCard::TEMPLATE_NAME) : nullptr;
        while (static_cast<int>(items.size()) < itemCount) {
            pf::SceneObject* copy = source ? pf::Instantiate(source) : nullptr;
            LobbyGoodsCard* card = copy ? copy->GetComponent<LobbyGoodsCard>() : nullptr;
            if (!card) {
                // Without the template the row holds the cards it has.
                ZuLogger::LogError(std::string("[LobbyGoodsCardGroup.Init] no card from template ") +
                                   LobbyGoodsCard::TEMPLATE_NAME);
                // A copy without the card component is destroyed, so it does not stay behind in
                // the scene outside the list.
                if (copy) pf::Destroy(copy);
                break;
            }
            copy->transform()->SetParent(transform(), false);
            copy->SetLayer(gameObject()->Layer());
            copy->transform()->SetLocalScale(pf::Vector3::one);
            copy->transform()->SetLocalPosition({0.f, 0.f, 0.f});
            items.emplace_back(card);
        }
    }
    // Takes over the real number of cards. If the template failed with 3 of 5 cards present,
    // itemCount becomes 3 and Reposition does not call Init again on every layout.
    itemCount = static_cast<int>(items.size());
    for (const auto& card : items) card->gameObject()->SetActive(false);
}

void LobbyGoodsCardGroup::Reposition() {
    if (static_cast<int>(items.size()) < itemCount) Init();
    if (items.empty() || !items.front()) return;
    // Hidden cards count: the row is laid out before its cards are shown.
    const pf::Bounds bounds = pf::ui::Tools::CalculateRelativeWidgetBounds(items.front()->transform(), true);
    // Rounded so that positions fall on whole units with a whole margin.
    const float half = std::nearbyint(bounds.Size().x * 0.5f);
    for (std::size_t i = 0; i < items.size(); ++i) {
        LobbyGoodsCard* card = items[i].Get();
        if (!card) continue;
        // Steps by one card width plus the margin. With a first card 220 wide, half is 110, and a
        // margin of 10 gives x 120, 350, 580. The width of the first card is applied to all of
        // them.
        const float x = half + float(margin) + float(i) * (2.f * half + float(margin));
        card->transform()->SetLocalPosition({x, 0.f, 0.f});
        // Takes effect when itemCount was lowered after Init: cards past the new count are hidden
        // but stay in the list.
        if (static_cast<int>(i) >= itemCount) card->gameObject()->SetActive(false);
    }
}

void LobbyGoodsCardGroup::ResetAll() {
    Reposition();
    for (const auto& card : items)
        if (card) card->gameObject()->SetActive(false);
}

// Destroyed cards are left out, so the result can be shorter than Count() and its indexes need not
// match those of items. The pointers carry no ownership.
std::vector<LobbyGoodsCard*> LobbyGoodsCardGroup::GetItems() const {
    std::vector<LobbyGoodsCard*> out;
    for (const auto& card : items)
        if (card) out.push_back(card.Get());
    return out;
}
