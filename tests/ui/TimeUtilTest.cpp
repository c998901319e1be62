/*
 * Pins down the texts and calendar values that TimeUtil derives from a count of seconds. The digit
 * forms and the date helpers run with no world around them, while the forms that use words need
 * the fixture that supplies those words. The tables feed one input to several formatters, so their
 * forms can be compared side by side. FormatTime splits a date into a std::tm, which the calendar
 * helpers then read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/UIWorld.h"
#include "ui/util/TimeUtil.h"

namespace {

using Zel::UI::TimeUtil;

// hms is the expected text of both FormatTimeToHMS and FormatTimeToHMS2, so the two must agree.
struct Row {
    int64_t seconds;
    const char* ms;
    const char* hhmmss;
    const char* hms;
    const char* dhms;
};

TEST(TimeFormats, DurationsAsDigitGroups) {
    // The rows sit around the carries. 90061 is 1 day, 1 hour, 1 minute and 1 second: ms drops all
    // but 01:01, hhmmss and hms fold the day into 25 hours, and dhms splits it off. A negative
    // count reads as zero.
    const std::vector<Row> rows = {
        {0, "00:00", "00:00:00", "00:00", "00:00"},
        {-5, "00:00", "00:00:00", "00:00", "00:00"},
        {59, "00:59", "00:00:59", "00:59", "00:59"},
        {61, "01:01", "00:01:01", "01:01", "01:01"},
        {3599, "59:59", "00:59:59", "59:59", "59:59"},
        {3600, "00:00", "01:00:00", "01:00:00", "01:00:00"},
        {3661, "01:01", "01:01:01", "01:01:01", "01:01:01"},
        {86399, "59:59", "23:59:59", "23:59:59", "23:59:59"},
        {86400, "00:00", "24:00:00", "24:00:00", "01:00:00:00"},
        {90061, "01:01", "25:01:01", "25:01:01", "01:01:01:01"},
        {100 * 86400 + 5, "00:05", "2400:00:05", "2400:00:05", "100:00:00:05"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.seconds);
        EXPECT_EQ(TimeUtil::FormatTimeToMS(r.seconds), r.ms);
        EXPECT_EQ(TimeUtil::FormatTimeToHHMMSS(r.seconds), r.hhmmss);
        EXPECT_EQ(TimeUtil::FormatTimeToHMS(r.seconds), r.hms);
        EXPECT_EQ(TimeUtil::FormatTimeToHMS2(r.seconds), r.hms);
        EXPECT_EQ(TimeUtil::FormatTimeToDHMS(r.seconds), r.dhms);
    }
}

class TimeWords : public ::testing::Test {
protected:
    UITest::UIWorld world;  // the fixture words: d, h, m, s and the "{0} hours" forms
};

TEST_F(TimeWords, DurationsWithUnitWords) {
    struct WordRow {
        int64_t seconds;
        const char* dhmscn;
        const char* dhm;
        const char* inLang;
        const char* single;
    };
    // dhm cuts the seconds without rounding, so 59 gives 00m. inLang leaves out parts that are
    // zero and keeps days as hours: 86400 * 3 + 120 gives 72 hours and 2 minutes, joined without a
    // space. single keeps the largest unit alone.
    const std::vector<WordRow> rows = {
        {0, "00m00s", "00m", "", "0s"},
        {59, "00m59s", "00m", "59 seconds", "59s"},
        {3600, "01h00m00s", "01h00m", "1 hours", "1h"},
        {3725, "01h02m05s", "01h02m", "1 hours2 minutes5 seconds", "1h"},
        {90061, "01d01h01m01s", "01d01h01m", "25 hours1 minutes1 seconds", "1d"},
        {86400 * 3 + 120, "03d00h02m00s", "03d00h02m", "72 hours2 minutes", "3d"},
    };
    for (const WordRow& r : rows) {
        SCOPED_TRACE(r.seconds);
        EXPECT_EQ(TimeUtil::FormatTimeToDHMSCN(r.seconds), r.dhmscn);
        EXPECT_EQ(TimeUtil::FormatTimeToDHM(r.seconds), r.dhm);
        EXPECT_EQ(TimeUtil::FormatTimeToHMSInLang(r.seconds), r.inLang);
        EXPECT_EQ(TimeUtil::FormatTimeToHMSInSingle(r.seconds), r.single);
    }
}

TEST_F(TimeWords, MonthNamesOnlyForRealMonths) {
    std::tm t{};
    t.tm_mon = 0;
    EXPECT_EQ(TimeUtil::GetMonthStr(t), "January");
    t.tm_mon = 11;
    EXPECT_EQ(TimeUtil::GetMonthStr(t), "December");
    // tm_mon counts from 0, so 12 is the first value past December and must give an empty text.
    t.tm_mon = 12;
    EXPECT_EQ(TimeUtil::GetMonthStr(t), "");
}

TEST(TimeDates, DatesOfEpochSecondsWithoutAServerTimeZone) {
    // 2026-12-31 23:59:30 UTC; no player state, so the server zone is 0.
    const int64_t t = 1798761570;
    EXPECT_EQ(TimeUtil::FormatDateToYYYYMMDD(t), "2026-12-31");
    EXPECT_EQ(TimeUtil::FormatDateToYYYYMMDDHHMI(t), "2026-12-31 23:59");
    EXPECT_EQ(TimeUtil::FormatDateToYYYYMMDDHHMI(t, false), "2026-12-31 23:59");
    EXPECT_EQ(TimeUtil::MedalFormatDateToYYMMDD(t), "26/12/31");
    EXPECT_EQ(TimeUtil::FormatTimeToHMSNotDay(t), "23:59:30");
    EXPECT_EQ(TimeUtil::FormatTimeToHMSNotDay(1798761600 + 65), "01:05");  // hour 0: minutes and seconds
    EXPECT_EQ(TimeUtil::GetRemainSecondsToEndOfDay(TimeUtil::FormatTime(t, false)), 30);
    // DateDiff counts the midnights crossed, not the time passed: 31 seconds over midnight make 1,
    // while 80000 seconds within one day make 0.
    EXPECT_EQ(TimeUtil::DateDiff(t, t + 31), 1);
    EXPECT_EQ(TimeUtil::DateDiff(t + 31, t), -1);
    EXPECT_EQ(TimeUtil::DateDiff(t - 80000, t), 0);
}

TEST(TimeDates, CalendarHelpers) {
    struct Case {
        int64_t seconds;
        int year, month, day, weekday, firstWeekday, daysInMonth;
    };
    // Weekdays count from 0 for Sunday. 31 December 2026 is a Thursday, 4; the 1st lies 30 days
    // earlier, 30 % 7 is 2, and 4 - 2 gives firstWeekday 2.
    const std::vector<Case> cases = {
        {0, 1970, 1, 1, 4, 4, 31},
        {951782400, 2000, 2, 29, 2, 2, 29},  // a leap day
        {1798761570, 2026, 12, 31, 4, 2, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        const std::tm t = TimeUtil::FormatTime(c.seconds, false);
        EXPECT_EQ(t.tm_year + 1900, c.year);
        EXPECT_EQ(t.tm_mon + 1, c.month);
        EXPECT_EQ(t.tm_mday, c.day);
        EXPECT_EQ(t.tm_wday, c.weekday);
        EXPECT_EQ(TimeUtil::GetFirstDayInMonthWeekDay(t), c.firstWeekday);
        EXPECT_EQ(TimeUtil::GetDaysInMouth(t), c.daysInMonth);
        EXPECT_EQ(TimeUtil::IsFirstDayInMonth(t), c.day == 1);
        // Closes the circle: the split date must turn back into the seconds it came from.
        EXPECT_EQ(TimeUtil::CurrentTime(t), c.seconds);
    }
    EXPECT_EQ(TimeUtil::FormatTime(-5, false).tm_year + 1900, 1970);  // negative seconds give the epoch
    EXPECT_EQ(TimeUtil::FormatTime(1798761570, true).tm_year + 1900, 1970);  // a zone needs the player state
}

}  // namespace
