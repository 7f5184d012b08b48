#include <QQmlEngine>

namespace shop {

void RegisterLuckyDrawTypes() {}

}  // namespace shop
