// The device-model list as the development server answers "/trustSpace":
// an entry without a model, or with it null, decodes with no model, beside
// the entries that carry one.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "net/api/HuaweiModelApi.h"
#include "net/api/RequestDelegate.h"
#include "tests/support/RestSessionTest.h"

namespace {

class DeviceModelTest : public dwtest::RestSessionTest {};

TEST_F(DeviceModelTest, AnEntryWithoutAModelDecodesWithNone) {
    SignInFreshUser();
    std::optional<HuaweiModelApi::HuaweiModelResult> reply;
    RequestDelegate::request<HuaweiModelApi::HuaweiModelResult>(
        HuaweiModelApi::GetHuaweiModel(),
        [&](std::optional<RequestDelegateError> error, std::optional<HuaweiModelApi::HuaweiModelResult> result) {
            EXPECT_FALSE(error.has_value()) << error->message;
            reply = result ? result : HuaweiModelApi::HuaweiModelResult{};
        });
    ASSERT_TRUE(StepUntil([&] { return reply.has_value(); }));
    std::vector<std::optional<std::string>> models;
    for (const auto& entry : reply->trustSpaceList) models.push_back(entry.deviceModel);
    EXPECT_EQ(models, (std::vector<std::optional<std::string>>{"MAR-AL00", "ELE-AL00", std::nullopt, std::nullopt}));

    const auto empty = pf::FromJson<Duskwarden::Model::HuaweiModelInfo>(R"({"deviceModel": ""})");
    EXPECT_EQ(empty.deviceModel, std::optional<std::string>("")) << "an empty model is a model";
}

} // namespace
