/*
 * Runs the draw screen from the lock through purchase, reveals and result to the way back. SetData
 * or SetGachaProduct chooses the product, _ChangeScene resets the stage through OpenDraw, and
 * PurchaseGacha buys; OnPurchased then hands the results to the reveal queue and the result panel
 * and starts the opening animation. The queue's finish callback leads to ShowResult, which counts
 * up the credits where the roulette type calls for it and then shows the confirm button.
 * CloseGacha refreshes the player's data before leaving. The flags _purchasing, _drawing,
 * _resultShown and _closing keep late replies and repeated taps from running a step twice.
 */
#include "features/shop/research/ZuUIL_TechnologyGacha.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "core/app/OvikAsync.h"
#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuConstants.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ProductTableRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/research/GachaOpenLock.h"
#include "features/shop/research/GachaProductQueue.h"
#include "features/shop/research/GachaResult.h"
#include "features/shop/research/GachaResultItem.h"
#include "features/shop/research/GachaShowEffect.h"
#include "net/api/EndpointApi.h"
#include "net/api/InvenApi.h"
#include "net/api/ProductApi.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/lib/Random.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Widget.h"
#include "ui/TemplateParts.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

using Duskwarden::Model::ProvideResult;
using Duskwarden::Model::RouletteGoodsGradeExtend;
using Duskwarden::Model::ZuE_ROULETTE_TYPE;
using Duskwarden::Model::ZuE_RouletteGoodsGrade;

// Paths from the object that carries the Animator. The clips bind to them as text, so they must
// match the names BuildTemplate gives its objects; a renamed object would no longer be switched by
// its curve.
constexpr const char* kLock = "GachaRoot/MainContent/Open_Lock";
constexpr const char* kProduct = "GachaRoot/MainContent/Product";
constexpr const char* kResult = "GachaRoot/MainContent/Result";
constexpr const char* kPicture = "GachaRoot/MainContent/Product/Main_Panel/Texture_White";
constexpr int kCards = 11;

// --- the animation controller ---

pf::AnimationCurve Constant(float value) { return pf::AnimationCurve::Constant(0.0f, 1.0f, value); }

// Hidden until `at`, shown from then on.
pf::AnimationCurve ShownFrom(float at) {
    // Infinite tangents make the curve a step with no ramp. With at = 0.3 the value is still 0 at
    // 0.29 s and becomes 1 at 0.3 s.
    const float inf = std::numeric_limits<float>::infinity();
    return pf::AnimationCurve{pf::Keyframe(0.0f, 0.0f, 0.0f, inf), pf::Keyframe(at, 1.0f, inf, 0.0f)};
}

pf::AnimationClip* Clip(const char* name, float length, std::initializer_list<std::pair<const char*, pf::AnimationCurve>> shown) {
    auto* clip = pf::AnimationClip::Create(name, length);
    // Each curve drives an object's active flag. An object whose path isn't in the list isn't
    // touched by the clip, which is how the opening clips leave Result alone.
    for (const auto& [path, curve] : shown) clip->SetCurve(path, "GameObject", "m_IsActive", curve);
    return clip;
}

