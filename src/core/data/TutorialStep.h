#pragma once

#include <string>

#include "core/data/Trigger.h"

namespace hb {

/// One step of the scripted tutorial.
struct TutorialStep {
    static constexpr const char* TypeName = "Core.Data.TutorialStep, Core";

    std::string NextStep;  // empty on the last step
    Trigger Done;
    std::string Message;  // text key
    bool IsFinalStep = false;
    bool BlockInput = false;   // input reaches only the marked element while the step runs
    bool IsMilestone = false;  // completing it stores progress
    std::string MarkElement;   // marker id to highlight
    double PointerDeltaX = 0;
    double PointerDeltaY = 0;

    template <class V>
    void VisitFields(V& v) {
        v("NextStep", NextStep);
        v("Done", Done);
        v("Message", Message);
        v("IsFinalStep", IsFinalStep);
        v("BlockInput", BlockInput);
        v("IsMilestone", IsMilestone);
        v("MarkElement", MarkElement);
        v("PointerDeltaX", PointerDeltaX);
        v("PointerDeltaY", PointerDeltaY);
    }
};

}  // namespace hb
