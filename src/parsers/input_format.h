// The input formats the program reads, one for each reader under parsers/.
#pragma once

namespace obs {

enum class InputFormat { comma, abbreviated, lcd, isd, ghcnh, isd_csv };

}  // namespace obs