// Three layers: the screen's acts (which of lock, product area and result
// shows), the lock's texts, and the reveal picture, which each grade's
// trigger shows after its own lead-in.
pf::AnimatorController* GachaController() {
    static pf::Ref<pf::AnimatorController> cached;
    if (cached) return cached.Get();
    auto* controller = pf::AnimatorController::Create("UIL_TechnologyGacha");
    // Triggers have to exist as parameters before the transitions below can test them. The four
    // grade names come from the queue's constants, so both sides use the same text.
    for (const char* trigger : {"gacha_ok", "gacha_ok_gold", GachaProductQueue::GACHA_BLUE,
                                GachaProductQueue::GACHA_PURPLE, GachaProductQueue::GACHA_GOLD,
                                GachaProductQueue::GACHA_GOLD_FAKE})
        controller->AddParameter(trigger, pf::AnimatorControllerParameterType::Trigger);

    auto& screen = controller->Layer(0);
    screen.AddState("Gacha_Reset", Clip("Gacha_Reset", 0.5f, {{kLock, Constant(1)}, {kProduct, Constant(0)}, {kResult, Constant(0)}}))
        .defaultState = true;
    screen.AddState("Gacha_Open", Clip("Gacha_Open", 1.0f, {{kLock, Constant(0)}, {kProduct, Constant(1)}}));
    screen.AddState("Gacha_Open_Gold", Clip("Gacha_Open_Gold", 1.5f, {{kLock, Constant(0)}, {kProduct, Constant(1)}}));
    // No transition leads here: ShowResult plays this state by name, which lets a skip jump to it
    // from any act.
    screen.AddState("Gacha_Result",
                    Clip("Gacha_Result", 0.5f, {{kLock, Constant(0)}, {kProduct, Constant(0)}, {kResult, Constant(1)}}));
    // The opening can start from whatever state the layer is in, but an opening already running
    // isn't restarted by its own trigger.
    screen.AddAnyStateTransition("Gacha_Open").When(pf::AnimatorConditionMode::If, "gacha_ok").canTransitionToSelf = false;
    screen.AddAnyStateTransition("Gacha_Open_Gold").When(pf::AnimatorConditionMode::If, "gacha_ok_gold").canTransitionToSelf =
        false;

    // These states have a length but no curves, and no transition joins them, so they are entered
    // by name.
    auto& lock = controller->AddLayer("Lock");
    lock.AddState("Gacha_Text_On", pf::AnimationClip::Create("Gacha_Text_On", 0.3f)).defaultState = true;
    lock.AddState("Gacha_Text_Off", pf::AnimationClip::Create("Gacha_Text_Off", 0.3f));
    lock.AddState("Gacha_Success", pf::AnimationClip::Create("Gacha_Success", 0.5f));

    auto& reveal = controller->AddLayer("Reveal");
    reveal.AddState("Reveal_Idle", Clip("Reveal_Idle", 0.1f, {{kPicture, Constant(0)}})).defaultState = true;
    // Also without transitions. Gacha_Flip keeps the picture hidden, while Gacha_Skip shows it at
    // once with no lead-in.
    reveal.AddState("Gacha_Flip", Clip("Gacha_Flip", 0.2f, {{kPicture, Constant(0)}}));
    reveal.AddState("Gacha_Skip", Clip("Gacha_Skip", 0.2f, {{kPicture, Constant(1)}}));
    const std::pair<const char*, float> grades[] = {{GachaProductQueue::GACHA_BLUE, 0.3f},
                                                    {GachaProductQueue::GACHA_PURPLE, 0.4f},
                                                    {GachaProductQueue::GACHA_GOLD, 0.5f},
                                                    {GachaProductQueue::GACHA_GOLD_FAKE, 0.8f}};
    // One string serves as trigger, state and clip name. Each clip lasts exactly its lead-in, so
    // the picture appears as the clip ends: after 0.3 s for blue, 0.8 s for the fake gold. Unlike
    // the opening transitions, these don't turn off re-entry, since two items in a row may fire
    // the same trigger.
    for (const auto& [trigger, lead] : grades) {
        reveal.AddState(trigger, Clip(trigger, lead, {{kPicture, ShownFrom(lead)}}));
        reveal.AddAnyStateTransition(trigger).When(pf::AnimatorConditionMode::If, trigger);
    }
    cached = pf::Ref<pf::AnimatorController>(controller);
    return controller;
}

// --- the template ---

void Card(pf::SceneObject& parent, const char* name, float x, float y, int depth) {
    using dw::templates::Caption;
    using dw::templates::Place;
    // Depths are stacked so that the credit shutter covers the product. With depth 10 the border
    // is 11, the glow 12, the texture 13, the caption 14 and the live tag 15, then the shutter's
    // border 16 and its labels 17.
    pf::SceneObject* card = dw::templates::Hit<pf::ui::Widget>(parent, name, x, y, 180, 240, depth)->gameObject();
    pf::SceneObject* bg = Place(*card, "Bg", 0, 0);
    Place(*bg, "Border", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 1);
    Place(*bg, "Glow", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 2);
    pf::SceneObject* product = Place(*card, "Product", 0, 0);
    Place(*product, "Texture", 0, 20)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth + 3);
    Caption(*product, "Label", 0, -90, depth + 4);
    pf::SceneObject* live = Place(*product, "LiveTag", 60, 90);
    live->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 5);
    live->SetActive(false);
    pf::SceneObject* credit = Place(*card, "CreditEffect", 0, 0);
    pf::SceneObject* shutter = Place(*credit, "Shutter", 0, 0);
    // The shutter is set to slide down 120 units in 0.3 s. The tween starts disabled and its
    // parent starts hidden, so nothing moves until both are switched on.
    auto* tween = shutter->AddComponent<pf::ui::TweenPosition>();
    tween->from = pf::Vector3{0.0f, 120.0f, 0.0f};
    tween->to = pf::Vector3{0.0f, 0.0f, 0.0f};
    tween->duration = 0.3f;
    tween->SetEnabled(false);
    pf::SceneObject* shutterBg = Place(*shutter, "Bg", 0, 0);
    Place(*shutterBg, "Border", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 6);
    pf::SceneObject* reward = Place(*shutter, "Reward", 0, 0);
    Caption(*reward, "Label", 0, 10, depth + 7);
    Caption(*reward, "Label2", 0, -20, depth + 7);
    credit->SetActive(false);
    card->AddComponent<OvikTweenButton>();
    // Added after the whole tree below the card exists, like the other part components in this
    // template.
    card->AddComponent<GachaResultItem>();
}

