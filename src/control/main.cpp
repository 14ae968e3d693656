// obs2samson: converts one station's hourly observations to SAMSON files, as
// FILELIST.INP in the working directory describes.
#include "control/run.h"

int main() { return obs::run_conversion(obs::ConsoleStreams{}); }
