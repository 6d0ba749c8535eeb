// The system's own texts, each standing once.
#pragma once

#include <string>

namespace brookpass::msg {

// A discharge the engine could not solve: "Discharge 2 (12.5 cms) could not
// be solved: the headwater is not a finite number".
inline constexpr const char* FailDischargePrefix = "Discharge";
inline constexpr const char* FailDischargeMiddle = " could not be solved: ";
inline constexpr const char* FailSlope = "the culvert slope is not a finite number";
inline constexpr const char* FailNormalDepth = "the normal depth is not a finite number";
inline constexpr const char* FailCriticalDepth = "the critical depth is not a finite number";
inline constexpr const char* FailProfile = "the water-surface profile is not a finite number";
inline constexpr const char* FailVelocity = "a profile velocity is not a finite number";
inline constexpr const char* FailHeadwater = "the headwater is not a finite number";
inline constexpr const char* FailJumpSearch =
    "the barrel is too long to search for the hydraulic jump";

// Message box titles.
inline constexpr const char* InputErrorTitle = "Input Error";
inline constexpr const char* FileErrorTitle = "File Error";
inline constexpr const char* CalculationErrorTitle = "Calculation Error";

// Reading the input forms: "Entry for " + field + " is not a number".
inline constexpr const char* NotNumberPrefix = "Entry for ";
inline constexpr const char* NotNumberSuffix = " is not a number";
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
inline constexpr const char* ShapeSelectError = "Error selecting shape";
// A roughness list with no item chosen has no kind to read.
inline constexpr const char* RoughTypeSelectError = "Error selecting the roughness kind";

// The Calc TW command.
inline constexpr const char* CalcTWError = "Error during the calculation";

// Validation rules, in the order they are applied.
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
inline constexpr const char* RuleTailwater =
    "Tailwater Head values should be greater than or equal to 0.0";

// The tailwater of one discharge in the calculation run, after
// "Discharge 2 (12.5 cms) could not be solved: ".
inline constexpr const char* FailTailwater =
    "no depth of the D/S channel carries it at normal flow, so its tailwater cannot be "
    "calculated";

// The project file.
inline constexpr const char* FileReadError = "Error reading from the selected file";
inline constexpr const char* FileWriteError = "Error writing to the selected file";

}  // namespace brookpass::msg

namespace brookpass::msg {

// Plots and printed pages.
inline constexpr const char* LegendNormal = "Normal";
inline constexpr const char* LegendCritical = "Critical";
inline constexpr const char* FlowDescriptionLabel = "Flow Description : ";
inline constexpr const char* PrintFlowDescriptionLabel = "Flow Description for Q = ";
inline constexpr const char* PrintFlowDescriptionMiddle = " (cms) : ";
inline constexpr const char* DischargeAxisTitle = "Discharge (cms)";
inline constexpr const char* UnitLineMetres = "(m)";
inline constexpr const char* UnitLineVelocity = "(m/s)";
inline constexpr const char* PrintHeaderTitle = "Brookpass v1.0 Output for Project :";
inline constexpr const char* PrintHeaderDate = "Date : ";

}  // namespace brookpass::msg

namespace brookpass::msg {

// The results as clipboard text.
inline const std::string ClipDischargePrefix = "Q = ";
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

}  // namespace brookpass::msg

namespace brookpass::msg {

// The printed report.
inline constexpr const char* RptInputTitle = "Brookpass v1.1 Output for Project :";
inline constexpr const char* RptResultsTitle = "Brookpass v1.0 Output for Project :";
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
inline constexpr const char* RptShape = "Culvert Shape :";
inline constexpr const char* RptHeight = "Culvert Height (m) :";
inline constexpr const char* RptWidth = "Culvert Width (m) :";
inline constexpr const char* RptTopRadius = "Top Radius (m) :";
inline constexpr const char* RptWidthPlain = "Culvert Width :";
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
inline constexpr const char* RptBedWidth = "Bed Width (m) :";
inline constexpr const char* RptSideSlope = "Side Slope (Hor:Ver) :";
inline constexpr const char* RptDischargeUnit = " cms";
inline constexpr const char* RptProfiles = "PROFILES :";
inline constexpr const char* RptDistanceHead = "Distance U/S (m)";

}  // namespace brookpass::msg

namespace brookpass::msg {

// The cross-section properties table.
inline constexpr const char* XSWindowCaption = "XS Properties Table";
inline constexpr const char* XSCaptionLead = " XS Properties for ";
inline constexpr const char* XSCaptionRound = " Diameter Round Culvert";
inline constexpr const char* XSCaptionHighBy = " m high by ";
inline constexpr const char* XSCaptionEllipse = " m wide Elliptical Culvert";
inline constexpr const char* XSCaptionArch = " m wide Arch Culvert";
inline constexpr const char* XSCaptionBox = " m wide Box Culvert";
inline constexpr const char* XSCaptionUser = "User Defined Culvert";
inline constexpr const char* XSHeadDepth = "Y (m)";
inline constexpr const char* XSHeadArea = "A (sq.m)";
inline constexpr const char* XSHeadPerim = "P (m)";
inline constexpr const char* XSHeadRadius = "R (m)";
inline constexpr const char* XSHeadTopWidth = "T (m)";
inline constexpr const char* XSCalcError = "Error during calculation";
inline constexpr const char* XSPropErrorTitle = "Prop Error";
inline constexpr const char* XSSizingError = "Error during sizing";
inline constexpr const char* XSFillingError = "Error during filling";

}  // namespace brookpass::msg

namespace brookpass::msg {

// The per-user settings store.
inline constexpr const char* SettingsApplication = "Brookpass";
inline constexpr const char* SettingsFilesSection = "Files";
inline const std::string SettingsFileKeyPrefix = "File";

}  // namespace brookpass::msg
