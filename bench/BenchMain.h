#pragma once

// The one main() of the Google Benchmark programs (BenchMain.cpp): the map layers' parts
// installed as the program installs them, the offscreen platform unless QT_QPA_PLATFORM says
// otherwise, the program's Resources (beside the benchmark's own folder in the build folder),
// a QApplication, the --tessels=N option taken out of the arguments, then the runs.

namespace bench {

// What one program does around the runs: start once its application is up and before Google
// Benchmark reads the arguments, with the N of --tessels=N (0 without the option); finish after
// the runs. Made once, as a constant at namespace scope of the program's own source.
class ProgramSetup {
public:
    explicit ProgramSetup(void (*start)(int tessels), void (*finish)() = nullptr);
};

} // namespace bench
