#pragma once

namespace framework {

// How a RegEx matches. The defaults are the program's: letters without regard to case, the dot
// stops at line ends, greedy repetition, empty matches count, Replace replaces the first match,
// the ends of the target are line ends, and line anchors match at every line (a line ends at
// CR, LF or CR LF).
struct RegExOptions {
    bool CaseSensitive = false;
    bool DotMatchAll = false;
    bool Greedy = true;
    bool MatchEmpty = true;
    bool ReplaceAllMatches = false;
    bool StringBeginIsLineBegin = true;
    bool StringEndIsLineEnd = true;
    bool TreatTargetAsOneLine = false;
};

} // namespace framework
