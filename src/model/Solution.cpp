/*
 * Turns a discharge's flow regime and governing control into display text and picks its inlet
 * velocity from the profile.
 */
#include "model/Solution.h"

#include <algorithm>

#include "model/Messages.h"

namespace brookpass {

// FlowDescription indexes the names by regime without a range check, so the counts must match.
static_assert(msg::FlowRegimeNames.size() == FlowRegimeCount);

std::string FlowDescription(FlowRegime regime, GoverningControl control) {
    std::string text = msg::FlowRegimeNames[static_cast<std::size_t>(regime)];
    if (control == GoverningControl::Inlet) {
        text += msg::FlowInletControl;
    }
    return text;
}

GoverningControl HeadwaterControl(FlowRegime regime, GoverningControl control) {
    // These three regimes give inlet control whatever control was passed in.
    const bool criticalAtInlet = regime == FlowRegime::S2Normal || regime == FlowRegime::S2 ||
                                 regime == FlowRegime::S1JumpS2;
    return criticalAtInlet ? GoverningControl::Inlet : control;
}

const char* ControlText(GoverningControl control) {
    return control == GoverningControl::Inlet ? msg::ControlInlet : msg::ControlOutlet;
}

double DischargeSolution::inletVelocity() const {
    // The last point's velocity; a count of 0 reads element 1, one above 21 element 21.
    return profile.v[std::clamp(profile.count, 1, MaxStations)];
}

}  // namespace brookpass
