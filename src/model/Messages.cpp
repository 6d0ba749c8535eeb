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

std::string SaveChangesQuestion(const std::string& name) {
    return "Save changes to " + name + "?";
}

std::string SettingsFileKey(int k) {
    return "File" + std::to_string(k);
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
