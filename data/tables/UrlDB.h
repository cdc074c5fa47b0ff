#pragma once
// The server's table of named outward links, from the url map of the
// start-up's version check. A name the map lacks gives the empty text after
// logging "[GameDB] Failed to find url path. key : <name>".
//
// Decided: the map comes from the server and every address it answers is
// opened in the system browser, so the table answers only web addresses: an
// address whose scheme is not http or https ("javascript:", "file:", an
// application's own scheme) answers the empty text with a log line naming
// the key, as a missing one does. The opener then opens nothing harmful.
#include <map>
#include <string>
#include <string_view>

#include "core/Hooks.h"

namespace dw {
// The address begins with "http://" or "https://" (the scheme in any case).
bool IsWebAddress(std::string_view address);
} // namespace dw

class UrlDB : public dw::IUrlTable {
public:
    UrlDB() = default;
    explicit UrlDB(std::map<std::string, std::string> urls) : urls_(std::move(urls)) {}

    std::string GetUrl(std::string_view name) const override;

    // One accessor per link name the server sends.
    std::string helpShift() const { return GetUrl("helpShift"); }
    std::string chinaCS() const { return GetUrl("chinaCS"); }
    std::string cafeQQ() const { return GetUrl("cafeQQ"); }
    std::string cafeJapan() const { return GetUrl("cafeJapan"); }
    std::string cafeDefault() const { return GetUrl("cafeDefault"); }
    std::string cafePandrel() const { return GetUrl("cafePandrel"); }
    std::string cafeNaver() const { return GetUrl("cafeNaver"); }
    std::string PandrelDiscord() const { return GetUrl("PandrelDiscord"); }
    std::string storeAndroid() const { return GetUrl("storeAndroid"); }
    std::string storeIOS() const { return GetUrl("storeIOS"); }
    std::string storeChina() const { return GetUrl("storeChina"); }
    std::string dmmTermPage() const { return GetUrl("dmmTermPage"); }
    std::string dmmPay() const { return GetUrl("dmmPay"); }
    std::string pandrelPay() const { return GetUrl("pandrelPay"); }
    std::string twitch() const { return GetUrl("twitch"); }
    std::string steamPatchNote() const { return GetUrl("steamPatchNote"); }
    std::string dmmFAQ() const { return GetUrl("dmmFAQ"); }
    std::string steamFAQ() const { return GetUrl("steamFAQ"); }
    std::string dmmNotice() const { return GetUrl("dmmNotice"); }
    std::string steamNotice() const { return GetUrl("steamNotice"); }
    std::string communityEtc() const { return GetUrl("communityEtc"); }
    std::string steamCS() const { return GetUrl("steamCS"); }
    std::string helpShiftAll() const { return GetUrl("helpShiftAll"); }
    std::string helpShiftJa() const { return GetUrl("helpShiftJa"); }
    std::string helpShiftEn() const { return GetUrl("helpShiftEn"); }

private:
    std::map<std::string, std::string> urls_;
};
