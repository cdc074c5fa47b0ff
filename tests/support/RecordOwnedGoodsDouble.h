#pragma once
// A double of what the lab rooms read of the data module
// (dw::RecordOwnedGoods), for record tests without a signed-in player: the
// owned entries come from findInvenGoods when given; no background and no
// resource is found. Set() makes it the role's player until the engine's
// static reset or Clear().
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/Roles.h"
#include "data/records/RecordOwnedGoods.h"

namespace dwtest {

struct RecordOwnedGoodsDouble : dw::RecordOwnedGoods {
    std::function<std::optional<Duskwarden::Model::InvenGoods>(std::int64_t)> findInvenGoods;

    std::optional<Duskwarden::Model::InvenGoods> FindInvenGoods(std::int64_t invenNum) const override {
        return findInvenGoods ? findInvenGoods(invenNum) : std::nullopt;
    }
    const BackgroundType* FindBackground(std::string_view) const override { return nullptr; }
    std::shared_ptr<const Duskwarden::Resource::GoodsResource> BackgroundResource(const std::string&) const override {
        return nullptr;
    }

    void Set() { dw::SetRole<dw::RecordOwnedGoods>(this); }
    static void Clear() { dw::SetRole<dw::RecordOwnedGoods>(static_cast<dw::RecordOwnedGoods*>(nullptr)); }
};

} // namespace dwtest
