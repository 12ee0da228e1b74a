/*
 * Checks calendar conversion, the text format, spans of time and the clock, all counted in ticks
 * of 100 nanoseconds from the start of year 1. A DateTime holds the ticks of its local reading
 * together with an offset in minutes, and differences are taken between the UTC instants. Most
 * tests run a table of cases, and one walks the whole calendar with a separate day counter. The
 * clock tests cover a clock that follows the system, one set by hand, and the local offset under
 * changed time zones.
 */
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::Clock;
using engine::DateTime;
using engine::TimeSpan;

constexpr std::int64_t kTicksPerDay = TimeSpan::ticks_per_day;
constexpr std::int64_t kTicksPerHour = TimeSpan::ticks_per_hour;
constexpr std::int64_t kTicksPerMinute = TimeSpan::ticks_per_minute;
// The last tick of year 9999: 3,652,059 days of 864,000,000,000 ticks each, minus one because
// counting starts at 0.
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// For fields expected to be valid. A rejection is reported as a failure, and a default value is
// returned so the caller can go on without reading an empty optional.
DateTime at(int y, int mo, int d, int h, int mi, int s, std::int64_t frac, int offset) {
    auto t = DateTime::from_fields(y, mo, d, h, mi, s, frac, offset);
    EXPECT_TRUE(t.has_value()) << y << "-" << mo << "-" << d;
    return t.value_or(DateTime{});
}

