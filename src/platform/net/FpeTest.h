#pragma once

#include <QtCore/QStringList>

#include "engine/Component.h"

namespace platform {

// Developer harness: in its first frame it encrypts and decrypts three byte strings with FF1 under the
// published sample key and writes the cipher and the recovered symbols to the log.
class FpeTest : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;

  // The sample key of the published FF1 test vectors (AES-128).
  static const std::vector<uint8_t>& SampleKey();
  // The lines the first frame logs, in order.
  static QStringList RunCycles();

 protected:
  void Start() override;
};

}  // namespace platform
