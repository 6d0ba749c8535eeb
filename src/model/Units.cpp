#include "model/Units.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "model/Project.h"
#include "model/Solution.h"

namespace brookpass {
namespace {

// A decimal number as whole digits and a power of ten: digits x 10^exponent,
// the digits without leading or trailing zeros (none for zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    long exponent = 0;
};

// A larger exponent than this is kept at it: the value is far outside a
// double's range either way.
constexpr long ExponentCap = 100000000;
// 17 significant digits always suffice: the interval of decimals that round
// to a normal double is at least 1.1e-16 of its value wide, wider than their
// spacing at 17 digits (at most 1e-16 of it), whatever the factor.
constexpr int MaxSignificantDigits = 17;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Leading zeros dropped, trailing zeros moved into the exponent.
void Normalize(Decimal& d) {
    const std::size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    d.digits.erase(0, first);
    const std::size_t last = d.digits.find_last_not_of('0');
    d.exponent += static_cast<long>(d.digits.size() - last - 1);
    d.digits.erase(last + 1);
}

// [sign] digits [. digits] [e [sign] digits], blanks around: the decimals
// the number readers accept.
std::optional<Decimal> ParseDecimal(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    Decimal d;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        d.negative = text[i++] == '-';
    }
    bool anyDigit = false;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        d.digits += text[i];
        anyDigit = true;
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            d.digits += text[i];
            --d.exponent;
            anyDigit = true;
        }
    }
    if (!anyDigit) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negative = text[i++] == '-';
        }
        const std::size_t start = i;
        long exponent = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            exponent = std::min(ExponentCap, exponent * 10 + (text[i] - '0'));
        }
        if (i == start) {
            return std::nullopt;
        }
        d.exponent += negative ? -exponent : exponent;
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    Normalize(d);
    return d;
}

// A unit's factor to SI as an exact decimal, digits x 10^exponent; none for
// a factor without one (the road's coefficient) and where there is nothing
// to convert.
struct ExactFactor {
    std::uint64_t digits;
    int exponent;
    double nearest;  // the factor as a double, for the double arithmetic
};
static_assert(MetresPerFoot == 3048e-4 && CubicMetresPerCubicFoot == 28316846592e-12);

std::optional<ExactFactor> ExactFactorOf(UnitKind kind, UnitSystem system) {
    if (system == UnitSystem::SI) {
        return std::nullopt;
    }
    switch (kind) {
        case UnitKind::Length:
        case UnitKind::DepthWidth:
        case UnitKind::Elevation:
        case UnitKind::Velocity:
        case UnitKind::RoughnessHeight:
            return ExactFactor{3048, -4, MetresPerFoot};
        case UnitKind::Discharge:
            return ExactFactor{28316846592, -12, CubicMetresPerCubicFoot};
        case UnitKind::Area:
            return ExactFactor{9290304, -8, MetresPerFoot * MetresPerFoot};  // 0.3048 squared
        case UnitKind::RoadCoefficient:
        case UnitKind::None:
            break;
    }
    return std::nullopt;
}

// The decimal digits times a whole number below 2^59, exactly.
std::string TimesWhole(const std::string& digits, std::uint64_t factor) {
    std::string product(digits.size() + 20, '0');
    std::size_t at = product.size();
    std::uint64_t carry = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        const std::uint64_t v = static_cast<std::uint64_t>(*it - '0') * factor + carry;
        product[--at] = static_cast<char>('0' + v % 10);
        carry = v / 10;
    }
    for (; carry != 0; carry /= 10) {
        product[--at] = static_cast<char>('0' + carry % 10);
    }
    return product.substr(at);
}

