// The standard streams without line-end translation: console records end with
// CR LF and diagnostics with LF on every system, as the program writes them.
#pragma once

namespace obs {

// On Windows puts standard input, output and error into binary mode; elsewhere
// they already are. Call first thing in main.
void use_untranslated_standard_streams();

}  // namespace obs
