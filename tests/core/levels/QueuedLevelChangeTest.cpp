// Level loads and clears asked for from inside the frame (an object's event
// handler, a key handler, the logic update where scripts run) wait for the
// next safe point, so the handler that asked is never freed under itself.
#include <functional>
#include <string>
#include <typeinfo>

#include "LevelTestSupport.h"
#include "core/EventFunctors.h"
#include "graphics/Input.h"

namespace QX::Testing {
namespace {

// Runs an action, then touches itself: a listener freed by the action would
// be a use after free here.
template <class E>
class Asker final : public EventFunctors::FunctorBase {
 public:
  explicit Asker(std::function<void()> action) : action_(std::move(action)) { type = E::StaticType; }
  void Invoke(const EventBase*) override {
    action_();
    ++calls;
    ++finished;
  }
  const std::type_info& EventClass() const override { return typeid(E); }
  static inline int finished = 0;
  int calls = 0;

 private:
  std::function<void()> action_;
};

class QueuedLevelChanges : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    Asker<KeyPressedEvent>::finished = 0;
    Asker<LogicUpdateEvent>::finished = 0;
    button = space->CreateObject("PlayButton").Get();
  }

  void Frame() {
    ::testing::internal::CaptureStderr();
    session->RunFrame();
    complaints = ::testing::internal::GetCapturedStderr();
  }

  bool MenuInPlace() { return Named(space, "PlayButton").size() == 1 && Named(space, "Root").empty(); }
  bool LevelInPlace() { return Named(space, "PlayButton").empty() && Named(space, "Root").size() == 1; }

  Object* button = nullptr;
};

TEST_F(QueuedLevelChanges, ALoadFromAnObjectsHandlerWaitsForTheFrame) {
  button->AddFunctor(new Asker<KeyPressedEvent>([this] { space->LoadLevelFile("Nested"); }));
  KeyPressedEvent press;
  button->Dispatch(&press);
  EXPECT_EQ(Asker<KeyPressedEvent>::finished, 1);
  EXPECT_TRUE(MenuInPlace());
  EXPECT_EQ(space->GetPendingLevel(), "Nested");
  Frame();
  EXPECT_TRUE(LevelInPlace());
  EXPECT_EQ(space->GetPendingLevel(), "");
}

TEST_F(QueuedLevelChanges, ALoadFromTheLogicUpdateIsInPlaceAfterTheFrame) {
  // The logic update (where scripts run) tells the button, whose handler
  // asks for the load: the frame ends with the new level.
  button->AddFunctor(new Asker<KeyPressedEvent>([this] { space->LoadLevelFile("Nested"); }));
  session->AddFunctor(new Asker<LogicUpdateEvent>([this] {
    KeyPressedEvent press;
    button->Dispatch(&press);
  }));
  Frame();
  EXPECT_EQ(Asker<KeyPressedEvent>::finished, 1);
  EXPECT_EQ(Asker<LogicUpdateEvent>::finished, 1);
  EXPECT_TRUE(LevelInPlace());
}

TEST_F(QueuedLevelChanges, ALoadFromAKeyHandlerWaitsForTheFrame) {
  session->AddFunctor(new Asker<KeyPressedEvent>([this] { space->LoadLevelFile("Nested"); }));
  Input::ApplyKeyAction(session, 32, 1, 0);
  EXPECT_EQ(Asker<KeyPressedEvent>::finished, 1);
  EXPECT_TRUE(MenuInPlace());
  Frame();
  EXPECT_TRUE(LevelInPlace());
  Input::ApplyKeyAction(session, 32, 0, 0);
}

struct OrderCase {
  const char* name;
  std::vector<std::string> asked;  // "" clears
  bool levelAfter;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class QueuedLevelChangeOrder : public QueuedLevelChanges, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(QueuedLevelChangeOrder, ChangesRunInTheOrderAsked) {
  const OrderCase& c = GetParam();
  button->AddFunctor(new Asker<KeyPressedEvent>([this, &c] {
    for (const std::string& level : c.asked) {
      if (level.empty())
        ClearSpace(space);
      else
        LoadLevelIntoSpace(space, level.c_str());
    }
  }));
  KeyPressedEvent press;
  button->Dispatch(&press);
  EXPECT_TRUE(MenuInPlace());
  Frame();
  EXPECT_EQ(LevelInPlace(), c.levelAfter);
  if (!c.levelAfter) {
    EXPECT_EQ(LiveObjects(space), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, QueuedLevelChangeOrder,
                         ::testing::Values(OrderCase{"clear", {""}, false},
                                           OrderCase{"load_then_clear", {"Nested", ""}, false},
                                           OrderCase{"clear_then_load", {"", "Nested"}, true},
                                           OrderCase{"load_twice", {"Nested", "Nested"}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueuedLevelChanges, BetweenFramesALoadOrClearHappensAtOnce) {
  LoadLevelIntoSpace(space, "Nested");
  EXPECT_TRUE(LevelInPlace());
  ClearSpace(space);
  EXPECT_EQ(LiveObjects(space), 0);
}

}  // namespace
}  // namespace QX::Testing
