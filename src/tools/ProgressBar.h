#pragma once

#include <iosfwd>

namespace hb {

/// A one-line progress bar for a terminal, redrawn in place ("\r") each time another hundredth
/// is done: "simulating [#########           ]  31%  day 9.3 of 30".
class ProgressBar {
public:
    static constexpr int Width = 30;

    /// `out` must outlive the bar.
    ProgressBar(std::ostream& out, double days) : _out(out), _days(days) {}

    /// `done` from 0 to 1.
    void Show(double done);
    /// Ends the line of the bar.
    void End();

private:
    std::ostream& _out;
    double _days;
    int _shownPercent = -1;
};

}  // namespace hb
