/*
 * Queues the products of a draw and reveals them one at a time, moving on by clicks. Init means
 * nothing is being shown, Busy that a reveal is running, and Idle that it is done and waiting for
 * a click. With two products, PlayGacha opens the first, a click skips to its end, the next click
 * flips to the second, and a click after that one has finished reports the end through
 * onGachaFinished.
 */
#include "features/shop/research/GachaProductQueue.h"

#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "data/model/GoodsResource.h"
#include "data/model/GoodsTexts.h"
#include "features/shop/research/GachaShowEffect.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Random.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::RouletteGoodsGradeExtend;
using Duskwarden::Model::ZuE_RouletteGoodsGrade;

// Created on first use and shared by all items. Seeding replaces the object, so a reference taken
// earlier from SharedRandom must not be kept across it.
std::unique_ptr<pf::Random>& SharedGenerator() {
    static std::unique_ptr<pf::Random> generator = std::make_unique<pf::Random>();
    return generator;
}

// Returns null when the goods have no resource entry, and the caller passes that on as the
// picture.
pf::Texture* RevealTexture(const Duskwarden::Model::Goods& goods) {
    using namespace Duskwarden::Resource;
    switch (goods.goodsType()) {
    case GoodsType::ASSET: return GoodsTexts::GetAssetTexture(goods);
    case GoodsType::BACKGROUND: {
        auto thumbnail = GoodsExtension::ResourceMeta<ZuThumbnailGoodsResource>(goods);
        return thumbnail ? thumbnail->GetThumTexture() : nullptr;
    }
    default: {
        auto resource = GoodsExtension::ResourceMeta(goods);
        return resource ? resource->GetTexture() : nullptr;
    }
    }
}

} // namespace

// --- the item ---

GachaProductQueue::GachaProductInfo::GachaProductInfo(Duskwarden::Model::RouletteGoods goods_)
    : goods(std::move(goods_)) {
    // The effect is fixed when the item is queued, not when it is shown. Only S and SS take a
    // number from the shared generator, so after seeding, the results depend on the order in which
    // such items are queued.
    switch (RouletteGoodsGradeExtend::GetGradeType(goods.rouletteGoodsGrade)) {
    case ZuE_RouletteGoodsGrade::A: effect = GACHA_PURPLE; break;
    case ZuE_RouletteGoodsGrade::S:
    case ZuE_RouletteGoodsGrade::SS: effect = SharedRandom().Next(0, 2) == 0 ? GACHA_GOLD : GACHA_GOLD_FAKE; break;
    default: effect = GACHA_BLUE; break;
    }
}

pf::Random& GachaProductQueue::GachaProductInfo::SharedRandom() { return *SharedGenerator(); }

void GachaProductQueue::GachaProductInfo::SeedSharedRandom(std::uint64_t seed) {
    SharedGenerator() = std::make_unique<pf::Random>(seed);
}

// --- the queue ---

void GachaProductQueue::RegisterType() {
    pf::TypeRegistry::Register<GachaProductQueue, pf::ScriptBehaviour>("GachaProductQueue")
        .Method("OnClick", &GachaProductQueue::OnClick)
        .Method("FinishGacha", &GachaProductQueue::FinishGacha);
}

void GachaProductQueue::Awake() {
    ScriptBehaviour::Awake();
    Init();
}

void GachaProductQueue::Init() {
    pf::SceneObject* go = gameObject();
    animator = pf::Ref<pf::Animator>(go->GetComponentInParent<pf::Animator>(true));
    pf::Transform* effect = transform()->Find(SHOW_EFFECT_PATH);
    gachaShowEffect = pf::Ref<GachaShowEffect>(effect ? effect->gameObject()->GetComponent<GachaShowEffect>() : nullptr);
    if (!gachaShowEffect) return;
    pf::Ref<GachaProductQueue> self(this);
    // Assigned rather than added, so running Init again leaves one callback. The reference is
    // tested because the effect may call back after this object is gone.
    gachaShowEffect->onOpenFinished = [self] {
        if (self) self->state = State::Idle;
    };
}

void GachaProductQueue::Clear() {
    state = State::Init;
    gachaProductQueue.clear();
}

// Results are added behind whatever is still queued, and the first opens at once only from Init.
// During a reveal the new ones wait for clicks. If no result has goods and the queue is empty,
// nothing opens and onGachaFinished is not called.
void GachaProductQueue::PlayGacha(const std::vector<Duskwarden::Model::ProvideResult>& results) {
    if (results.empty()) {
        ZuLogger::LogError("goodList is null or empty");
        return;
    }
    Init();
    for (const Duskwarden::Model::ProvideResult& result : results) {
        if (!result.rouletteGoods) {
            ZuLogger::LogWarning("[GachaProductQueue] a draw result without its goods is not shown");
            continue;
        }
        gachaProductQueue.emplace_back(*result.rouletteGoods);
    }
    if (state == State::Init && !gachaProductQueue.empty()) OpenNextProduct();
}

void GachaProductQueue::OpenNextProduct() {
    // Read before loading, because the flip is played only between products: the first one opens
    // from Init without it.
    const State before = state;
    if (LoadNextProductInfo()) {
        if (before == State::Idle && animator) animator->Play("Gacha_Flip");
        state = State::Busy;
        return;
    }
    // Set before the callback, so a PlayGacha made inside it can open its first product at once.
    state = State::Init;
    if (onGachaFinished) onGachaFinished();
}

bool GachaProductQueue::LoadNextProductInfo() {
    if (gachaProductQueue.empty()) return false;
    // Moved out before the pop, so the goods reference below points into this local item and not
    // into the removed queue entry.
    GachaProductInfo info = std::move(gachaProductQueue.front());
    gachaProductQueue.pop_front();
    const Duskwarden::Model::RouletteGoods& goods = info.GetGoods();
    if (GachaShowEffect* effect = gachaShowEffect.Get()) {
        effect->SetProductName(GoodsTexts::GetName(goods),
                               pf::Color::FromColor32(RouletteGoodsGradeExtend::GetLabelColor(goods.rouletteGoodsGrade)));
        effect->SetProductImage(RevealTexture(goods));
        if (goods.goodsType() == GoodsType::BACKGROUND) effect->MakeBorder();
        effect->Reset();
    }
    // Comes last, so the name and picture are in place before the animation is triggered.
    SetTrigger(info.GetEffectTrigger());
    return true;
}

// Blue, purple or gold triggers still pending from an earlier product are cleared first, so they
// cannot fire along with the new one.
void GachaProductQueue::SetTrigger(const std::string& trigger) {
    lastTrigger = trigger;
    if (!animator) return;
    animator->ResetTrigger(GACHA_BLUE);
    animator->ResetTrigger(GACHA_PURPLE);
    animator->ResetTrigger(GACHA_GOLD);
    animator->SetTrigger(trigger);
}

// A click during a reveal only finishes it, and the next product needs another click. Idle is set
// here as well, so the queue can move on even without a show effect.
void GachaProductQueue::OnClick() {
    switch (state) {
    case State::Busy:
        if (gachaShowEffect) gachaShowEffect->Skip();
        state = State::Idle;
        return;
    case State::Idle: OpenNextProduct(); return;
    default: return;
    }
}

// Ends the showing from any state but leaves the queue as it is; Clear is what empties it.
void GachaProductQueue::FinishGacha() {
    state = State::Init;
    if (onGachaFinished) onGachaFinished();
}