// The double nearest the exact product: the product's digits are exact, and
// from_chars rounds a decimal of any length correctly, once. A product too
// small for a double is zero; one too large, none.
std::optional<double> ExactProduct(const Decimal& d, const ExactFactor& factor) {
    if (d.digits.empty()) {
        return d.negative ? -0.0 : 0.0;
    }
    const std::string text = (d.negative ? "-" : "") + TimesWhole(d.digits, factor.digits) + "e" +
                             std::to_string(d.exponent + factor.exponent);
    double value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec == std::errc::result_out_of_range) {
        if (static_cast<long>(d.digits.size()) + d.exponent > 0) {
            return std::nullopt;
        }
        return d.negative ? -0.0 : 0.0;
    }
    if (read.ec != std::errc() || read.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The decimal as a text: plain from 1e-05 up to below 1e+21, with a zero
// before the point; the exponent form outside.
std::string DecimalText(const Decimal& d) {
    if (d.digits.empty()) {
        return d.negative ? "-0" : "0";
    }
    std::string text = d.negative ? "-" : "";
    const long length = static_cast<long>(d.digits.size());
    const long whole = length + d.exponent;  // digits before the point
    if (d.exponent >= 0 && whole <= 21) {
        text += d.digits + std::string(static_cast<std::size_t>(d.exponent), '0');
    } else if (whole > 0 && d.exponent < 0) {
        const auto w = static_cast<std::size_t>(whole);
        text += d.digits.substr(0, w) + "." + d.digits.substr(w);
    } else if (whole > -5 && whole <= 0) {
        text += "0." + std::string(static_cast<std::size_t>(-whole), '0') + d.digits;
    } else {
        text += d.digits.substr(0, 1);
        if (length > 1) {
            text += "." + d.digits.substr(1);
        }
        const long power = whole - 1;
        const std::string digits = std::to_string(power < 0 ? -power : power);
        text += std::string(power < 0 ? "e-" : "e+") + (digits.size() < 2 ? "0" : "") + digits;
    }
    return text;
}

// The shortest text that reads back as the double.
std::string ShortestText(double value) {
    char text[40];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

// One more or one less in the last digit of digits of a fixed length;
// empty where the result would lose or gain a digit.
std::string StepLastDigit(std::string digits, int step) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (step > 0 ? digits[i] != '9' : digits[i] != '0') {
            digits[i] = static_cast<char>(digits[i] + step);
            return digits.front() == '0' ? std::string() : digits;
        }
        digits[i] = step > 0 ? '0' : '9';
    }
    return std::string();
}

// The decimal of so many significant digits whose exact product with the
// factor rounds to the SI double, if one has. The candidates are the
// quotient's nearest, estimated in long double (64 bits, some 19 digits),
// and its neighbours in the last digit: the estimate may stand on the other
// side of a rounding boundary than the exact quotient, and where the
// interval of decimals that round to the double is lopsided (at a power of
// two) the nearest may lie outside it while its neighbour lies inside;
// exact arithmetic then decides.
std::optional<Decimal> DecimalOfDigits(double si, long double quotient, int digits,
                                       const ExactFactor& factor) {
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, quotient,
                                       std::chars_format::scientific, digits - 1);
    const std::string_view scientific(text, static_cast<std::size_t>(written.ptr - text));
    const std::size_t e = scientific.find('e');
    std::string nearest(scientific.substr(0, e));
    nearest.erase(std::remove(nearest.begin(), nearest.end(), '.'), nearest.end());
    long power = 0;
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+'),
                    scientific.data() + scientific.size(), power);
    for (const std::string& candidate :
         {nearest, StepLastDigit(nearest, +1), StepLastDigit(nearest, -1)}) {
        if (candidate.empty()) {
            continue;
        }
        Decimal d{si < 0, candidate, power - (digits - 1)};
        Normalize(d);
        if (const std::optional<double> back = ExactProduct(d, factor); back && *back == si) {
            return d;
        }
    }
    return std::nullopt;
}

// The shortest such decimal. A decimal of n digits is one of n + 1 digits
// too, so whether one exists grows with the digits, and the fewest are found
// by halving the range 1..17.
std::optional<Decimal> ShortestExactDecimal(double si, const ExactFactor& factor) {
    long double quotient = std::fabs(static_cast<long double>(si));
    for (int i = 0; i < -factor.exponent; ++i) {
        quotient *= 10;
    }
    quotient /= static_cast<long double>(factor.digits);
    int fewest = 1;
    int most = MaxSignificantDigits;
    std::optional<Decimal> shortest = DecimalOfDigits(si, quotient, most, factor);
    while (shortest && fewest < most) {
        const int digits = (fewest + most) / 2;
        if (std::optional<Decimal> d = DecimalOfDigits(si, quotient, digits, factor)) {
            shortest = std::move(d);
            most = digits;
        } else {
            fewest = digits + 1;
        }
    }
    return shortest;
}

// The road's coefficient: the factor sqrt(0.3048) is irrational, so the
// conversion is the double product and the text the shortest whose product
// gives the SI value. A factor below 1 leaves some SI doubles with no double
// whose product they are; for those the plain quotient, which reads back one
// unit in the last place away.
double ShortestByProduct(double si, UnitKind kind, UnitSystem system) {
    const double value = FromSI(si, kind, system);
    // The quotient may be a few units in the last place off the double whose
    // product is the SI value: its neighbours are tried too, nearest first.
    constexpr std::size_t NeighbourSteps = 3;
    std::array<double, 2 * NeighbourSteps + 1> near{value};
    for (std::size_t i = 1; i < near.size(); i += 2) {
        near[i] = std::nextafter(i == 1 ? value : near[i - 2], -HUGE_VAL);
        near[i + 1] = std::nextafter(i == 1 ? value : near[i - 1], HUGE_VAL);
    }
    char text[40];
    for (int digits = 1; digits <= 17; ++digits) {
        for (const double base : near) {
            const auto written = std::to_chars(text, text + sizeof text, base,
                                               std::chars_format::scientific, digits - 1);
            double candidate = 0;
            const auto read = std::from_chars(text, written.ptr, candidate);
            if (read.ec == std::errc() && candidate * SIPerUnit(kind, system) == si) {
                return candidate;
            }
        }
    }
    return value;
}

