/*
 * Pins down how pf::Box, which holds a value, a shared object or nothing, follows .NET boxing.
 * Values match by exact type and compare by type and content; objects match by the class they were
 * created as, or its bases, and compare by identity. On a mismatch Is and the Try calls answer
 * false or null, while Unbox and CastObject throw. The small types before the tests supply the
 * awkward shapes.
 */
#include "platform/lib/Box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Duskwarden::Model {
// The virtual destructor makes the class polymorphic, so an object's real class can be found from
// a CastingInfo pointer, which is how several tests box derived objects.
struct CastingInfo {
    virtual ~CastingInfo() = default;
    int id = 1;
};
struct CastingSkillInfo : CastingInfo {
    int skill = 2;
};
struct ChargedSkillInfo : CastingSkillInfo {};
} // namespace Duskwarden::Model

namespace {
using Duskwarden::Model::CastingInfo;
using Duskwarden::Model::CastingSkillInfo;
using Duskwarden::Model::ChargedSkillInfo;

// A class with two bases, the second at a non-zero offset.
struct Named {
    virtual ~Named() = default;
    std::string name = "n";
};
// Both bases are polymorphic and CastingInfo comes first, so a Named pointer to a Multi holds
// another address than a CastingInfo pointer to the same object.
struct Multi : CastingInfo, Named {};

struct PlainValue { // not polymorphic
    int x = 0;
};

enum class PopupType : int { None = 0, Use = 2 };
enum class SmallKind : std::uint8_t { A = 1 };
// Has no operator==, so a box cannot compare its contents: two separate boxes are unequal, and
// only copies of one box are equal.
struct NoEquality {
    int v;
};
} // namespace

TEST(BoxValues, TypeTestsMatchTheExactTypeOnly) {
    pf::Box i = 2;
    pf::Box e = PopupType::Use;
    EXPECT_TRUE(i.Is<int>());
    EXPECT_FALSE(i.Is<long>());
    EXPECT_FALSE(i.Is<PopupType>());
    EXPECT_TRUE(e.Is<PopupType>());
    EXPECT_FALSE(e.Is<int>()); // a boxed enum is not an int, as in the runtime
    EXPECT_EQ(e.TryValue<int>(), nullptr);
    ASSERT_NE(i.TryValue<int>(), nullptr);
    EXPECT_EQ(*i.TryValue<int>(), 2);

    pf::Box text = "hi";
    EXPECT_TRUE(text.Is<std::string>());
    EXPECT_EQ(*text.TryValue<std::string>(), "hi");
    EXPECT_FALSE(pf::Box().Is<int>());
    EXPECT_FALSE(pf::Box(nullptr).Is<std::string>());
}

// Unboxing is looser than Is in one way: an enum and its underlying type convert to each other. An
// int therefore goes to PopupType but not to SmallKind, whose underlying type is std::uint8_t.
TEST(BoxValues, UnboxingFollowsTheRuntime) {
    pf::Box e = PopupType::Use;
    pf::Box i = 2;
    EXPECT_EQ(e.Unbox<int>(), 2);                   // enum to its underlying type
    EXPECT_EQ(i.Unbox<PopupType>(), PopupType::Use); // and back
    EXPECT_EQ(pf::Box(SmallKind::A).Unbox<std::uint8_t>(), 1);
    EXPECT_THROW(i.Unbox<long>(), pf::InvalidCastException);      // no widening
    EXPECT_THROW(i.Unbox<unsigned>(), pf::InvalidCastException);   // no sign change
    EXPECT_THROW(i.Unbox<SmallKind>(), pf::InvalidCastException);  // other size
    EXPECT_THROW(pf::Box(true).Unbox<int>(), pf::InvalidCastException);
    EXPECT_THROW(pf::Box(2.0).Unbox<int>(), pf::InvalidCastException);
    EXPECT_THROW(pf::Box().Unbox<int>(), pf::NullReferenceException);
    try {
        pf::Box("x").Unbox<int>();
        FAIL();
    } catch (const pf::InvalidCastException& ex) {
        EXPECT_STREQ(ex.TypeName(), "System.InvalidCastException");
        EXPECT_NE(std::string(ex.what()).find("System.String"), std::string::npos) << ex.what();
        EXPECT_NE(std::string(ex.what()).find("System.Int32"), std::string::npos) << ex.what();
    }
}

TEST(BoxValues, EqualityIsTypeAndValue) {
    struct Case {
        pf::Box a, b;
        bool equal;
    } cases[] = {
        {2, 2, true},
        {2, 3, false},
        {2, PopupType::Use, false}, // same number, other type
        {2, std::int64_t{2}, false},
        {std::string("a"), "a", true},
        {std::nan(""), std::nan(""), true}, // Double.Equals
        {0.0, -0.0, true},
        {pf::Box(), pf::Box(nullptr), true},
        {pf::Box(), 0, false},
        {NoEquality{1}, NoEquality{1}, false},
    };
    // Both orders are compared because equality must be symmetric. For the doubles in the table
    // neither plain == nor a byte comparison would do: == finds NaN unequal to itself, and 0.0 and
    // -0.0 differ in their bytes.
    for (const auto& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.TypeName() << " vs " << c.b.TypeName();
        EXPECT_EQ(c.b == c.a, c.equal) << c.b.TypeName() << " vs " << c.a.TypeName();
    }
    pf::Box same = NoEquality{1};
    pf::Box copy = same;
    EXPECT_TRUE(same == copy); // the very same box
}

