/*
 * Starts the request for the server's trusted-space list and, separately, tests a model text
 * against a built-in table; the two are not combined here.
 */
#include "net/api/HuaweiModelApi.h"

#include <algorithm>

#include "net/api/ApiConstants.h"
#include "net/http/HttpRequestFactory.h"

HuaweiModelApi::RequestPtr HuaweiModelApi::GetHuaweiModel() {
    return Tolvane::Http::HttpRequestFactory::Get(ApiConstants::Url("/trustSpace"));
}

const std::vector<std::string_view>& HuaweiModelApi::TrustSpaceModels() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid, as do its views of string literals.
    static const std::vector<std::string_view> models = {
        "Huawei p30", "MAR-AL00", "ANE-AL00",  "JKM-AL00a", "CLT-AL01",  "LYA-AL00", "SNE-AL00", "BKK-AL10",
        "COL-AL10",   "COR-AL00", "LLD-AL20",  "ELE-AL00",  "EML-AL00",  "EML-TL00", "PAR-AL00", "INE-AL00",
        "VCE-AL00",   "ANE-TL00", "HWI-AL00",  "VOG-AL10",  "CLT-AL00",  "HMA-AL00", "EVR-AL00", "LYA-AL00P",
        "HRY-AL00Ta", "PCT-AL10", "HRY-AL00",  "HRY-AL00a", "POT-AL00a", "MRD-AL00", "DUB-AL00", "DUB-AL20",
        "ARS-AL00",   "JAT-AL00", "JSN-AL00a", "ARE-AL00",  "BKK-AL10",  "BKK-AL00", "TAS-AN00", "VOG-AL00",
        "YAL-AL00",   "LYA-AL10", "HRY-AL00a", "WLZ-AN00",  "POT-AL10",  "SEA-AL10", "PE-UL00",  "JNY-AL10",
        "OXF-AN00",   "MRX-W09",  "TNY-AL00",
    };
    return models;
}

bool HuaweiModelApi::IsIncludedTrustSpaceModel(std::string_view model) {
    const auto& models = TrustSpaceModels();
    // "ANE" and "ANE-AL00" both match, but "HUAWEI ANE-AL00" does not, as no entry contains the
    // longer text. "P30" fails too, since the table spells it "p30".
    return std::any_of(models.begin(), models.end(),
                       [&](std::string_view entry) { return entry.find(model) != std::string_view::npos; });
}
