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
