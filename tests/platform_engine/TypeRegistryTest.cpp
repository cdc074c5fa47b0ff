/*
 * Checks registering component classes under dotted names, finding them again by full name, short
 * name or C++ type, and creating or cloning components through the registry. The registry is
 * static and shared by the tests, so the fixture clears it after each one.
 */
#include "CoreTestSupport.h"

#include "platform/engine/TypeRegistry.h"

using namespace coretest;
using pf::SceneObject;
using pf::TypeRegistry;

namespace {

struct Outer {
    class Inner : public pf::Behaviour {
    public:
        int value = 3;
    };
};
class Panel : public pf::Behaviour {};
class Popup : public Panel {};
// Without a default constructor this class can be registered, but it cannot be made by name.
class NoDefault : public pf::Behaviour {
public:
    explicit NoDefault(int) {}
};

class TypeRegistryTest : public EngineTest {
protected:
    ~TypeRegistryTest() override { TypeRegistry::Clear(); }
};

} // namespace

TEST_F(TypeRegistryTest, ShortAndFullNamesInterfacesAndCreationByName) {
    // The short name is the part after the last dot or plus sign, here "Inner".
    TypeRegistry::Register<Outer::Inner>("Game.UI.Outer+Inner");
    TypeRegistry::Register<Panel, pf::Behaviour>("Game.UI.Panel").Interface("IPanel").Interface("IFade");
    // The second template argument names the base class, which lets Popup answer to Panel's name
    // and interfaces.
    TypeRegistry::Register<Popup, Panel>("Game.UI.Popup").Interface("IModal").Interface("IFade");
    const pf::TypeInfo* inner = TypeRegistry::Find("Inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner, TypeRegistry::Find("Game.UI.Outer+Inner"));
    EXPECT_EQ(inner->Name(), "Inner");
    // Its own interfaces come first, in the order given, and then those of the base. IFade is
    // declared on both and is listed once.
    EXPECT_EQ(TypeRegistry::Find("Popup")->Interfaces(), (Strings{"IModal", "IFade", "IPanel"}));
    EXPECT_TRUE(TypeRegistry::Find("Popup")->IsA("Panel"));
    EXPECT_FALSE(TypeRegistry::Find("Panel")->IsA("Popup"));

    auto* o = SceneObject::Create("O");
    pf::Component* added = o->AddComponent("Popup");
    ASSERT_NE(dynamic_cast<Popup*>(added), nullptr);
    EXPECT_EQ(added->TypeName(), "Popup");
    EXPECT_EQ(o->GetComponent("IPanel"), added); // by interface
    EXPECT_EQ(o->GetComponent("Game.UI.Panel"), added); // by base full name
    EXPECT_EQ(o->GetComponent("Transform"), o->transform()); // unregistered: C++ short name
    // An unknown name gives null and does not throw.
    EXPECT_EQ(o->AddComponent("Missing"), nullptr);
    // Registered copy constructor serves cloning.
    auto* in = o->AddComponent<Outer::Inner>();
    in->value = 9;
    auto copy = in->CloneComponent();
    EXPECT_EQ(static_cast<Outer::Inner*>(copy.get())->value, 9);
    // The clone carries the field value over but belongs to no object yet.
    EXPECT_EQ(copy->gameObject(), nullptr);
}

TEST_F(TypeRegistryTest, RegistrationRules) {
    TypeRegistry::Register<Panel>("Game.Panel");
    TypeRegistry::Register<Panel>("Game.Screens.Panel"); // same type again: replaces
    EXPECT_EQ(TypeRegistry::Find("Game.Panel"), nullptr);
    EXPECT_EQ(TypeRegistry::Find("Panel")->FullName(), "Game.Screens.Panel");
    // A full name in use is refused for a different class, whereas the same class may register
    // again, as above.
    EXPECT_THROW(TypeRegistry::Register<Popup>("Game.Screens.Panel"), pf::ArgumentException);
    EXPECT_THROW(TypeRegistry::Register<Popup>(""), pf::ArgumentException);
    TypeRegistry::Register<NoDefault>("Game.NoDefault");
    auto* o = SceneObject::Create("O");
    // Creation by name gives null here, and CanCreate lets a caller find that out beforehand.
    EXPECT_EQ(o->AddComponent("NoDefault"), nullptr);
    EXPECT_FALSE(TypeRegistry::Find("NoDefault")->CanCreate());
    EXPECT_THROW(SceneObject::Create("P")->AddComponent<P1>()->CloneComponent(), pf::NotSupportedException);
}

TEST_F(TypeRegistryTest, AForgottenNameTakesAnotherClassAndTheFirstCanComeBack) {
    TypeRegistry::Register<Panel>("Game.Step");
    EXPECT_FALSE(TypeRegistry::Forget("Game.Other"));
    // The result tells whether the name was known. Forgetting it removes the class from all three
    // lookups: full name, short name and C++ type.
    EXPECT_TRUE(TypeRegistry::Forget("Game.Step"));
    EXPECT_EQ(TypeRegistry::Find("Game.Step"), nullptr);
    EXPECT_EQ(TypeRegistry::Find("Step"), nullptr);
    EXPECT_EQ(TypeRegistry::Find(typeid(Panel)), nullptr);
    // A stand-in under the name: made by name, as the game's class would be.
    TypeRegistry::Register<Popup>("Game.Step");
    auto* o = SceneObject::Create("O");
    EXPECT_NE(dynamic_cast<Popup*>(o->AddComponent("Game.Step")), nullptr);
    // The first class comes back under a name of its own.
    TypeRegistry::Register<Panel>("Game.Panel");
    // Panel returns without disturbing Popup, which keeps the name it took over, and lookups by
    // type and by name agree.
    EXPECT_EQ(TypeRegistry::Find(typeid(Panel))->FullName(), "Game.Panel");
    EXPECT_EQ(TypeRegistry::Find("Game.Step")->FullName(), "Game.Step");
    EXPECT_EQ(TypeRegistry::Find(typeid(Popup)), TypeRegistry::Find("Game.Step"));
}
