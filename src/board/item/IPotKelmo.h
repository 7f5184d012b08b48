#pragma once

namespace board {

class Kelmo;

// What a dropped item asks of the magic pot, the legendary item that turns items into mutants. The pot
// item offers it beside its Kelmo base.
class IPotKelmo {
 public:
  virtual ~IPotKelmo() = default;

  // Takes a dropped item into the pot.
  virtual void Put(Kelmo* kelmo) = 0;
};

}  // namespace board
