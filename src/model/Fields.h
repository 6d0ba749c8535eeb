// The field table: one row for each input of a project, saying where the
// input lives in every place that handles it: the project member it fills,
// its caption and its box on the form, its column of brookpass-calc's
// culvert table, its JSON key and the kind of unit its number is in. The
// forms' reading and showing, the culvert table's reader and the writers
// that name inputs all take these rows, so an input is added with one row
// here (and, where the form reads it in a place of its own, that step).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/FormText.h"
#include "model/Project.h"
#include "model/Units.h"

namespace brookpass {

// How an input is read.
enum class FieldKind : std::uint8_t {
    Text,    // stored as typed
    Number,  // read by the number rules
    Choice,  // one of a list of options
    Pairs,   // the depth and top-width pairs of a user-defined section
    Count,   // a whole number read by its own rule
    Road,    // read with the rest of the road, as the Roadway dialog reads it
};

// The project's inputs, in the order of the culvert table's columns.
enum class InputField : std::uint8_t {
    Description,
    Shape,
    UsInvertEl,
    DsInvertEl,
    Length,
    Roughness,
    RoughnessKind,
    EntranceLoss,
    ExitLoss,
    Rise,
    Span,
    TopRadius,
    CulvertPairs,
    TwMethod,
    Q1,
    Q2,
    Q3,
    Q4,
    Q5,
    Tw1,
    Tw2,
    Tw3,
    Tw4,
    Tw5,
    ChannelShape,
    ChannelBedEl,
    ChannelSlope,
    ChannelRoughness,
    ChannelRoughnessKind,
    ChannelBedWidth,
    ChannelSideSlope,
    ChannelPairs,
    Barrels,
    RoadSurface,
    RoadWidth,
    RoadCd,
    RoadProfile,
};
inline constexpr int InputFieldCount = static_cast<int>(InputField::RoadProfile) + 1;

// Discharge k (1..5) and its tailwater.
constexpr InputField DischargeField(int k) {
    return static_cast<InputField>(static_cast<int>(InputField::Q1) + k - 1);
}
constexpr InputField TailwaterField(int k) {
    return static_cast<InputField>(static_cast<int>(InputField::Tw1) + k - 1);
}

// The project member an input fills: a number, a choice's code (for pairs,
// how many are in use), a text, a count or the road. Exactly one is set.
struct FieldMember {
    double& (*number)(Project&) = nullptr;
    Int16& (*code)(Project&) = nullptr;
    std::string& (*text)(Project&) = nullptr;
    int& (*count)(Project&) = nullptr;
    Roadway& (*road)(Project&) = nullptr;
};

// The form box the input is typed into; none for options and pairs, which
// are chosen or typed elsewhere.
struct FormBox {
    std::string& (*culvert)(CulvertFormText&) = nullptr;
    std::string& (*boundary)(BoundaryFormText&) = nullptr;
};

struct FieldRow {
    InputField field;
    FieldKind kind;
    FieldMember member;
    const char* caption;    // as the form shows it, with its access key
    const char* entryName;  // as "Entry for ... is not a number" names it; "" for none
    int entryNumber;        // the discharge or tailwater after entryName; 0 for none
    FormBox box;
    bool zeroIsValue;     // a stored 0 is shown as " 0" (the box's rules accept 0)
    const char* column;   // brookpass-calc's culvert table
    const char* jsonKey;  // nullptr where the JSON output does not write the input
    UnitKind unit;
};

// Every row, in the order of InputField.
std::span<const FieldRow> FieldRows();
const FieldRow& FieldRowOf(InputField field);
// The row of a culvert table column ("us_invert_el"); nullptr for none.
const FieldRow* FieldRowOfColumn(std::string_view column);

// The box's text on the form; the input must have a box on that form.
const std::string& BoxText(const FieldRow& row, const CulvertFormText& form);
const std::string& BoxText(const FieldRow& row, const BoundaryFormText& form);

}  // namespace brookpass
