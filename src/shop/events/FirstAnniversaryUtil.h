#pragma once

namespace board {
class IKelmoSpawner;
}

namespace shop {

// The two lasting bonuses of owning the first-anniversary costume: from highest level 11 the stain
// spawner drops two stains a tick, from level 21 a fever pays a fifth more. Owning it is enough; the
// costume need not be worn.
class FirstAnniversaryUtil {
 public:
  static constexpr int kCostumeId = 33;
  static constexpr int kStainDoubleSpawnAboveLevel = 10;
  static constexpr int kFeverBonusAboveLevel = 20;

  // On the board's hub; false without one.
  static bool BaseCondition();
  static bool FeverRiceIncomeBonusEnabled();
  static bool StainDoubleSpawnEnabled();

  static bool BaseCondition(board::IKelmoSpawner& hub);
  static bool FeverRiceIncomeBonusEnabled(board::IKelmoSpawner& hub);
  static bool StainDoubleSpawnEnabled(board::IKelmoSpawner& hub);

  // Hands both bonuses to the stain spawner and the fever, which ask for them when they act.
  static void Install();
};

}  // namespace shop
