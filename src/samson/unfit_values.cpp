// The warning about values written missing because they did not fit.
#include "samson/unfit_values.h"


namespace obs {

std::string unfit_values_warning(const UnfitValues& unfit, std::string_view file_name) {
  if (unfit.count == 0) return {};
  const bool one = unfit.count == 1;
  std::string text = "obs2samson: warning: ";
  text.append(file_name);
  text += ": " + std::to_string(unfit.count) + (one ? " value" : " values");
  text += one ? " written missing because it did not fit its field, at " :
                " written missing because they did not fit their fields, the first at ";
  return text + date_hour_text(unfit.first);
}

}  // namespace obs
