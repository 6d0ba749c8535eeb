// The system's own texts, each standing once, in the order of the
// architecture: the run, the engine, input reading and validation, project
// files and settings, the output views, then the desktop program. A sentence
// with a number or a name in it is a function that shows the whole sentence.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace brookpass::msg {

// ---- The calculation run ----

// Message box titles.
inline constexpr const char* InputErrorTitle = "Input Error";
inline constexpr const char* FileErrorTitle = "File Error";
inline constexpr const char* CalculationErrorTitle = "Calculation Error";

// A discharge the run could not solve, with what failed:
// "Discharge 2 (12.5 cms) could not be solved: the headwater is not a finite number".
std::string DischargeFailure(int index, double q, const char* what);
inline constexpr const char* FailSlope = "the culvert slope is not a finite number";
inline constexpr const char* FailNormalDepth = "the normal depth is not a finite number";
inline constexpr const char* FailCriticalDepth = "the critical depth is not a finite number";
inline constexpr const char* FailProfile = "the water-surface profile is not a finite number";
inline constexpr const char* FailVelocity = "a profile velocity is not a finite number";
inline constexpr const char* FailHeadwater = "the headwater is not a finite number";
// A solved discharge that breaks what physics guarantees.
inline constexpr const char* FailHeadwaterBelowInvert = "the headwater is below the inlet invert";
inline constexpr const char* FailProfileDepthRange =
    "a profile depth is below 0 or above the culvert rise";
inline constexpr const char* FailNormalDepthNotPositive = "the normal depth is not above 0";
inline constexpr const char* FailCriticalDepthNotPositive = "the critical depth is not above 0";
inline constexpr const char* FailVelocityNotPositive = "a profile velocity is not above 0";
inline constexpr const char* FailJumpSearch =
    "the barrel is too long to search for the hydraulic jump";
inline constexpr const char* FailTailwater =
    "no depth of the D/S channel carries it at normal flow, so its tailwater cannot be "
    "calculated";
// A crossing whose road passes the whole discharge with the pool standing
// still at the tailwater, so that no split of it balances.
inline constexpr const char* FailRoadDrowned =
    "the road is drowned by the tailwater: it carries the whole discharge with no flow through "
    "the culvert";

// The rating-curve quantities, 1..8, as a new project names them.
inline constexpr std::array<const char*, 9> RatingNames = {"",
                                                           "U/S Head Elev.",
                                                           "TW Head Elev.",
                                                           "Freeboard",
                                                           "Headloss",
                                                           "U/S Velocity",
                                                           "D/S Velocity",
                                                           "Normal Depth",
                                                           "Critical Depth"};

// ---- The culvert ----

// The shapes by ShapeCode, 1..5.
inline constexpr std::array<const char*, 6> ShapeNames = {"",     "Round", "Ellipse",
                                                          "Arch", "Box",   "User Defined"};

// Flow descriptions: the profiles the barrel carries.
inline constexpr const char* FlowFull = "Full Flow";
inline constexpr const char* FlowFullM1Normal = "Full - M1 - Normal";
inline constexpr const char* FlowFullM1 = "Full - M1";
inline constexpr const char* FlowM1Normal = "M1 - Normal";
inline constexpr const char* FlowM1 = "M1";
inline constexpr const char* FlowNormal = "Normal";
inline constexpr const char* FlowM2Full = "M2 - Full";
inline constexpr const char* FlowM2Normal = "M2 - Normal";
inline constexpr const char* FlowM2 = "M2";
inline constexpr const char* FlowS2Normal = "S2 - Normal";
inline constexpr const char* FlowS2 = "S2";
inline constexpr const char* FlowFullS1 = "Full - S1";
inline constexpr const char* FlowS1 = "S1";
inline constexpr const char* FlowS1JumpS2 = "S1 - Jump - S2";
// The names of the regimes in the order of FlowRegime.
inline constexpr std::array<const char*, 14> FlowRegimeNames = {
    FlowFull,   FlowFullM1Normal, FlowFullM1,   FlowM1Normal, FlowM1,
    FlowNormal, FlowM2Full,       FlowM2Normal, FlowM2,       FlowS2Normal,
    FlowS2,     FlowFullS1,       FlowS1,       FlowS1JumpS2};
// Added to a steep-slope description when the entrance governs.
inline constexpr const char* FlowInletControl = " Inlet Control";
// Full flow and the mild-slope profiles, which the inlet never governs; and
// the steep-slope profiles, which " Inlet Control" may follow.
inline constexpr std::array<const char*, 9> MildFlowDescriptions = {
    FlowFull,   FlowFullM1Normal, FlowFullM1,   FlowM1Normal, FlowM1,
    FlowNormal, FlowM2Full,       FlowM2Normal, FlowM2};
inline constexpr std::array<const char*, 5> SteepFlowDescriptions = {
    FlowS2Normal, FlowS2, FlowFullS1, FlowS1, FlowS1JumpS2};

// ---- Reading the input forms ----

// "Entry for Culvert Length is not a number".
std::string NotANumber(const std::string& field);
inline constexpr const char* FieldUsInvertEl = "U/S Invert El";
inline constexpr const char* FieldDsInvertEl = "D/S Invert El";
inline constexpr const char* FieldCulvLength = "Culvert Length";
inline constexpr const char* FieldCulvRough = "Roughness Coefficient";
inline constexpr const char* FieldEntLoss = "Entrance Loss Coefficient";
inline constexpr const char* FieldExitLoss = "Exit Loss Coefficient";
inline constexpr const char* FieldRise = "Culvert Height";
inline constexpr const char* FieldSpan = "Culvert Width";
inline constexpr const char* FieldTopRadius = "Top Radius";
inline constexpr const char* FieldBedWidth = "Bed Width";
inline constexpr const char* FieldSideSlope = "Side Slope";
inline constexpr const char* FieldChnSlope = "Channel Slope";
inline constexpr const char* FieldChnRough = "Channel Roughness";
inline constexpr const char* FieldBedEl = "Bed Elevation";
// Numbered fields: the number follows as padded number text.
inline constexpr const char* FieldDischargeNo = "Discharge no. ";
inline constexpr const char* FieldTailwaterNo = "Tailwater Head El. no. ";
inline constexpr const char* FieldDepthNo = "Depth # ";
inline constexpr const char* FieldWidthNo = "Width # ";
// The Roadway dialog's boxes.
inline constexpr const char* FieldRoadWidth = "Road Top Width";
inline constexpr const char* FieldRoadCd = "Weir Coefficient Cd";
inline constexpr const char* FieldCrestStationNo = "Crest Station #";
inline constexpr const char* FieldCrestElevationNo = "Crest Elevation #";
inline constexpr const char* RoadSurfaceSelectError = "Error selecting the road surface";
inline constexpr const char* ShapeSelectError = "Error selecting shape";
// A roughness list with no item chosen has no kind to read.
inline constexpr const char* RoughTypeSelectError = "Error selecting the roughness kind";

// The Calc TW command.
inline constexpr const char* CalcTWError = "Error during the calculation";

// ---- Validation rules, in the order they are applied ----

