// LCD files: the column-name line, then one row a report, the reports of an
// hour merged; a keyword by the units (lcd_keywords.h).
#include "parsers/lcd/lcd_driver.h"

#include "parsers/lcd/lcd_keywords.h"
#include "parsers/lcd/lcd_reader.h"
#include "parsers/lcd/lcd_survey.h"
#include "parsers/no_observation_causes.h"

namespace obs {

const FormatDriver& lcd_driver() {
  static const FormatDriver driver{
      {{lcd_standard_keyword, true, lcd_standard_units, false, "an LCD file in standard units"},
       {lcd_metric_keyword, true, lcd_metric_units, false, "an LCD file in metric units"}},
      {{"lcd", lcd_near_miss_of_lcd}, {"metar", lcd_near_miss_of_metar}, {"ncdc", lcd_near_miss_of_ncdc}},
      "LCD files in standard or metric units",
      1,
      true,  // the reports of an hour merged
      identify_lcd_file,
      lcd_keyword_hint,
      header_and_rows_cause,
      make_lcd_reader,
      survey_lcd_file,
  };
  return driver;
}

}  // namespace obs
