/*
 * Converts saved-game statuses to their names and request statuses back again, by linear search
 * through two constant tables. A new enum value needs a row in its table to get a name.
 */
#include "platform/sdk/ISavedGames.h"

namespace platform {

namespace {
constexpr struct {
  SavedGameRequestStatus status;
  const char* name;
} kRequestNames[] = {
    {SavedGameRequestStatus::Success, "Success"},
    {SavedGameRequestStatus::TimeoutError, "TimeoutError"},
    {SavedGameRequestStatus::InternalError, "InternalError"},
    {SavedGameRequestStatus::AuthenticationError, "AuthenticationError"},
    {SavedGameRequestStatus::BadInputError, "BadInputError"},
};
// Kept apart from the request table because the numbers differ in meaning: -2 is TimeoutError here
// but InternalError there.
constexpr struct {
  SelectUIStatus status;
  const char* name;
} kSelectNames[] = {
    {SelectUIStatus::SavedGameSelected, "SavedGameSelected"},
    {SelectUIStatus::UserClosedUI, "UserClosedUI"},
    {SelectUIStatus::InternalError, "InternalError"},
    {SelectUIStatus::TimeoutError, "TimeoutError"},
    {SelectUIStatus::AuthenticationError, "AuthenticationError"},
    {SelectUIStatus::BadInputError, "BadInputError"},
};
}  // namespace

QString StatusName(SavedGameRequestStatus status) {
  for (const auto& entry : kRequestNames)
    if (entry.status == status) return QString::fromLatin1(entry.name);
  // A value without a row becomes its decimal number, so 7 gives "7".
  return QString::number(static_cast<int>(status));
}

QString StatusName(SelectUIStatus status) {
  for (const auto& entry : kSelectNames)
    if (entry.status == status) return QString::fromLatin1(entry.name);
  return QString::number(static_cast<int>(status));
}

// The match is exact and case-sensitive. Number texts from StatusName's fallback don't convert
// back: "7" gives nullopt.
std::optional<SavedGameRequestStatus> SavedGameRequestStatusNamed(const QString& name) {
  for (const auto& entry : kRequestNames)
    if (name == QLatin1String(entry.name)) return entry.status;
  return std::nullopt;
}

}  // namespace platform