inline constexpr const char* RuleInverts = "U/S Invert Elev. must be greater than D/S Invert Elev.";
inline constexpr const char* RuleLength = "Culvert length must be greater than 0.";
inline constexpr const char* RuleCulvRough = "Manning coeff. must be in the range 0.005 to 0.20";
inline constexpr const char* RuleEntLoss = "Entrance Loss Coeff. must be in the range 0 to 1.0";
inline constexpr const char* RuleExitLoss = "Exit Loss Coeff. must be in the range 0 to 1.0";
inline constexpr const char* RuleRisePositive = "Culvert rise must be greater than 0.0";
inline constexpr const char* RuleRiseMetres =
    "Culvert rise should be entered in metres!\rThe maximum rise currently allowed is 50 m.";
inline constexpr const char* RuleSpanPositive = "Culvert span must be greater than 0.0";
inline constexpr const char* RuleTopRadiusRound = "Invalid Top Radius - Use Round Shape Option";
inline constexpr const char* RuleTopRadiusLarger = "Invalid Top Radius - Try > Span/2";
inline constexpr const char* RuleTopRadiusSmaller = "Invalid Top Radius - Try < Span/2";
inline constexpr const char* RuleSideRadius = "Top radius has resulted in a negative side radius";
inline constexpr const char* RuleArchRise = "Culvert rise must be greater than 1/2 the width";
inline constexpr const char* RuleCulvPairs = "At least 2 pairs of other geometry data are required";
inline constexpr const char* RuleCulvFirstDepth =
    "The first depth in other data geometry must be 0.0";
inline constexpr const char* RuleCulvDepthsRise = "Depths in other geometry data must increase";
inline constexpr const char* RuleCulvWidths = "Widths in other geometry data must be 0 or more";
inline constexpr const char* RuleCulvArea = "The culvert section must have an area";
inline constexpr const char* RuleNumQ = "At least 1 discharge value must be entered";
inline constexpr const char* RuleDischarge =
    "Discharge values must be greater than or equal to 0.0";
inline constexpr const char* RuleBedEl = "Bed Elevation must be greater than 0.0";
inline constexpr const char* RuleChnSlope =
    "D/S Channel Slope must be greater than 0. and less than 1";
inline constexpr const char* RuleChnRough = "Manning coeff. must be in the range 0.005 to 0.40";
inline constexpr const char* RuleBedWidth = "D/S Channel bedwidth must be greater than 0.";
inline constexpr const char* RuleSideSlope = "D/S Channel side slope must be 0.0 or larger";
inline constexpr const char* RuleChnPairs =
    "At least 2 pairs of user defined channel data are required";
inline constexpr const char* RuleChnFirstDepth =
    "The first depth in user defined channel data must be 0.0";
inline constexpr const char* RuleChnDepthsRise =
    "Depths in user defined channel data must increase";
inline constexpr const char* RuleChnWidths =
    "Widths in user defined channel data must be 0 or more";
inline constexpr const char* RuleTailwater =
    "Tailwater Head values should be greater than or equal to 0.0";
// A crossing: its barrels, and the road where it may be overtopped.
inline constexpr const char* RuleBarrels = "Number of barrels must be a whole number from 1 to 99";
inline constexpr const char* RuleCrestPairs =
    "The road crest needs 2 to 20 pairs of station and elevation";
inline constexpr const char* RuleCrestStations = "Road crest stations must increase";
inline constexpr const char* RuleRoadWidth = "Road top width must be greater than 0";
inline constexpr const char* RuleRoadCd =
    "Road weir coefficient must be in the range 1.0 to 2.0 m^0.5/s";
inline constexpr const char* RuleCrestAboveInvert =
    "At least one road crest point must lie above the U/S Invert Elev.";
// The rules above whose limits have a unit, as a US customary project
// states them.
inline constexpr const char* RuleRiseFeet =
    "Culvert rise should be entered in feet!\rThe maximum rise currently allowed is 164.04 ft.";
inline constexpr const char* RuleCulvRoughHeightFeet =
    "Roughness height must be in the range 0.0164 to 0.6562 ft";
inline constexpr const char* RuleChnRoughHeightFeet =
    "Roughness height must be in the range 0.0164 to 1.3123 ft";
inline constexpr const char* RuleRoadCdFeet =
    "Road weir coefficient must be in the range 1.81 to 3.62 ft^0.5/s";

// ---- Project files and the settings store ----

inline constexpr const char* FileReadError = "Error reading from the selected file";
// Why a project file was not read, where the system has no word for it.
inline constexpr const char* FileEmpty = "File is empty";
inline constexpr const char* FileTooLarge = "File is larger than 1 MiB";
// The same with the file and the reason below it: "Error reading from the
// selected file", the path, and "No such file or directory".
std::string FileReadErrorBecause(const std::string& path, const std::string& reason);
// Why a file that opened could not be read as a project.
inline constexpr const char* NotAProjectFile = "Not a Brookpass project file";
inline constexpr const char* FileWriteError = "Error writing to the selected file";
// The same with the system's reason on a second line: "Error writing to the
// selected file" and "Permission denied".
std::string FileWriteErrorBecause(const std::string& reason);
// Why a save failed, when the system has no word for it.
inline constexpr const char* SaveNotRegularFile = "Not a regular file";
// On opening a file whose save was killed while it wrote the file in place:
// "an unfinished save left newer text in ./.brookpass-copy-0123456789abcdef".
std::string LeftoverSaveCopyNote(const std::string& copy);
// The question when a file so left is opened in the desktop program.
std::string LeftoverSaveCopyQuestion(const std::string& name);
// After "projects/000002-x.bpf: File exists" when a table's row is written.
inline constexpr const char* ProjectFileExistsHint = " (--overwrite replaces it)";
inline constexpr const char* SaveLinkRefused = "Is a symbolic link; not followed";
inline constexpr const char* SaveOthersLinkRefused =
    "Is a symbolic link another user made in a shared folder; not followed";

// What the project file reader repaired, each on its line: "line 7: " and
// the text. The box that lists them after a file was opened shows the
// heading, the first ten and "and 3 more" for the rest.
inline constexpr const char* FileWarningTitle = "File Warning";
inline constexpr const char* FileWarningHeading =
    "The file was opened with these repairs of its layout:";
std::string FileWarningsMore(std::size_t count);
std::string FileWarningLine(int line, const std::string& text);
// "\"1O1.5\" is not a number, read as 0", the item quoted as it stands.
std::string FileWarnNotNumber(const std::string& item);
// "\"3.4\" is not a whole number, read as 3".
std::string FileWarnNotWhole(const std::string& item, const std::string& rounded);
inline constexpr const char* FileWarnExtraItems = "more items than this line should hold";
inline constexpr const char* FileWarnMissingItems = "fewer items than this line should hold";
inline constexpr const char* FileWarnUnquoted = "the description is not in double quotes";
inline constexpr const char* FileWarnTextLines = "the description runs over more than one line";
inline constexpr const char* FileWarnAfterQuote =
    "text after the description's closing quote is ignored";
inline constexpr const char* FileWarnNoRoughKinds =
    "no line of roughness kinds, both read as Manning n";
inline constexpr const char* FileWarnTrailing = "text after the last item is ignored";
inline constexpr const char* FileWarnNoLineEnd =
    "the last line has no line end, the file may have been cut short";
