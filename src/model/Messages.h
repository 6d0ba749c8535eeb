// The system's own texts, each standing once.
#pragma once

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

// ---- Desktop program: main window, menus, toolbar hints, quit question ----

inline constexpr const char* ProgramName = "Brookpass";
inline constexpr const char* CaptionFileSeparator = "Brookpass - ";
inline constexpr const char* InputErrorTitle = "Input Error";
inline constexpr const char* EngineErrorTitle = "Calculation Error";
inline constexpr const char* QuitText = "Do You Want to Quit Brookpass ?";
inline constexpr const char* QuitTitle = "Quit Brookpass";

inline constexpr const char* MenuFile = "&File";
inline constexpr const char* MenuNew = "&New";
inline constexpr const char* MenuOpen = "&Open";
inline constexpr const char* MenuSave = "&Save";
inline constexpr const char* MenuSaveAs = "Save&As";
inline constexpr const char* MenuExit = "E&xit";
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

// ---- Culvert geometry form ----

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
inline constexpr const char* CapShapeUser = "U&ser Defined";
inline constexpr const char* CapUserShape = "User De&fined Shape";
inline constexpr const char* CapShapeProps = "&Shape Properties";
inline constexpr const char* CapBoundary = "Boundary &Conditions";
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

// ---- Boundary conditions form ----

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

// ---- User-defined section form ----

inline constexpr const char* UserChnDesignCaption = "User Defined Channel Data";
inline constexpr const char* UserCulvCaption = "User Defined Culvert Cross Section Data";
inline constexpr const char* UserChnCaption = "User Defined D/S Channel Cross Section Data";
inline constexpr const char* CapDepthColumn = "Depth";
inline constexpr const char* CapTopWidthColumn = "Top Width";
inline constexpr const char* CapUserOK = "OK";
inline constexpr const char* CapUserCancel = "Cancel";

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

// ---- Splash screen and About box ----

inline constexpr const char* SplashSubtitle = "Culvert Hydraulics for Windows";
inline constexpr const char* SplashMaker = "The Brookpass Project";
inline constexpr const char* SplashPlace = "Free software for drainage engineers";
inline constexpr const char* AboutCaption = "About Brookpass";
inline constexpr const char* AboutTitle = "Brookpass  v1.1";
inline constexpr const char* AboutDate = "Release 2026-12";
inline constexpr const char* AboutAddress =
    "The Brookpass Project\nCulvert hydraulics for road and drainage design";
inline constexpr const char* AboutMail = "E-mail : see the project's issue tracker";
inline constexpr const char* AboutWeb = "WWW : see the project's source repository";
inline constexpr const char* CapAboutOK = "OK";

// ---- Help viewer ----

inline constexpr const char* HelpFileName = "gullyvan.hlp";
inline constexpr const char* HelpCaption = "Brookpass Help";
inline constexpr const char* HelpContentsTab = "Contents";
inline constexpr const char* HelpSearchTab = "Search";
inline constexpr const char* HelpSearchPrompt = "Type the first letters of a keyword:";

}  // namespace brookpass::msg
