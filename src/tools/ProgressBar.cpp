/*
 * Redraws a text bar in place, writing only when the whole percentage changes; End adds a line
 * break only if a bar was drawn.
 */
#include "tools/ProgressBar.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

namespace hb {

void ProgressBar::Show(double done) {
    // Clamping keeps both repeat counts within Width: 0.5 gives 15 marks and 15 spaces.
    done = std::clamp(done, 0.0, 1.0);
    const int percent = static_cast<int>(done * 100);
    if (percent == _shownPercent) {
        return;
    }
    _shownPercent = percent;
    const int filled = static_cast<int>(done * Width);
    char tail[64];
    std::snprintf(tail, sizeof tail, "] %3d%%  day %.1f of %g", percent, done * _days, _days);
    _out << "\rsimulating [" << std::string(filled, '#') << std::string(Width - filled, ' ') << tail
         << std::flush;
}

void ProgressBar::End() {
    if (_shownPercent >= 0) {
        _out << "\n";
    }
}

}  // namespace hb