inline constexpr const char* FileWarnByteOrderMark = "a UTF-8 byte-order mark is skipped";
// The word that begins the optional last line of a project file, followed by
// the key of the inlet configuration.
inline constexpr const char* InletLineWord = "inlet";
inline constexpr const char* MaxOutletVelocityLineWord = "max_outlet_velocity";
// The allowable outlet velocity line holds no positive number: none is set.
std::string FileWarnMaxOutletVelocity(const std::string& item);
// The blocks of a crossing: the word of each, its repeats, and what it
// cannot use.
inline constexpr const char* BarrelsLineWord = "barrels";
inline constexpr const char* RoadwayLineWord = "roadway";
inline constexpr const char* RoadSurfacePaved = "paved";
inline constexpr const char* RoadSurfaceGravel = "gravel";
inline constexpr const char* RoadSurfaceUser = "user";
// "a second \"barrels\" block is ignored".
std::string FileWarnRepeatedBlock(const char* word);
// "the number of barrels \"0\" is not a whole number from 1 to 99; one barrel is read".
std::string FileWarnBarrels(const std::string& item);
// "the road surface \"tarmac\" is unknown; the road is not read".
std::string FileWarnRoadSurface(const std::string& item);
// "the road crest has \"1\" points, not 2 to 20; the road is not read".
std::string FileWarnCrestCount(const std::string& item);
// The line naming the units of every number in the file, "US"; a file
// without it is SI.
inline constexpr const char* UnitsLineWord = "units";
// The units line names neither system: the numbers are read as SI.
std::string FileWarnUnits(const std::string& item);
// An inlet configuration that cannot be used, from a file or the command
// line: "unknown inlet configuration "box-x"; the inlet check is off",
// "inlet configuration "box-wingwall-0" does not fit a Round culvert; the
// inlet check is off".
std::string UnknownInletConfig(const std::string& key);
std::string UnfitInletConfig(const std::string& key, const std::string& shapeName);

// Before unsaved changes would be lost: "Save changes to mill-lane.bpf?",
// naming the file without its folder, or a project never saved "Untitled".
inline constexpr const char* SaveChangesTitle = "Brookpass";
inline constexpr const char* UntitledProject = "Untitled";
std::string SaveChangesQuestion(const std::string& name);

// The recent files: application "Brookpass", section "Files", keys "File1" to "File4".
inline constexpr const char* SettingsApplication = "Brookpass";
inline constexpr const char* SettingsFilesSection = "Files";
std::string SettingsFileKey(int k);
// The units chosen last, the default of a new project: section "Options",
// key "Units", value "SI" or "US".
inline constexpr const char* SettingsOptionsSection = "Options";
inline constexpr const char* SettingsUnitsKey = "Units";

// The file dialog: its captions and the file types it offers.
inline constexpr const char* FileDialogOpenTitle = "Open";
inline constexpr const char* FileDialogSaveTitle = "Save As";
inline constexpr const char* ProjectFilesFilter = "Brookpass projects (*.bpf)";
inline constexpr const char* AllFilesFilter = "All Files (*.*)";

// ---- Results and profile tables ----

inline constexpr const char* ResTabCaption = "Results Table";
inline constexpr const char* ResLabelText = "Results";
inline constexpr const char* ProfLabelText = "Profile";
inline constexpr const char* ResRowQ = "Q (cms)";
inline constexpr const char* ResRowHW = "U/S Head El. (m)";
inline constexpr const char* ResRowTW = "TW Head El. (m)";
inline constexpr const char* ResRowFreeboard = "Freeboard (m)";
inline constexpr const char* ResRowHeadLoss = "Head Loss (m)";
inline constexpr const char* ResRowVelUs = "Vel. @ U/S End (m/s)";
inline constexpr const char* ResRowVelDs = "Vel. @ D/S End (m/s)";
inline constexpr const char* ResRowNormDepth = "Normal Depth (m)";
inline constexpr const char* ResRowCritDepth = "Critical Depth (m)";
inline constexpr const char* ProfHeadQ = "Q(cms)";
inline constexpr const char* ProfHeadX = "X(m)";
inline constexpr const char* ProfHeadY = "Y(m)";
inline constexpr const char* ProfHeadV = "V(m/s)";

// ---- The results as clipboard text ----

// The heading of a discharge's column: "Q = 1.50".
std::string ClipDischargeHeading(const std::string& q);
inline constexpr const char* ClipHeadwater = "U/S Head Elevation (m)";
inline constexpr const char* ClipTailwater = "TW Head Elevation (m)";
inline constexpr const char* ClipFreeboard = "Freeboard (m)";
inline constexpr const char* ClipHeadLoss = "Head Loss (m)";
inline constexpr const char* ClipVelocityUs = "Velocity @ U/S End (m/s)";
inline constexpr const char* ClipVelocityDs = "Velocity @ D/S End (m/s)";
inline constexpr const char* ClipNormalDepth = "Normal Depth (m)";
inline constexpr const char* ClipCriticalDepth = "Critical Depth (m)";
inline constexpr const char* ClipDischargeHeader = "Q (cms)";
inline constexpr const char* ClipStationHeader = "X (m)";
inline constexpr const char* ClipDepthHeader = "Y (m)";
inline constexpr const char* ClipVelocityHeader = "V (m/s)";

// ---- The summary of each discharge and its warnings ----

inline constexpr const char* SummaryCaption = "Summary";
inline constexpr const char* SummaryLabelText = "Summary";
inline constexpr const char* WarningsLabelText = "Warnings";
inline constexpr const char* SumRowQ = "Q (cms)";
inline constexpr const char* SumRowFlowDesc = "Flow Description";
inline constexpr const char* SumRowControl = "Governing Control";
inline constexpr const char* SumRowHwDepth = "HW Depth (m)";
inline constexpr const char* SumRowHwOverD = "HW/D";
inline constexpr const char* SumRowOutletDepth = "Outlet Depth (m)";
inline constexpr const char* SumRowOutletVelocity = "Outlet Vel. (m/s)";
inline constexpr const char* SumRowOutletFroude = "Outlet Froude No.";
inline constexpr const char* SumRowFreeboard = "Freeboard (m)";
// Rows shown only with an inlet configuration: the check's headwater and
// how far it lies above (positive) or below the program's.
inline constexpr const char* SumRowInletCheckHW = "Inlet Check HW El. (m)";
inline constexpr const char* SumRowInletCheckDiff = "Check minus HW (m)";
// The three headwaters of each discharge, the highest of them and which it
// is, with HW/D and freeboard of that highest one.
inline constexpr const char* SumRowProfileHW = "Outlet/profile HW El. (m)";
inline constexpr const char* SumRowInletRatingHW = "Inlet rating HW El. (m)";
inline constexpr const char* SumRowGoverningHW = "Governing HW El. (m)";
inline constexpr const char* SumRowGoverning = "Governing control";
inline constexpr const char* SumRowGoverningHwOverD = "Governing HW/D";
inline constexpr const char* SumRowGoverningFreeboard = "Governing freeboard (m)";
// With a calculated tailwater: its head, the channel's water level and the
// velocity in the channel.
inline constexpr const char* SumRowTwHead = "TW Head El. (m)";
inline constexpr const char* SumRowTwLevel = "TW Level El. (m)";
inline constexpr const char* SumRowChannelVelocity = "Channel Vel. (m/s)";
// Rows of a crossing (more than one barrel, or a road): the discharge row
// stays the total as entered.
inline constexpr const char* SumRowBarrels = "Barrels";
inline constexpr const char* SumRowBarrelQ = "Discharge per barrel";
inline constexpr const char* SumRowRoadQ = "Road discharge";
inline constexpr const char* SumRowRoadDepth = "Depth over road";
inline constexpr const char* SumRowRoadLength = "Overtopped length";
inline constexpr const char* GoverningProfile = "profile";
inline constexpr const char* GoverningInletRating = "inlet rating";
inline constexpr const char* GoverningInletCheck = "inlet check";
// The list of inlet configurations on the summary view.
inline constexpr const char* CapInletConfig = "&Inlet configuration";
inline constexpr const char* CapMaxOutletVelocity = "Allowable &outlet velocity (m/s)";
inline constexpr const char* InletConfigNone = "None";
inline constexpr const char* ControlInlet = "inlet";
inline constexpr const char* ControlOutlet = "outlet";
// The Froude number of a barrel flowing full at the outlet: no free surface.
inline constexpr const char* FroudeFull = "full";
inline constexpr const char* NoWarnings = "No warnings";
inline constexpr const char* SumPageTitle = "SUMMARY :";
inline constexpr const char* SumWarningsTitle = "WARNINGS :";

