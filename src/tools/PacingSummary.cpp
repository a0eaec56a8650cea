/*
 * Prints the report as a fixed list of labelled rows, adding a verdict where a target applies to
 * this kind of player. Empty optionals and the number of resets decide between a time and "not
 * reached". Idle players get plain values without a verdict for the first reset and the wait to
 * buy. Report times are seconds and are turned into milliseconds for the formatter.
 */
#include "tools/PacingSummary.h"

#include <ostream>
#include <string>

#include "core/text/Formatter.h"

namespace hb {
namespace {

std::string Time(double sec) { return Formatter::FormatTimeMiliseconds(sec * 1000); }

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

// "  name" padded to the value column.
std::ostream& Row(std::ostream& out, const char* name) {
    std::string label = "  ";
    label += name;
    // Resizing pads short labels but would also cut one longer than 28 characters after the
    // indent.
    label.resize(30, ' ');
    return out << label;
}

}  // namespace

void PacingSummary::Write(std::ostream& out) const {
    const PacingReport& r = _report;
    // This covers every kind but Idle; the target with offers below is for PlayerKind::Active
    // alone.
    const bool active = _player != PlayerKind::Idle;

    Row(out, "tutorial done");
    if (r.tutorialDoneSec) {
        out << Time(*r.tutorialDoneSec) << "  target under " << Time(TutorialTargetSec) << "  "
            << Verdict(*r.tutorialDoneSec < TutorialTargetSec) << "\n";
    } else {
        out << "-  not reached\n";
    }

    Row(out, "first automation") << (r.firstAutomationSec ? Time(*r.firstAutomationSec) : "-") << "\n";

    Row(out, "first reset possible");
    const bool withAds = _player == PlayerKind::Active;
    if (r.resetPossibleSec.empty()) {
        out << "-  not reached\n";
    } else if (!active) {
        out << Time(r.resetPossibleSec.front()) << "\n";
    } else if (withAds) {
        out << Time(r.resetPossibleSec.front()) << "  target not before "
            << Time(FirstResetWithAdsEarliestSec) << " with every offer  "
            << Verdict(r.resetPossibleSec.front() >= FirstResetWithAdsEarliestSec) << "\n";
    } else {
        const double first = r.resetPossibleSec.front();
        out << Time(first) << "  target " << Time(FirstResetEarliestSec) << " to "
            << Time(FirstResetLatestSec) << " without ads  "
            << Verdict(first >= FirstResetEarliestSec && first <= FirstResetLatestSec) << "\n";
    }

    Row(out, "resets") << r.resetSec.size();
    // Reset times count from the start of the simulation, so a run's length is the difference to
    // the reset before: resets at 5000, 8000 and 10000 s print runs of 5000, 3000 and 2000 s. Four
    // runs at most are listed.
    double runStart = 0;
    for (std::size_t i = 0; i < r.resetSec.size() && i < 4; ++i) {
        out << (i == 0 ? ": runs of " : ", ") << Time(r.resetSec[i] - runStart);
        runStart = r.resetSec[i];
    }
    out << (r.resetSec.size() > 4 ? ", ...\n" : "\n");

    Row(out, "second run shorter");
    if (r.resetSec.size() < 2) {
        out << "-  not reached\n";
    } else {
        const double first = r.resetSec[0];
        const double second = r.resetSec[1] - r.resetSec[0];
        out << Time(second) << " after " << Time(first) << "  " << Verdict(second < first) << "\n";
    }

    Row(out, "all places built");
    if (r.allPlacesBuiltSec && r.resetSec.size() >= 3) {
        out << Time(*r.allPlacesBuiltSec) << "  target by the third reset (" << Time(r.resetSec[2]) << ")  "
            << Verdict(*r.allPlacesBuiltSec <= r.resetSec[2]) << "\n";
    } else if (r.allPlacesBuiltSec) {
        // With fewer than three resets the places were finished before the third, so the target is
        // met already.
        out << Time(*r.allPlacesBuiltSec) << "  target by the third reset  met\n";
    } else {
        // Unbuilt places are a miss only once the third reset has passed; before that the outcome
        // is open.
        out << "-  target by the third reset  " << (r.resetSec.size() >= 3 ? "MISSED" : "not reached")
            << "\n";
    }

    Row(out, "longest wait to buy");
    if (active) {
        out << Time(r.longestIdleSec) << " from " << Time(r.longestIdleFromSec) << "  target at most "
            << Time(LongestIdleTargetSec) << "  " << Verdict(r.longestIdleSec <= LongestIdleTargetSec)
            << "\n";
    } else {
        out << "-  (not measured between visits)\n";
    }

    Row(out, "builds, offers taken") << r.builds << ", " << r.offersTaken << "\n";
}

}  // namespace hb
