/*
 * Turns the platform layer's fixed ids into display text. ReferenceOf finds the id in a constant
 * table, GetTextLocalized resolves that reference through LocalizedTextUtil, and the GetText
 * overloads add formatting when values are given. An id outside the table passes through as its
 * own text.
 */
#include "core/text/TextHelper.h"

#include <array>
#include <utility>

#include "core/text/CompositeFormat.h"
#include "core/text/LocalizedTextUtil.h"
#include "core/text/TextLog.h"

namespace core {

namespace {

// The two rollback warnings carry their red colour tags as part of the key.
constexpr std::array<std::pair<std::string_view, std::string_view>, 21> kReferences = {{
    {"platform_saved_popup", "\\클라우드 저장이 완료됐습니다."},
    {"platform_load_confirm_popup", "\\클라우드 불러오기를 진행하시겠습니까?"},
    {"platform_loading", "\\클라우드 불러오기 중..."},
    {"platform_save_cancelled_popup", "\\클라우드 저장이 취소되었습니다."},
    {"platform_load_confirm_popup_rollback_alert",
     "\\<color=red>경고: 불러오려는 데이터보다 현재 플레이 중인 것이 더 많이 진행된 상태입니다!</color>"},
    {"platform_cloud_save_fail", "\\클라우드 저장에 실패했습니다."},
    {"platform_google_login_required_popup", "\\Google Play 로그인이 먼저 필요합니다."},
    {"platform_load_cancelled_popup", "\\클라우드 불러오기가 취소되었습니다."},
    {"platform_game_center_login_required_popup", "\\홈 > 설정 > Game Center 로그인을 먼저 진행 해 주십시오."},
    {"platform_save_confirm_popup_rollback_alert",
     "\\<color=red>경고: 현재 플레이 중인 것보다 덮어쓰려는 데이터가 더 많이 진행되었습니다!</color>"},
    {"platform_saving", "\\클라우드 저장 중..."},
    {"platform_save_confirm_popup", "\\클라우드 저장을 진행하시겠습니까?"},
    {"platform_logging_in", "\\로그인 중..."},
    {"platform_account_game_center", "\\Game Center"},
    {"platform_load_require_internet_popup", "\\클라우드 기능은 인터넷이 연결된 상태에서 가능합니다."},
    {"platform_cloud_load_fail", "\\클라우드 불러오기를 실패했습니다."},
    {"platform_login_failed_popup", "\\로그인을 실패했습니다."},
    {"platform_account_google", "\\Google Play"},
    // The support mail; its address comes from the configuration.
    {"platform_report_popup_title", "\\버그 신고 메일 보내기"},
    {"platform_report_subject", "\\켈모 버그 신고"},
    {"platform_report_text", "\\$버그 신고 메일 본문$"},
}};

}  // namespace

// Scans the table in order and matches the whole id, case included. The returned view points into
// a string literal, so it stays valid for the program's life.
std::optional<std::string_view> TextHelper::ReferenceOf(std::string_view id) {
  for (const auto& [key, reference] : kReferences)
    if (key == id) return reference;
  return std::nullopt;
}

std::string TextHelper::GetTextLocalized(std::string_view id) const {
  const auto reference = ReferenceOf(id);
  // So platform_saving resolves through its Korean reference, while an id such as platform_other
  // comes back letter for letter.
  return reference ? LocalizedTextUtil::Localized(*reference) : std::string(id);
}

std::string TextHelper::GetText(std::string_view id) const {
  return GetTextLocalized(id);
}

std::string TextHelper::GetText(std::string_view id, FormatArgs values) const {
  std::string text = GetTextLocalized(id);
  // Formatting is skipped rather than run with no values, so a placeholder like {0} reaches the
  // caller intact.
  if (values.empty()) return text;
  try {
    // No custom formatter is passed here, unlike in ToLocalized, so this is plain formatting
    // without the game's codes.
    return CompositeFormat(text, values);
  } catch (const FormatError& e) {
    qCCritical(lcKelmoText).noquote() << "Platform text '" +
                                             QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size())) +
                                             "' has format error:"
                                      << e.what();
    // Falls back to the localised text with its placeholders still in it, so a pattern that does
    // not format remains readable; ToLocalized returns the reference in that case.
    return text;
  }
}

std::string TextHelper::GetText(std::string_view id, std::initializer_list<FormatArg> values) const {
  return GetText(id, FormatArgs(values.begin(), values.size()));
}

}  // namespace core
