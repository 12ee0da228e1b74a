/*
 * Converts between calendar fields, fixed-width text and 64-bit counts of 100-nanosecond ticks,
 * and supplies the current time. A DateTime holds local ticks plus an offset: the field getters
 * and format_o read the local ticks directly, while differences first go through utc_ticks.
 * parse_o and the system clock both build their values through from_fields, which enforces the
 * calendar range. Arithmetic saturates instead and may leave that range, so the day helpers use
 * floor division to cope with negative ticks.
 */
#include "engine/platform/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "engine/platform/Numbers.h"

namespace engine {

namespace {

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

// 9999-12-31T23:59:59.9999999, the last tick of the calendar range.
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
// Offsets are limited to what real time zones use.
constexpr std::int32_t kMaxOffsetMinutes = 14 * 60;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDays = 719'162;

// Rounds toward negative infinity, where C++ division rounds toward zero. For one tick before the
// origin, -1 / ticks_per_day is 0 but the floor is -1, the day before. Callers pass a positive
// divisor.
std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// The limit is compared with b already moved to the other side, because signed overflow is
// undefined and cannot be tested for after the addition.
std::int64_t saturating_add(std::int64_t a, std::int64_t b) {
    if (b > 0 && a > kInt64Max - b) return kInt64Max;
    if (b < 0 && a < kInt64Min - b) return kInt64Min;
    return a + b;
}

// Not written as an addition of -b, since the negation of the smallest 64-bit value does not fit.
std::int64_t saturating_sub(std::int64_t a, std::int64_t b) {
    if (b < 0 && a > kInt64Max + b) return kInt64Max;
    if (b > 0 && a < kInt64Min + b) return kInt64Min;
    return a - b;
}

bool is_leap(std::int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month must already be 1 to 12, since it indexes the table.
int days_in_month(int y, int m) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && is_leap(y) ? 29 : kDays[m - 1];
}

// Proleptic Gregorian day counts relative to 1970-01-01 (H. Hinnant's civil algorithms); they
// hold for any year, so even ticks moved outside years 1..9999 still give a calendar date.
std::int64_t days_from_civil(std::int64_t y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the end of its year.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Day of the March-based year, from 0: March gives 0 + d - 1, and January gives (153 * 10 + 2)
    // / 5 = 306 plus d - 1.
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years, or 146097 days. For 1970-01-01 the era is 4 and doe is 135080, so
    // 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    std::int64_t year;
    int month;
    int day;
};

// The inverse of days_from_civil, using the same March-based years and 400-year eras.
Civil civil_from_days(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // The corrections remove leap days before dividing by 365. On the last day of an era, 146096 -
    // 100 + 4 - 1 = 145999 gives year 399, where a plain 146096 / 365 would give 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted with the preceding March-based year, so they get one year
    // back.
    return Civil{yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

Civil civil_of(std::int64_t ticks) {
    return civil_from_days(floor_div(ticks, TimeSpan::ticks_per_day) - kUnixEpochDays);
}

// The result lies from 0 up to one tick less than a day, even for negative ticks, so the time
// fields never turn negative.
std::int64_t tick_of_day(std::int64_t ticks) {
    return ticks - floor_div(ticks, TimeSpan::ticks_per_day) * TimeSpan::ticks_per_day;
}

// Reads `count` ASCII digits at `pos`; -1 when any of them is not a digit.
int digits_at(std::string_view text, std::size_t pos, std::size_t count) {
    int v = 0;
    // The caller must have checked that the range lies inside the text. Seven digits, the longest
    // field parse_o reads, fit an int easily.
    for (std::size_t i = pos; i < pos + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

}  // namespace

// ---- TimeSpan ----

TimeSpan TimeSpan::from_seconds(double s) {
    // NaN would pass both range checks below and reach llround, whose result is then unspecified.
    if (std::isnan(s)) return TimeSpan{0};
    const double t = s * static_cast<double>(ticks_per_second);
    // 2^63 as a double; anything at or beyond it does not fit.
    if (t >= 9223372036854775808.0) return TimeSpan{kInt64Max};
    if (t <= -9223372036854775808.0) return TimeSpan{kInt64Min};
    return TimeSpan{std::llround(t)};
}

std::int32_t TimeSpan::days() const {
    return static_cast<std::int32_t>(ticks / ticks_per_day);
}

// The remainder keeps the sign of the ticks, so a span of -90 minutes gives -1 hours and -30
// minutes.
std::int32_t TimeSpan::hours() const {
    return static_cast<std::int32_t>((ticks / ticks_per_hour) % 24);
}

std::int32_t TimeSpan::minutes() const {
    return static_cast<std::int32_t>((ticks / ticks_per_minute) % 60);
}

std::int32_t TimeSpan::seconds() const {
    return static_cast<std::int32_t>((ticks / ticks_per_second) % 60);
}

double TimeSpan::total_hours() const {
    return static_cast<double>(ticks) / static_cast<double>(ticks_per_hour);
}

double TimeSpan::total_seconds() const {
    return static_cast<double>(ticks) / static_cast<double>(ticks_per_second);
}

std::optional<TimeSpan> TimeSpan::parse_short(std::string_view text) {
    // At least two characters means that number below is not empty and front() is valid.
    if (text.size() < 2) return std::nullopt;
    std::int64_t unit = 0;
    switch (text.back()) {
        case 'd':
            unit = ticks_per_day;
            break;
        case 'h':
            unit = ticks_per_hour;
            break;
        case 'm':
            unit = ticks_per_minute;
            break;
        case 's':
            unit = ticks_per_second;
            break;
        default:
            return std::nullopt;
    }
    std::string_view number = text.substr(0, text.size() - 1);
    bool negative = false;
    if (number.front() == '+' || number.front() == '-') {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    // A sign with no digits, as in "+h", ends here.
    if (number.empty()) return std::nullopt;
    // Bounded by the whole calendar range, so a valid date moved by the span stays far
    // from 64-bit overflow.
    const std::int64_t limit = kMaxTicks / unit;
    std::int64_t count = 0;
    for (const char c : number) {
        if (c < '0' || c > '9') return std::nullopt;
        count = count * 10 + (c - '0');
        // Checked after each digit, so count never exceeds the limit before the next
        // multiplication by ten. For days the limit is 3652058, and a longer number is refused
        // instead of saturating.
        if (count > limit) return std::nullopt;
    }
    // For "-90m" this is -90 * 600000000 = -54000000000 ticks.
    return TimeSpan{(negative ? -count : count) * unit};
}

// ---- DateTime ----

std::optional<DateTime> DateTime::from_fields(int year, int month, int day, int hour, int minute,
                                              int second, std::int64_t fraction_ticks,
                                              std::int32_t offset_minutes) {
    // The month is checked before the day because days_in_month indexes its table with it.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > days_in_month(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    if (fraction_ticks < 0 || fraction_ticks >= TimeSpan::ticks_per_second) return std::nullopt;
    if (offset_minutes < -kMaxOffsetMinutes || offset_minutes > kMaxOffsetMinutes) {
        return std::nullopt;
    }
    // days_from_civil counts from 1970, so the shift makes 0001-01-01 day 0, the origin of the
    // ticks.
    const std::int64_t days = days_from_civil(year, month, day) + kUnixEpochDays;
    const std::int64_t ticks = days * TimeSpan::ticks_per_day + hour * TimeSpan::ticks_per_hour +
                               minute * TimeSpan::ticks_per_minute +
                               second * TimeSpan::ticks_per_second + fraction_ticks;
    DateTime t{ticks, offset_minutes};
    // The instant itself has to lie in the calendar too, not only its local reading.
    const std::int64_t utc = t.utc_ticks();
    // For example, 0001-01-01T00:00 at +01:00 is a valid local reading, but its UTC instant is an
    // hour before tick 0 and is refused.
    if (utc < 0 || utc > kMaxTicks) return std::nullopt;
    return t;
}

std::string DateTime::format_o() const {
    const Civil c = civil_of(ticks);
    const std::int64_t tod = tick_of_day(ticks);
    // The sign is written separately, so the hour and minute parts must both come from the
    // magnitude: -90 gives "-01:30".
    const std::int32_t offset_abs = offset_minutes < 0 ? -offset_minutes : offset_minutes;
    std::string text;
    text.reserve(33);
    text += zero_pad(c.year, 4);
    text += '-';
    text += zero_pad(c.month, 2);
    text += '-';
    text += zero_pad(c.day, 2);
    text += 'T';
    text += zero_pad(tod / TimeSpan::ticks_per_hour, 2);
    text += ':';
    text += zero_pad(tod / TimeSpan::ticks_per_minute % 60, 2);
    text += ':';
    text += zero_pad(tod / TimeSpan::ticks_per_second % 60, 2);
    text += '.';
    text += zero_pad(tod % TimeSpan::ticks_per_second, 7);
    text += offset_minutes < 0 ? '-' : '+';
    text += zero_pad(offset_abs / 60, 2);
    text += ':';
    text += zero_pad(offset_abs % 60, 2);
    return text;
}

std::optional<DateTime> DateTime::parse_o(std::string_view text) {
    // yyyy-MM-ddTHH:mm:ss.fffffff+hh:mm, every field at its fixed place.
    if (text.size() != 33) return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':' ||
        text[19] != '.' || text[30] != ':') {
        return std::nullopt;
    }
    if (text[27] != '+' && text[27] != '-') return std::nullopt;
    const int year = digits_at(text, 0, 4);
    const int month = digits_at(text, 5, 2);
    const int day = digits_at(text, 8, 2);
    const int hour = digits_at(text, 11, 2);
    const int minute = digits_at(text, 14, 2);
    const int second = digits_at(text, 17, 2);
    const int fraction = digits_at(text, 20, 7);
    const int off_h = digits_at(text, 28, 2);
    const int off_m = digits_at(text, 31, 2);
    // off_m is limited here because from_fields sees just the combined minutes, where "+00:75"
    // would pass as 75. The other ranges are left to from_fields.
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0 || fraction < 0 ||
        off_h < 0 || off_m < 0 || off_m > 59) {
        return std::nullopt;
    }
    const std::int32_t offset = (text[27] == '-' ? -1 : 1) * (off_h * 60 + off_m);
    return from_fields(year, month, day, hour, minute, second, fraction, offset);
}

int DateTime::year() const {
    return static_cast<int>(civil_of(ticks).year);
}
int DateTime::month() const {
    return civil_of(ticks).month;
}
int DateTime::day() const {
    return civil_of(ticks).day;
}

int DateTime::hour() const {
    return static_cast<int>(tick_of_day(ticks) / TimeSpan::ticks_per_hour);
}

int DateTime::minute() const {
    return static_cast<int>(tick_of_day(ticks) / TimeSpan::ticks_per_minute % 60);
}

int DateTime::second() const {
    return static_cast<int>(tick_of_day(ticks) / TimeSpan::ticks_per_second % 60);
}

std::int64_t DateTime::utc_ticks() const {
    // Local time is ahead of UTC by the offset, so 12:00 at +02:00 becomes 10:00. The offset is
    // widened first because the product exceeds 32 bits.
    return saturating_sub(ticks,
                          static_cast<std::int64_t>(offset_minutes) * TimeSpan::ticks_per_minute);
}

DateTime DateTime::operator+(TimeSpan s) const {
    return DateTime{saturating_add(ticks, s.ticks), offset_minutes};
}

TimeSpan DateTime::operator-(const DateTime& o) const {
    // Both sides are taken to UTC first, so 10:00 at +02:00 minus 09:00 at +01:00 on the same date
    // is zero.
    return TimeSpan{saturating_sub(utc_ticks(), o.utc_ticks())};
}

// ---- Clock ----

DateTime Clock::now() const {
    return m_manual ? m_now : system_now();
}

void Clock::set(DateTime t) {
    // No method clears this flag, so the clock stays manual once set.
    m_manual = true;
    m_now = t;
}

void Clock::advance(TimeSpan s) {
    if (m_manual) m_now = m_now + s;
}

DateTime Clock::system_now() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const std::int64_t since_epoch =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // Flooring keeps the fraction between 0 and one second even for times before 1970, as
    // from_fields requires.
    const std::int64_t whole = floor_div(since_epoch, TimeSpan::ticks_per_second);
    const std::int64_t fraction = since_epoch - whole * TimeSpan::ticks_per_second;
    const std::time_t secs = static_cast<std::time_t>(whole);
    std::tm local{};
    if (localtime_r(&secs, &local) != nullptr) {
        // A leap second reads as the last second of its minute.
        const int second = std::min(local.tm_sec, 59);
        // tm_gmtoff is in seconds east of UTC, daylight saving included; seconds beyond a whole
        // minute are dropped.
        const auto offset = static_cast<std::int32_t>(local.tm_gmtoff / 60);
        // tm_year counts from 1900 and tm_mon from 0. If from_fields refuses the values, control
        // falls through to the UTC result.
        if (auto t = DateTime::from_fields(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                           local.tm_hour, local.tm_min, second, fraction, offset)) {
            return *t;
        }
    }
    // No usable local time: report UTC.
    return DateTime{kUnixEpochDays * TimeSpan::ticks_per_day + since_epoch, 0};
}

}  // namespace engine
