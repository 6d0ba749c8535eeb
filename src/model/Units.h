// The unit systems a project is shown and stored in. The engine computes in
// SI alone; a US customary project is converted where its numbers come in
// (the file, the command line's table) and where they go out (the writers),
// always with the exact factors below, so that a US project gives the same
// physical answer as the same culvert in SI.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brookpass {

struct Project;
struct DischargeSolution;

enum class UnitSystem : std::uint8_t { SI, US };

// What a number measures, which decides its factor and its unit text.
enum class UnitKind : std::uint8_t {
    None,             // n, f, loss coefficients, slopes, ratios, Froude numbers, texts
    Elevation,        // inverts, bed, headwater and tailwater heads
    Length,           // along the barrel or the crest, head loss, freeboard
    DepthWidth,       // up or across a section: rise, span, widths, depths
    Discharge,        // m3/s or ft3/s
    Velocity,         // m/s or ft/s
    RoughnessHeight,  // k, a length
    RoadCoefficient,  // the road's weir coefficient, m^0.5/s or ft^0.5/s
    Area,             // m2 or ft2
};

// One foot is 0.3048 m exactly: the international yard and pound agreement
// of 1959 (US National Bureau of Standards, Federal Register notice of
// 1 July 1959; NIST Handbook 44, Appendix C).
inline constexpr double MetresPerFoot = 0.3048;
// One cubic foot per second, 0.3048^3 m3/s, exact by the same definition.
inline constexpr double CubicMetresPerCubicFoot = 0.028316846592;
// The square root of 0.3048, the factor of a weir coefficient
// (Q = C L H^1.5: C carries length^0.5 per second); 0.5520869497...
// to the precision of a double.
double SqrtMetresPerFoot();

// The SI value of one unit of the system: 1 for SI and for UnitKind::None.
double SIPerUnit(UnitKind kind, UnitSystem system);
// A value in the system's units from its SI value, and back. ToSI takes the
// value as the decimal it is written as (its shortest form, 0.1 for the
// double nearest 0.1), converted as DecimalToSI does, so that a number typed
// in feet and the same number read from a file give the very same SI double.
double FromSI(double si, UnitKind kind, UnitSystem system);
double ToSI(double value, UnitKind kind, UnitSystem system);

// The SI double nearest the exact product of a decimal text in the system's
// units and the unit's exact factor (0.3048 for a foot, 0.028316846592 for
// a cubic foot per second): the text's digits times the factor's as whole
// numbers, rounded once. The text is a decimal as the number readers accept
// it (sign, digits, point, exponent, blanks around); none for another text.
// The road's coefficient, whose factor sqrt(0.3048) has no exact decimal,
// is the double product.
std::optional<double> DecimalToSI(std::string_view text, UnitKind kind, UnitSystem system);
// The shortest decimal text in the system's units whose DecimalToSI is the
// very SI double: the feet a user typed come back as typed, and any SI
// double stored in feet reads back bit for bit. A zero before the point,
// the exponent form ("1.5e-07") only for magnitudes below 1e-05 or from
// 1e+21 up. For the road's coefficient the shortest that rounds back by the
// double product, or the plain quotient where no decimal does.
std::string DecimalFromSI(double si, UnitKind kind, UnitSystem system);
// The value in the system's units as a file stores it: the double of
// DecimalFromSI's text, so that a value typed in feet is the value typed
// (where FromSI may be a unit in the last place off it).
double StoredFromSI(double si, UnitKind kind, UnitSystem system);

// The unit's text: SI keeps the program's texts ("m", "cms", "m/s"); US
// customary is "ft", "cfs", "ft/s". Empty for UnitKind::None.
const char* UnitText(UnitKind kind, UnitSystem system);

// "SI" and "US", as the project file and the JSON name them.
const char* UnitSystemKey(UnitSystem system);
// The system a key names ("SI" or "US", any case), none for another text.
std::optional<UnitSystem> UnitSystemFromKey(std::string_view key);

// The kind of a roughness value of the kind code (Project::CulvRoughType):
// a roughness height k is a length, n and f have no unit.
UnitKind RoughnessKind(int roughType);

// The project with every number converted between SI and the system's
// units, its unit system left as it is: ToSI reads numbers that stand in
// the system's units, FromSI gives them in those units.
void ProjectToSI(Project& project, UnitSystem from);
void ProjectFromSI(Project& project, UnitSystem to);

// A discharge's solution with every number in the system's units, for the
// writers that show it; the regime, control and fallbacks as they are.
DischargeSolution SolutionFromSI(const DischargeSolution& solution, UnitSystem to);

// A label of the message table with its unit texts in the system's units:
// "(m)", "(cms)", "(m/s)", "(m2)", "(m^0.5/s)" become "(ft)", "(cfs)",
// "(ft/s)", "(ft2)", "(ft^0.5/s)"; SI labels stay as they are.
std::string LabelInUnits(std::string_view label, UnitSystem system);

}  // namespace brookpass