// The discharge a warning concerns: "Discharge 2 (3.9 cms)". Each warning
// below is that name followed by its sentence; numbers come written.
// The unit texts of the sentences below are the SI ones unless given.
std::string DischargeName(int index, double q, const char* dischargeUnit = "cms");
// "...: the discharge exceeds the barrel's full-flow capacity, so the normal
// depth is held at the rise."
std::string WarnAboveCapacity(const std::string& discharge);
// "...: the entrance loss is below 0.04, so the orifice coefficient is taken as 1."
std::string WarnOrificeCoeffOne(const std::string& discharge, const std::string& lowest);
// "...: the headwater (M2 - Full) is 0.105 m lower than at the smaller
// discharge of 3.8 cms (S2 Inlet Control)."
std::string WarnFallingHeadwater(const std::string& discharge, const std::string& desc,
                                 const std::string& drop, const std::string& smallerQ,
                                 const std::string& smallerDesc, const char* lengthUnit = "m",
                                 const char* dischargeUnit = "cms");
// "...: no outlet depth balances the tailwater, so a free outfall is taken."
std::string WarnFreeOutfallTaken(const std::string& discharge);
// "...: Newton's method found no normal depth; it was found by bisection."
std::string WarnNormalDepthBisected(const std::string& discharge);
// "...: Newton's method found no critical depth; it was found by bisection."
std::string WarnCriticalDepthBisected(const std::string& discharge);
// "...: the critical depth lies within 1 % above the normal depth, so the
// steep profile is taken at normal depth from the inlet to the outlet."
std::string WarnNearCriticalSteep(const std::string& discharge, const std::string& band);
// "...: a step profile stopped where the surface could rise no further, and
// the barrel is taken as full from there."
std::string WarnStepStopped(const std::string& discharge);
// "...: the tailwater, 99.000 m, lies below the outlet invert, 100.000 m (free outfall)."
std::string WarnTailwaterBelowOutlet(const std::string& discharge, const std::string& tailwater,
                                     const std::string& invert, const char* unit = "m");
// "...: the tailwater, 102.500 m, lies above the inlet soffit, 102.000 m."
std::string WarnTailwaterAboveSoffit(const std::string& discharge, const std::string& tailwater,
                                     const std::string& soffit, const char* unit = "m");
// "...: HW/D is 1.67, above 1.5; the headwater stands 1.000 m above the inlet soffit."
std::string WarnHighHeadwaterRatio(const std::string& discharge, const std::string& ratio,
                                   const std::string& limit, const std::string& above,
                                   const char* unit = "m");
// "...: the headwater stands 0.250 m above the inlet soffit."
std::string WarnAboveSoffit(const std::string& discharge, const std::string& above,
                            const char* unit = "m");
// "...: the outlet depth, 0.360 m, lies below the critical depth, 0.442 m:
// the flow leaves the barrel supercritical and no jump forms inside it."
std::string WarnJumpOutletSupercritical(const std::string& discharge, const std::string& outlet,
                                        const std::string& critical, const char* unit = "m");
// "...: the governing headwater, 33.960 m by the inlet check, lies 0.220 m
// above the method's headwater."
std::string WarnGoverningAbove(const std::string& discharge, const std::string& hw,
                               const std::string& source, const std::string& above,
                               const char* unit = "m");
// "...: the outlet velocity, 4.210 m/s, exceeds the allowable 3.000 m/s:
// scour protection or an energy dissipator is needed at the outlet."
std::string WarnOutletVelocityAbove(const std::string& discharge, const std::string& velocity,
                                    const std::string& allowable, const char* unit = "m/s");
// "...: the road is overtopped, 0.215 m deep at most over 84.300 m of its crest."
std::string WarnRoadOvertopped(const std::string& discharge, const std::string& depth,
                               const std::string& length, const char* unit = "m");
// "...: the tailwater submerges the road (ht / h above 0.8), reducing its flow."
std::string WarnRoadSubmerged(const std::string& discharge);
// "...: another balance of the barrels and the road exists with a lower
// headwater; the highest is taken, the safe side for the road."
std::string WarnLowerBalance(const std::string& discharge);
// The per-barrel views of a crossing: " per barrel (2 barrels)" after their
// titles, and the results table's first row.
std::string PerBarrelTitle(int barrels);
inline constexpr const char* ResRowBarrelQ = "Discharge per barrel";

// ---- Plots ----

inline constexpr const char* ResPlotCaption = "Profile Plot";
inline constexpr const char* ResPlotLabel = "Profile";
inline constexpr const char* RatPlotCaption = "Rating Curve";
inline constexpr const char* RatPlotLabel = "Curve";
// The discharge of a profile plot and of a report column: "Q =  2.5 cms".
std::string DischargeLabel(const std::string& q, const char* dischargeUnit = "cms");
// What a plot reads under the cursor: "Q = 3.8 cms   U/S Head Elev. = 101.234 m",
// and on the profile "Distance U/S = 12.35 m   Elevation = 101.234 m".
std::string PointReadout(const std::string& q, const std::string& name, const std::string& value,
                         const std::string& unit, const char* dischargeUnit = "cms");
std::string ProfileReadout(const std::string& distance, const std::string& elevation,
                           const char* lengthUnit = "m");
// "Flow Description : M1 - Normal" on the screen's profile plot.
std::string FlowDescriptionLine(const std::string& flowDesc);
// "Flow Description for Q = 2.5 (cms) : M1 - Normal" on a printed one.
std::string PrintFlowDescriptionLine(const std::string& q, const std::string& flowDesc,
                                     const char* dischargeUnit = "cms");
inline constexpr const char* LegendNormal = "Normal";
inline constexpr const char* LegendCritical = "Critical";
inline constexpr const char* DischargeAxisTitle = "Discharge (cms)";
inline constexpr const char* UnitLineMetres = "(m)";
inline constexpr const char* UnitLineVelocity = "(m/s)";
inline constexpr const char* ElevationAxisTitle = "Elevation (m)";
inline constexpr const char* DistanceAxisTitle = "Distance from outlet (m)";

// ---- The performance curve ----

