// Reading a day of the period options, with the reason for a refusal.
#include "run/period_option.h"

#include <cstddef>

#include "calendar/calendar.h"
#include "records/decimal_text.h"
#include "run/degrees_minutes.h"

namespace obs {

namespace {

// Both the pattern has_day_form compares with and the wording shown in the refusal.
constexpr std::string_view day_form = "YYYY-MM-DD";

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The digits at [from, from + count) as a number; the caller checked them.
int number_at(std::string_view text, std::size_t from, std::size_t count) {
  return digits_value(text.substr(from, count));
}

bool has_day_form(std::string_view text) {
  // Equal lengths keep the index within both texts below, and refuse unpadded days: "2024-1-05"
  // has 9 characters, not 10.
  if (text.size() != day_form.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Where the form has a hyphen (offsets 4 and 7) the text must have one too; the other eight
    // places must hold digits.
    if (day_form[i] == '-' ? text[i] != '-' : !is_digit(text[i])) return false;
  }
  return true;
}

DayReading refused(std::string problem) { return {std::nullopt, std::move(problem)}; }

}  // namespace

// The checks run from form to year, month and day, each relying on those before it, and the first
// that fails gives the reason. The form check makes the fixed offsets valid: "2024-02-30" is cut
// at 0, 5 and 8 into 2024, 2 and 30.
DayReading read_period_day(std::string_view text) {
  if (!has_day_form(text)) return refused("is not a date of the form " + std::string(day_form));
  const CalendarDay day{number_at(text, 0, 4), number_at(text, 5, 2), number_at(text, 8, 2)};
  if (day.year < first_calendar_year || day.year > last_calendar_year) {
    return refused("is outside the years " + std::to_string(first_calendar_year) + " to " +
                   std::to_string(last_calendar_year) + " that the two-digit years of SAMSON lines hold");
  }
  if (day.month < 1 || day.month > 12) return refused("is not a date: there is no month " + padded_number(day.month, 2));
  // The month is known to be 1 to 12 here, so month_length is not asked about a month that does
  // not exist. February of a leap year gives 29, which refuses day 30.
  const int days = month_length(day.year, day.month);
  if (day.day < 1 || day.day > days) {
    return refused("is not a date: " + month_text(day.year, day.month) + " has days 01 to " + std::to_string(days));
  }
  return {day, ""};
}

}  // namespace obs
