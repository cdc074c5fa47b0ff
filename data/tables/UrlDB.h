#pragma once
// The server's table of named outward links. A name the map lacks gives the
// empty text after logging "[GameDB] Failed to find url path. key : <name>".
#include <map>
#include <string>
#include <string_view>

#include "core/Hooks.h"

class UrlDB : public dw::IUrlTable {
public:
    UrlDB() = default;
    explicit UrlDB(std::map<std::string, std::string> urls) : urls_(std::move(urls)) {}

    std::string GetUrl(std::string_view name) const override;

    std::string helpShift() const { return GetUrl("helpShift"); }
    std::string chinaCS() const { return GetUrl("chinaCS"); }
    std::string cafeQQ() const { return GetUrl("cafeQQ"); }
    std::string cafeJapan() const { return GetUrl("cafeJapan"); }
    std::string cafeDefault() const { return GetUrl("cafeDefault"); }
    std::string cafePandrel() const { return GetUrl("cafePandrel"); }
    std::string cafeNaver() const { return GetUrl("cafeNaver"); }
    std::string PandrelDiscord() const { return GetUrl("PandrelDiscord"); }
    std::string storeChina() const { return GetUrl("storeChina"); }

private:
    std::map<std::string, std::string> urls_;
};
