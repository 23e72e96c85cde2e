/*
 * Checks how a Lifetime tells the callbacks and references tied to it that their owner is gone.
 * The owners sit in a std::optional, so reset() can end them in mid-test while the tokens,
 * callbacks and refs stay in scope.
 */
#include <gtest/gtest.h>

#include <optional>
#include <type_traits>

#include "engine/runtime/Callback.h"
#include "engine/runtime/Ref.h"

using namespace engine;

namespace {
struct Owned {
    Lifetime lifetime;
    LifeToken lifeToken() const { return lifetime.token(); }
};
auto bareLambda = [] {};
}  // namespace

// A callback that may outlive its screen cannot be registered without saying whose it is.
static_assert(!std::is_convertible_v<decltype(bareLambda), Callback<void()>>);
// Wrapping the lambda in a std::function first does not get round the rule either.
static_assert(!std::is_convertible_v<std::function<void()>, Callback<void()>>);

TEST(Lifetime, ATokenNeverTiedToAnOwnerCountsAsDead) {
    EXPECT_FALSE(isAlive(LifeToken{}));
    std::optional<Lifetime> owner(std::in_place);
    LifeToken token = owner->token();
    EXPECT_TRUE(isAlive(token));
    owner.reset();
    EXPECT_FALSE(isAlive(token));
}

TEST(Callback, RunsOnlyWhileItsOwnerLives) {
    int calls = 0;
    std::optional<Lifetime> owner(std::in_place);
    Callback<void(int)> add{owner->token(), [&](int n) { calls += n; }};
    add(2);
    EXPECT_TRUE(add);
    owner.reset();
    // A call after the owner's end does nothing and throws nothing, so the sum stays at 2.
    add(3);
    EXPECT_FALSE(add);
    EXPECT_EQ(calls, 2);

    Callback<void(int)> none;
    none(1);
    Callback<void(int)> unowned{LifeToken{}, [&](int n) { calls += n; }};
    unowned(1);
    EXPECT_EQ(calls, 2);
}

TEST(Ref, AnswersNullOnceItsObjectIsGone) {
    std::optional<Owned> object(std::in_place);
    Ref<Owned> ref = &*object;
    EXPECT_EQ(ref.get(), &*object);
    // The copy follows the object by itself: both refs turn null when it goes.
    Ref<Owned> copy = ref;
    object.reset();
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_FALSE(copy);
    EXPECT_EQ(Ref<Owned>().get(), nullptr);
    EXPECT_EQ(Ref<Owned>(nullptr).get(), nullptr);
}
