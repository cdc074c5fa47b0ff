// Ordering, index, volume, angle, vector-parameter, validity and mask helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "story/engine/common/ArrayUtils.h"
#include "story/engine/common/LinqUtils.h"
#include "story/engine/common/MathUtils.h"
#include "story/engine/common/ObjectUtils.h"
#include "story/engine/common/SmallUtils.h"
#include "tests/story_engine/HostTestSupport.h"

namespace Kestrova::hosttest {

using Dependencies = std::map<std::string, std::vector<std::string>>;

// Wraps the sort for string items. An item without an entry in deps yields an empty list, so a
// case only has to spell out the items that need something.
std::vector<std::string> OrderOf(const std::vector<std::string>& items, const Dependencies& deps) {
    return LinqUtils::TopologicalOrder<std::string>(
        items,
        [&](const std::string& item) {
            auto found = deps.find(item);
            return found == deps.end() ? std::vector<std::string>{} : found->second;
        },
        "String");
}

// Each row holds the items, what each one needs, the expected order and the number of warnings. In
// the first row A needs B and B needs C, which gives C, B, A. In the second A and B need each
// other: B still lands before A, and the cycle costs one warning.
TEST_F(HostTest, TopologicalOrderPutsEachItemAfterWhatItNeedsAndBreaksCyclesOnce) {
    struct Case {
        std::vector<std::string> items;
        Dependencies deps;
        std::vector<std::string> expected;
        std::size_t warnings;
    };
    const Case cases[] = {
        {{"A", "B", "C"}, {{"A", {"B"}}, {"B", {"C"}}}, {"C", "B", "A"}, 0},
        {{"A", "B"}, {{"A", {"B"}}, {"B", {"A"}}}, {"B", "A"}, 1},
        {{"C", "A", "B"}, {}, {"C", "A", "B"}, 0},                           // no relation: source order
        {{"A", "B", "C"}, {{"C", {"A"}}, {"B", {"A"}}}, {"A", "B", "C"}, 0}, // already after
        {{"A", "B", "C"}, {{"A", {"C", "B"}}}, {"C", "B", "A"}, 0},          // dependencies in their order
        {{"A"}, {{"A", {"A"}}}, {"A"}, 1},                                   // needs itself
        {{}, {}, {}, 0},
    };
    for (const Case& c : cases) {
        // The captured log is shared by all rows. Without this reset the warning of the second row
        // would be counted again in the rows after it.
        lines.clear();
        EXPECT_EQ(OrderOf(c.items, c.deps), c.expected);
        EXPECT_EQ(Warnings().size(), c.warnings);
    }
    lines.clear();
    // The order was checked above, so the result is dropped here and only the wording counts.
    // "String" at the end of the message is the type name OrderOf hands to the sort.
    OrderOf({"A", "B"}, {{"A", {"B"}}, {"B", {"A"}}});
    EXPECT_EQ(Warnings(),
              (std::vector<std::string>{"Cyclic dependency found while performing topological ordering of String."}));
}

TEST(OtherUtils, IndexValidityAndListHelpers) {
    const std::vector<int> empty;
    const std::vector<int> three{1, 2, 3};
    EXPECT_FALSE(LinqUtils::IsIndexValid(empty, 0));
    EXPECT_TRUE(LinqUtils::IsIndexValid(three, 0));
    EXPECT_TRUE(LinqUtils::IsIndexValid(three, 2));
    EXPECT_FALSE(LinqUtils::IsIndexValid(three, 3));
    // The index is signed, so the lower end of the range has to be checked as well as the upper
    // one.
    EXPECT_FALSE(LinqUtils::IsIndexValid(three, -1));

    // The value 2 stands at index 1 and index 3, which shows that the search runs from the end:
    // removing a 2 leaves {1, 2, 3}, not {1, 3, 2}. A predicate that matches nothing leaves the
    // list as it was.
    std::vector<int> list{1, 2, 3, 2};
    LinqUtils::RemoveLastItem<int>(&list, [](const int& v) { return v == 9; });
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 2}));
    LinqUtils::RemoveLastItem<int>(&list, [](const int& v) { return v == 2; });
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    // Without a predicate the last element goes, whatever its value.
    LinqUtils::RemoveLastItem<int>(&list);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    // A null list has to be tolerated. There is no result to compare, so the check is that the
    // call returns.
    LinqUtils::RemoveLastItem<int>(nullptr);

    // An empty list has nothing to pick from and gives an empty optional. The loop below may
    // dereference the result unchecked because its list has elements.
    EXPECT_FALSE(LinqUtils::Random(empty).has_value());
    for (int i = 0; i < 20; ++i) {
        const int picked = *LinqUtils::Random(three);
        EXPECT_TRUE(picked >= 1 && picked <= 3);
    }
    const std::vector<std::string> words{"ab", "cd", "ae", "cf"};
    // The key is the first letter, so "ae" repeats the key of "ab" and "cf" that of "cd". The
    // first item of each key stays, in source order.
    EXPECT_EQ(LinqUtils::DistinctBy(words, [](const std::string& w) { return w[0]; }),
              (std::vector<std::string>{"ab", "cd"}));
    // Progress is the item's index over the count: 3 stands at index 2 of 3 items, giving 2/3, so
    // even the last item stays below 1. The absent 7 counts as index -1 and gives -1/3, a negative
    // value rather than zero.
    EXPECT_FLOAT_EQ(LinqUtils::ProgressOf(three, 3), 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(LinqUtils::ProgressOf(three, 7), -1.0f / 3.0f);
}

