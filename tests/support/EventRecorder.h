#pragma once
// A listener that records every event of kind E it receives, for tests that
// watch what an owner dispatches.
#include <typeinfo>
#include <vector>

#include "core/EventFunctors.h"
#include "core/Events.h"

namespace QX::Testing {

template <class E>
class Recorder final : public EventFunctors::FunctorBase {
 public:
  explicit Recorder(std::vector<E>* out) : out_(out) { type = E::StaticType; }
  void Invoke(const EventBase* event) override { out_->push_back(*static_cast<const E*>(event)); }
  const std::type_info& EventClass() const override { return typeid(E); }

 private:
  std::vector<E>* out_;
};

// Connects a recorder of E on `owner` (the session, a space or an object).
template <class E, class Owner>
void Listen(Owner& owner, std::vector<E>* out) {
  owner.AddFunctor(new Recorder<E>(out));
}

}  // namespace QX::Testing
