/*
 * Checks how the supported languages convert to and from their text forms, and how a language is
 * chosen from the device or from a desktop store. The first two tests pass their input as
 * arguments. The last two drive the code through process-wide settings, the system language in
 * pf::Application and the store in Kits, so they set these before each call and put back English
 * and a null store at the end. Input that maps to no supported language is expected to give
 * English.
 */
#include "core/text/LanguageHelper.h"
#include "core/text/SupportLanguage.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/kits/DesktopStore.h"
#include "platform/kits/Kits.h"

namespace {

using SL = SupportLanguage;
using Ext = SupportLanguageExtension;

TEST(LanguagesTest, EveryLanguageRoundTripsThroughItsForms) {
    struct Row {
        SL language;
        const char* name;
        const char* code;
        const char* shown;
        SL voice;
        SL logo;
        bool asia;
    };
    // The voice and logo columns are separate choices: ChineseSimplified speaks Japanese but has
    // its own logo, while ChineseTraditional takes English for both. The Asia flag does not follow
    // them, and it is false for Thai, Vietnamese and Indonesian.
    const Row rows[] = {
        {SL::Korean, "Korean", "ko", "한국어", SL::Korean, SL::Korean, true},
        {SL::English, "English", "en", "English", SL::English, SL::English, false},
        {SL::Japanese, "Japanese", "ja", "日本語", SL::Japanese, SL::Japanese, true},
        {SL::Thai, "Thai", "th", "ภาษาไทย", SL::English, SL::English, false},
        {SL::Spanish, "Spanish", "es", "Español(BETA)", SL::English, SL::English, false},
        {SL::Vietnamese, "Vietnamese", "vi", "tiếng Việt", SL::English, SL::English, false},
        {SL::Russian, "Russian", "ru", "P\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9(BETA)", SL::English,
         SL::English, false},
        {SL::Indonesian, "Indonesian", "in", "Indonesian", SL::English, SL::English, false},
        {SL::ChineseTraditional, "ChineseTraditional", "zh_TW", "繁體中文", SL::English, SL::English, true},
        {SL::ChineseSimplified, "ChineseSimplified", "zh_CN", "简体中文", SL::Japanese, SL::ChineseSimplified, true},
        {SL::French, "French", "fr", "Français(BETA)", SL::English, SL::English, false},
        {SL::Italian, "Italian", "it", "Italiano(BETA)", SL::English, SL::English, false},
        {SL::Portuguese, "Portuguese", "pt", "Português(BETA)", SL::English, SL::English, false},
        {SL::German, "German", "de", "Deutsch(BETA)", SL::English, SL::English, false},
        {SL::Polish, "Polish", "pl", "Polski(BETA)", SL::English, SL::English, false},
    };
    // The loop visits just the rows listed above, so this count is what fails when a language is
    // added without a row.
    EXPECT_EQ(Ext::Count(), 15);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Ext::Name(r.language), r.name);
        EXPECT_EQ(Ext::FromStringCode(r.name), r.language);
        EXPECT_EQ(Ext::FromAppLanguage(r.language), r.code);
        EXPECT_EQ(Ext::FromAppLanguageCode(r.code), r.language);
        EXPECT_EQ(Ext::FromDesc(r.language), r.shown);
        EXPECT_EQ(Ext::GetSupportedVoice(r.language), r.voice);
        EXPECT_EQ(Ext::GetSupportedLogo(r.language), r.logo);
        EXPECT_EQ(Ext::IsAsiaLanguage(r.language), r.asia);
    }
}

TEST(LanguagesTest, UnknownFormsFallBackToEnglish) {
    // Codes must match exactly: "KO" differs in case, "zh-TW" has a hyphen where the table has an
    // underscore, and "ko " and "kor" are longer than "ko".
    for (const char* code : {"KO", "zh-TW", "", "ko ", "kor"}) EXPECT_EQ(Ext::FromAppLanguageCode(code), SL::English);
    // "1" and "Korean,Thai" are forms that ZuTryParse::AsEnum would read as a number and a list;
    // here a single exact name is required.
    for (const char* name : {"korean", "1", "Korean,Thai", " Korean", ""})
        EXPECT_EQ(Ext::FromStringCode(name), SL::English) << name;
    // A cast can put any small number into the enum, so the conversions from enum to text need a
    // fallback as well.
    EXPECT_EQ(Ext::FromAppLanguage(static_cast<SL>(0)), "en");
    EXPECT_EQ(Ext::FromAppLanguage(static_cast<SL>(16)), "en");
    EXPECT_EQ(Ext::FromDesc(static_cast<SL>(0)), "English");
    EXPECT_EQ(Ext::GetSupportedVoice(static_cast<SL>(0)), SL::English);
}