void SkinnedButton(pf::SceneObject& parent, const char* name, float x, float y, int depth) {
    pf::SceneObject* button = dw::templates::Hit<pf::ui::Sprite>(parent, name, x, y, 200, 80, depth)->gameObject();
    dw::templates::Caption(*button, "Label", 0, 0, depth + 1);
    // The click handler isn't set here; _OnCreate binds it once the screen object exists.
    button->AddComponent<OvikTweenButton>();
}

// An empty list means that nothing was granted, and OnPurchased treats it as a failed draw.
std::vector<ProvideResult> GrantedResults(const ProvideResult& provided) {
    if (!provided.results.empty()) return provided.results;
    // A single draw may answer its one grant at the top.
    if (provided.rouletteGoods) return {provided};
    return {};
}

} // namespace

void ZuUIL_TechnologyGacha::RegisterType() {
    // Click delegates name their method as text, so the strings given here must equal those used
    // in _OnCreate. The part types are registered along with the screen, because its buttons call
    // into them the same way.
    pf::TypeRegistry::Register<ZuUIL_TechnologyGacha>("ZuUIL_TechnologyGacha")
        .Method("CloseGacha", &ZuUIL_TechnologyGacha::CloseGacha)
        .Method("OnClickSkip", &ZuUIL_TechnologyGacha::OnClickSkip);
    GachaOpenLock::RegisterType();
    GachaProductQueue::RegisterType();
    GachaShowEffect::RegisterType();
    GachaResult::RegisterType();
    GachaResultItem::RegisterType();
}

// Builds the tree from the leaves up: a part's component is added after its children, and the
// screen's own component comes last. Product, Result and SkipBtn start inactive, leaving the lock
// as the only act on show.
void ZuUIL_TechnologyGacha::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    constexpr int depth = 10;
    root.AddComponent<pf::ui::Panel>();
    root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(GachaController());

    pf::SceneObject* content = Place(*Place(root, "GachaRoot", 0, 0), "MainContent", 0, 0);

    pf::SceneObject* lock = Place(*content, "Open_Lock", 0, 0);
    pf::SceneObject* box = Hit<pf::ui::Sprite>(*lock, "Box", 0, 0, 300, 300, depth)->gameObject();
    // The scan effect begins half of MAX_HEIGHT above the box's centre, and it doesn't play until
    // something starts it.
    auto* scanner = Place(*box, "Gacha_Touch_FX", 0, GachaOpenLock::MAX_HEIGHT / 2)->AddComponent<pf::ParticleSystem>();
    scanner->Main().playOnAwake = false;
    pf::SceneObject* glow = Place(*box, "GlowAnimation", 0, 0);
    auto* finger = Place(*glow, "FingerGlow", 0, 0)->AddComponent<pf::ui::Sprite>();
    finger->SetType(pf::ui::SpriteType::Filled);
    finger->SetDimensions(200, 200);
    finger->SetDepth(depth + 2);
    auto* bgGlow = Place(*glow, "BgGlow", 0, 0)->AddComponent<pf::ui::Sprite>();
    bgGlow->SetDimensions(240, 8);
    bgGlow->SetDepth(depth + 1);
    lock->AddComponent<GachaOpenLock>();

    pf::SceneObject* product = Hit<pf::ui::Widget>(*content, "Product", 0, 0, 1280, 720, depth)->gameObject();
    pf::SceneObject* picture = Place(*Place(*product, "Main_Panel", 0, 40), "Texture_White", 0, 0);
    auto* white = picture->AddComponent<pf::ui::TextureWidget>();
    white->SetType(pf::ui::SpriteType::Filled);
    white->SetDepth(depth + 1);
    Place(*picture, "Texture_Image", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth + 2);
    picture->AddComponent<GachaShowEffect>();
    // Starts hidden, in line with the Reveal_Idle clip; the grade clips switch it on.
    picture->SetActive(false);
    Caption(*Place(*product, "NameBox", 0, -260), "Label", 0, 0, depth + 3);
    product->AddComponent<pf::ui::EventTrigger>();
    product->AddComponent<GachaProductQueue>();
    product->SetActive(false);

    pf::SceneObject* result = Place(*content, "Result", 0, 0);
    Card(*Place(*result, "One", 0, 40), "Card", 0, 0, depth);
    pf::SceneObject* eleven = Place(*result, "Eleven", 0, 40);
    for (int i = 0; i < kCards; ++i) {
        const std::string name = pf::Format("Card_{0:00}", i + 1);
        // Two rows, six cards above and five below, 192 units apart; the lower row is moved right
        // by half a step, 96, to stay centred. Cards 0 to 5 run from -480 to 480, cards 6 to 10
        // from -384 to 384. A card is 180 wide, which leaves a gap of 12.
        const float x = -480.0f + 192.0f * static_cast<float>(i < 6 ? i : i - 6) + (i < 6 ? 0.0f : 96.0f);
        Card(*eleven, name.c_str(), x, i < 6 ? 130.0f : -130.0f, depth);
    }
    // Ten above the cards' base depth, so 20 here, which clears the highest card label at 17.
    SkinnedButton(*result, "Confirm", 0, -300, depth + 10);
    pf::SceneObject* total = Place(*result, "TotalCredit", 400, -300);
    Caption(*total, "Label", -120, 0, depth + 10);
    Caption(*total, "Number_01", 0, 0, depth + 10);
    Caption(*total, "Number_02", 120, 0, depth + 10);
    result->AddComponent<GachaResult>();
    result->SetActive(false);

    // Hangs on the root and not under MainContent, so it lies outside the areas the clips switch.
    // The code alone shows and hides it.
    pf::SceneObject* skip = Hit<pf::ui::Sprite>(root, "SkipBtn", 560, 300, 140, 60, depth + 20)->gameObject();
    Caption(*skip, "Label", 0, 0, depth + 21);
    skip->AddComponent<OvikTweenButton>();
    skip->SetActive(false);

    root.AddComponent<ZuUIL_TechnologyGacha>();
}

