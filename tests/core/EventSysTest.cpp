/*
 * Exercises event connections between objects: who is called, in what order, and what survives
 * when either side goes away. Connect puts a functor into the sending object's list for that event
 * kind and leaves a FunctorHandle with the listener's owner, so both objects know of the link and
 * either may die first. Dispatch walks one list, chosen by the event's class or by a number stored
 * in the event. The listeners append to the shared calls log, which the fixture clears before each
 * test, and the tests compare it with the expected order.
 */
#include "core/EventSys.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Object.h"

namespace QX {
namespace {

std::vector<std::string> calls;

// A component that logs its handler calls under its label.
class Listener : public Component, public HandleFuncs<Listener> {
public:
    // The owner must be set before Connect, since the connection record is stored in the owner's
    // EventFunctorHandles.
    explicit Listener(std::string labelIn, Object& object) : label(std::move(labelIn)) { SetOwner(object.GetHandle()); }

    void OnTest(const TestEvent*) {
        calls.push_back(label);
        // Logged first, then the hook runs, so a test can change connections in the middle of a
        // dispatch.
        if (onCall)
            onCall(*this);
    }
    void OnCollision(const CollisionEvent* e) { calls.push_back(label + (e->penetration_depth == 2.5f ? ":collision" : ":bad")); }
    void OnScript(const ScriptEvent* e) { calls.push_back(label + ":" + e->name); }

    std::string label;
    std::function<void(Listener&)> onCall;
};

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }

    // owner sends and holder owns the listeners. Members are destroyed in reverse, so the
    // listeners go before the holder they were built with.
    std::unique_ptr<Object> owner = std::make_unique<Object>();
    std::unique_ptr<Object> holder = std::make_unique<Object>();
    std::unique_ptr<Listener> a = std::make_unique<Listener>("a", *holder);
    std::unique_ptr<Listener> b = std::make_unique<Listener>("b", *holder);
    std::unique_ptr<Listener> c = std::make_unique<Listener>("c", *holder);

    void ConnectAll() {
        owner->Connect(a.get(), &Listener::OnTest);
        owner->Connect(b.get(), &Listener::OnTest);
        owner->Connect(c.get(), &Listener::OnTest);
    }
    void Send(Object& target) {
        TestEvent e;
        target.Dispatch(&e);
    }
    // Exposes the raw list so that tests can check positions, not just calls.
    const EventSysBase::FunctorList& TestList() const {
        return owner->GetList(static_cast<std::size_t>(EventType::TestEvent));
    }
};

TEST(EventKinds, NumbersAndNamesFollowTheList) {
    EXPECT_EQ(ENUM_EVENT_NUM, 58);
    EXPECT_EQ(static_cast<int>(LogicUpdateEvent::StaticType), 0);
    EXPECT_EQ(static_cast<int>(ScriptEvent::StaticType), 5);
    EXPECT_EQ(static_cast<int>(ChildAddedEvent::StaticType), 25);
    EXPECT_EQ(static_cast<int>(BossReconstructOverEvent::StaticType), 57);
    EXPECT_STREQ(EventTypeNames[0], "LogicUpdateEvent");
    EXPECT_STREQ(EventTypeNames[57], "BossReconstructOverEvent");
    // StaticType belongs to the class, while TypeID belongs to one event and stays -1 until it is
    // set for a dispatch by number.
    EXPECT_EQ(TestEvent().TypeID, -1);
    EXPECT_FALSE(TestEvent().IsTypeIDSet());
}

TEST_F(EventTest, ListenersRunInConnectionOrderOnTheirOwnerOnly) {
    ConnectAll();
    // The holder only keeps the records; its own list is empty, so sending there reaches nobody.
    Send(*holder);
    EXPECT_TRUE(calls.empty());
    Send(*owner);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(holder->EventFunctorHandles.size(), 3u);
}

