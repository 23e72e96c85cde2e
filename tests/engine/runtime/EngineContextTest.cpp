#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/EngineContext.h"
#include "engine/runtime/MemoryLocalStore.h"
#include "engine/runtime/Services.h"

namespace {

using engine::EngineContext;

TEST(EngineContext, StartsWithTheEnclosingServicesAndPutsThemBackAtItsEnd) {
    EngineContext outer;
    engine::MemoryLocalStore first, second;
    engine::services().store = &first;
    {
        EngineContext inner;
        EXPECT_EQ(&EngineContext::current(), &inner);
        EXPECT_EQ(engine::services().store, &first) << "a context starts with what is installed";
        engine::services().store = &second;
        EXPECT_EQ(outer.services().store, &first) << "a change inside stays inside";
    }
    EXPECT_EQ(&EngineContext::current(), &outer);
    EXPECT_EQ(engine::services().store, &first);
}

// Records its making and its end in a shared log.
struct Logged {
    static std::vector<std::string>& log() {
        static std::vector<std::string> entries;
        return entries;
    }
    explicit Logged(std::string name) : name(std::move(name)) {
        log().push_back("made " + this->name);
    }
    ~Logged() { log().push_back("gone " + name); }
    std::string name;
};
struct First : Logged {
    First() : Logged("first") {}
};
// Asks for First while it is being made, as a single instance that uses another does.
struct Second : Logged {
    Second() : Logged("second") { EngineContext::current().part<First>(); }
};

TEST(EngineContext, PartsAreMadeOncePerContextAndGoTheLastMadeFirst) {
    Logged::log().clear();
    {
        EngineContext context;
        Second& second = context.part<Second>();
        EXPECT_EQ(&context.part<Second>(), &second);
        {
            EngineContext inner;
            EXPECT_NE(&inner.part<Second>(), &second) << "a new context makes its own";
        }
        Logged::log().clear();
    }
    // First was finished before Second, so it goes after it.
    EXPECT_EQ(Logged::log(), (std::vector<std::string>{"gone second", "gone first"}));
}

}  // namespace
