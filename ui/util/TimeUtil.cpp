/*
 * Turns seconds into clock texts and calendar dates with its own integer arithmetic, independent
 * of the device's time zone. Two kinds of input meet here: durations, which the countdown texts
 * clamp at zero, and Unix times, which become a std::tm. Server-local dates are made by adding the
 * zone offset to the seconds before the split, so such a std::tm must not be shifted again.
 */
#include "ui/util/TimeUtil.h"

#include <algorithm>

#include "framework/lang/Format.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"

namespace Zel::UI {

using GameBase::Language::Language;

namespace {

constexpr int64_t Minute = 60;
constexpr int64_t Hour = 3600;
constexpr int64_t Day = 86400;

int64_t NonNegative(int64_t seconds) {
    return std::max<int64_t>(seconds, 0);
}

// Pads to at least two digits and cuts nothing: 5 gives "05", 100 gives "100".
std::string Two(int64_t value) {
    return Zel::Format("{0:D2}", value);
}

// Days since the epoch to a civil date (proleptic Gregorian), valid for every int64 day count in range.
std::tm FromSeconds(int64_t seconds) {
    int64_t days = seconds / Day;
    int64_t rest = seconds % Day;
    // Division rounds towards zero, so times before 1970 are moved to the day below: -1 becomes
    // day -1 with 86399 seconds left.
    if (rest < 0) {
        rest += Day;
        --days;
    }
    // Counts days from 1 March of year 0, so that a leap day is the last day of its year. An era
    // is 400 years, or 146097 days. For 2000-02-29, day 11016, z is 730484, era 4, doe 146096, yoe
    // 399 and doy 365.
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, and five of them span 153 days. With doy 365, mp is 11 and d
    // is 29; mp 10 and 11 are January and February, which belong to the next civil year.
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    std::tm tm{};
    tm.tm_year = static_cast<int>(y - 1900);
    tm.tm_mon = static_cast<int>(m - 1);
    tm.tm_mday = static_cast<int>(d);
    tm.tm_hour = static_cast<int>(rest / Hour);
    tm.tm_min = static_cast<int>(rest % Hour / Minute);
    tm.tm_sec = static_cast<int>(rest % Minute);
    // The remainder can be as low as -6; adding 11, which is 7 plus Thursday's 4, keeps it
    // positive. Day -1 gives 3, a Wednesday.
    tm.tm_wday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    static constexpr int before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    tm.tm_yday = before[m - 1] + static_cast<int>(d) - 1 + (leap && m > 2 ? 1 : 0);
    return tm;
}

// The inverse of the date split in FromSeconds, with the same March-based year. The month must be
// 1 to 12; the day is simply added. 1970-01-01 becomes year 1969, era 4, doe 135080, and so day 0.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2 ? 1 : 0;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The returned fields are the server's wall clock; without a proxy the offset is 0 and they are
// UTC.
std::tm ServerLocal(int64_t seconds) {
    return FromSeconds(seconds + int64_t{TimeUtil::ServerTimeZoneHours()} * Hour);
}

}  // namespace

int32_t TimeUtil::ServerTimeZoneHours() {
    Game::GameProxy* proxy = Game::GameProxy::Instance();
    return proxy ? proxy->ServerTimezone() : 0;
}

int64_t TimeUtil::ServerSeconds() {
    Game::GameProxy* proxy = Game::GameProxy::Instance();
    return proxy ? proxy->ServerTimeTicksSEC() : 0;
}

std::string TimeUtil::FormatTimeToMS(int64_t seconds) {
    seconds = NonNegative(seconds);
    // Whole hours are dropped: 3700 gives "01:40". The callers below use it only under an hour.
    return Two(seconds / Minute % 60) + ":" + Two(seconds % Minute);
}

std::string TimeUtil::FormatTimeToHHMMSS(int64_t seconds) {
    seconds = NonNegative(seconds);
    // Hours are not wrapped at a day: 90000 gives "25:00:00".
    return Two(seconds / Hour) + ":" + Two(seconds % Hour / Minute) + ":" + Two(seconds % Minute);
}

std::string TimeUtil::FormatTimeToHMS(int64_t seconds) {
    seconds = NonNegative(seconds);
    if (seconds < Hour)
        return FormatTimeToMS(seconds);
    return FormatTimeToHHMMSS(seconds);
}

std::string TimeUtil::FormatTimeToDHMS(int64_t seconds) {
    seconds = NonNegative(seconds);
    if (seconds < Hour)
        return FormatTimeToMS(seconds);
    const std::string hms =
        Two(seconds % Day / Hour) + ":" + Two(seconds % Hour / Minute) + ":" + Two(seconds % Minute);
    if (seconds < Day)
        return hms;
    // 90061 gives "01:01:01:01".
    return Two(seconds / Day) + ":" + hms;
}

std::string TimeUtil::FormatTimeToDHMSCN(int64_t seconds) {
    seconds = NonNegative(seconds);
    // Built from the small units up, so each larger unit is put in front only once the duration
    // reaches it.
    const std::string ms = Two(seconds % Hour / Minute) + Language::GetLanguageById(WordMinute) +
                           Two(seconds % Minute) + Language::GetLanguageById(WordSecond);
    if (seconds < Hour)
        return ms;
    const std::string hms = Two(seconds % Day / Hour) + Language::GetLanguageById(WordHour) + ms;
    if (seconds < Day)
        return hms;
    return Two(seconds / Day) + Language::GetLanguageById(WordDay) + hms;
}

std::string TimeUtil::FormatTimeToDHM(int64_t seconds) {
    seconds = NonNegative(seconds);
    const int64_t days = seconds / Day, hours = seconds % Day / Hour, minutes = seconds % Hour / Minute;
    std::string out;
    if (days > 0)
        out += Two(days) + Language::GetLanguageById(WordDay);
    // Once there are days, zero hours are shown too: 86460 reads 01 day, 00 hours, 01 minute.
    // Leftover seconds are dropped.
    if (days > 0 || hours > 0)
        out += Two(hours) + Language::GetLanguageById(WordHour);
    return out + Two(minutes) + Language::GetLanguageById(WordMinute);
}

std::string TimeUtil::FormatTimeToHMSInLang(int64_t seconds) {
    seconds = NonNegative(seconds);
    const int64_t hours = seconds / Hour, minutes = seconds % Hour / Minute, secs = seconds % Minute;
    std::string out;
    // Zero units are left out, so 3605 names only hours and seconds, and a duration of 0 gives the
    // empty text.
    if (hours != 0)
        out += Language::GetLanguageById(WordHoursIn, hours);
    if (minutes != 0)
        out += Language::GetLanguageById(WordMinutesIn, minutes);
    if (secs != 0)
        out += Language::GetLanguageById(WordSecondsIn, secs);
    return out;
}

std::string TimeUtil::FormatTimeToHMSInSingle(int64_t seconds) {
    seconds = NonNegative(seconds);
    // Only the largest unit is shown, rounded down: 7199 reads as 1 hour.
    if (seconds >= Day)
        return std::to_string(seconds / Day) + Language::GetLanguageById(WordDay);
    if (seconds >= Hour)
        return std::to_string(seconds / Hour) + Language::GetLanguageById(WordHour);
    if (seconds >= Minute)
        return std::to_string(seconds / Minute) + Language::GetLanguageById(WordMinute);
    return std::to_string(seconds) + Language::GetLanguageById(WordSecond);
}

std::tm TimeUtil::FormatTime(int64_t seconds, bool addTimeZone) {
    if (seconds < 0)
        return FromSeconds(0);
    if (!addTimeZone)
        return FromSeconds(seconds);
    Game::GameProxy* proxy = Game::GameProxy::Instance();
    // Unlike ServerLocal, this gives the epoch itself, not the unshifted time, when the player
    // record is absent.
    if (!proxy || !proxy->playerInfo())
        return FromSeconds(0);
    return FromSeconds(seconds + int64_t{proxy->ServerTimezone()} * Hour);
}

std::string TimeUtil::FormatDateToYYYYMMDD(int64_t seconds) {
    const std::tm t = ServerLocal(seconds);
    return Zel::Format("{0:D4}-{1:D2}-{2:D2}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

std::string TimeUtil::FormatDateToYYYYMMDDHHMI(int64_t seconds, bool addTimeZone) {
    const std::tm t = addTimeZone ? ServerLocal(seconds) : FromSeconds(seconds);
    return Zel::Format("{0:D4}-{1:D2}-{2:D2} {3:D2}:{4:D2}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                       t.tm_hour, t.tm_min);
}

std::string TimeUtil::MedalFormatDateToYYMMDD(int64_t seconds) {
    const std::tm t = ServerLocal(seconds);
    return Zel::Format("{0:D2}/{1:D2}/{2:D2}", (t.tm_year + 1900) % 1000, t.tm_mon + 1, t.tm_mday);
}

// Takes a point in time, not a duration, and shows the server's time of day; just after midnight
// the hour is left out, so 00:05:09 gives "05:09".
std::string TimeUtil::FormatTimeToHMSNotDay(int64_t seconds) {
    const std::tm t = ServerLocal(seconds);
    if (t.tm_hour == 0)
        return Two(t.tm_min) + ":" + Two(t.tm_sec);
    return Two(t.tm_hour) + ":" + Two(t.tm_min) + ":" + Two(t.tm_sec);
}

std::string TimeUtil::ToZeroFormatTimeToHMS() {
    return FormatTimeToHHMMSS(GetRemainSecondsToEndOfDay(ServerLocal(ServerSeconds())));
}

int64_t TimeUtil::GetRemainSecondsToEndOfDay(const std::tm& time) {
    // Midnight gives the full 86400, so the countdown shows "24:00:00" there, and 23:59:59 gives
    // 1.
    return Day - int64_t{time.tm_hour} * Hour - int64_t{time.tm_min} * Minute - time.tm_sec;
}

int64_t TimeUtil::CurrentTime(const std::tm& utc) {
    // A month outside 0..11 and a day past the month's end carry over, as mktime does.
    int64_t year = int64_t{utc.tm_year} + 1900 + utc.tm_mon / 12;
    int64_t month = utc.tm_mon % 12;
    // The remainder keeps the sign: month -1 becomes 11 of the year before, while month 12 has
    // already moved to the next year's January.
    if (month < 0) {
        month += 12;
        --year;
    }
    return DaysFromCivil(year, month + 1, 1) * Day + int64_t{utc.tm_mday - 1} * Day +
           int64_t{utc.tm_hour} * Hour + int64_t{utc.tm_min} * Minute + utc.tm_sec;
}

int64_t TimeUtil::DateDiff(int64_t fromSeconds, int64_t toSeconds) {
    const std::tm from = ServerLocal(fromSeconds);
    const std::tm to = ServerLocal(toSeconds);
    // Compares calendar days on the server, not spans of 24 hours: 23:59 to 00:01 counts as 1. The
    // result is negative when the second time falls on an earlier day.
    return DaysFromCivil(to.tm_year + 1900, to.tm_mon + 1, to.tm_mday) -
           DaysFromCivil(from.tm_year + 1900, from.tm_mon + 1, from.tm_mday);
}

std::string TimeUtil::GetMonthStr(const std::tm& date) {
    const int month = date.tm_mon + 1;
    if (month < 1 || month > 12)
        return {};
    return Language::GetLanguageById(WordMonthBase + static_cast<uint32_t>(month));
}

int TimeUtil::GetFirstDayInMonthWeekDay(const std::tm& date) {
    const int64_t days = DaysFromCivil(int64_t{date.tm_year} + 1900, date.tm_mon + 1, 1);
    // Same numbering as tm_wday, with Sunday as 0; the day in the given date plays no part. March
    // 2024 gives 5.
    return static_cast<int>(((days % 7) + 11) % 7);
}

int TimeUtil::GetDaysInMouth(const std::tm& date) {
    const int64_t year = int64_t{date.tm_year} + 1900;
    const int month = date.tm_mon + 1;
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    // Century years are leap only when divisible by 400: February has 29 days in 2000 and 28 in
    // 1900.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return days[month - 1] + (month == 2 && leap ? 1 : 0);
}

}  // namespace Zel::UI