// The dispatch has to notice the list growing under it; a length taken at the start would miss b.
TEST_F(EventTest, AListenerConnectedDuringADispatchRunsInThatDispatch) {
    owner->Connect(a.get(), &Listener::OnTest);
    a->onCall = [&](Listener& self) {
        self.onCall = nullptr;
        owner->Connect(b.get(), &Listener::OnTest);
    };
    Send(*owner);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventTest, RemovingTheFirstOfThreeMovesTheLastIntoItsPlace) {
    ConnectAll();
    // Removal fills the gap with the last entry instead of shifting: a, b, c becomes c, b. The
    // moved functor's index must change from 2 to 0, or its own later removal would hit the wrong
    // place.
    holder->EventFunctorHandles[0].RemoveFunctor();
    ASSERT_EQ(TestList().size(), 2u);
    EXPECT_EQ(TestList()[0]->index, 0u);
    EXPECT_EQ(TestList()[0], holder->EventFunctorHandles[2].functor);
    Send(*owner);
    EXPECT_EQ(calls, (std::vector<std::string>{"c", "b"}));
}

TEST_F(EventTest, AHandlerRemovingItsOwnConnectionSkipsTheListenerMovedIntoItsPlace) {
    ConnectAll();
    // While a runs at position 0, c is moved there and the list shrinks to two. The walk goes on
    // to position 1, calls b and ends, so c is missed this once and comes first in the next
    // dispatch.
    a->onCall = [&](Listener&) { holder->EventFunctorHandles[0].RemoveFunctor(); };
    Send(*owner);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    calls.clear();
    Send(*owner);
    EXPECT_EQ(calls, (std::vector<std::string>{"c", "b"}));
}

TEST_F(EventTest, RemovingAConnectionTwiceDoesNothingTheSecondTime) {
    ConnectAll();
    // A copy of the record must also learn that the functor is gone, or it would remove one that
    // no longer exists.
    EventFunctors::FunctorHandle copy = holder->EventFunctorHandles[0];
    holder->EventFunctorHandles[0].RemoveFunctor();
    holder->EventFunctorHandles[0].RemoveFunctor();
    copy.RemoveFunctor();
    EXPECT_FALSE(copy.IsConnected());
    Send(*owner);
    EXPECT_EQ(calls, (std::vector<std::string>{"c", "b"}));
}

TEST_F(EventTest, DestroyingTheListeningObjectRemovesItsConnectionsEverywhere) {
    auto other = std::make_unique<Object>();
    ConnectAll();
    other->Connect(a.get(), &Listener::OnTest);
    a.reset();
    b.reset();
    c.reset();
    // The connections are cut here, not when the components die: the holder's records lead to the
    // lists of both senders.
    holder.reset();
    EXPECT_TRUE(TestList().empty());
    EXPECT_TRUE(other->GetList(static_cast<std::size_t>(EventType::TestEvent)).empty());
    Send(*owner);
    Send(*other);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventTest, DestroyingTheOwnerFirstLeavesTheListenersRecordsHarmless) {
    ConnectAll();
    // The functors go with their sender, so the records must find out that it is gone before they
    // touch a functor.
    owner.reset();
    for (EventFunctors::FunctorHandle& h : holder->EventFunctorHandles) {
        EXPECT_FALSE(h.IsConnected());
        h.RemoveFunctor();
    }
    holder.reset();  // removes them once more, still harmless
}

TEST_F(EventTest, ADestroyedComponentIsNeverCalled) {
    ConnectAll();
    b.reset();  // its object lives on and keeps the connection record
    Send(*owner);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
}

TEST_F(EventTest, DispatchByNumberReachesOnlyListenersOfThatEventClass) {
    ConnectAll();
    owner->Connect(a.get(), &Listener::OnCollision);
    struct Case {
        int typeId;
        // -1 is unset, while 58 and 1000 lie past the built-in kinds. List 1 does hold a, but as a
        // collision listener, so a TestEvent sent there is dropped; 4 is its own list.
        std::vector<std::string> expected;
    } cases[] = {{-1, {}}, {58, {}}, {1000, {}}, {1, {}}, {4, {"a", "b", "c"}}};
    for (const Case& k : cases) {
        calls.clear();
        TestEvent e;
        e.SetTypeID(k.typeId);
        // The cast picks the overload that goes by TypeID instead of by the static class.
        owner->Dispatch(static_cast<const EventBase*>(&e));
        EXPECT_EQ(calls, k.expected) << k.typeId;
    }
    calls.clear();
    CollisionEvent hit;
    hit.penetration_depth = 2.5f;
    hit.SetTypeID(1);
    owner->Dispatch(static_cast<const EventBase*>(&hit));
    EXPECT_EQ(calls, (std::vector<std::string>{"a:collision"}));
    owner->Dispatch(static_cast<const EventBase*>(nullptr));
}