// ---------------------------------------------------------------- creation

void ZuUIL_TechnologyGacha::_OnCreate() {
    pf::SceneObject* go = gameObject();
    _animator = pf::Ref<pf::Animator>(go->GetComponent<pf::Animator>());
    // Each part is optional: a path that isn't found leaves its Ref empty, and later code tests
    // the Ref before use. A component already on the object is reused, and one is added only when
    // it is missing.
    if (pf::Transform* lock = transform()->Find(OPEN_LOCK_PATH)) {
        auto* component = lock->gameObject()->GetComponent<GachaOpenLock>();
        _openLock = pf::Ref<GachaOpenLock>(component ? component : lock->gameObject()->AddComponent<GachaOpenLock>());
    }
    if (pf::Transform* product = transform()->Find(PRODUCT_PATH)) {
        pf::SceneObject* area = product->gameObject();
        auto* component = area->GetComponent<GachaProductQueue>();
        _productQueue = pf::Ref<GachaProductQueue>(component ? component : area->AddComponent<GachaProductQueue>());
        // The queue sits on the product area, so the widget kit's click
        // reaches its OnClick by name. The area's trigger is not bound to it
        // as well: one tap would then run OnClick twice, completing a reveal
        // and opening the next item at once.
    }
    if (pf::Transform* result = transform()->Find(RESULT_PATH)) {
        pf::SceneObject* panel = result->gameObject();
        auto* component = panel->GetComponent<GachaResult>();
        _result = pf::Ref<GachaResult>(component ? component : panel->AddComponent<GachaResult>());
        // Runs before the confirm button and the cards are asked for below; keep that order.
        _result->Init();
        if (pf::SceneObject* confirm = _result->p_confirmButton()) {
            // The confirm click goes to the result panel's own CloseGacha, not directly to the
            // method of the same name on this screen.
            if (auto* button = confirm->GetComponent<OvikTweenButton>())
                pf::ui::EventDelegate::Set(button->onClick, pf::ui::EventDelegate(_result.Get(), "CloseGacha"));
            ZuUIManager::Instance().SetUILabel(confirm, "Label", "확인", true);
        }
        // The single card and the eleven are gathered in one list so that all get the same click
        // binding; empty slots are left out.
        std::vector<GachaResultItem*> cards;
        if (GachaResultItem* single = _result->p_oneResult()) cards.push_back(single);
        for (const pf::Ref<GachaResultItem>& card : _result->p_elevenResult())
            if (card) cards.push_back(card.Get());
        for (GachaResultItem* card : cards)
            if (auto* button = card->gameObject()->GetComponent<OvikTweenButton>())
                pf::ui::EventDelegate::Set(button->onClick, pf::ui::EventDelegate(card, "OnClick"));
    }
    if (pf::SceneObject* total = ZuObjectFinder::FindChild(go, TOTAL_CREDIT)) {
        // Kept for more than display: ShowResult reads this object's active flag to decide whether
        // the credits are counted up.
        _totalCreditObject = pf::Ref<pf::SceneObject>(total);
        ZuUIManager::Instance().SetUILabel(total, "Label", "GACHA_GET_CREDIT_LABEL_01", true);
        // Number_01 takes the running total and Number_02 the sum behind it, such as "65" and "(50
        // + 15)".
        ZuObjectFinder::FindComponent(total, "Number_01", _totalCreditLabel, false);
        ZuObjectFinder::FindComponent(total, "Number_02", _logicCreditLabel, false);
    }
    if (pf::SceneObject* skip = ZuObjectFinder::FindChild(go, "SkipBtn")) {
        _skipButton = pf::Ref<pf::SceneObject>(skip);
        if (auto* button = skip->GetComponent<OvikTweenButton>())
            pf::ui::EventDelegate::Set(button->onClick, pf::ui::EventDelegate(this, "OnClickSkip"));
        ZuUIManager::Instance().SetUILabel(skip, "Label", "GACHA_SKIP_BTN", true);
    }
}

