// Outputs that would destroy a run's own files: an output that is the same
// file as the control file, an input file, or another output is refused.
#pragma once

#include <string>
#include <vector>

namespace obs {

// A file of the run: how a diagnostic names it ("the filled output file
// out2.sam") and the name it is opened by.
struct RunFile {
  std::string described;
  std::string path;
};

// The name a file is written under: absolute, with the symbolic links of the
// name itself and of its folders followed (for a file not there yet, the name
// it would be created under).
std::string creation_name(const std::string& name);

// Throws RefusedRun for the first output that is the same file as the
// control file, one of the inputs or an output before it. Two names are the
// same file when both exist and have the same device and inode; otherwise
// when they have the same absolute name once symbolic links are followed. A
// name that does not exist stands for the file it finds in another letter
// case (as an input name resolves), so that a first run and its rerun agree.
// Each name is resolved and looked up once, however many it is compared with.
void check_outputs(const RunFile& control, const std::vector<RunFile>& inputs, const std::vector<RunFile>& outputs);

}  // namespace obs
