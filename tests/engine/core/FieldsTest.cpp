/*
 * Checks that a component can be read and driven by name: Probe fills a Fields table in declare,
 * and the test looks up its values, references and operations there.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"

namespace {

struct Probe : engine::Component {
    const char* type_name() const override { return "probe"; }
    void declare(engine::Fields& f) override {
        f.add("count", count, "a number the operations change");
        f.add("caption", caption, "a label");
        f.add("other", other, "another probe");
        // Both operations capture this, so the table must not be used to call them once its Probe
        // is gone.
        f.op("bump", "adds one to count", [this] { ++count; });
        f.op_int("set", "sets count to the argument", [this](std::int32_t v) { count = v; });
    }
    std::int32_t count = 0;
    engine::Label* caption = nullptr;
    Probe* other = nullptr;
};

TEST(Fields, TableReachesFieldsReferencesAndOperationsByName) {
    engine::Engine engine;
    engine::Scene scene(engine, 0);
    auto& a = scene.create("A").add<Probe>();
    auto& b = scene.create("B").add<Probe>();
    a.caption = &scene.create("Caption").add<engine::Label>("hi");
    a.other = &b;
    engine::Fields f;
    a.declare(f);
    ASSERT_NE(f.field("count"), nullptr);
    EXPECT_EQ(f.field("count")->kind, engine::FieldKind::Int);
    EXPECT_EQ(f.field("caption")->kind, engine::FieldKind::LabelRef);
    // A reference leads to the object that holds the component, so the name is that of the scene
    // object, not the label's text "hi".
    EXPECT_EQ(f.field("caption")->referenced_object()->name(), "Caption");
    EXPECT_EQ(f.field("other")->kind, engine::FieldKind::ComponentRef);
    EXPECT_EQ(f.field("other")->referenced_object()->name(), "B");
    EXPECT_EQ(f.field("missing"), nullptr);
    EXPECT_TRUE(f.operation("bump")->call({}));
    EXPECT_TRUE(f.operation("set")->call({"41"}));
    // The whole argument must be a number: "4x" is refused although it starts with a digit, and
    // count keeps the 41 that set had put in place of bump's 1.
    EXPECT_FALSE(f.operation("set")->call({"4x"}));
    EXPECT_EQ(a.count, 41);
}

}  // namespace