// Two separate mappings read the same device setting and need not agree: ChineseSimplified selects
// its own texts but gives the code "en", while plain Chinese gives "zh" with English texts.
TEST(LanguagesTest, DeviceLanguageMapping) {
    using D = pf::SystemLanguage;
    struct Case {
        D device;
        SL text;
        const char* iso;
    };
    const Case cases[] = {
        {D::French, SL::French, "fr"},          {D::German, SL::German, "de"},
        {D::Indonesian, SL::Indonesian, "in"},  {D::Italian, SL::Italian, "it"},
        {D::Japanese, SL::Japanese, "ja"},      {D::Korean, SL::Korean, "ko"},
        {D::Polish, SL::Polish, "pl"},          {D::Portuguese, SL::Portuguese, "pt"},
        {D::Russian, SL::Russian, "ru"},        {D::Spanish, SL::Spanish, "es"},
        {D::Thai, SL::Thai, "th"},              {D::Vietnamese, SL::Vietnamese, "vi"},
        {D::ChineseSimplified, SL::ChineseSimplified, "en"},
        {D::ChineseTraditional, SL::ChineseTraditional, "en"},
        {D::Chinese, SL::English, "zh"},        {D::English, SL::English, "en"},
        {D::Hungarian, SL::English, "en"},      {D::Belarusian, SL::English, "by"},
        {D::Hebrew, SL::English, "iw"},         {D::SerboCroatian, SL::English, "sh"},
        {D::Afrikaans, SL::English, "af"},      {D::Ukrainian, SL::English, "uk"},
        {D::Unknown, SL::English, "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(pf::SystemLanguageName(c.device));
        // Both calls below take no device argument and read this setting, so it has to be set
        // first.
        pf::Application::SetSystemLanguage(c.device);
        EXPECT_EQ(Ext::FromSystemLanguage(), c.text);
        EXPECT_EQ(LanguageHelper::Get2LetterISOCodeFromSystemLanguage(), c.iso);
    }
    EXPECT_EQ(LanguageHelper::Get2LetterISOCode(static_cast<D>(99)), "en");
    // The setting outlives the test, so English is put back for the tests that run after it.
    pf::Application::SetSystemLanguage(D::English);
}

TEST(LanguagesTest, DesktopStoreLanguage) {
    auto store = std::make_shared<pf::kits::ScriptedDesktopStore>();
    // The test keeps its own pointer to the store, so changing the fields below changes what the
    // next lookup sees without registering it again.
    pf::kits::Kits::SetStore(store);
    struct Case {
        const char* name;
        SL want;
    };
    // These names are the store's own spelling, matched with case: "koreana" gives Korean but
    // "Koreana" gives English. Indonesian is a supported language, yet its store name has no
    // mapping and gives English.
    const Case cases[] = {{"koreana", SL::Korean},       {"japanese", SL::Japanese},
                          {"tchinese", SL::ChineseTraditional}, {"schinese", SL::ChineseSimplified},
                          {"polish", SL::Polish},        {"english", SL::English},
                          {"indonesian", SL::English},   {"Koreana", SL::English}};
    for (const Case& c : cases) {
        store->language = c.name;
        EXPECT_EQ(Ext::FromSteamCurrentGameLanguage(), c.want) << c.name;
    }
    store->initialised = false;
    // Thai differs from the English fallback, so getting it back proves that an uninitialised
    // store hands the choice to the device language.
    pf::Application::SetSystemLanguage(pf::SystemLanguage::Thai);
    EXPECT_EQ(Ext::FromSteamCurrentGameLanguage(), SL::Thai);
    pf::Application::SetSystemLanguage(pf::SystemLanguage::English);
    pf::kits::Kits::SetStore(nullptr);
}

} // namespace