// ---------------------------------------------------------------- the draw

// ---------------------------------------------------------------- the draw

void ZuUIL_TechnologyGacha::SetData(ZuE_GACHA_TYPE gachaType, ZuE_ROULETTE_TYPE rouletteType) {
    if (gachaType == ZuE_GACHA_TYPE::NONE) {
        CloseScene();
        return;
    }
    // Cleared before the search, so a lookup that finds nothing can't leave an earlier product to
    // be bought. PurchaseGacha then sees no product and sends the player back.
    _product.reset();
    const ProductDB* table = GameDB::product();
    const ZuProductManager& products = ZuProductManager::Instance();
    const Duskwarden::Model::Product* chosen = nullptr;
    // The draw type's numeric value is the key into the gem-priced roulette list. The first
    // available product in the list's order wins, and null entries are passed over.
    if (table)
        for (const Duskwarden::Model::Product* candidate :
             table->FindRouletteList(Duskwarden::Model::PurchaseMethod::GEM, static_cast<std::int32_t>(gachaType)))
            if (candidate && products.IsAvailableProduct(candidate->productId, rouletteType)) {
                chosen = candidate;
                break;
            }
    if (!chosen) {
        ZuLogger::LogError("gachaProduct is null");
        return;
    }
    // Copied, so the screen doesn't depend on the table's pointer staying valid until the
    // purchase.
    _product = *chosen;
    _gachaType = gachaType;
    _rouletteType = rouletteType;
    ActiveTotalCredit(rouletteType);
}

void ZuUIL_TechnologyGacha::SetData(ZuE_ROULETTE_TYPE rouletteType, const Duskwarden::Model::Product* product) {
    if (!product) {
        CloseScene();
        return;
    }
    // An unavailable product also drops the one chosen earlier, so a refused choice can't end in
    // buying something else.
    if (!ZuProductManager::Instance().IsAvailableProduct(product->productId, rouletteType)) {
        ZuLogger::LogError(pf::Format("{0} is Not Available || {1} || {2}", "product", product->productId,
                                      PfEnumTable(ZuE_ROULETTE_TYPE{}).ToString(rouletteType)));
        _product.reset();
        return;
    }
    _product = *product;
    // Only an amount of exactly 1 counts as a single draw. Any other amount, or a product without
    // goods, is treated as an eleven draw.
    _gachaType = product->goods && product->goods->amount == 1 ? ZuE_GACHA_TYPE::ONCE : ZuE_GACHA_TYPE::ELEVEN;
    _rouletteType = rouletteType;
    ActiveTotalCredit(rouletteType);
}

// For a caller that has only the product: draw type and roulette type are both worked out from its
// goods. A subtype that doesn't parse, or missing goods, falls back to VORNPOINT_ROULETTE.
void ZuUIL_TechnologyGacha::SetGachaProduct(const Duskwarden::Model::Product& product) {
    _product = product;
    _gachaType = product.goods && product.goods->amount == 1 ? ZuE_GACHA_TYPE::ONCE : ZuE_GACHA_TYPE::ELEVEN;
    const auto kind = product.goods ? PfEnumTable(ZuE_ROULETTE_TYPE{}).TryParse(product.goods->subType())
                                    : std::optional<ZuE_ROULETTE_TYPE>{};
    _rouletteType = kind.value_or(ZuE_ROULETTE_TYPE::VORNPOINT_ROULETTE);
    ActiveTotalCredit(_rouletteType);
}

void ZuUIL_TechnologyGacha::ActiveTotalCredit(ZuE_ROULETTE_TYPE rouletteType) {
    // Only these two roulette types show a credit total. For them the confirm button stays hidden,
    // because the end of the count brings it up.
    const bool counts =
        rouletteType == ZuE_ROULETTE_TYPE::SEASON_ROULETTE || rouletteType == ZuE_ROULETTE_TYPE::ZOVUZA_ROULETTE;
    if (_totalCreditObject) _totalCreditObject->SetActive(counts);
    if (_result) _result->ShowConfirmButton(!counts);
}

void ZuUIL_TechnologyGacha::_ChangeScene(ZuE_UI_PART /*part*/) {
    // The manager still names the screen this one was opened from.
    const ZuUIManager& ui = ZuUIManager::Instance();
    const ZuE_UI_SCENE from = ui.p_curUIScene();
    // Reopening the screen from itself, or with no current scene, keeps the origin stored before.
    // Otherwise the way back would lead to this same screen.
    if (from != ZuE_UI_SCENE::None && from != sceneType) {
        _returnScene = from;
        _returnPart = ui.p_curUIPart();
    }
    OpenDraw();
}

