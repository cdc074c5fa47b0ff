// The JSON form of vectors, rotations and colours: keyed by component, read
// back to the same floats, a missing component keeping its default.
#include <gtest/gtest.h>

#include "platform/engine/MathJson.h"

namespace pf::mathjsontest {

TEST(MathJsonTest, ComponentsTravelByNameAndReadBackExactly) {
    EXPECT_EQ(ToJson(Vector3(0.1f, -2.5f, 1e-7f)), R"({"x":0.1,"y":-2.5,"z":1e-07})");
    EXPECT_EQ(ToJson(Quaternion::identity), R"({"x":0.0,"y":0.0,"z":0.0,"w":1.0})");
    EXPECT_EQ(ToJson(Color{1, 0.5f, 0, 0.25f}), R"({"r":1.0,"g":0.5,"b":0.0,"a":0.25})");
    EXPECT_EQ(ToJson(Vector2Int(1920, 1080)), R"({"x":1920,"y":1080})");

    const Vector4 odd(1.0f / 3, 2.0f / 7, -0.1f, 123456.789f);
    EXPECT_EQ(FromJson<Vector4>(ToJson(odd)), odd);
    const Quaternion turned = Quaternion::Euler(10, 20, 30);
    const Quaternion back = FromJson<Quaternion>(ToJson(turned));
    EXPECT_TRUE(Quaternion::ExactlyEqual(back, turned));

    EXPECT_EQ(FromJson<Vector2>(R"({"y": 3})"), Vector2(0, 3));
    EXPECT_EQ(FromJson<Quaternion>(R"({"z": 1})").w, 1.0f) << "a missing w keeps the identity's";
    EXPECT_THROW(FromJson<Vector3>(R"({"x": "1"})"), JsonException);
}

} // namespace pf::mathjsontest
