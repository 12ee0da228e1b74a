#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A span of time in 100-nanosecond ticks.
struct TimeSpan {
    std::int64_t ticks = 0;

    static constexpr std::int64_t ticks_per_second = 10'000'000;
    static constexpr std::int64_t ticks_per_minute = 60 * ticks_per_second;
    static constexpr std::int64_t ticks_per_hour = 60 * ticks_per_minute;
    static constexpr std::int64_t ticks_per_day = 24 * ticks_per_hour;

    static TimeSpan from_seconds(double s);
    static TimeSpan from_minutes(double m) { return from_seconds(m * 60.0); }
    static TimeSpan from_hours(double h) { return from_seconds(h * 3600.0); }
    static TimeSpan from_days(double d) { return from_seconds(d * 86400.0); }

    /// Whole days (toward zero), and the hours, minutes and seconds components (same sign).
    [[nodiscard]] std::int32_t days() const;
    [[nodiscard]] std::int32_t hours() const;
    [[nodiscard]] std::int32_t minutes() const;
    [[nodiscard]] std::int32_t seconds() const;
    [[nodiscard]] double total_hours() const;
    [[nodiscard]] double total_seconds() const;

    /// Reads "+30h", "-90m", "+1d", "45s" (one number and a unit of d, h, m or s).
    static std::optional<TimeSpan> parse_short(std::string_view text);
};

/// A local date and time with its UTC offset, in ticks since 0001-01-01T00:00:00 local.
struct DateTime {
    std::int64_t ticks = 0;
    std::int32_t offset_minutes = 0;

    /// From calendar fields (month 1-12, day 1-31), fraction in ticks.
    static std::optional<DateTime> from_fields(int year, int month, int day, int hour, int minute,
                                               int second, std::int64_t fraction_ticks,
                                               std::int32_t offset_minutes);
    /// The "O" text: yyyy-MM-ddTHH:mm:ss.fffffff+hh:mm (or -hh:mm).
    [[nodiscard]] std::string format_o() const;
    /// Reads exactly what format_o writes.
    static std::optional<DateTime> parse_o(std::string_view text);

    [[nodiscard]] int year() const;
    [[nodiscard]] int month() const;
    [[nodiscard]] int day() const;
    [[nodiscard]] int hour() const;
    [[nodiscard]] int minute() const;
    [[nodiscard]] int second() const;
    /// The same instant in UTC ticks.
    [[nodiscard]] std::int64_t utc_ticks() const;

    /// Moved by a span, same offset; saturates at the 64-bit tick limits instead of overflowing.
    DateTime operator+(TimeSpan s) const;
    /// The span between two instants (offsets taken into account), saturating like +.
    TimeSpan operator-(const DateTime& o) const;
};

/// The device's local clock. By default it follows the system clock; once set (console, tests)
/// it is manual and moves only by advance() (the engine advances it by the real frame time).
class Clock {
  public:
    [[nodiscard]] DateTime now() const;
    void set(DateTime t);
    /// Moves a manual clock; no effect while the clock follows the system clock.
    void advance(TimeSpan s);
    [[nodiscard]] bool manual() const { return m_manual; }

    /// The system's local time.
    static DateTime system_now();

  private:
    bool m_manual = false;
    DateTime m_now;
};

}  // namespace engine