// Converts one value in place, the direction by the sign of the exponent:
// +1 from the system's units to SI, -1 from SI to them.
void Convert(double& value, UnitKind kind, UnitSystem system, int toSI) {
    value = toSI > 0 ? ToSI(value, kind, system) : StoredFromSI(value, kind, system);
}

template <int N>
void Convert(RealArray<N>& values, int count, UnitKind kind, UnitSystem system, int toSI) {
    for (int i = 1; i <= count && i <= N; ++i) {
        Convert(values[i], kind, system, toSI);
    }
}

// Every number of the project, each by its kind. A pair count outside its
// range converts the pairs the arrays hold; pairs beyond the count are not
// read by anything and stay as they are.
void ConvertProject(Project& p, UnitSystem system, int toSI) {
    if (system == UnitSystem::SI) {
        return;
    }
    Convert(p.UsInvertEl, UnitKind::Elevation, system, toSI);
    Convert(p.DsInvertEl, UnitKind::Elevation, system, toSI);
    Convert(p.CulvLength, UnitKind::Length, system, toSI);
    Convert(p.CulvRough, RoughnessKind(p.CulvRoughType), system, toSI);
    Convert(p.Rise, UnitKind::Length, system, toSI);
    Convert(p.Span, UnitKind::Length, system, toSI);
    Convert(p.TopRadius, UnitKind::Length, system, toSI);
    Convert<MaxPairs>(p.UserCulvDepth, p.UserCulvCount, UnitKind::Length, system, toSI);
    Convert<MaxPairs>(p.UserCulvTopWidth, p.UserCulvCount, UnitKind::Length, system, toSI);
    Convert(p.ChnBedWidth, UnitKind::Length, system, toSI);
    Convert(p.ChnBedEl, UnitKind::Elevation, system, toSI);
    Convert(p.ChnRough, RoughnessKind(p.ChnRoughType), system, toSI);
    Convert<MaxPairs>(p.UserChnTopWidth, p.UserChnCount, UnitKind::Length, system, toSI);
    Convert<MaxPairs>(p.UserChnDepth, p.UserChnCount, UnitKind::Length, system, toSI);
    Convert<MaxDischarges>(p.Discharge, p.NumQ, UnitKind::Discharge, system, toSI);
    Convert<MaxDischarges>(p.TWHeadEl, p.NumQ, UnitKind::Elevation, system, toSI);
    if (p.MaxOutletVelocity) {
        Convert(*p.MaxOutletVelocity, UnitKind::Velocity, system, toSI);
    }
    Convert(p.Road.TopWidth, UnitKind::Length, system, toSI);
    Convert(p.Road.UserCd, UnitKind::RoadCoefficient, system, toSI);
    for (CrestPoint& point : p.Road.Crest) {
        Convert(point.Station, UnitKind::Length, system, toSI);
        Convert(point.Elevation, UnitKind::Elevation, system, toSI);
    }
}

struct LabelUnit {
    const char* si;
    const char* us;
};
// The unit texts as the message table's labels bracket them.
constexpr LabelUnit LabelUnits[] = {
    {"(m)", "(ft)"},   {"(cms)", "(cfs)"},          {"(m/s)", "(ft/s)"},
    {"(m2)", "(ft2)"}, {"(m^0.5/s)", "(ft^0.5/s)"},
};

}  // namespace

double SqrtMetresPerFoot() {
    static const double root = std::sqrt(MetresPerFoot);
    return root;
}

double SIPerUnit(UnitKind kind, UnitSystem system) {
    if (const std::optional<ExactFactor> factor = ExactFactorOf(kind, system)) {
        return factor->nearest;
    }
    return system == UnitSystem::US && kind == UnitKind::RoadCoefficient ? SqrtMetresPerFoot() : 1;
}

// Dividing and multiplying by the one factor makes the two directions
// inverse to within a unit in the last place, so that a value typed in feet,
// held in metres and shown in feet again reads as typed.
double FromSI(double si, UnitKind kind, UnitSystem system) {
    const double factor = SIPerUnit(kind, system);
    return factor == 1 ? si : si / factor;
}