TEST(BoxObjects, TypeTestsMatchSubclassesWhicheverPointerBoxedThem) {
    std::shared_ptr<CastingInfo> asBase = std::make_shared<ChargedSkillInfo>();
    pf::Box viaBase = asBase;
    pf::Box viaDerived = std::make_shared<CastingSkillInfo>();
    EXPECT_TRUE(viaBase.IsObject());
    EXPECT_TRUE(viaBase.Is<CastingInfo>());
    EXPECT_TRUE(viaBase.Is<CastingSkillInfo>()); // an intermediate class, reached from the base pointer
    EXPECT_TRUE(viaBase.Is<ChargedSkillInfo>());
    EXPECT_TRUE(viaDerived.Is<CastingInfo>());
    EXPECT_FALSE(viaDerived.Is<ChargedSkillInfo>());
    EXPECT_FALSE(viaDerived.Is<Named>());
    EXPECT_FALSE(viaDerived.Is<int>());

    auto skill = viaBase.TryObject<CastingSkillInfo>();
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->skill, 2);
    EXPECT_EQ(skill.get(), dynamic_cast<CastingSkillInfo*>(asBase.get()));
    EXPECT_EQ(viaDerived.TryObject<ChargedSkillInfo>(), nullptr);
    EXPECT_THROW(viaDerived.CastObject<ChargedSkillInfo>(), pf::InvalidCastException);
    EXPECT_EQ(pf::Box().CastObject<CastingInfo>(), nullptr); // (T)null is null
    EXPECT_EQ(viaBase.TypeName(), "Duskwarden.Model.ChargedSkillInfo");

    // The box shares ownership: the object lives as long as a box holds it.
    std::weak_ptr<CastingInfo> watch = asBase;
    asBase.reset();
    EXPECT_FALSE(watch.expired());
    viaBase = pf::Box();
    // TryObject returned a further owner, so the object outlives the emptied box until skill lets
    // go as well.
    skill.reset();
    EXPECT_TRUE(watch.expired());
}

TEST(BoxObjects, SecondBasesAndPlainClassesAreAdjustedCorrectly) {
    auto multi = std::make_shared<Multi>();
    multi->name = "second";
    pf::Box box = std::static_pointer_cast<CastingInfo>(multi);
    // Named is not a base of CastingInfo, so the box has to go through the complete Multi object
    // to reach it; reusing the boxed pointer's address would give a wrong pointer.
    auto named = box.TryObject<Named>();
    ASSERT_TRUE(named);
    EXPECT_EQ(named.get(), static_cast<Named*>(multi.get()));
    EXPECT_EQ(named->name, "second");

    // Without virtual functions there is no run-time class to ask for, so the box can only go by
    // the pointer type it was given.
    pf::Box plain = std::make_shared<PlainValue>();
    EXPECT_TRUE(plain.Is<PlainValue>());
    EXPECT_FALSE(plain.Is<CastingInfo>());
    EXPECT_EQ(pf::Box(std::shared_ptr<PlainValue>()), pf::Box()); // a null pointer is a null box
}

TEST(BoxObjects, ObjectsCompareByIdentity) {
    auto multi = std::make_shared<Multi>();
    pf::Box a = std::static_pointer_cast<CastingInfo>(multi);
    pf::Box b = std::static_pointer_cast<Named>(multi); // other base, other address
    pf::Box other = std::make_shared<Multi>();
    // The two pointers differ, so identity has to be judged on the whole object. A second Multi
    // with the same contents is still unequal.
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(pf::Box::ReferenceEquals(a, b));
    EXPECT_FALSE(a == other);

    pf::Box v1 = 5, v2 = 5;
    EXPECT_TRUE(v1 == v2);
    EXPECT_FALSE(pf::Box::ReferenceEquals(v1, v2)); // two boxes of equal values
    pf::Box v3 = v1;
    EXPECT_TRUE(pf::Box::ReferenceEquals(v1, v3));
}

TEST(BoxNames, RuntimeStyleNamesForLogs) {
    struct Case {
        pf::Box box;
        const char* name;
    } cases[] = {
        {pf::Box(), "null"},   {1, "System.Int32"},     {std::int64_t{1}, "System.Int64"},
        {1.5f, "System.Single"}, {2.5, "System.Double"}, {true, "System.Boolean"},
        {"s", "System.String"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.box.TypeName(), c.name);
    // Only part of the enum's name is checked, which leaves the form of any qualifier open.
    EXPECT_NE(pf::Box(PopupType::Use).TypeName().find("PopupType"), std::string::npos);
}