inline constexpr const char* CurvePlotCaption = "Performance Curve";
inline constexpr const char* CurvePlotLabel = "Performance";
inline constexpr const char* CapAllowableHW = "Allowable HW (m)";
inline constexpr const char* CapResetZoom = "Whole Curve";
inline constexpr const char* CapSaveCurveCsv = "Save as CSV...";
inline constexpr const char* LegendSoffit = "Inlet soffit";
inline constexpr const char* LegendRunDischarges = "Discharges of the run";
inline constexpr const char* LegendAllowable = "Allowable HW";
inline constexpr const char* LegendInletCheck = "Inlet check (standard equations)";
// The method's own headwater where another governs.
inline constexpr const char* LegendMethodHW = "Method's headwater";
inline constexpr const char* LegendTwExtrapolated = "Tailwater extrapolated";
// The curve CSV's column of the inlet check, after the others.
inline constexpr const char* CurveCsvInletCheckColumn = "inlet_check_hw_el";
// The governing headwater's columns, after all the others.
inline constexpr const char* CurveCsvGoverningColumns = "governing_hw_el,governing";
inline constexpr const char* CurveCsvHeader = "q,tw_head_el,hw_el,flow_desc,control";
inline constexpr const char* AllowableNotNumber = "Allowable HW is not a number";
// The curve's CSV file beside the project file, "mill-lane-curve.csv", or
// alone for a project without a file.
inline constexpr const char* CurveCsvSuffix = "-curve.csv";
inline constexpr const char* CurveCsvDefaultName = "curve.csv";
// "The headwater reaches 102.450 m at Q = 3.724 cms."
std::string CapacityReached(const std::string& level, const std::string& q,
                            const char* lengthUnit = "m", const char* dischargeUnit = "cms");
// Follows a capacity found where the specified tailwater is extrapolated.
inline constexpr const char* CapacityTwExtrapolated =
    " (tailwater extrapolated beyond the largest discharge)";
// The curve CSV's column marking those points.
inline constexpr const char* CurveCsvTwExtrapolatedColumn = "tw_extrapolated";
// "The headwater reaches 100.000 m already at the curve's first discharge, Q = 0.024 cms."
std::string CapacityAtFirstPoint(const std::string& level, const std::string& q,
                                 const char* lengthUnit = "m", const char* dischargeUnit = "cms");
// "The headwater stays below 105.000 m up to Q = 4.875 cms."
std::string CapacityNotReached(const std::string& level, const std::string& q,
                               const char* lengthUnit = "m", const char* dischargeUnit = "cms");
inline constexpr const char* CapacityNoCurve = "No discharge of the curve could be solved.";
// A crossing's curve: the headwater against the total discharge, the
// barrels' share as a second line, the road's lowest crest as a level.
inline constexpr const char* LegendCulvertShare = "Through the barrels";
inline constexpr const char* LegendLowestCrest = "Lowest road crest";
// The curve CSV's columns of a crossing with a road, after all the others.
inline constexpr const char* CurveCsvRoadColumns = "culvert_q,road_q";
// brookpass-calc --curve: a crossing with a road after a first project
// without one, whose header has no road columns.
inline constexpr const char* CurveRoadColumnsMissing =
    "the project has a road, but the curve's CSV was begun without the columns culvert_q,road_q "
    "by a project without one: run it first or on its own";
// brookpass-calc --csv: a crossing after a first project that is none, whose
// header has no columns for the crossing's split.
inline constexpr const char* CsvCrossingColumnsMissing =
    "the project is a crossing, but the CSV was begun without the columns barrels,culvert_q,"
    "barrel_q,road_q,road_depth,road_length by a project that is not one: run it first or on its "
    "own";
// "The road is overtopped from Q = 12.345 cms (lowest crest 103.000 m)."
std::string OvertoppingReached(const std::string& crest, const std::string& q,
                               const char* lengthUnit = "m", const char* dischargeUnit = "cms");
// "The road is overtopped already at the curve's first discharge, Q = 0.062 cms
// (lowest crest 100.200 m)."
std::string OvertoppingAtFirstPoint(const std::string& crest, const std::string& q,
                                    const char* lengthUnit = "m",
                                    const char* dischargeUnit = "cms");
// "The road stays dry up to Q = 14.000 cms (lowest crest 108.000 m)."
std::string OvertoppingNotReached(const std::string& crest, const std::string& q,
                                  const char* lengthUnit = "m", const char* dischargeUnit = "cms");
// "Computing the curve: 40 of 200 discharges"
std::string CurveProgressText(int done, int total);

// ---- Sizing ----

inline constexpr const char* SizingNoRoad =
    "no flow over the road is asked for, but the project's road is never overtopped";
inline constexpr const char* SizingStopped = "the search was stopped";
inline constexpr const char* SizingRecommended = "Recommended: ";
inline constexpr const char* SizingNonePasses = "No size passes.";
inline constexpr const char* SizingPageTitle = "SIZING :";
// The criteria's line: "Allowable HW El. 102.300 m; HW/D at most 1.20; ..."
inline constexpr const char* SizingCriteriaAllowable = "Allowable HW El. ";
inline constexpr const char* SizingCriteriaHwOverD = "HW/D at most ";
inline constexpr const char* SizingCriteriaVelocity = "outlet velocity at most ";
inline constexpr const char* SizingCriteriaBarrel = "1 barrel";
inline constexpr const char* SizingCriteriaBarrels = " barrels";
inline constexpr const char* SizingCriteriaUpTo = "up to ";
inline constexpr const char* SizingCriteriaNoRoadFlow = "no flow over the road";

// ---- Printed pages ----

// Every page's header: the title, the project description, the date.
inline constexpr const char* PrintHeaderTitle =
    "Brookpass v" BROOKPASS_VERSION " Output for Project :";
inline constexpr const char* RptInputTitle = PrintHeaderTitle;
// "Date : 2026-12-31".
std::string DateLine(const std::string& date);
// Where a printed text is cut short to leave room for the next one.
inline constexpr const char* TextCutMark = "\u2026";
inline constexpr const char* RptInputPageTitle = "INPUT VALUES :";
inline constexpr const char* RptResultsPageTitle = "RESULTS :";
inline constexpr const char* RptCulvertGeometry = "CULVERT GEOMETRY :";
inline constexpr const char* RptBoundaryConditions = "BOUNDARY CONDITIONS :";
inline constexpr const char* RptUsInvert = "U/S Invert Elevation (m) :";
inline constexpr const char* RptDsInvert = "D/S Invert Elevation (m) :";
inline constexpr const char* RptLength = "Culvert Length (m) :";
inline constexpr const char* RptEntranceLoss = "Entrance Loss Coeff. :";
inline constexpr const char* RptExitLoss = "Exit Loss Coeff. :";
inline constexpr const char* RptRoughness = "Manning Roughness Coeff. :";
inline constexpr const char* RptRoughnessDarcy = "Darcy Friction Factor f :";
inline constexpr const char* RptRoughnessHeight = "Roughness Height k (m) :";
inline constexpr const char* RptShape = "Culvert Shape :";
inline constexpr const char* RptHeight = "Culvert Height (m) :";
inline constexpr const char* RptWidth = "Culvert Width (m) :";
inline constexpr const char* RptTopRadius = "Top Radius (m) :";
inline constexpr const char* RptUserShape = "User Defined Shape:";
inline constexpr const char* RptDepthHead = "Depth (m):";
inline constexpr const char* RptTopWidthHead = "Top Width (m)";
inline constexpr const char* RptBoundaryType = "Boundary Condition Type :";
inline constexpr const char* RptCalculated = "Calculated";
inline constexpr const char* RptSpecified = "Specified";
inline constexpr const char* RptNumberHead = "No.";
inline constexpr const char* RptDischargeHead = "Q (cms)";
inline constexpr const char* RptTailwaterHead = "TW Head El. (m)";
inline constexpr const char* RptChannelRectangular = "D/S Channel Data - Rectangular";
inline constexpr const char* RptChannelTrapezoidal = "D/S Channel Data - Trapezoidal";
inline constexpr const char* RptChannelUser = "D/S Channel Data - User Defined";
inline constexpr const char* RptBedElevation = "Bed Elevation (m) :";
inline constexpr const char* RptChannelSlope = "Channel Slope :";
inline constexpr const char* RptChannelRoughness = "Channel Manning Coeff. :";
inline constexpr const char* RptChannelDarcy = "Channel Darcy f :";
inline constexpr const char* RptChannelHeight = "Channel Rough. k (m) :";
inline constexpr const char* RptBedWidth = "Bed Width (m) :";
inline constexpr const char* RptSideSlope = "Side Slope (Hor:Ver) :";
inline constexpr const char* RptProfiles = "PROFILES :";
inline constexpr const char* RptDistanceHead = "Distance U/S (m)";