TEST_F(EventTest, ScriptEventsReachOnlyScriptEventListenersOfTheirList) {
    owner->Connect(a.get(), &Listener::OnScript);
    owner->Connect(b.get(), &Listener::OnCollision);
    struct Case {
        unsigned type;
        std::vector<std::string> expected;
    } cases[] = {{5, {"a:ping"}}, {1, {}}, {58, {}}, {4000000000u, {}}};
    for (const Case& k : cases) {
        calls.clear();
        ScriptEvent e;
        e.type = k.type;
        e.name = "ping";
        owner->Dispatch(&e);
        EXPECT_EQ(calls, k.expected) << k.type;
    }
}

// Stands in for a script listener on a script-defined event id.
class ScriptListener final : public EventFunctors::FunctorBase {
public:
    void Invoke(const EventBase* e) override { calls.push_back("script:" + static_cast<const ScriptEvent*>(e)->name); }
    // Dispatch by number compares this with the event's class, which is what makes the cast in
    // Invoke valid.
    const std::type_info& EventClass() const override { return typeid(ScriptEvent); }
    void Retarget(const luabridge::LuaRef&, const luabridge::LuaRef&, lua_State*) override { calls.push_back("retarget"); }
};

TEST_F(EventTest, AScriptEventIdGrowsTheListTableToTwiceTheId) {
    auto* f = new ScriptListener;
    // The first number after the built-in kinds, so no list exists for it yet; the table grows to
    // 2 x 58 = 116.
    f->type = static_cast<EventType>(58);
    owner->AddFunctor(f);
    EXPECT_EQ(owner->ListCount(), 116u);
    EXPECT_EQ(f->index, 0u);
    ScriptEvent e;
    e.type = 58;
    e.name = "custom";
    owner->Dispatch(&e);
    EXPECT_EQ(calls, (std::vector<std::string>{"script:custom"}));

    auto* huge = new ScriptListener;
    // As an unsigned index -3 would be enormous, so it has to be refused instead of growing the
    // table.
    huge->type = static_cast<EventType>(-3);
    EXPECT_THROW(owner->AddFunctor(huge), std::out_of_range);
}

TEST_F(EventTest, RetargetReachesTheFunctorOnlyWhileItIsConnected) {
    auto* f = new ScriptListener;
    f->type = EventType::TestEvent;
    owner->AddFunctor(f);
    // AddFunctor is called directly here, so the test builds its own record from the functor and
    // its sender.
    EventFunctors::FunctorHandle handle(f, owner->GetHandle());
    handle.RetargetFunctor(luabridge::LuaRef(), luabridge::LuaRef(), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"retarget"}));
    handle.RemoveFunctor();
    handle.RetargetFunctor(luabridge::LuaRef(), luabridge::LuaRef(), nullptr);
    EXPECT_EQ(calls.size(), 1u);

    owner->Connect(a.get(), &Listener::OnTest);  // member listeners ignore a retarget
    // The last record is the one Connect has just added.
    holder->EventFunctorHandles.back().RetargetFunctor(luabridge::LuaRef(), luabridge::LuaRef(), nullptr);
    EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
}  // namespace QX

namespace QX {
namespace {

TEST(EventKinds, RegisterEventTypesPublishesEachNumberUnderItsName) {
    lua_State* L = luaL_newstate();
    EventSysBase::RegisterEventTypes(L);
    const struct {
        const char* name;
        int id;
    } cases[] = {{"LogicUpdateEvent", 0}, {"ScriptEvent", 5}, {"WindowClosedEvent", 55}, {"BossReconstructOverEvent", 57}};
    for (const auto& c : cases) {
        lua_getglobal(L, c.name);
        EXPECT_EQ(lua_tonumber(L, -1), c.id) << c.name;
        // Keeps the stack level, so each round reads its own global at the top.
        lua_pop(L, 1);
    }
    lua_close(L);
}

}  // namespace
}  // namespace QX
