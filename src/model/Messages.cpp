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

std::string RowFieldCount(std::size_t fields, std::size_t headerFields) {
    return "The row has " + std::to_string(fields) + " fields, the header " +
           std::to_string(headerFields);
}

std::string TableColumnTwice(const std::string& name) {
    return "the header names the column " + name + " twice";
}

std::string TableColumnUnused(const std::string& name) {
    return "the column " + name + " is not one of the table's and is not read";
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
