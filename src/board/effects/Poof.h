#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/Component.h"

namespace board {

class PuffPool;

// Sits in a puff template and hands the puff back to its pool when the puff's animation ends; a puff
// whose pool is gone destroys itself.
class Poof : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;

  // Called by the template when its animation is over.
  Q_INVOKABLE void Finish();

  // Set by the pool on every spawn: the pool and the puff object it handed out.
  QPointer<PuffPool> pool;
  QPointer<QQuickItem> puff;
};

}  // namespace board
