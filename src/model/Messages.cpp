#include "model/Messages.h"

#include "model/NumberText.h"

namespace brookpass::msg {

std::string DischargeFailure(int index, double q, const char* what) {
    return "Discharge" + PaddedNumberText(index) + " (" + PlainNumberText(q) +
           " cms) could not be solved: " + what;
}

std::string NotANumber(const std::string& field) {
    return "Entry for " + field + " is not a number";
}

std::string SettingsFileKey(int k) {
    return "File" + std::to_string(k);
}

std::string InletCheckHigher(const std::string& hw, const std::string& above) {
    return "Inlet control by the standard equations gives HW = " + hw + " m, " + above +
           " m above this result";
}

std::string UnknownInletConfig(const std::string& key) {
    return "unknown inlet configuration \"" + key + "\"; the inlet check is off";
}

std::string UnfitInletConfig(const std::string& key, const std::string& shapeName) {
    return "inlet configuration \"" + key + "\" does not fit a " + shapeName +
           " culvert; the inlet check is off";
}

std::string FileLineNote(int line, const std::string& note) {
    return "line " + std::to_string(line) + ": " + note;
}

std::string ClipDischargeHeading(const std::string& q) {
    return "Q = " + q;
}

std::string DischargeLabel(const std::string& q) {
    return "Q = " + q + " cms";
}

std::string FlowDescriptionLine(const std::string& flowDesc) {
    return "Flow Description : " + flowDesc;
}

std::string PrintFlowDescriptionLine(const std::string& q, const std::string& flowDesc) {
    return "Flow Description for Q = " + q + " (cms) : " + flowDesc;
}

std::string DateLine(const std::string& date) {
    return "Date : " + date;
}

std::string XSCaptionRound(const std::string& rise) {
    return " XS Properties for " + rise + " Diameter Round Culvert";
}

std::string XSCaptionSized(const std::string& rise, const std::string& span, const char* kind) {
    return " XS Properties for " + rise + " m high by " + span + " m wide " + kind + " Culvert";
}

std::string MainCaption(const std::string& path) {
    return "Brookpass - " + path;
}

}  // namespace brookpass::msg