TEST(OtherUtils, VolumeAndAngleConversions) {
    EXPECT_FLOAT_EQ(MathUtils::LinearToDecibel(1), 0.0f);
    // Decibels are 20 * log10 of the linear value, so halving the volume costs about 6.02 dB. The
    // logarithm of zero is not finite, which is why zero maps to the fixed floor of -144.
    EXPECT_NEAR(MathUtils::LinearToDecibel(0.5f), -6.0206f, 1e-3f);
    EXPECT_FLOAT_EQ(MathUtils::LinearToDecibel(0), -144.0f);
    EXPECT_NEAR(MathUtils::DecibelToLinear(-144), 6.3e-8f, 1e-9f); // not 0: silence does not round-trip
    EXPECT_FLOAT_EQ(MathUtils::DecibelToLinear(0), 1.0f);

    // Whole turns are added or removed until the angle lies within -180 to 180: 540 - 360 = 180
    // and 181 - 360 = -179. Both ends belong to the range, so 180 and -180 each stay as they are.
    const std::pair<float, float> angles[] = {{540, 180}, {-190, 170}, {180, 180}, {-180, -180}, {181, -179}, {0, 0}};
    for (const auto& [in, out] : angles) EXPECT_FLOAT_EQ(MathUtils::ClampAngle(in), out) << in;

    EXPECT_EQ(MathUtils::ToNearestEven(4), 4);
    EXPECT_EQ(MathUtils::ToNearestEven(5), 6);
    // Odd numbers go up to the next even one, but not past the limit in the second argument: 6
    // would exceed 5, so 5 stays. The largest int is odd too and is returned unchanged, since the
    // next even number does not fit.
    EXPECT_EQ(MathUtils::ToNearestEven(5, 5), 5);
    EXPECT_EQ(MathUtils::ToNearestEven(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
}

TEST(OtherUtils, VectorParametersTakeMissingComponentsFromTheDefault) {
    using C = ArrayUtils::Components;
    const pf::Vector3 fallback(0, 5, 0);
    const pf::Vector3 mixed = ArrayUtils::ToVector3(C{{1.0f, std::nullopt, 3.0f}}, fallback);
    EXPECT_EQ(mixed, pf::Vector3(1, 5, 3));
    EXPECT_EQ(ArrayUtils::ToVector3(std::nullopt, fallback), fallback);
    // A list that is too short is treated like one with gaps: 7 fills x, while y and z come from
    // the fallback.
    EXPECT_EQ(ArrayUtils::ToVector3(C{{7.0f}}, fallback), pf::Vector3(7, 5, 0));
    EXPECT_EQ(ArrayUtils::ToVector2(C{{1.0f, 2.0f, 3.0f}}), pf::Vector2(1, 2)); // extra components ignored
    const pf::Vector4 four = ArrayUtils::ToVector4(C{{std::nullopt, std::nullopt, std::nullopt, 4.0f}}, {1, 1, 1, 1});
    EXPECT_EQ(four, pf::Vector4(1, 1, 1, 4));

    const std::vector<int> a{1, 2};
    const std::vector<int> b{1, 2};
    const std::vector<int> c{1};
    EXPECT_TRUE(ArrayUtils::ArrayEquals<int>(nullptr, nullptr));
    EXPECT_FALSE(ArrayUtils::ArrayEquals<int>(&a, nullptr));
    // Contents are compared, not addresses: a and b are separate vectors with equal elements. Two
    // null pointers count as equal, a null and a real vector do not.
    EXPECT_TRUE(ArrayUtils::ArrayEquals(&a, &b));
    EXPECT_FALSE(ArrayUtils::ArrayEquals(&a, &c));
}

TEST_F(HostTest, ValidityFollowsTheEngineObjectAndRequiredObjectsAreReported) {
    pf::SceneObject* owner = pf::SceneObject::Create("Panel");
    auto* kept = owner->AddComponent<ProbeComponent>();
    auto* gone = pf::SceneObject::Create("Gone")->AddComponent<ProbeComponent>();
    pf::Ref<ProbeComponent> goneRef = gone;
    // Destroying the scene object takes its component along. The handle was made beforehand, so it
    // now refers to an object that no longer exists.
    pf::DestroyImmediate(gone->gameObject());
    struct Plain {
        int value = 0;
    } plain;
    EXPECT_TRUE(ObjectUtils::IsValid(kept));
    EXPECT_FALSE(ObjectUtils::IsValid(goneRef));
    EXPECT_NE(goneRef.Raw(), nullptr); // the handle is set, the object is not
    // Plain is no engine object, so even a non-null pointer to it is not valid.
    EXPECT_FALSE(ObjectUtils::IsValid(&plain));
    EXPECT_FALSE(ObjectUtils::IsValid(static_cast<const pf::Object*>(nullptr)));

    lines.clear();
    // Every entry is checked rather than stopping at the first failure, hence two errors for three
    // entries. The destroyed component is still reported by its type name, while the empty handle
    // can only be named 'Unknown'.
    const bool allValid = ObjectUtils::AssertRequiredObjects(
        owner, {ObjectUtils::Required::Of(pf::Ref<ProbeComponent>(kept)), ObjectUtils::Required::Of(goneRef),
                ObjectUtils::Required::Of(pf::Ref<ProbeComponent>())});
    EXPECT_FALSE(allValid);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Required object of type 'ProbeComponent' is not valid for 'Panel'",
                                                  "Required object of type 'Unknown' is not valid for 'Panel'"}));
    EXPECT_TRUE(ObjectUtils::AssertRequiredObjects(owner, {ObjectUtils::Required::Of(pf::Ref<ProbeComponent>(kept))}));

    pf::SceneObject::Create("A")->SetParentObject(owner);
    pf::SceneObject* b = pf::SceneObject::Create("B");
    b->SetParentObject(owner);
    pf::SceneObject::Create("B1")->SetParentObject(b);
    std::vector<std::string> visited;
    // A parent is visited before its children, and siblings in the order they were attached. The
    // starting object is included unless the last argument is false, as in the second walk.
    ObjectUtils::ForEachDescendant(owner, [&](pf::SceneObject* o) { visited.push_back(o->Name()); });
    EXPECT_EQ(visited, (std::vector<std::string>{"Panel", "A", "B", "B1"}));
    visited.clear();
    ObjectUtils::ForEachDescendant(
        owner, [&](pf::SceneObject* o) { visited.push_back(o->Name()); }, false);
    EXPECT_EQ(visited, (std::vector<std::string>{"A", "B", "B1"}));

    ObjectUtils::DestroyAllChilds(owner->transform());
    EXPECT_EQ(owner->ChildCount(), 2); // deferred to the end of the frame while playing
    // The step ends the frame and carries out the pending destruction. The count before it was 2,
    // not 3, because B1 is a child of B and not of the owner.
    engine.Step(0.1f);
    EXPECT_EQ(owner->ChildCount(), 0);
}

