/*
 * Passes fixed references to the game's localiser at each call and converts the answer from UTF-8
 * to QString; nothing is cached.
 */
#include "platform/services/PlatformTexts.h"

#include "core/tables/Data.h"
#include "core/text/LocalizedTextUtil.h"

namespace platform {

namespace {
// The literal is the argument of the lookup, so rewording one changes what is asked for, not only
// what is shown.
QString Localized(const char* reference) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference));
}
}  // namespace

QString PlatformTexts::Str_InternetRequiredForAds() const {
  return Localized("\\광고를 보기 위해서는 인터넷 연결이 필요합니다.");
}
QString PlatformTexts::Str_AdsAborted() const {
  return Localized("\\광고 시청 도중 중단됐습니다.");
}
QString PlatformTexts::Str_AdMobError() const {
  return Localized("\\$AdMob 광고 볼 수 없는 사유 설명$");
}
QString PlatformTexts::Str_FacebookAdsError() const {
  return Localized("\\$두 번째 광고 네트워크 오류 설명$");
}
QString PlatformTexts::Str_SearchingAds() const {
  return Localized("\\광고를 찾고 있습니다...");
}
QString PlatformTexts::ConfirmMessage() const {
  return Localized("\\확인");
}
QString PlatformTexts::LoginErrorMessage() const {
  return Localized(
      "\\홈 화면 -> 설정 -> (내 계정) -> iCloud에 로그인 해 주세요. 그 다음 Game Center, iCloud Drive, 켈모나라 항목을 "
      "켜고 다시 시도 해 주세요.");
}
QString PlatformTexts::LoginErrorTitle() const {
  return Localized("\\iCloud 로그인 필요");
}

QString PlatformTexts::GetNetworkTimeQueryProgressText(int oneBasedIndex, int totalCount) const {
  // NetworkTime starts its first query in Awake, so this text cannot count on the tables being
  // there.
  if (!core::Data::DataSet) return QStringLiteral("...");
  // The sentence names the total first, so the arguments go in swapped: (2, 5) fills {0} with 5
  // and {1} with 2.
  return QString::fromStdString(core::LocalizedTextUtil::Localized(
      "\\오늘 날짜 확인중...\\n(서버 {0}개 중 {1}개 확인)\\n\\n잠시만 기다려 주십시오.", {totalCount, oneBasedIndex}));
}

}  // namespace platform
