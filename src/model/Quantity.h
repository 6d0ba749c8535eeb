// The eight result quantities of a discharge, each described once and read
// the same way by the results table, the clipboard text, the report, the
// rating curve and the command-line runner's JSON and CSV.
#pragma once

#include <array>
#include <cstdint>

namespace brookpass {

struct Project;
struct RunResults;

// Numbered 1..8 in the order of the tables and of the rating curve's list.
enum class Quantity : std::int16_t {
    HWEl = 1,    // m, headwater
    TWHeadEl,    // m, tailwater head
    Freeboard,   // m
    HeadLoss,    // m
    VelocityUs,  // m/s, at the inlet
    VelocityDs,  // m/s, at the outlet
    NormDepth,   // m
    CritDepth,   // m
};
inline constexpr std::array<Quantity, 8> Quantities = {
    Quantity::HWEl,       Quantity::TWHeadEl,   Quantity::Freeboard, Quantity::HeadLoss,
    Quantity::VelocityUs, Quantity::VelocityDs, Quantity::NormDepth, Quantity::CritDepth};

// The quantity's number, 1..8: its row of the results table, its entry in
// the rating curve's list.
constexpr int QuantityNumber(Quantity quantity) {
    return static_cast<int>(quantity);
}

// A quantity described once for every view and writer: the results table,
// the clipboard text and the report, the rating curve, and brookpass-calc's
// JSON, CSV and example printout.
struct QuantityDescriptor {
    const char* gridTitle;    // the results table's row
    const char* label;        // the clipboard text's and the report's row
    const char* ratingName;   // the rating curve's list, as a new project names it
    const char* unitLine;     // under the rating curve's axis title
    const char* key;          // the JSON key and the CSV column
    const char* unit;         // after a value: "m", "m/s"
    const char* exampleName;  // on brookpass-calc --example's lines; nullptr: not shown
};
const QuantityDescriptor& DescriptorOf(Quantity quantity);

// The order of the CSV columns (and of the JSON keys where order shows):
// the tailwater, the boundary the run starts from, ahead of the headwater.
inline constexpr std::array<Quantity, 8> WrittenQuantities = {
    Quantity::TWHeadEl,   Quantity::HWEl,       Quantity::Freeboard, Quantity::HeadLoss,
    Quantity::VelocityUs, Quantity::VelocityDs, Quantity::NormDepth, Quantity::CritDepth};

// The quantity's value for discharge q of the last run. The velocity at the
// inlet is that of the profile's last point.
double QuantityValue(const Project& project, const RunResults& results, Quantity quantity, int q);

}  // namespace brookpass
