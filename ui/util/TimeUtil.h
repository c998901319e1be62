#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace Zel::UI {

// Duration and date texts. Durations are whole seconds (a negative one reads as 0); dates are seconds since
// 1970-01-01 UTC, shown in the server's time zone (GameProxy.ServerTimezone hours) where said.
class TimeUtil {
public:
    static constexpr uint32_t WordDay = 137000051;
    static constexpr uint32_t WordHour = 137000052;
    static constexpr uint32_t WordMinute = 137000053;
    static constexpr uint32_t WordSecond = 137000054;
    static constexpr uint32_t WordHoursIn = 10040405;
    static constexpr uint32_t WordMinutesIn = 10040406;
    static constexpr uint32_t WordSecondsIn = 10040407;
    static constexpr uint32_t WordMonthBase = 139400001;  // + month 1..12

    // "mm:ss" of the minute (0-59) and second parts.
    static std::string FormatTimeToMS(int64_t seconds);
    // "hh:mm:ss", whole days folded into the hours.
    static std::string FormatTimeToHHMMSS(int64_t seconds);
    // "mm:ss" under an hour, else "hh:mm:ss" with whole days folded into the hours.
    static std::string FormatTimeToHMS(int64_t seconds);
    // The same text as FormatTimeToHMS.
    static std::string FormatTimeToHMS2(int64_t seconds) { return FormatTimeToHMS(seconds); }
    // "mm:ss" under an hour, "hh:mm:ss" under a day, else "dd:hh:mm:ss".
    static std::string FormatTimeToDHMS(int64_t seconds);
    // Two-digit numbers each followed by its unit word: minutes and seconds under an hour, hours, minutes
    // and seconds under a day, else days, hours, minutes and seconds.
    static std::string FormatTimeToDHMSCN(int64_t seconds);
    // Days, hours and minutes with their unit words, leading zero units left out (minutes always shown).
    static std::string FormatTimeToDHM(int64_t seconds);
    // The hours, minutes and seconds words with their numbers, each only when not 0, joined.
    static std::string FormatTimeToHMSInLang(int64_t seconds);
    // The span in its largest unit only: days, hours, minutes or seconds, with the unit word.
    static std::string FormatTimeToHMSInSingle(int64_t seconds);

    // The date-time of 1970-01-01 UTC plus the seconds, plus the server's time-zone hours when asked.
    // Negative seconds, or a time zone asked for before the player state exists, give the epoch.
    static std::tm FormatTime(int64_t seconds, bool addTimeZone);
    // "yyyy-MM-dd" in the server's time zone.
    static std::string FormatDateToYYYYMMDD(int64_t seconds);
    // "yyyy-MM-dd HH:mm", in the server's time zone when asked.
    static std::string FormatDateToYYYYMMDDHHMI(int64_t seconds, bool addTimeZone = true);
    // "yy/MM/dd" with the year modulo 1000, in the server's time zone.
    static std::string MedalFormatDateToYYMMDD(int64_t seconds);
    // The server-local time of day: "mm:ss" when the hour is 0, else "hh:mm:ss".
    static std::string FormatTimeToHMSNotDay(int64_t seconds);
    // The time left until the next server midnight, "hh:mm:ss".
    static std::string ToZeroFormatTimeToHMS();

    // 86400 - hour * 3600 - minute * 60 - second.
    static int64_t GetRemainSecondsToEndOfDay(const std::tm& time);
    // The seconds since 1970-01-01 of a date-time read as UTC.
    static int64_t CurrentTime(const std::tm& utc);
    // Whole calendar days from the server-local date of `from` to that of `to`.
    static int64_t DateDiff(int64_t fromSeconds, int64_t toSeconds);
    // Word 139400001 + month for the months 1 to 12; "" otherwise.
    static std::string GetMonthStr(const std::tm& date);
    // Weekday (Sunday 0) of the first day of the date's month.
    static int GetFirstDayInMonthWeekDay(const std::tm& date);
    static int GetDaysInMouth(const std::tm& date);
    static bool IsFirstDayInMonth(const std::tm& date) { return date.tm_mday == 1; }

    // The server's time-zone hours; 0 without the player state.
    static int32_t ServerTimeZoneHours();
    // The server's seconds now; 0 without the player state.
    static int64_t ServerSeconds();
};

}  // namespace Zel::UI
