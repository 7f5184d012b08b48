#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include "core/util/DateTime.h"

namespace online {

// One multiplier of a notice as the operators wrote it, with its UTC window. Stored as read: whether
// it counts is decided when it is used.
struct NoticeRatio {
  int32_t ratio = 1;
  core::DateTime begin = core::DateTime::MinValue();
  core::DateTime end = core::DateTime::MinValue();
};

// The notice the operators publish, as one document of typed fields. Texts the document leaves out are
// absent, which differs from an empty text when a notice is compared with the one shown before.
struct NoticeDocument {
  std::optional<std::string> title;
  std::optional<std::string> text;  // with the two-character escapes "\n" and "\r" as written
  std::optional<std::string> url;
  std::optional<std::string> topImageUrl;
  std::optional<std::string> popupImageUrl;
  int32_t popupImageHeight = 0;
  NoticeRatio rice;
  NoticeRatio fever;
  NoticeRatio draw;
  NoticeRatio stain;
};

// Why a document could not be read; `message` is the line for the log.
struct NoticeReadError {
  enum class Kind { NotAnObject, NoFields, BadField };
  Kind kind;
  QString message;
};

// Reads a notice document: an object whose "fields" maps names to typed values ("stringValue",
// "integerValue" as a decimal text, "timestampValue" as "yyyy-MM-ddTHH:mm:ssZ"). Unknown names are
// ignored; a timestamp that does not read is the earliest date-time.
std::variant<NoticeDocument, NoticeReadError> ReadNoticeDocument(const QByteArray& body);

// An address from a notice that may go on to the browser or the picture download: http or https with
// a host, nothing else (no local files, no other programs' schemes). Nothing for an absent, empty or
// refused address.
std::optional<QUrl> NoticeWebAddress(const std::optional<std::string>& address);

// The text as the dialog shows it: "\n" becomes a line break and "\r" goes.
QString NoticeDisplayText(const std::string& text);

}  // namespace online