// Puts every shared flag, routine and panel back to the state before a draw. The chosen product is
// left alone, so it may be set before the screen opens.
void ZuUIL_TechnologyGacha::OpenDraw() {
    // An opening still waiting from an earlier draw would otherwise fire its trigger into the
    // freshly reset animator.
    if (_openingRoutine) StopRoutine(_openingRoutine);
    _openingRoutine = {};
    StopRoutine("TotalCreditCounting");
    _drawing = false;
    _resultShown = false;
    _purchasing = false;
    _closing = false;
    if (_productQueue) {
        _productQueue->Clear();
        // A finish callback left from the last draw must not reach ShowResult during the next one.
        _productQueue->onGachaFinished = nullptr;
    }
    if (_skipButton) _skipButton->SetActive(false);
    if (_result) {
        _result->gameObject()->SetActive(false);
        _result->ShowConfirmButton(false);
    }
    SetCreditLabel(std::string(), std::string());
    if (_animator) {
        // Rebind first takes the animator back to its bound defaults, then the reset state is
        // played from there.
        _animator->Rebind();
        _animator->Play("Gacha_Reset");
    }
    if (_openLock) _openLock->Ready();
    ZuSoundManager::Instance().PlayBgm(ZuE_LobbyBgmType::GACHA);
}

void ZuUIL_TechnologyGacha::PurchaseGacha() {
    // Refuses a second purchase while one is under way, and also after the results have come:
    // _drawing stays set until the screen is reset or closed.
    if (_purchasing || _drawing) return;
    if (!_product) {
        // The gauge is full and takes no more presses: the player goes back.
        ZuLogger::LogError("[ZuUIL_TechnologyGacha] no draw product was chosen");
        ReturnToResearch();
        return;
    }
    // Set before the request goes out, so that a further press meanwhile is turned away by the
    // guard above.
    _purchasing = true;
    pf::Ref<ZuUIL_TechnologyGacha> self(this);
    ZuPurchaseManager& purchases = ZuPurchaseManager::Instance();
    // Drops any earlier watcher first, because only one token is kept and overwriting it would
    // leave the old subscription in place.
    StopWatchingFailure();
    // The product id is captured by value, so a later change of _product doesn't alter which
    // failure is matched. Failures of other products are ignored.
    _failureToken = purchases.onPurchaseFailed.Add([self, productId = _product->productId](const std::string& failed) {
        if (self && failed == productId) self->OnPurchaseFailed();
    });
    purchases.Purchase(&*_product, [self](const std::shared_ptr<ZuPurchaseManager::PurchaseResult>& res) {
        // Comes before the check on self, so the loading display is taken down even if this screen
        // is gone.
        dw::endpoint::HideLoading();
        if (!self) return;
        // The watcher and the flag are cleared before the reply is handled, so a failure reported
        // afterwards can't send the player back a second time.
        self->StopWatchingFailure();
        self->_purchasing = false;
        self->OnPurchased(res);
    });
}

void ZuUIL_TechnologyGacha::StopWatchingFailure() {
    if (_failureToken) ZuPurchaseManager::Instance().onPurchaseFailed.Remove(_failureToken);
    // With the token emptied, another call has nothing left to remove. That lets the reply, the
    // failure and the closing of the screen each call this without knowing which came first.
    _failureToken = {};
}

void ZuUIL_TechnologyGacha::OnPurchaseFailed() {
    StopWatchingFailure();
    // A failure counts only while a purchase is pending; after a reply it changes nothing.
    if (!_purchasing) return;
    _purchasing = false;
    ZuLogger::LogWarning("[ZuUIL_TechnologyGacha] the draw's purchase ended without a reply to show");
    // The purchase manager reads the server's state again itself.
    if (gameObject()->ActiveInHierarchy()) ReturnToResearch();
}