double ToSI(double value, UnitKind kind, UnitSystem system) {
    if (ExactFactorOf(kind, system) && std::isfinite(value)) {
        if (const std::optional<double> si = DecimalToSI(ShortestText(value), kind, system)) {
            return *si;
        }
    }
    const double factor = SIPerUnit(kind, system);
    return factor == 1 ? value : value * factor;
}

std::optional<double> DecimalToSI(std::string_view text, UnitKind kind, UnitSystem system) {
    const std::optional<Decimal> d = ParseDecimal(text);
    if (!d) {
        return std::nullopt;
    }
    if (const std::optional<ExactFactor> factor = ExactFactorOf(kind, system)) {
        return ExactProduct(*d, *factor);
    }
    const std::optional<double> value = ExactProduct(*d, ExactFactor{1, 0, 1});
    if (!value) {
        return std::nullopt;
    }
    const double factor = SIPerUnit(kind, system);
    return factor == 1 ? *value : *value * factor;
}

std::string DecimalFromSI(double si, UnitKind kind, UnitSystem system) {
    if (!std::isfinite(si)) {
        return ShortestText(si);
    }
    std::optional<Decimal> d;
    if (const std::optional<ExactFactor> factor = ExactFactorOf(kind, system); factor && si != 0) {
        d = ShortestExactDecimal(si, *factor);
    }
    if (!d) {
        const double factor = SIPerUnit(kind, system);
        d = ParseDecimal(ShortestText(factor == 1 ? si : ShortestByProduct(si, kind, system)));
    }
    return d ? DecimalText(*d) : ShortestText(si);
}

const char* UnitText(UnitKind kind, UnitSystem system) {
    const bool us = system == UnitSystem::US;
    switch (kind) {
        case UnitKind::Length:
        case UnitKind::DepthWidth:
        case UnitKind::Elevation:
        case UnitKind::RoughnessHeight:
            return us ? "ft" : "m";
        case UnitKind::Discharge:
            return us ? "cfs" : "cms";
        case UnitKind::Velocity:
            return us ? "ft/s" : "m/s";
        case UnitKind::RoadCoefficient:
            return us ? "ft^0.5/s" : "m^0.5/s";
        case UnitKind::Area:
            return us ? "ft2" : "m2";
        case UnitKind::None:
            break;
    }
    return "";
}

const char* UnitSystemKey(UnitSystem system) {
    return system == UnitSystem::US ? "US" : "SI";
}

std::optional<UnitSystem> UnitSystemFromKey(std::string_view key) {
    std::string upper;
    for (const char c : key) {
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (upper == "SI") {
        return UnitSystem::SI;
    }
    if (upper == "US") {
        return UnitSystem::US;
    }
    return std::nullopt;
}

UnitKind RoughnessKind(int roughType) {
    return roughType == RoughHeight ? UnitKind::RoughnessHeight : UnitKind::None;
}

void ProjectToSI(Project& project, UnitSystem from) {
    ConvertProject(project, from, +1);
}

void ProjectFromSI(Project& project, UnitSystem to) {
    ConvertProject(project, to, -1);
}

DischargeSolution SolutionFromSI(const DischargeSolution& solution, UnitSystem to) {
    DischargeSolution s = solution;
    if (to == UnitSystem::SI) {
        return s;
    }
    s.q = FromSI(s.q, UnitKind::Discharge, to);
    for (double* length :
         {&s.twHeadEl, &s.normalDepth, &s.criticalDepth, &s.hwEl, &s.headLoss, &s.freeboard}) {
        *length = FromSI(*length, UnitKind::Length, to);
    }
    for (int i = 1; i <= s.profile.count && i <= MaxStations; ++i) {
        s.profile.x[i] = FromSI(s.profile.x[i], UnitKind::Length, to);
        s.profile.y[i] = FromSI(s.profile.y[i], UnitKind::Length, to);
        s.profile.v[i] = FromSI(s.profile.v[i], UnitKind::Velocity, to);
    }
    return s;
}

double StoredFromSI(double si, UnitKind kind, UnitSystem system) {
    const std::string text = DecimalFromSI(si, kind, system);
    double value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    return read.ec == std::errc() ? value : FromSI(si, kind, system);
}

std::string LabelInUnits(std::string_view label, UnitSystem system) {
    std::string text(label);
    if (system == UnitSystem::SI) {
        return text;
    }
    for (const LabelUnit& unit : LabelUnits) {
        const std::string_view si = unit.si;
        for (std::size_t at = text.find(si); at != std::string::npos;
             at = text.find(si, at + std::string_view(unit.us).size())) {
            text.replace(at, si.size(), unit.us);
        }
    }
    return text;
}

}  // namespace brookpass