// Printing with no printer on the system, or a printer that fails.
inline constexpr const char* PrintErrorTitle = "Print Error";
inline constexpr const char* PrintFailedText =
    "The pages could not be printed: no printer is available or printing failed. "
    "Save them as a PDF file instead?";
inline constexpr const char* PdfDialogTitle = "Export PDF";
inline constexpr const char* PdfFilter = "PDF Files (*.pdf)";

// The other exports: the results as CSV, the active plot as a picture.
inline constexpr const char* CsvDialogTitle = "Export CSV";
inline constexpr const char* CsvFilter = "CSV Files (*.csv)";
inline constexpr const char* PictureDialogTitle = "Save Picture As";
inline constexpr const char* PngFilter = "PNG Images (*.png)";
inline constexpr const char* SvgFilter = "SVG Drawings (*.svg)";
inline constexpr const char* PictureSizeLabel = "Size:";
inline constexpr const char* PictureSizeBy = "by";
inline constexpr const char* PictureSizeUnit = " px";

// ---- The cross-section properties table ----

inline constexpr const char* XSWindowCaption = "XS Properties Table";
// " XS Properties for  1.5 Diameter Round Culvert".
std::string XSCaptionRound(const std::string& rise);
// " XS Properties for 2.000 m high by 3.000 m wide Box Culvert", the kind
// one of the three below.
std::string XSCaptionSized(const std::string& rise, const std::string& span, const char* kind,
                           const char* lengthUnit = "m");
inline constexpr const char* XSKindEllipse = "Elliptical";
inline constexpr const char* XSKindArch = "Arch";
inline constexpr const char* XSKindBox = "Box";
inline constexpr const char* XSCaptionUser = " XS Properties for User Defined Culvert";
inline constexpr const char* XSHeadDepth = "Y (m)";
inline constexpr const char* XSHeadArea = "A (sq.m)";
inline constexpr const char* XSHeadAreaFeet = "A (sq.ft)";
inline constexpr const char* XSHeadPerim = "P (m)";
inline constexpr const char* XSHeadRadius = "R (m)";
inline constexpr const char* XSHeadTopWidth = "T (m)";
inline constexpr const char* XSCalcError = "Error during calculation";
inline constexpr const char* XSPropErrorTitle = "Prop Error";
inline constexpr const char* XSSizingError = "Error during sizing";
inline constexpr const char* XSFillingError = "Error during filling";
inline constexpr const char* XSOkCaption = "OK";

// ---- The command-line runner's culvert tables ----

// The options the forms offer as buttons and lists, and the rows of the
// user-defined section form.
inline constexpr const char* TailwaterMethodSelectError = "Error selecting the tailwater method";
inline constexpr const char* ChannelShapeSelectError = "Error selecting the channel shape";
inline constexpr const char* TooManyPairsError = "More than 20 pairs of depth and width";
// "The row has 12 fields, the header 14".
std::string RowFieldCount(std::size_t fields, std::size_t headerFields);
// A list of project files that is none: "line 3: longer than any file name
// (4096 bytes)", "line 3: holds a NUL byte"; the list is read no further.
std::string ListLineTooLong(std::int64_t line, int maxBytes);
std::string ListLineNul(std::int64_t line);
// "row 7: a field is longer than 1 MiB"; the table is read no further.
std::string TableFieldTooLong(std::int64_t row);
// The table as a whole, after "culverts.csv: ".
inline constexpr const char* TableNoHeader = "the table has no header row";
inline constexpr const char* TableNoColumns = "the first row names none of the table's columns";
// "the header names the column length twice".
std::string TableColumnTwice(const std::string& name);
// "the column asset_id is not one of the table's and is not read".
std::string TableColumnUnused(const std::string& name);

// ---- The command-line runner's own texts ----

// brookpass-calc's name, first on every message it writes to standard error.
inline constexpr const char* CalcProgramName = "brookpass-calc";
// After a usage error: "Try 'brookpass-calc --help' for more information."
std::string CalcTryHelp();
// Usage errors.
inline constexpr const char* CalcNoProjectFile = "no project file given";
// "--inlet: no inlet configuration "box-x"; --list-inlets lists them".
std::string CalcUnknownInlet(const std::string& key);
inline constexpr const char* CalcExampleAlone =
    "--example takes no project files and prints no table";
// "--max-velocity: -2 is not a number above 0".
std::string CalcNotAboveZero(const std::string& option, const std::string& text);
inline constexpr const char* CalcNoAllowableLevel = "--allowable-hw: no level given";
// "--allowable-hw: high is not a number".
std::string CalcAllowableNotANumber(const std::string& text);
inline constexpr const char* CalcAllowableAlone = "--allowable-hw requires --curve or --size";
inline constexpr const char* CalcSizeNeedsAllowable = "--size requires --allowable-hw";
inline constexpr const char* CalcSizeOneFile = "--size sizes one project file";
inline constexpr const char* CalcTableNoFiles = "--table takes no project files";
inline constexpr const char* CalcInputOnce = "standard input (-) can be read only once";
// "--units: feet is neither si nor us".
std::string CalcUnknownUnits(const std::string& text);
// The built-in example is written in SI alone.
inline constexpr const char* CalcExampleSIOnly = "--example prints SI units only";
// "cannot write the results: No space left on device".
std::string CalcCannotWrite(const std::string& reason);
// A file's repair on standard error: "warning: line 7: ...".
std::string CalcFileWarning(const std::string& warning);
// The heading of a file's block when several are printed: "==> a.bpf <==".
std::string CalcFileHeading(const std::string& file);
// Where a failure of a table's row comes from, after the table's name: "row 7: ".
std::string CalcRowSource(std::int64_t row);
// The kind of a failed file or row, as the JSON and CSV outputs name it.
inline constexpr const char* CalcFailureFile = "file";
inline constexpr const char* CalcFailureInput = "input";
inline constexpr const char* CalcFailureCalculation = "calculation";
// --size: a catalogue's size that breaks a rule, "sizes.csv: line 4:
// 600 x 300: <rule>; the size is left out"; a row that could not be read,
// "...; the row is skipped"; no size that meets the criteria, "no size of
// sizes.csv meets the criteria with up to 2 barrels"; the rows that could
// not be read, "3 rows could not be read: a smaller size may be missing".
std::string CalcRowSkipped(const std::string& reason);
std::string CalcNoSizeMeets(const std::string& catalogue, int maxBarrels);
// --example: the description of the built-in example culvert, its heading
// line ("Box culvert: rise 1.500 m, span 2.000 m, length 50.000 m, invert
// 100.500 to 100.000 m"), the start of each discharge's line ("Q 0.500
// cms, TW 100.300 m: "), and the profile's column heads.
inline constexpr const char* ExampleDescription = "Example road culvert";
std::string ExampleHeading(const std::string& shapeName, double rise, double span, double length,
                           double usInvert, double dsInvert);