TEST(DateTime, KnownInstantsHaveKnownTicks) {
    EXPECT_EQ(at(1, 1, 1, 0, 0, 0, 0, 0).ticks, 0);
    EXPECT_EQ(at(1970, 1, 1, 0, 0, 0, 0, 0).ticks, kUnixEpochTicks);
    EXPECT_EQ(at(2000, 1, 1, 0, 0, 0, 0, 0).ticks, 630'822'816'000'000'000);
    EXPECT_EQ(at(9999, 12, 31, 23, 59, 59, 9'999'999, 0).ticks, kMaxTicks);
}

// Walks every day of the calendar with a plain day-by-day counter and checks the closed-form
// conversion against it, and the text round trip on a sample of the days.
TEST(DateTime, EveryDayOfTheCalendarConvertsAndRoundTrips) {
    const int month_days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::int64_t index = 0;
    for (int y = 1; y <= 9999; ++y) {
        // Worked out here and not taken from the tested code, so an error in its leap year rule
        // cannot hide itself.
        const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        for (int m = 1; m <= 12; ++m) {
            const int n = month_days[m - 1] + (m == 2 && leap ? 1 : 0);
            // index counts days since 1 January of year 1 and goes up with each day across months
            // and years, so index times the ticks of a day is the expected value.
            for (int d = 1; d <= n; ++d, ++index) {
                const auto t = DateTime::from_fields(y, m, d, 0, 0, 0, 0, 0);
                ASSERT_TRUE(t.has_value()) << y << "-" << m << "-" << d;
                ASSERT_EQ(t->ticks, index * kTicksPerDay) << y << "-" << m << "-" << d;
                // Formatting and parsing each of the 3.6 million days would be slow, so this takes
                // every 97th day plus the places where mistakes gather: the end of February and
                // both ends of the year.
                if (index % 97 == 0 || (m == 2 && d >= 28) || (m == 12 && d == 31) ||
                    (m == 1 && d == 1)) {
                    // Moves to 13:00:00.1234567, so that the hour and all seven fraction digits
                    // are nonzero and must survive without shifting the date.
                    const DateTime noon = *t + TimeSpan{13 * kTicksPerHour + 1234567};
                    ASSERT_EQ(noon.year(), y);
                    ASSERT_EQ(noon.month(), m);
                    ASSERT_EQ(noon.day(), d);
                    ASSERT_EQ(noon.hour(), 13);
                    const auto back = DateTime::parse_o(noon.format_o());
                    ASSERT_TRUE(back.has_value()) << noon.format_o();
                    ASSERT_EQ(back->ticks, noon.ticks) << noon.format_o();
                }
            }
        }
    }
    // Guards the walk itself: a loop that skipped days would still agree with its own counter.
    EXPECT_EQ(index, 3'652'059);
}

TEST(DateTime, DaysOutsideTheCalendarAreRejected) {
    struct Case {
        int y, mo, d, h, mi, s;
        std::int64_t frac;
        int offset;
    };
    // Each row breaks one rule, apart from the last two, whose fields are fine alone: midnight on
    // the first day at +60 lies an hour before tick 0, and 23:00 on the last day at -60 is the
    // first instant of year 10000.
    const std::vector<Case> cases = {
        {2023, 2, 29, 0, 0, 0, 0, 0},
        {1900, 2, 29, 0, 0, 0, 0, 0},
        {2024, 4, 31, 0, 0, 0, 0, 0},
        {2024, 13, 1, 0, 0, 0, 0, 0},
        {2024, 0, 1, 0, 0, 0, 0, 0},
        {2024, 1, 0, 0, 0, 0, 0, 0},
        {0, 1, 1, 0, 0, 0, 0, 0},
        {10000, 1, 1, 0, 0, 0, 0, 0},
        {2024, 1, 1, 24, 0, 0, 0, 0},
        {2024, 1, 1, 0, 60, 0, 0, 0},
        {2024, 1, 1, 0, 0, 60, 0, 0},
        {2024, 1, 1, 0, 0, 0, -1, 0},
        {2024, 1, 1, 0, 0, 0, 10000000, 0},
        {2024, 1, 1, 0, 0, 0, 0, 841},
        {2024, 1, 1, 0, 0, 0, 0, -841},
        // The instant itself would fall before the first or after the last tick.
        {1, 1, 1, 0, 0, 0, 0, 60},
        {9999, 12, 31, 23, 0, 0, 0, -60},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(
            DateTime::from_fields(c.y, c.mo, c.d, c.h, c.mi, c.s, c.frac, c.offset).has_value())
            << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s << "."
            << c.frac << " offset " << c.offset;
    }
    EXPECT_TRUE(DateTime::from_fields(2000, 2, 29, 0, 0, 0, 0, 0).has_value());
    // 840 minutes, 14 hours, is the largest offset taken on either side; 841 was refused above.
    EXPECT_TRUE(DateTime::from_fields(2024, 1, 1, 0, 0, 0, 0, 840).has_value());
    EXPECT_TRUE(DateTime::from_fields(2024, 1, 1, 0, 0, 0, 0, -840).has_value());
}

TEST(DateTime, FormatOWritesSevenFractionDigitsAndTheOffset) {
    struct Case {
        DateTime t;
        const char* text;
    };
    // One sign covers the whole offset: -570 minutes is written -09:30, not as -10 hours plus 30
    // minutes.
    const std::vector<Case> cases = {
        {at(2024, 2, 29, 23, 30, 5, 1234567, 330), "2024-02-29T23:30:05.1234567+05:30"},
        {at(2023, 12, 31, 16, 0, 0, 0, -480), "2023-12-31T16:00:00.0000000-08:00"},
        {at(2023, 1, 1, 0, 0, 0, 1, 0), "2023-01-01T00:00:00.0000001+00:00"},
        {at(1, 1, 1, 0, 0, 0, 0, 0), "0001-01-01T00:00:00.0000000+00:00"},
        {at(9999, 12, 31, 23, 59, 59, 9999999, 0), "9999-12-31T23:59:59.9999999+00:00"},
        {at(2024, 6, 7, 8, 9, 10, 5000000, -570), "2024-06-07T08:09:10.5000000-09:30"},
        {at(2024, 6, 7, 8, 9, 10, 0, 840), "2024-06-07T08:09:10.0000000+14:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.t.format_o(), c.text);
        const auto back = DateTime::parse_o(c.text);
        ASSERT_TRUE(back.has_value()) << c.text;
        EXPECT_EQ(back->ticks, c.t.ticks) << c.text;
        // Compared apart from the ticks, because ticks hold the local reading and would match even
        // with a wrong offset.
        EXPECT_EQ(back->offset_minutes, c.t.offset_minutes) << c.text;
    }
}

TEST(DateTime, ParseOAcceptsOnlyTheExactFormat) {
    // Most entries differ from a valid text in one place, so each points at a single check in the
    // parser.
    const std::vector<const char*> rejected = {
        "",
        "2024-02-29T23:30:05+05:30",           // no fraction
        "2024-02-29T23:30:05.123456+05:30",    // six digits
        "2024-02-29T23:30:05.12345678+05:30",  // eight digits
        "2024-02-29T23:30:05.1234567Z",        // UTC designator
        "2024-02-29T23:30:05.1234567",         // no offset
        "2024-02-29T23:30:05.1234567+0530",    // offset without colon
        "2024-02-29T23:30:05.1234567+05:30 ",  // trailing text
        " 2024-02-29T23:30:05.1234567+05:30",  // leading space
        "2024-02-29 23:30:05.1234567+05:30",   // space for T
        "2024-02-29t23:30:05.1234567+05:30",   // lower-case t
        "2024/02/29T23:30:05.1234567+05:30",   // other separators
        "2023-02-29T23:30:05.1234567+05:30",   // no leap day in 2023
        "2024-13-01T00:00:00.0000000+00:00",   // month 13
        "2024-00-01T00:00:00.0000000+00:00",   // month 0
        "2024-04-31T00:00:00.0000000+00:00",   // April 31
        "2024-01-01T24:00:00.0000000+00:00",   // hour 24
        "2024-01-01T00:60:00.0000000+00:00",   // minute 60
        "2024-01-01T00:00:60.0000000+00:00",   // second 60
        "2024-01-01T00:00:00.0000000+15:00",   // offset beyond 14 hours
        "2024-01-01T00:00:00.0000000+05:60",   // offset minute 60
        "0000-01-01T00:00:00.0000000+00:00",   // year 0
        "0001-01-01T00:00:00.0000000+01:00",   // instant before the first tick
        "2024-01-01T00:00:00.00000000+0:00",   // right length, fields shifted
        "2024-01-01T00:00:00.000000a+00:00",   // letter in the fraction
        "-024-01-01T00:00:00.0000000+00:00",   // sign in the year
        "2024-01-01T00:00:00.0000000 00:00",   // no offset sign
        "2024-01-01T0+:00:00.0000000+00:00",   // sign in a field
    };
    for (const char* text : rejected) {
        EXPECT_FALSE(DateTime::parse_o(text).has_value()) << '"' << text << '"';
    }
    // A negative zero offset has the right shape and names the same instant.
    const auto z = DateTime::parse_o("2024-01-01T00:00:00.0000000-00:00");
    ASSERT_TRUE(z.has_value());
    EXPECT_EQ(z->offset_minutes, 0);
}

TEST(DateTime, OffsetsGiveTheSameInstantInUtc) {
    const DateTime india = at(2024, 3, 10, 10, 0, 0, 0, 330);
    const DateTime pacific = at(2024, 3, 9, 20, 30, 0, 0, -480);
    const DateTime utc = at(2024, 3, 10, 4, 30, 0, 0, 0);
    // UTC is the local reading minus the offset: 10:00 less 5:30 is 04:30, and 20:30 plus 8:00 is
    // 04:30 on the next day.
    EXPECT_EQ(india.utc_ticks(), utc.utc_ticks());
    EXPECT_EQ(pacific.utc_ticks(), utc.utc_ticks());
    EXPECT_EQ((india - pacific).ticks, 0);
    // Different local readings, 3.5 hours apart as instants.
    const DateTime later = at(2024, 3, 10, 0, 0, 0, 0, -480);
    // Midnight at -08:00 is 08:00 UTC, 3.5 hours after 04:30, although the local reading is ten
    // hours earlier than the Indian one.
    EXPECT_DOUBLE_EQ((later - india).total_hours(), 3.5);
    EXPECT_DOUBLE_EQ((india - later).total_hours(), -3.5);
}

TEST(DateTime, AddingSpansCrossesDaysMonthsAndYears) {
    const DateTime t = at(2023, 12, 31, 22, 0, 0, 0, 60);
    // Two hours reach midnight, 24 more pass 1 January, and the last four end at 04:00 on 2
    // January; the offset stays at 60.
    const DateTime u = t + TimeSpan::from_hours(30);
    EXPECT_EQ(u.format_o(), "2024-01-02T04:00:00.0000000+01:00");
    EXPECT_EQ(u.offset_minutes, 60);
    // 60 days are the 31 of January and 29 of February, so the result rests on 2024 being a leap
    // year.
    EXPECT_EQ((t + TimeSpan::from_days(60)).format_o(), "2024-02-29T22:00:00.0000000+01:00");
    EXPECT_EQ((t + TimeSpan::from_minutes(-90)).format_o(), "2023-12-31T20:30:00.0000000+01:00");
    EXPECT_DOUBLE_EQ((u - t).total_hours(), 30.0);
}

TEST(DateTime, ArithmeticSaturatesInsteadOfOverflowing) {
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    const std::int64_t min = std::numeric_limits<std::int64_t>::min();
    // Saturation stops at the limits of the 64-bit integer and not at those of the calendar, so
    // such a result is no valid date but still compares in the right order.
    EXPECT_EQ((DateTime{kMaxTicks, 0} + TimeSpan{max}).ticks, max);
    EXPECT_EQ((DateTime{-5, 0} + TimeSpan{min}).ticks, min);
    EXPECT_EQ((DateTime{max, 0} - DateTime{min, 0}).ticks, max);
    // 1e30 hours do not fit in 64 bits, so the span must be limited before it is converted to an
    // integer.
    EXPECT_EQ((DateTime{0, 0} + TimeSpan::from_hours(1e30)).ticks, max);
}

TEST(TimeSpan, ComponentsFollowTheSignOfTheSpan) {
    struct Case {
        TimeSpan span;
        int days, hours, minutes, seconds;
        double total_hours;
    };
    // Parts are cut toward zero and share the sign of the span: -90 minutes is -1 hour and -30
    // minutes, not -2 hours and +30. 90061.5 s is one day, hour, minute and second, with the half
    // second showing only in the totals.
    const std::vector<Case> cases = {
        {TimeSpan::from_hours(30), 1, 6, 0, 0, 30.0},
        {TimeSpan::from_minutes(-90), 0, -1, -30, 0, -1.5},
        {TimeSpan::from_seconds(90061.5), 1, 1, 1, 1, 90061.5 / 3600.0},
        {TimeSpan::from_seconds(-90061.5), -1, -1, -1, -1, -90061.5 / 3600.0},
        {TimeSpan::from_days(2.5), 2, 12, 0, 0, 60.0},
        {TimeSpan{kTicksPerMinute - 1}, 0, 0, 0, 59, (kTicksPerMinute - 1) / 36e9},
        {TimeSpan{}, 0, 0, 0, 0, 0.0},
        {TimeSpan::from_hours(-49), -2, -1, 0, 0, -49.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.span.ticks));
        EXPECT_EQ(c.span.days(), c.days);
        EXPECT_EQ(c.span.hours(), c.hours);
        EXPECT_EQ(c.span.minutes(), c.minutes);
        EXPECT_EQ(c.span.seconds(), c.seconds);
        EXPECT_DOUBLE_EQ(c.span.total_hours(), c.total_hours);
    }
    EXPECT_DOUBLE_EQ(TimeSpan::from_seconds(1.25).total_seconds(), 1.25);
    EXPECT_EQ(TimeSpan::from_seconds(1e-7).ticks, 1);
    // Converting NaN to an integer is undefined in C++, so it has to be caught first; the chosen
    // result is an empty span.
    EXPECT_EQ(TimeSpan::from_seconds(std::numeric_limits<double>::quiet_NaN()).ticks, 0);
}

TEST(TimeSpan, ParseShortReadsOneNumberAndUnit) {
    struct Case {
        const char* text;
        // Empty means that the text must be refused.
        std::optional<std::int64_t> ticks;
    };
    // The largest day count taken is 3652058, the distance from the first to the last day of the
    // calendar; one more is refused, as is a number too long for 64 bits.
    const std::vector<Case> cases = {
        {"+30h", 30 * kTicksPerHour},
        {"-90m", -90 * kTicksPerMinute},
        {"+1d", kTicksPerDay},
        {"45s", 45 * TimeSpan::ticks_per_second},
        {"0s", 0},
        {"-0d", 0},
        {"3652058d", 3652058 * kTicksPerDay},
        {"3652059d", {}},
        {"99999999999999999999s", {}},
        {"", {}},
        {"h", {}},
        {"+h", {}},
        {"30", {}},
        {"30x", {}},
        {"30H", {}},
        {"3.5h", {}},
        {"+-3h", {}},
        {" 3h", {}},
        {"3h ", {}},
        {"3hh", {}},
    };
    for (const Case& c : cases) {
        const auto span = TimeSpan::parse_short(c.text);
        // Asserted, so the values below are read only when both sides have one.
        ASSERT_EQ(span.has_value(), c.ticks.has_value()) << '"' << c.text << '"';
        if (span) {
            EXPECT_EQ(span->ticks, *c.ticks) << c.text;
        }
    }
}

TEST(Clock, FollowsSystemUntilSetThenMovesOnlyByAdvance) {
    Clock clock;
    EXPECT_FALSE(clock.manual());
    // Has no effect while the clock follows the system: it neither switches to manual nor shifts
    // the time, as the small drift below shows.
    clock.advance(TimeSpan::from_hours(5));
    EXPECT_FALSE(clock.manual());
    const std::int64_t drift = (clock.now() - Clock::system_now()).ticks;
    EXPECT_LT(std::llabs(drift), 10 * TimeSpan::ticks_per_second);

    const DateTime t = at(2024, 5, 1, 12, 0, 0, 0, 120);
    clock.set(t);
    EXPECT_TRUE(clock.manual());
    EXPECT_EQ(clock.now().ticks, t.ticks);
    // Read twice on purpose: a clock set by hand stands still between calls.
    EXPECT_EQ(clock.now().ticks, t.ticks);
    clock.advance(TimeSpan::from_seconds(0.5));
    clock.advance(TimeSpan::from_hours(30));
    // 12:00 plus 30 hours is 18:00 on the next day, with the half second from the first step added
    // up and not lost.
    EXPECT_EQ(clock.now().format_o(), "2024-05-02T18:00:00.5000000+02:00");
}

// Changes the TZ variable for the whole process and puts it back on destruction, so a failed check
// cannot leave later tests in another zone. Nothing else may read or change the environment at the
// same time.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* tz) {
        // Copied, because the pointer from getenv may no longer be good after setenv.
        if (const char* old = std::getenv("TZ")) m_old = old;
        // Kept apart from the text, since a TZ set to an empty string is not the same as one that
        // is not set.
        m_had = std::getenv("TZ") != nullptr;
        setenv("TZ", tz, 1);
        // Makes the C library take up the new value; changing the variable alone need not do so.
        tzset();
    }
    ~ScopedTimeZone() {
        if (m_had) {
            setenv("TZ", m_old.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    bool m_had = false;
    std::string m_old;
};

TEST(Clock, SystemTimeCarriesTheLocalOffset) {
    struct Case {
        const char* tz;  // POSIX zone rules need no zone database
        int offset;
    };
    // POSIX zone text counts hours west of UTC as positive, so "IST-05:30" is 330 minutes ahead
    // and "PST+08:00" is 480 behind.
    const std::vector<Case> cases = {{"IST-05:30", 330}, {"PST+08:00", -480}, {"UTC0", 0}};
    for (const Case& c : cases) {
        ScopedTimeZone zone(c.tz);
        // Read before the tested call, so the tested time cannot be earlier and the drift must not
        // be negative.
        const auto before = std::chrono::system_clock::now();
        const DateTime t = Clock::system_now();
        // Brings the system time to 100-nanosecond units since 1970; adding the ticks of that
        // epoch gives the scale of utc_ticks.
        const std::int64_t unix_ticks =
            std::chrono::duration_cast<
                std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(
                before.time_since_epoch())
                .count();
        EXPECT_EQ(t.offset_minutes, c.offset) << c.tz;
        const std::int64_t drift = t.utc_ticks() - (kUnixEpochTicks + unix_ticks);
        EXPECT_GE(drift, 0) << c.tz;
        EXPECT_LT(drift, 10 * TimeSpan::ticks_per_second) << c.tz;
        EXPECT_TRUE(DateTime::parse_o(t.format_o()).has_value()) << t.format_o();
    }
}

}  // namespace
