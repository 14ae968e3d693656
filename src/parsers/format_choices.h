// What two formats' keywords choose beyond the format: the comma-delimited
// files' column names and the LCD files' units.
#pragma once

namespace obs {

enum class NameSet { newer, older };
enum class LcdUnits { standard, metric };

}  // namespace obs
