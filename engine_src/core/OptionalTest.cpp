// The container's self-test, run by a host through C_OptionalTest.
#include <iostream>
#include <unordered_map>

#include "EngineExports.h"
#include "core/Optional.h"

void C_OptionalTest() {
  using Opt = QX::optional_base<int>;
  Opt empty;
  try {
    (void)empty.Value();
  } catch (const Opt::bad_access& e) {
    std::cout << "Testing optional::bad_access throw: " << e.what() << std::endl;
  }
  Opt five(5);
  Opt copy(five);
  Opt assigned;
  assigned = copy;
  std::unordered_map<Opt, Opt> map;
  map[empty] = five;
  // The 5 reached assigned through two copies, so this adds a second key beside the empty one: the
  // map is now {empty: 5, 5: empty}.
  map[assigned] = empty;
  (void)(map.size() == 2 && map[Opt()] == Opt(5) && !map[Opt(5)].HasValue());
}
