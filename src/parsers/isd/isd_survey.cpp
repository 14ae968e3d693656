// The survey of ISD records through the ISD reader: its METARs (report type
// FM-15) are the routine reports a minute cutoff is chosen for.
#include "parsers/isd/isd_survey.h"

#include "parsers/isd/isd_driver.h"
#include "parsers/isd/isd_reader.h"
#include "parsers/isd/isd_record.h"

namespace obs {

namespace {

class IsdSurveyHooks final : public SurveyHooks {
 public:
  explicit IsdSurveyHooks(const IsdRecordReader& reader) : reader_(reader) {}
  bool routine(const RecordVerdict&) override { return reader_.metar(); }
  // The reader states the station when it takes a record.
  bool whole_records() const override { return false; }

 private:
  const IsdRecordReader& reader_;
};

}  // namespace

Identification identify_isd_file(const FileStart& start) {
  if (!looks_like_isd_record(start.first_line())) return {};
  return {FormatAnswer::this_format, "", &isd_driver().keywords.front()};
}

void survey_isd_file(SurveyReading& reading, const Identification&) {
  const std::unique_ptr<IsdRecordReader> reader = make_isd_record_reader(ReaderOptions{});
  IsdSurveyHooks hooks(*reader);
  survey_through_reader(reading, isd_driver(), *reader, hooks);
}

}  // namespace obs