// Turns the reply into a running draw. The order of checks matters: an empty reply is handled
// first, then a closed screen, and only after both does _drawing become true.
void ZuUIL_TechnologyGacha::OnPurchased(const std::shared_ptr<ZuPurchaseManager::PurchaseResult>& res) {
    const std::vector<ProvideResult> results =
        res && res->provideResult ? GrantedResults(*res->provideResult) : std::vector<ProvideResult>{};
    if (results.empty()) {
        ZuLogger::LogError("No gacha purchase result");
        // Nothing to show: the full gauge would leave the player nowhere.
        if (gameObject()->ActiveInHierarchy()) ReturnToResearch();
        return;
    }
    // The server has granted the draw: a screen closed meanwhile shows
    // nothing of it, and the goods are the player's all the same.
    if (!gameObject()->ActiveInHierarchy()) {
        ZuLogger::LogWarning("[ZuUIL_TechnologyGacha] the draw's reply came after the screen closed");
        return;
    }
    // The amount that was bought, not the number of results. If 10 results come for a draw of 11,
    // the shortfall is logged, 10 are shown and the fixed credit still counts 11.
    const std::int32_t cards = _product && _product->goods ? _product->goods->amount : 0;
    if (static_cast<std::int32_t>(results.size()) < cards)
        ZuLogger::LogError(pf::Format("[ZuUIL_TechnologyGacha] {0} results for a draw of {1}: those shown are all",
                                      results.size(), cards));
    // Set before the queue starts, because ShowResult ignores a finish that arrives while this is
    // false.
    _drawing = true;
    _resultShown = false;
    pf::Ref<ZuUIL_TechnologyGacha> self(this);
    if (_productQueue) {
        _productQueue->onGachaFinished = [self] {
            if (self) self->ShowResult();
        };
        _productQueue->Clear();
        _productQueue->PlayGacha(results);
    }
    // The panel is filled while still hidden, so a skip at any moment finds its cards ready.
    if (_result) _result->SetResult(results);
    // Gold here means at least one S or SS among the results; a result without goods counts as not
    // gold.
    const bool anyGold = std::any_of(results.begin(), results.end(), [](const ProvideResult& r) {
        if (!r.rouletteGoods) return false;
        const ZuE_RouletteGoodsGrade grade = RouletteGoodsGradeExtend::GetGradeType(r.rouletteGoods->rouletteGoodsGrade);
        return grade == ZuE_RouletteGoodsGrade::S || grade == ZuE_RouletteGoodsGrade::SS;
    });
    _openingRoutine = StartRoutine(Opening(anyGold));
    _fixCredit = FixCredit(cards);
    _addCredit = AddCredit(results);
    // Shown last, once the callback, the panel and both credit sums that a skip relies on are in
    // place.
    if (_skipButton) _skipButton->SetActive(true);
}

// The fixed part grows with the number of draws alone, whatever grades came out.
std::int32_t ZuUIL_TechnologyGacha::FixCredit(std::int32_t drawCount) {
    return drawCount * ZuConstants::Roulette::ADDITIONAL_CREDIT_PER_AMOUNT;
}

