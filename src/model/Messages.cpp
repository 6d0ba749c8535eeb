/*
 * Puts together the sentences, captions and headings that contain a value known only at run time.
 * Each function joins its arguments with fixed words and returns a new string, keeping no state,
 * so calls may come in any order. Measured values mostly arrive as finished text with the unit
 * passed beside them; just a few functions format a number themselves. Callers therefore choose
 * rounding and units, and must pass a value and a unit that belong together.
 */
#include "model/Messages.h"

#include <cstdio>
#include <string_view>

#include "model/NumberText.h"

namespace brookpass::msg {
namespace {

// "%.3f" in the C locale, the command line's locale: the example's numbers.
std::string ThreeDecimals(double value) {
    // With no buffer and size 0, snprintf writes nothing and returns the length needed without the
    // terminator: 6 for 12.5, which becomes "12.500".
    const int length = std::snprintf(nullptr, 0, "%.3f", value);
    // One char more than the length leaves room for the terminator. A negative length, which
    // signals an error, counts as 0, so the buffer still has one char.
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
    // The size passed includes the terminator; passing 6 for "12.500" would cut it to "12.50".
    std::snprintf(text.data(), text.size(), "%.3f", value);
    // Drops the terminator that snprintf wrote into the string's own text. Left in, it would count
    // in size() and put a NUL in the middle of a joined line.
    text.pop_back();
    return text;
}

}  // namespace

// The unit is fixed as cms, unlike in DischargeName, so q has to be in m3/s. The text in what must
// not be null, as it is appended as a C string.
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

// The reason goes on a line of its own below the general message.
std::string FileWriteErrorBecause(const std::string& reason) {
    return std::string(FileWriteError) + "\n" + reason;
}

// The wording has no noun to make plural, so a count of 1 needs no case of its own. A count of 0
// would read "and 0 more", so the caller decides whether the line is wanted.
std::string FileWarningsMore(std::size_t count) {
    return "and " + std::to_string(count) + " more";
}

std::string FileWarningLine(int line, const std::string& text) {
    return "line " + std::to_string(line) + ": " + text;
}

std::string FileWarnNotNumber(const std::string& item) {
    return "\"" + item + "\" is not a number, read as 0";
}

// The caller passes the number it took as text, so the message repeats what was read and does no
// rounding itself.
std::string FileWarnNotWhole(const std::string& item, const std::string& rounded) {
    return "\"" + item + "\" is not a whole number, read as " + rounded;
}

// A key and not a sentence: 2 gives "File2", with no space or padding. Another spelling is another
// key.
std::string SettingsFileKey(int k) {
    return "File" + std::to_string(k);
}

// InletConfigProblem returns this when the catalogue has no such key. It ends in the same words as
// UnfitInletConfig because HasInletCheck is false in both cases.
std::string UnknownInletConfig(const std::string& key) {
    return "unknown inlet configuration \"" + key + "\"; the inlet check is off";
}

std::string UnfitInletConfig(const std::string& key, const std::string& shapeName) {
    // "an Arch", "an Ellipse": the article goes by the sound of the name.
    const bool vowel = !shapeName.empty() &&
                       std::string_view("AEIOU").find(shapeName[0]) != std::string_view::npos;
    // The brackets around the choice are needed: + binds tighter than ?:, so without them the text
    // joined so far would become part of the condition.
    return "inlet configuration \"" + key + "\" does not fit " + (vowel ? "an " : "a ") +
           shapeName + " culvert; the inlet check is off";
}

// Names the copy that holds the newer text, while LeftoverSaveCopyQuestion names the file that was
// being saved.
std::string LeftoverSaveCopyNote(const std::string& copy) {
    return "an unfinished save left newer text in " + copy;
}

std::string LeftoverSaveCopyQuestion(const std::string& name) {
    return "A save of " + name +
           " was cut short and kept its newer text beside the file.\n"
           "Open that text instead? Save it then to complete the file.";
}

// The limit is printed from maxBytes, so the sentence follows the value the caller checked
// against.
std::string ListLineTooLong(std::int64_t line, int maxBytes) {
    return "line " + std::to_string(line) + ": longer than any file name (" +
           std::to_string(maxBytes) + " bytes)";
}

std::string ListLineNul(std::int64_t line) {
    return "line " + std::to_string(line) + ": holds a NUL byte";
}

// Here the limit is written into the words, so a change to the 1 MiB limit has to be made in this
// text too.
std::string TableFieldTooLong(std::int64_t row) {
    return "row " + std::to_string(row) + ": a field is longer than 1 MiB";
}

// The second number ends the sentence without a noun: 5 and 7 give "The row has 5 fields, the
// header 7". With no full stop, CalcRowSkipped can add its ending.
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

// Adds no unit, unlike DischargeLabel, so q must carry its own if one is to be shown.
std::string ClipDischargeHeading(const std::string& q) {
    return "Q = " + q;
}

// Has the form that suits the discharge argument of the warnings below, which continue it with a
// colon. The literal has no space after "Discharge", so any gap before the number comes from
// PaddedNumberText.
std::string DischargeName(int index, double q, const char* dischargeUnit) {
    return "Discharge" + PaddedNumberText(index) + " (" + PlainNumberText(q) + " " + dischargeUnit +
           ")";
}

std::string WarnAboveCapacity(const std::string& discharge) {
    return discharge +
           ": the discharge exceeds the barrel's full-flow capacity, so the normal depth is held "
           "at the rise.";
}

// The threshold comes in as text, so the sentence does not repeat a limit that is set elsewhere.
std::string WarnOrificeCoeffOne(const std::string& discharge, const std::string& lowest) {
    return discharge + ": the entrance loss is below " + lowest +
           ", so the orifice coefficient is taken as 1.";
}

// Five of the arguments are strings of the same type, so the compiler will not notice two being
// swapped. The drop is the size of the fall without a sign, because the sentence already says
// "lower".
std::string WarnFallingHeadwater(const std::string& discharge, const std::string& desc,
                                 const std::string& drop, const std::string& smallerQ,
                                 const std::string& smallerDesc, const char* lengthUnit,
                                 const char* dischargeUnit) {
    return discharge + ": the headwater (" + desc + ") is " + drop + " " + lengthUnit +
           " lower than at the smaller discharge of " + smallerQ + " " + dischargeUnit + " (" +
           smallerDesc + ").";
}

std::string WarnFreeOutfallTaken(const std::string& discharge) {
    return discharge + ": no outlet depth balances the tailwater, so a free outfall is taken.";
}

std::string WarnNormalDepthBisected(const std::string& discharge) {
    return discharge + ": Newton's method found no normal depth; it was found by bisection.";
}

std::string WarnCriticalDepthBisected(const std::string& discharge) {
    return discharge + ": Newton's method found no critical depth; it was found by bisection.";
}

// The band is placed directly before "above the normal depth", so it must bring its own unit or
// percent sign.
std::string WarnNearCriticalSteep(const std::string& discharge, const std::string& band) {
    return discharge + ": the critical depth lies within " + band +
           " above the normal depth, so the steep profile is taken at normal depth from the "
           "inlet to the outlet.";
}

std::string WarnStepStopped(const std::string& discharge) {
    return discharge +
           ": a step profile stopped where the surface could rise no further, and the barrel is "
           "taken as full from there.";
}

// One unit serves both elevations, so the tailwater and the invert must be given in the same one.
std::string WarnTailwaterBelowOutlet(const std::string& discharge, const std::string& tailwater,
                                     const std::string& invert, const char* unit) {
    return discharge + ": the tailwater, " + tailwater + " " + unit +
           ", lies below the outlet invert, " + invert + " " + unit + " (free outfall).";
}

std::string WarnTailwaterAboveSoffit(const std::string& discharge, const std::string& tailwater,
                                     const std::string& soffit, const char* unit) {
    return discharge + ": the tailwater, " + tailwater + " " + unit +
           ", lies above the inlet soffit, " + soffit + " " + unit + ".";
}

// The ratio and its limit have no unit; only the height above the soffit is followed by one.
// WarnAboveSoffit gives that height without the ratio.
std::string WarnHighHeadwaterRatio(const std::string& discharge, const std::string& ratio,
                                   const std::string& limit, const std::string& above,
                                   const char* unit) {
    return discharge + ": HW/D is " + ratio + ", above " + limit + "; the headwater stands " +
           above + " " + unit + " above the inlet soffit.";
}

std::string WarnAboveSoffit(const std::string& discharge, const std::string& above,
                            const char* unit) {
    return discharge + ": the headwater stands " + above + " " + unit + " above the inlet soffit.";
}

// Takes the outlet depth first and the critical depth second. Swapped, the sentence would call the
// larger depth the one that lies below.
std::string WarnJumpOutletSupercritical(const std::string& discharge, const std::string& outlet,
                                        const std::string& critical, const char* unit) {
    return discharge + ": the outlet depth, " + outlet + " " + unit +
           ", lies below the critical depth, " + critical + " " + unit +
           ": the flow leaves the barrel supercritical and no jump forms inside it.";
}

// The source follows "by the", so it is a noun phrase without an article. The value in above is a
// difference, while hw is the headwater itself.
std::string WarnGoverningAbove(const std::string& discharge, const std::string& hw,
                               const std::string& source, const std::string& above,
                               const char* unit) {
    return discharge + ": the governing headwater, " + hw + " " + unit + " by the " + source +
           ", lies " + above + " " + unit + " above the method's headwater.";
}

std::string WarnOutletVelocityAbove(const std::string& discharge, const std::string& velocity,
                                    const std::string& allowable, const char* unit) {
    return discharge + ": the outlet velocity, " + velocity + " " + unit +
           ", exceeds the allowable " + allowable + " " + unit +
           ": scour protection or an energy dissipator is needed at the outlet.";
}

// The text promises that no allowable velocity is set, so a reader that reports this must leave
// the value unset.
std::string FileWarnMaxOutletVelocity(const std::string& item) {
    return "the allowable outlet velocity \"" + item +
           "\" is not a positive number; no allowable outlet velocity is set";
}

std::string FileWarnRepeatedBlock(const char* word) {
    // Starts from a std::string because word is a C string, and two char pointers cannot be joined
    // with +.
    return std::string("a second \"") + word + "\" block is ignored";
}

// The range is part of the words and matches the 1 to 99 of the form's barrels box; both have to
// change together. The fallback of one barrel is also CrossingFlow's default.
std::string FileWarnBarrels(const std::string& item) {
    return "the number of barrels \"" + item +
           "\" is not a whole number from 1 to 99; one barrel is read";
}

// One unknown surface drops the whole road, not just its surface; FileWarnCrestCount reports the
// same outcome for a bad number of points.
std::string FileWarnRoadSurface(const std::string& item) {
    return "the road surface \"" + item + "\" is unknown; the road is not read";
}

std::string FileWarnCrestCount(const std::string& item) {
    return "the road crest has \"" + item + "\" points, not 2 to 20; the road is not read";
}

// Depth and length share one unit. They correspond to the roadDepth and roadLength of
// CrossingFlow: the greatest depth over the crest and the length overtopped.
std::string WarnRoadOvertopped(const std::string& discharge, const std::string& depth,
                               const std::string& length, const char* unit) {
    return discharge + ": the road is overtopped, " + depth + " " + unit + " deep at most over " +
           length + " " + unit + " of its crest.";
}

// The 0.8 is the same limit that CrossingFlow gives for its submerged flag, written out here as
// text.
std::string WarnRoadSubmerged(const std::string& discharge) {
    return discharge + ": the tailwater submerges the road (ht / h above 0.8), reducing its flow.";
}

// Belongs to CrossingFlow's lowerBalance: the result shown is the balance with the highest
// headwater, and this tells the user that it is not the only one.
std::string WarnLowerBalance(const std::string& discharge) {
    return discharge +
           ": another balance of the barrels and the road exists with a lower headwater; the "
           "highest is taken, the safe side for the road.";
}

// The leading space lets this be appended to a title. The noun is plural whatever the count, so it
// suits two barrels or more: 3 gives " per barrel (3 barrels)".
std::string PerBarrelTitle(int barrels) {
    return " per barrel (" + std::to_string(barrels) + " barrels)";
}

std::string FileWarnUnits(const std::string& item) {
    return "the units \"" + item + "\" are neither SI nor US; the numbers are read as SI";
}

// One of three outcomes for a headwater level, beside CapacityAtFirstPoint and CapacityNotReached.
// This one names the discharge at which the level is met.
std::string CapacityReached(const std::string& level, const std::string& q, const char* lengthUnit,
                            const char* dischargeUnit) {
    return "The headwater reaches " + level + " " + lengthUnit + " at Q = " + q + " " +
           dischargeUnit + ".";
}

std::string OvertoppingReached(const std::string& crest, const std::string& q,
                               const char* lengthUnit, const char* dischargeUnit) {
    return "The road is overtopped from Q = " + q + " " + dischargeUnit + " (lowest crest " +
           crest + " " + lengthUnit + ").";
}

// Used in place of OvertoppingReached when the curve starts with the road already wet: the onset
// then lies at or below the first discharge, so Q is not given as the point where it begins.
std::string OvertoppingAtFirstPoint(const std::string& crest, const std::string& q,
                                    const char* lengthUnit, const char* dischargeUnit) {
    return "The road is overtopped already at the curve's first discharge, Q = " + q + " " +
           dischargeUnit + " (lowest crest " + crest + " " + lengthUnit + ").";
}

// Claims dryness only up to q, the end of what was computed, and says nothing of larger
// discharges.
std::string OvertoppingNotReached(const std::string& crest, const std::string& q,
                                  const char* lengthUnit, const char* dischargeUnit) {
    return "The road stays dry up to Q = " + q + " " + dischargeUnit + " (lowest crest " + crest +
           " " + lengthUnit + ").";
}

std::string CurveProgressText(int done, int total) {
    return "Computing the curve: " + std::to_string(done) + " of " + std::to_string(total) +
           " discharges";
}

std::string CapacityAtFirstPoint(const std::string& level, const std::string& q,
                                 const char* lengthUnit, const char* dischargeUnit) {
    return "The headwater reaches " + level + " " + lengthUnit +
           " already at the curve's first discharge, Q = " + q + " " + dischargeUnit + ".";
}

// As with the dry road, q bounds the claim: the level may still be reached at a larger discharge.
std::string CapacityNotReached(const std::string& level, const std::string& q,
                               const char* lengthUnit, const char* dischargeUnit) {
    return "The headwater stays below " + level + " " + lengthUnit + " up to Q = " + q + " " +
           dischargeUnit + ".";
}

// The discharge and the value have separate units, since the value read may be a depth, a velocity
// or another quantity.
std::string PointReadout(const std::string& q, const std::string& name, const std::string& value,
                         const std::string& unit, const char* dischargeUnit) {
    return "Q = " + q + " " + dischargeUnit + "   " + name + " = " + value + " " + unit;
}

std::string ProfileReadout(const std::string& distance, const std::string& elevation,
                           const char* lengthUnit) {
    return "Distance U/S = " + distance + " " + lengthUnit + "   Elevation = " + elevation + " " +
           lengthUnit;
}

std::string DischargeLabel(const std::string& q, const char* dischargeUnit) {
    return "Q = " + q + " " + dischargeUnit;
}

std::string FlowDescriptionLine(const std::string& flowDesc) {
    return "Flow Description : " + flowDesc;
}

std::string PrintFlowDescriptionLine(const std::string& q, const std::string& flowDesc,
                                     const char* dischargeUnit) {
    return "Flow Description for Q = " + q + " (" + dischargeUnit + ") : " + flowDesc;
}

std::string DateLine(const std::string& date) {
    return "Date : " + date;
}

// No unit is added here, unlike in XSCaptionSized, so rise must bring its own: "900 mm" gives " XS
// Properties for 900 mm Diameter Round Culvert".
std::string XSCaptionRound(const std::string& rise) {
    return " XS Properties for " + rise + " Diameter Round Culvert";
}

std::string XSCaptionSized(const std::string& rise, const std::string& span, const char* kind,
                           const char* lengthUnit) {
    return " XS Properties for " + rise + " " + lengthUnit + " high by " + span + " " + lengthUnit +
           " wide " + kind + " Culvert";
}

std::string MainCaption(const std::string& path) {
    // An empty path stands for a project without a file and shows the untitled name. The brackets
    // keep the choice apart from the text joined before it.
    return "Brookpass - " + (path.empty() ? std::string(UntitledProject) : path);
}

std::string FileReadErrorBecause(const std::string& path, const std::string& reason) {
    return std::string(FileReadError) + "\n" + path + "\n" + reason;
}

// Ends with its own newline, as CalcFileHeading and ExampleHeading do. The other texts leave the
// line end to the caller, so adding one here would leave a blank line.
std::string CalcTryHelp() {
    return std::string("Try '") + CalcProgramName + " --help' for more information.\n";
}

std::string CalcUnknownInlet(const std::string& key) {
    return "--inlet: no inlet configuration \"" + key + "\"; --list-inlets lists them";
}

// The option's name is passed in, so several options can share this message.
// CalcAllowableNotANumber is worded for one option and does not ask for a value above 0.
std::string CalcNotAboveZero(const std::string& option, const std::string& text) {
    return option + ": " + text + " is not a number above 0";
}

std::string CalcAllowableNotANumber(const std::string& text) {
    return "--allowable-hw: " + text + " is not a number";
}

std::string CalcUnknownUnits(const std::string& text) {
    return "--units: " + text + " is neither si nor us";
}

std::string CalcCannotWrite(const std::string& reason) {
    return "cannot write the results: " + reason;
}

std::string CalcFileWarning(const std::string& warning) {
    return "warning: " + warning;
}

// The same form of heading that head and tail print between several files.
std::string CalcFileHeading(const std::string& file) {
    return "==> " + file + " <==\n";
}

// A prefix that ends in a colon and a space, to be followed directly by the message about that
// row.
std::string CalcRowSource(std::int64_t row) {
    return "row " + std::to_string(row) + ": ";
}

// Appended to a reason without a full stop, such as RowFieldCount's, to make one sentence.
std::string CalcRowSkipped(const std::string& reason) {
    return reason + "; the row is skipped";
}

std::string CalcNoSizeMeets(const std::string& catalogue, int maxBarrels) {
    // A limit of 1 reads "up to 1 barrel" and 3 reads "up to 3 barrels". Both the comparison and
    // the choice sit inside brackets, so + does not take them apart.
    return "no size of " + catalogue + " meets the criteria with up to " +
           std::to_string(maxBarrels) + (maxBarrels == 1 ? " barrel" : " barrels");
}

std::string SizeRowsMissing(std::size_t rows) {
    // A single row reads "a row could not be read", and 4 read "4 rows could not be read". A count
    // of 0 would give "0 rows", so the caller asks for this only when something is missing.
    return (rows == 1 ? std::string("a row") : std::to_string(rows) + " rows") +
           " could not be read: a smaller size may be missing";
}

// The metres are fixed in the words and nothing is converted, so all the dimensions must be given
// in SI. A rise of 1.2 prints as "rise 1.200 m".
std::string ExampleHeading(const std::string& shapeName, double rise, double span, double length,
                           double usInvert, double dsInvert) {
    return shapeName + " culvert: rise " + ThreeDecimals(rise) + " m, span " + ThreeDecimals(span) +
           " m, length " + ThreeDecimals(length) + " m, invert " + ThreeDecimals(usInvert) +
           " to " + ThreeDecimals(dsInvert) + " m\n";
}

std::string ExampleDischarge(double q) {
    return "Q " + ThreeDecimals(q) + " cms";
}

}  // namespace brookpass::msg