std::string ExampleDischarge(double q);
// The names of the quantities on a discharge's line of the example, each
// followed by its value and unit: "headwater 101.234 m".
inline constexpr const char* ExampleTailwater = "TW";
inline constexpr const char* ExampleHeadwater = "headwater";
inline constexpr const char* ExampleFreeboard = "freeboard";
inline constexpr const char* ExampleHeadLoss = "head loss";
inline constexpr const char* ExampleNormalDepth = "yn";
inline constexpr const char* ExampleCriticalDepth = "yc";
inline constexpr const char* UnitMetres = "m";
inline constexpr const char* UnitMetresPerSecond = "m/s";
inline constexpr const char* ExampleStationHead = "x (m)";
inline constexpr const char* ExampleDepthHead = "depth (m)";
inline constexpr const char* ExampleVelocityHead = "V (m/s)";

// ---- Both programs' --version: the lines after the name and version ----

inline constexpr const char* VersionNotice =
    "Copyright (C) 2026 The Brookpass Project\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// ---- Desktop program: main window, menus, toolbar hints, quit question ----

inline constexpr const char* ProgramName = "Brookpass";

// The desktop program's command line.
inline constexpr const char* ProgramCommand = "brookpass";
inline constexpr const char* ProgramDescription =
    "Hydraulic analysis of a road or drainage culvert; opens the project file given.";
inline constexpr const char* OptionHelp = "Show this help and exit.";
inline constexpr const char* OptionVersion = "Show the version and exit.";
inline constexpr const char* OptionFile = "A project file to open.";
inline constexpr const char* OneFileOnly = "only one project file can be opened at a time";
inline constexpr const char* TryHelp = "Try '%1 --help' for more information.\n";
// The main window's caption: "Brookpass - " and the project's path, or
// "Untitled" for a project never saved.
std::string MainCaption(const std::string& path);
inline constexpr const char* QuitText = "Do You Want to Quit Brookpass ?";
inline constexpr const char* QuitTitle = "Quit Brookpass";

inline constexpr const char* MenuFile = "&File";
inline constexpr const char* MenuNew = "&New";
inline constexpr const char* MenuOpen = "&Open";
inline constexpr const char* MenuSave = "&Save";
inline constexpr const char* MenuSaveAs = "Save &As...";
inline constexpr const char* MenuExit = "E&xit";
inline constexpr const char* MenuExportPdf = "&Export PDF...";
inline constexpr const char* MenuSavePicture = "Save P&icture As...";
inline constexpr const char* MenuExportCsv = "Export &CSV...";
inline constexpr const char* MenuPrint = "&Print";
// "I": the culvert form's "&Ellipse" keeps Alt+E.
inline constexpr const char* MenuEdit = "Ed&it";
inline constexpr const char* MenuCopy = "&Copy";
inline constexpr const char* MenuUndo = "&Undo";
inline constexpr const char* MenuRedo = "&Redo";
// The project's units; the culvert form's captions keep their letters, the
// menu opening with F10 or the mouse.
inline constexpr const char* MenuUnits = "&Units";
inline constexpr const char* MenuUnitsSI = "&SI (metric)";
inline constexpr const char* MenuUnitsUS = "&US customary";
inline constexpr const char* MenuGo = "&Go";
inline constexpr const char* MenuCalculate = "&Calculate Results";
inline constexpr const char* MenuBackToInput = "&Back To Input";
inline constexpr const char* MenuView = "&View";
inline constexpr const char* MenuResultsTable = "Table of &Results";
inline constexpr const char* MenuProfilePlot = "Plot of &Profile";
inline constexpr const char* MenuRatingCurve = "Plot of Rating Curve";
inline constexpr const char* MenuHelp = "&Help";
inline constexpr const char* MenuContents = "&Contents";
inline constexpr const char* MenuSearch = "&Search";
inline constexpr const char* MenuWindowHelp = "Help on This &Window";
inline constexpr const char* MenuAbout = "&About";

inline constexpr const char* HintNew = "New - clear all existing variables";
inline constexpr const char* HintOpen = "Open - load variables from saved file";
inline constexpr const char* HintSave = "Save - store variables in file";
inline constexpr const char* HintRun = "Run - calculate and display output";
inline constexpr const char* HintResultsTable = "View Results Table";
inline constexpr const char* HintProfilePlot = "View Plot of Computed Profile";
inline constexpr const char* HintRatingCurve = "View Plot of HW Elev vs. Q - Rating Curve";
inline constexpr const char* HintCopy = "Copy to Clipboard";
inline constexpr const char* HintPrintTable = "Print Table of Results";
inline constexpr const char* HintPrintProfiles = "Print All Profile Plots";
inline constexpr const char* HintPrintRating = "Print Rating Curve Plot";
inline constexpr const char* MenuSummary = "&Summary";
inline constexpr const char* MenuPerformanceCurve = "Performance &Curve";
inline constexpr const char* MenuSize = "Si&ze...";
inline constexpr const char* HintSize =
    "Size the culvert - the smallest standard size and number of barrels that pass";
// The Size window.
inline constexpr const char* SizeCaption = "Size";
inline constexpr const char* CapSizeButton = "Si&ze...";
inline constexpr const char* CapCatalogue = "&Catalogue";
inline constexpr const char* CapCatalogueOther = "Other file...";
inline constexpr const char* CapSizeAllowable = "&Allowable HW El. (m)";
inline constexpr const char* CapSizeHwOverD = "Max HW/&D";
inline constexpr const char* CapSizeVelocity = "Max outlet &velocity (m/s)";
inline constexpr const char* CapSizeBarrels = "Max &barrels";
inline constexpr const char* CapSizeNoRoadFlow = "No flow over the &road";
inline constexpr const char* CapSizeSearch = "&Search";
inline constexpr const char* CapSizeStop = "S&top";
inline constexpr const char* CapUseSize = "&Use this size";
inline constexpr const char* SizeCatalogueName = "catalogue.csv";
inline constexpr const char* SizeErrorTitle = "Size Error";
inline constexpr const char* SizeNoCatalogue = "No catalogue of standard sizes was found.";
inline constexpr const char* SizeAllowableMissing =
    "The allowable headwater elevation must be a number.";
inline constexpr const char* SizeLimitNotPositive =
    "The maximum HW/D and outlet velocity must be blank or numbers above 0.";
inline constexpr const char* SizeSearching = "Searching...";
// "a row could not be read: a smaller size may be missing", "3 rows ...".
std::string SizeRowsMissing(std::size_t rows);
inline constexpr const char* HintSummary = "View Summary - what governs and what to watch";
inline constexpr const char* HintPerformanceCurve =
    "View Performance Curve - HW Elev vs. Q over the whole range";