TEST(OtherUtils, LayerMasksIgnoreLayersOutsideTheirBits) {
    // Layer n is bit n: layer 3 has the value 8, so setting it in 0 gives 8 and clearing it in 15
    // gives 7.
    EXPECT_EQ(MaskUtils::SetLayer(0, 3, true), 8);
    EXPECT_EQ(MaskUtils::SetLayer(15, 3, false), 7);
    // Layer 31 is the sign bit of the 32-bit mask. It is still a valid layer, so the result is the
    // lowest int32 value.
    EXPECT_EQ(MaskUtils::SetLayer(0, 31, true), std::numeric_limits<std::int32_t>::min());
    // Layers 32 and -1 lie outside the bits 0 to 31 and leave the mask unchanged. Shifting a
    // 32-bit value by such a count would be undefined behaviour in C++.
    EXPECT_EQ(MaskUtils::SetLayer(5, 32, true), 5);
    EXPECT_EQ(MaskUtils::SetLayer(5, -1, true), 5);
    EXPECT_TRUE(MaskUtils::GetLayer(8, 3));
    EXPECT_FALSE(MaskUtils::GetLayer(8, 2));
    // A mask of -1 has all its bits set, so the false answer comes from the range check and not
    // from a clear bit.
    EXPECT_FALSE(MaskUtils::GetLayer(-1, 40));
}

} // namespace Kestrova::hosttest
