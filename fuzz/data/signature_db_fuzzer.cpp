// The signature table from arbitrary JSON, as the game-data loader would
// build it from a reply, then every question a screen asks of it: the rows
// by class, kind, state and goods, the option amounts and reward texts at
// levels around the ends of their range, and the enhancement steps. A
// decode either builds the table or raises a pf::Exception; no question may
// raise or trip the sanitizers.
#include "data/tables/SignatureDB.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    SignatureDB::Model model;
    try {
        model = pf::FromJson<SignatureDB::Model>(json);
    } catch (const pf::Exception&) {
        return 0;
    }
    const SignatureDB table(std::move(model));
    static constexpr int kLevels[] = {INT_MIN, -1, 0, 1, 2, 5, 12, INT_MAX};
    for (const SignatureData& row : table.signatureList) {
        SignatureList rows;
        (void)table.TryGetSignatureData(row.characterClass, rows);
        (void)table.GetSignatureData(row.signatureType);
        (void)table.GetSignatureData(row.signatureStateType);
        (void)table.GetSignatureData(row.goodsSubType);
        (void)table.GetSignatureData(row.characterClass, row.signatureType);
        const SignatureData* found = nullptr;
        (void)table.TryGetSignatureData(std::string_view(row.goodsSubType), std::string_view(row.goodsSubType), found);
        for (int level : kLevels) {
            (void)row.GetAppearanceLevel(level);
            (void)row.GetValueTextList(level);
            (void)row.GetRewardText(level);
            for (const SignatureOptionData& option : row.signatureOptionList)
                for (int maxLevel : kLevels) (void)option.GetValueText(level, maxLevel);
        }
    }
    for (const SignatureOptionTable& step : table.signatureOptionTableList) {
        (void)step.GetRequiredLevelValue();
        (void)table.GetOptionTable(step.signatureType, step.level);
    }
    return 0;
}