inline constexpr const char* HintPrintSummary = "Print Summary";
inline constexpr const char* HintPrintCurve = "Print Performance Curve Plot";
inline constexpr const char* HintPrintSizing = "Print Size Candidates";

// ---- Desktop program: culvert geometry form ----

inline constexpr const char* CulvGeometryCaption = "Culvert Geometry";
inline constexpr const char* CapProjectDesc = "&Project Description";
inline constexpr const char* CapUsInvert = "&U/S Invert Elev (m)";
inline constexpr const char* CapDsInvert = "&D/S Invert Elev (m)";
inline constexpr const char* CapCulvLength = "Culvert &Length (m)";
inline constexpr const char* CapRoughness = "&Roughness";
inline constexpr const char* CapEntLoss = "E&ntrance Loss Coeff.";
inline constexpr const char* CapExitLoss = "E&xit Loss Coeff.";
inline constexpr const char* CapRise = "Culvert &Height (m)";
inline constexpr const char* CapSpan = "Culvert &Width (m)";
inline constexpr const char* CapTopRadius = "&Top Radius (m)";
inline constexpr const char* CapCulvSlope = "Culvert Slope";
inline constexpr const char* CapShapeFrame = "Shape";
inline constexpr const char* CapShapeRound = "R&ound";
inline constexpr const char* CapShapeEllipse = "&Ellipse";
inline constexpr const char* CapShapeArch = "&Arch";
inline constexpr const char* CapShapeBox = "&Box";
inline constexpr const char* CapShapeUser = "User Def&ined";
inline constexpr const char* CapUserShape = "User De&fined Shape";
inline constexpr const char* CapShapeProps = "&Shape Properties";
inline constexpr const char* CapBoundary = "Boundary &Conditions";
inline constexpr const char* CapBarrels = "Barrels";
inline constexpr const char* CapRoadway = "Roadwa&y";
// The Roadway dialog.
inline constexpr const char* RoadwayCaption = "Roadway";
inline constexpr const char* CapOvertopping = "O&vertopping";
inline constexpr const char* CapSurfaceFrame = "Surface";
inline constexpr const char* CapSurfacePaved = "&Paved";
inline constexpr const char* CapSurfaceGravel = "&Gravel";
inline constexpr const char* CapSurfaceUser = "&User Cd";
inline constexpr const char* CapRoadWidth = "Top &width Lr (m)";
inline constexpr const char* CapRoadCd = "Cd (m^0.5/s)";
inline constexpr const char* CapCrestHeading = "Crest profile, across the road";
inline constexpr const char* CapCrestStation = "Station (m)";
inline constexpr const char* CapCrestElevation = "Elevation (m)";
inline constexpr const char* HintBarrels =
    "Enter the number of identical barrels, 1 to 99, in this field";
// The roughness kinds of both lists: Manning n, Darcy f, roughness height k.
inline constexpr const char* RoughItemN = "' n '";
inline constexpr const char* RoughItemF = "' f '";
inline constexpr const char* RoughItemK = "' k '";

inline constexpr const char* HintDesc = "Enter site description in this field";
inline constexpr const char* HintUsInvert = "Enter U/S invert elevation (m) in this field";
inline constexpr const char* HintDsInvert = "Enter D/S invert elevation (m) in this field";
inline constexpr const char* HintLength = "Enter culvert length (m) in this field";
inline constexpr const char* HintRoughness =
    "Enter Manning's 'n' roughness coefficient in this field";
inline constexpr const char* HintEntLoss = "Enter entrance loss coefficient in this field";
inline constexpr const char* HintExitLoss = "Enter exit loss coefficient in this field";
inline constexpr const char* HintRise = "Enter culvert rise (m) in this field";
inline constexpr const char* HintSpan = "Enter culvert span (m) in this field";
inline constexpr const char* HintUserShape = "Enter user defined cross-section geometry";

// ---- Desktop program: boundary conditions form ----

inline constexpr const char* BoundConCaption = "Boundary Conditions";
inline constexpr const char* CapTWMethodFrame = "Tailwater Calculation Method";
inline constexpr const char* CapTypeNorm = "&Calculated - Normal Flow";
inline constexpr const char* CapTypeHead = "&Specified Head Elevation";
inline constexpr const char* CapOK = "&OK";
inline constexpr const char* CapCancel = "C&ancel";
inline constexpr const char* CapBoundaryHeading = "D/S Boundary Conditions";
inline constexpr const char* CapChannelHeading = "D/S Channel Geometry";
inline constexpr const char* CapDischargeColumn = "Discharge (cms)";
inline constexpr const char* CapTWColumn = "TW Head Elevation (m)";
inline constexpr const char* CapCalcTW = "Calc &TW";
inline constexpr const char* CapBedEl = "Bed &Elevation (m)";
inline constexpr const char* CapChnSlope = "C&hannel Slope";
inline constexpr const char* CapChnRoughness = "&Roughness";
inline constexpr const char* CapChnShapeFrame = "Channel Shape";
inline constexpr const char* CapShapRect = "Rectan&gular";
inline constexpr const char* CapShapTrap = "Tra&pezoidal";
inline constexpr const char* CapShapUser = "User De&fined";
inline constexpr const char* CapEditUser = "E&dit";
inline constexpr const char* CapBedWidth = "Bed &Width (m)";
inline constexpr const char* CapSideSlope = "S&ide Slope (H:V)";

// ---- Desktop program: user-defined section form ----

inline constexpr const char* UserChnDesignCaption = "User Defined Channel Data";
inline constexpr const char* UserCulvCaption = "User Defined Culvert Cross Section Data";
inline constexpr const char* UserChnCaption = "User Defined D/S Channel Cross Section Data";
inline constexpr const char* CapDepthColumn = "Depth (m)";
inline constexpr const char* CapTopWidthColumn = "Top Width (m)";
inline constexpr const char* CapUserOK = "OK";
inline constexpr const char* CapUserCancel = "Cancel";

// ---- Desktop program: splash screen, About box and help ----

inline constexpr const char* SplashSubtitle = "Culvert Hydraulics for Windows";
inline constexpr const char* SplashMaker = "The Brookpass Project";
inline constexpr const char* SplashPlace = "Free software for drainage engineers";
inline constexpr const char* AboutCaption = "About Brookpass";
inline constexpr const char* AboutTitle = "Brookpass  v" BROOKPASS_VERSION;
inline constexpr const char* AboutDate = "Release 2026-12";
inline constexpr const char* AboutAddress =
    "The Brookpass Project\nCulvert hydraulics for road and drainage design";
inline constexpr const char* AboutMail = "E-mail : see the project's issue tracker";
inline constexpr const char* AboutWeb = "WWW : see the project's source repository";
inline constexpr const char* AboutLicence = "Licence : GNU GPL version 3 or later";
inline constexpr const char* CapAboutOK = "OK";

inline constexpr const char* HelpCaption = "Brookpass Help";
inline constexpr const char* HelpContentsTab = "Contents";
inline constexpr const char* HelpSearchTab = "Search";
inline constexpr const char* HelpSearchPrompt = "Type the first letters of a keyword:";
inline constexpr const char* HelpTopicsPrompt = "Topics found:";

}  // namespace brookpass::msg
