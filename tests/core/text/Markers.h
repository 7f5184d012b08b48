#pragma once

#include <QStringList>

#include "engine/Component.h"

// Components of two kinds that tests look up in scenes; each notes when it is destroyed.
class BallGroup : public engine::Component {
  Q_OBJECT
 public:
  static QStringList& Destroyed() {
    static QStringList destroyed;
    return destroyed;
  }

 protected:
  void OnDestroy() override { Destroyed() << objectName(); }
};

class BallGroupArea : public engine::Component {
  Q_OBJECT
};