std::int32_t ZuUIL_TechnologyGacha::AddCredit(const std::vector<ProvideResult>& results) {
    // Sums only duplicates. A duplicate worth 20 at rate 1.5 and another worth 10 at rate 1 give
    // 30 + 10 = 40, and a new item adds nothing. The final cast drops the fraction, so 12.9
    // becomes 12.
    float sum = 0.0f;
    for (const ProvideResult& result : results)
        if (result.isDuplication && result.rouletteGoods)
            sum += result.creditBonusRate * static_cast<float>(result.rouletteGoods->rouletteGoodsGrade.credit);
    // A rate the server sent wrong must not turn into an undefined integer.
    if (!std::isfinite(sum)) return 0;
    // As a float the largest int32 rounds up to 2147483648, which no longer fits the type. The
    // test must therefore include equality, or that value would reach the cast.
    if (sum >= static_cast<float>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (sum <= static_cast<float>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

pf::Routine ZuUIL_TechnologyGacha::Opening(bool anyGold) {
    co_await pf::WaitForSeconds(OPEN_WAIT);
    // The wait is over, so the handle is dropped; ShowResult and OpenDraw then don't try to stop a
    // routine that has already done its waiting.
    _openingRoutine = {};
    // Without a gold result the dice aren't rolled and the plain opening plays. With one, if the
    // range yields 0 to 9, five values of ten pass, so the gold opening comes about half the time
    // and a plain one doesn't rule out a gold item.
    const char* trigger = anyGold && pf::EngineRandom::Range(0, 10) >= 5 ? "gacha_ok_gold" : "gacha_ok";
    if (_animator) _animator->SetTrigger(trigger);
}

void ZuUIL_TechnologyGacha::ShowResult() {
    // The last reveal and the skip button may both ask for it.
    if (!_drawing || _resultShown) return;
    // Only this flag marks the draw as shown; _drawing stays true, which keeps PurchaseGacha
    // closed while the result is on screen.
    _resultShown = true;
    // A skip can come during the opening wait. Left running, the routine would fire its trigger
    // later, and the any-state transition would pull the screen from the result back to the
    // product area.
    if (_openingRoutine) StopRoutine(_openingRoutine);
    _openingRoutine = {};
    if (_productQueue) {
        // Emptied before Clear, so that stopping the queue can't call back into this method.
        _productQueue->onGachaFinished = nullptr;
        _productQueue->Clear();
    }
    if (_animator) _animator->Play("Gacha_Result");
    if (_skipButton) _skipButton->SetActive(false);
    if (!_result) return;
    _result->ShowResult();
    if (_totalCreditObject && _totalCreditObject->ActiveSelf()) {
        // Hidden until the count is over; TotalCreditCounting shows it on each of its ways out.
        // The routine is started under a name because OpenDraw stops it by that name.
        _result->ShowConfirmButton(false);
        StartRoutine(TotalCreditCounting(CREDIT_COUNT_TIME), "TotalCreditCounting");
    } else {
        _result->ShowConfirmButton(true);
    }
}

void ZuUIL_TechnologyGacha::SetCreditLabel(const std::string& totalCredit, const std::string& logicCredit) {
    if (_totalCreditLabel) _totalCreditLabel->SetText(totalCredit);
    if (_logicCreditLabel) _logicCreditLabel->SetText(logicCredit);
}

pf::Routine ZuUIL_TechnologyGacha::TotalCreditCounting(float duration) {
    // Both sums are taken at the start, so the numbers stay consistent through the count.
    const std::int32_t fix = _fixCredit;
    const std::int32_t add = _addCredit;
    // With no bonus there is nothing to count: the fixed credit stands alone, the bracketed sum is
    // empty and the button appears at once.
    if (add < 1) {
        SetCreditLabel(pf::Format("{0}", fix), std::string());
        if (_result) _result->ShowConfirmButton(true);
        co_return;
    }
    SetCreditLabel(pf::Format("{0}", fix), pf::Format("({0} + 0)", fix));
    co_await pf::WaitForSeconds(CREDIT_PAUSE);
    float t = 0.0f;
    while (t <= duration) {
        t += pf::Time::DeltaTime() / duration;
        const float c = std::clamp(t, 0.0f, 1.0f);
        // Smoothstep: slow at both ends and fast in the middle. With a fixed 50 and a bonus of
        // 100, c = 0.25 gives 0.0625 * 2.5 = 0.156, so 15 counted, shown as "65" and "(50 + 15)";
        // c = 0.5 gives exactly half, 50.
        const float eased = c * c * (3.0f - 2.0f * c);
        const auto counted = static_cast<std::int32_t>(static_cast<float>(add) * eased);
        SetCreditLabel(pf::Format("{0}", fix + counted), pf::Format("({0} + {1})", fix, counted));
        co_yield nullptr;
    }
    co_await pf::WaitForSeconds(CREDIT_PAUSE);
    if (_result) _result->ShowConfirmButton(true);
}

void ZuUIL_TechnologyGacha::CloseGacha() {
    // Further taps during the refresh would start the same reads again. The flag falls when the
    // reads are done, or when OpenDraw resets the screen.
    if (_closing) return;
    _closing = true;
    pf::Ref<ZuUIL_TechnologyGacha> self(this);
    // Each read reports whatever its outcome, so the refresh always ends.
    OvikAsync::Parallel({[](Callbcak_Bool report) {
                             // The inventory read reports false on failure and the product read
                             // always reports true, but the completion handler ignores the
                             // combined outcome: the player gets back to the lobby screens either
                             // way.
                             InvenApi::RequestInven([report](const InvenApi::InvenResult&) { report(true); },
                                                    [report] { report(false); });
                         },
                         [](Callbcak_Bool report) {
                             ZuProductManager::Instance().UpdateAllProduct(
                                 [report](const ProductApi::ProductAllResult*) { report(true); });
                         }})
        ->Execute([self](bool) {
            if (!self) return;
            self->_closing = false;
            ZuPlayerInfo* player = ZuPlayerInfo::Instance();
            // Chosen after the refresh, so the lobby track comes from the inventory as it now
            // stands. Without a player or inventory the default track plays.
            ZuSoundManager::Instance().PlayBgm(player && player->p_invenManager ? player->p_invenManager->LobbyBGM()
                                                                                 : std::string("Lobby_Bgm"));
            // Something else may have taken the player elsewhere meanwhile.
            if (ZuUIManager::Instance().p_curUIScene() == self->sceneType) self->ReturnToResearch();
        });
}

void ZuUIL_TechnologyGacha::ReturnToResearch() {
    // A reserved L_Technology screen takes priority, together with its reserved part. Otherwise
    // the player goes back to the scene and part that _ChangeScene stored.
    ZuUIManager& ui = ZuUIManager::Instance();
    if (ui.p_reservationScene() == ZuE_UI_SCENE::L_Technology)
        ui.ChangeScene(ZuE_UI_SCENE::L_Technology, ui.p_reservationPart());
    else
        ui.ChangeScene(_returnScene, _returnPart);
}

// Answers true in every state, the same answer the pick-up popup gives while it holds the back
// key, so leaving goes through the screen's own buttons.
bool ZuUIL_TechnologyGacha::_OnBack() { return true; }

void ZuUIL_TechnologyGacha::_CloseScene() {
    // A failure that comes after the screen closed takes the player nowhere.
    StopWatchingFailure();
    // From here a finish or a skip that still arrives is ignored by ShowResult.
    _drawing = false;
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // CloseGacha already starts the lobby track, but the screen can also be left without it, for
    // instance after a failed purchase, and the draw music must end then too.
    ZuSoundManager::Instance().PlayBgm(player && player->p_invenManager ? player->p_invenManager->LobbyBGM()
                                                                         : std::string("Lobby_Bgm"));
}
