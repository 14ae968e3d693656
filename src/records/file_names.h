// How names of files that are read resolve: the exact name when it exists,
// otherwise the single entry of its directory whose name matches without
// regard to letter case. Files that are written use the exact name.
#pragma once

#include <string>

namespace obs {

// The path to open for reading `name`; `name` itself when nothing else matches.
std::string resolve_input_name(const std::string& name);

// A name as the control file holds it (130 characters, blank padded) with its
// trailing blanks dropped.
std::string trim_name(const std::string& name);

}  // namespace obs
