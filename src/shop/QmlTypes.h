#pragma once

namespace shop {

// Registers the shop's and the rewards' components and views under the QML module "Kelmo".
void RegisterQmlTypes();

}  // namespace shop
