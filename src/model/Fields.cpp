/*
 * Builds, at compile time, the table that ties each project input to its member, form box, caption
 * and column name. Small templates turn a member pointer or an index into a captureless lambda,
 * which a row stores as a plain function pointer. A caller finds the row by its place or its
 * column name, then calls the stored pointer on its own Project or form to reach the value or the
 * typed text. The table is constant, and its order is checked against InputField during
 * compilation, because one look-up depends on it.
 */
#include "model/Fields.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>

#include "model/Messages.h"

namespace brookpass {
namespace {

// The member's own type picks which pointer is set, so a row cannot offer a number accessor for a
// text. Pointers to Culvert members work here too, because Project derives from Culvert.
template <auto Member>
constexpr FieldMember MemberOf() {
    // The pointers all start as nullptr by FieldMember's defaults. One assignment below is
    // compiled in for a given Member, which keeps the rule that exactly one is set.
    FieldMember member;
    using Type = std::remove_cvref_t<decltype(std::declval<Project&>().*Member)>;
    // Type has its reference stripped, since the member expression on an lvalue yields double&,
    // which would match none of these tests. The branches not taken are discarded; with a plain
    // if, each lambda would have to compile for each member, and a double cannot be returned as
    // Int16&.
    if constexpr (std::is_same_v<Type, double>) {
        member.number = [](Project& p) -> double& { return p.*Member; };
    } else if constexpr (std::is_same_v<Type, Int16>) {
        // Int16 and int go to different pointers, so changing a member from one to the other moves
        // its accessor and leaves the old pointer null for code that calls it.
        member.code = [](Project& p) -> Int16& { return p.*Member; };
    } else if constexpr (std::is_same_v<Type, int>) {
        member.count = [](Project& p) -> int& { return p.*Member; };
    } else if constexpr (std::is_same_v<Type, Roadway>) {
        member.road = [](Project& p) -> Roadway& { return p.*Member; };
    } else {
        // Whatever type is left lands here, and the std::string& return stops a member that is no
        // string from compiling.
        member.text = [](Project& p) -> std::string& { return p.*Member; };
    }
    return member;
}

// K is used as the array index unchanged: the Q1 row reaches Discharge[1] and the Q5 row
// Discharge[5]. No row reaches element 0.
template <int K>
constexpr FieldMember DischargeOf() {
    return {.number = [](Project& p) -> double& { return p.Discharge[K]; }};
}

// The index matches DischargeOf, so discharge 3 and its tailwater are Discharge[3] and
// TWHeadEl[3].
template <int K>
constexpr FieldMember TailwaterOf() {
    return {.number = [](Project& p) -> double& { return p.TWHeadEl[K]; }};
}

// Leaves the boundary pointer null, so a row built with this has a box on the culvert form alone.
template <std::string CulvertFormText::*Box>
constexpr FormBox CulvertBox() {
    return {.culvert = [](CulvertFormText& form) -> std::string& { return form.*Box; }};
}

// The counterpart of CulvertBox: here the culvert pointer stays null.
template <std::string BoundaryFormText::*Box>
constexpr FormBox BoundaryBox() {
    return {.boundary = [](BoundaryFormText& form) -> std::string& { return form.*Box; }};
}

// Row k of the boundary form holds discharge k + 1.
template <int K>
constexpr FormBox DischargeBox() {
    // The form counts from 0 and the project from 1. For K = 1 the box is DischargeTexts[0], while
    // DischargeOf<1> fills Discharge[1]; dropping the shift would read each discharge from the
    // next row's box.
    return {.boundary = [](BoundaryFormText& form) -> std::string& {
        return form.DischargeTexts[K - 1];
    }};
}

// The same shift as DischargeBox: tailwater 3 is typed in TailwaterTexts[2] and stored in
// TWHeadEl[3].
template <int K>
constexpr FormBox TailwaterBox() {
    return {.boundary = [](BoundaryFormText& form) -> std::string& {
        return form.TailwaterTexts[K - 1];
    }};
}

// Both pointers are null, so neither may be called for a row that carries this.
constexpr FormBox NoBox{};

using F = InputField;
using K = FieldKind;
using U = UnitKind;

// clang-format off
constexpr std::array<FieldRow, InputFieldCount> Rows = {{
    // field, kind, member, caption, entry name and number, box, zero shown, column, JSON key, unit
    {F::Description, K::Text, MemberOf<&Project::ProjectDesc>(), msg::CapProjectDesc, "", 0, CulvertBox<&CulvertFormText::DescriptionText>(), false, "description", "description", U::None},
    {F::Shape, K::Choice, MemberOf<&Culvert::ShapeCode>(), msg::CapShapeFrame, "", 0, NoBox, false, "shape", nullptr, U::None},
    {F::UsInvertEl, K::Number, MemberOf<&Culvert::UsInvertEl>(), msg::CapUsInvert, msg::FieldUsInvertEl, 0, CulvertBox<&CulvertFormText::UsInvertText>(), true, "us_invert_el", nullptr, U::Elevation},
    {F::DsInvertEl, K::Number, MemberOf<&Culvert::DsInvertEl>(), msg::CapDsInvert, msg::FieldDsInvertEl, 0, CulvertBox<&CulvertFormText::DsInvertText>(), true, "ds_invert_el", nullptr, U::Elevation},
    {F::Length, K::Number, MemberOf<&Culvert::CulvLength>(), msg::CapCulvLength, msg::FieldCulvLength, 0, CulvertBox<&CulvertFormText::LengthText>(), false, "length", nullptr, U::Length},
    {F::Roughness, K::Number, MemberOf<&Culvert::CulvRough>(), msg::CapRoughness, msg::FieldCulvRough, 0, CulvertBox<&CulvertFormText::RoughnessText>(), false, "roughness", nullptr, U::RoughnessHeight},
    {F::RoughnessKind, K::Choice, MemberOf<&Culvert::CulvRoughType>(), msg::CapRoughness, "", 0, NoBox, false, "roughness_kind", nullptr, U::None},
    {F::EntranceLoss, K::Number, MemberOf<&Culvert::EntLossCoeff>(), msg::CapEntLoss, msg::FieldEntLoss, 0, CulvertBox<&CulvertFormText::EntranceLossText>(), true, "entrance_loss", nullptr, U::None},
    {F::ExitLoss, K::Number, MemberOf<&Culvert::ExitLossCoeff>(), msg::CapExitLoss, msg::FieldExitLoss, 0, CulvertBox<&CulvertFormText::ExitLossText>(), true, "exit_loss", nullptr, U::None},
    {F::Rise, K::Number, MemberOf<&Culvert::Rise>(), msg::CapRise, msg::FieldRise, 0, CulvertBox<&CulvertFormText::RiseText>(), false, "rise", nullptr, U::DepthWidth},
    {F::Span, K::Number, MemberOf<&Culvert::Span>(), msg::CapSpan, msg::FieldSpan, 0, CulvertBox<&CulvertFormText::SpanText>(), false, "span", nullptr, U::DepthWidth},
    {F::TopRadius, K::Number, MemberOf<&Culvert::TopRadius>(), msg::CapTopRadius, msg::FieldTopRadius, 0, CulvertBox<&CulvertFormText::TopRadiusText>(), true, "top_radius", nullptr, U::DepthWidth},
    {F::CulvertPairs, K::Pairs, MemberOf<&Culvert::UserCulvCount>(), msg::CapUserShape, "", 0, NoBox, false, "culvert_pairs", nullptr, U::DepthWidth},
    {F::TwMethod, K::Choice, MemberOf<&Project::TWMethod>(), msg::CapTWMethodFrame, "", 0, NoBox, false, "tw_method", nullptr, U::None},
    {F::Q1, K::Number, DischargeOf<1>(), msg::CapDischargeColumn, msg::FieldDischargeNo, 1, DischargeBox<1>(), false, "q1", nullptr, U::Discharge},
    {F::Q2, K::Number, DischargeOf<2>(), msg::CapDischargeColumn, msg::FieldDischargeNo, 2, DischargeBox<2>(), false, "q2", nullptr, U::Discharge},
    {F::Q3, K::Number, DischargeOf<3>(), msg::CapDischargeColumn, msg::FieldDischargeNo, 3, DischargeBox<3>(), false, "q3", nullptr, U::Discharge},
    {F::Q4, K::Number, DischargeOf<4>(), msg::CapDischargeColumn, msg::FieldDischargeNo, 4, DischargeBox<4>(), false, "q4", nullptr, U::Discharge},
    {F::Q5, K::Number, DischargeOf<5>(), msg::CapDischargeColumn, msg::FieldDischargeNo, 5, DischargeBox<5>(), false, "q5", nullptr, U::Discharge},
    {F::Tw1, K::Number, TailwaterOf<1>(), msg::CapTWColumn, msg::FieldTailwaterNo, 1, TailwaterBox<1>(), false, "tw1", nullptr, U::Elevation},
    {F::Tw2, K::Number, TailwaterOf<2>(), msg::CapTWColumn, msg::FieldTailwaterNo, 2, TailwaterBox<2>(), false, "tw2", nullptr, U::Elevation},
    {F::Tw3, K::Number, TailwaterOf<3>(), msg::CapTWColumn, msg::FieldTailwaterNo, 3, TailwaterBox<3>(), false, "tw3", nullptr, U::Elevation},
    {F::Tw4, K::Number, TailwaterOf<4>(), msg::CapTWColumn, msg::FieldTailwaterNo, 4, TailwaterBox<4>(), false, "tw4", nullptr, U::Elevation},
    {F::Tw5, K::Number, TailwaterOf<5>(), msg::CapTWColumn, msg::FieldTailwaterNo, 5, TailwaterBox<5>(), false, "tw5", nullptr, U::Elevation},
    {F::ChannelShape, K::Choice, MemberOf<&Project::ChnShape>(), msg::CapChnShapeFrame, "", 0, NoBox, false, "channel_shape", nullptr, U::None},
    {F::ChannelBedEl, K::Number, MemberOf<&Project::ChnBedEl>(), msg::CapBedEl, msg::FieldBedEl, 0, BoundaryBox<&BoundaryFormText::BedElText>(), false, "channel_bed_el", nullptr, U::Elevation},
    {F::ChannelSlope, K::Number, MemberOf<&Project::ChnSlope>(), msg::CapChnSlope, msg::FieldChnSlope, 0, BoundaryBox<&BoundaryFormText::ChannelSlopeText>(), false, "channel_slope", nullptr, U::None},
    {F::ChannelRoughness, K::Number, MemberOf<&Project::ChnRough>(), msg::CapChnRoughness, msg::FieldChnRough, 0, BoundaryBox<&BoundaryFormText::ChannelRoughnessText>(), false, "channel_roughness", nullptr, U::RoughnessHeight},
    {F::ChannelRoughnessKind, K::Choice, MemberOf<&Project::ChnRoughType>(), msg::CapChnRoughness, "", 0, NoBox, false, "channel_roughness_kind", nullptr, U::None},
    {F::ChannelBedWidth, K::Number, MemberOf<&Project::ChnBedWidth>(), msg::CapBedWidth, msg::FieldBedWidth, 0, BoundaryBox<&BoundaryFormText::BedWidthText>(), false, "channel_bed_width", nullptr, U::DepthWidth},
    {F::ChannelSideSlope, K::Number, MemberOf<&Project::ChnSideSlope>(), msg::CapSideSlope, msg::FieldSideSlope, 0, BoundaryBox<&BoundaryFormText::SideSlopeText>(), false, "channel_side_slope", nullptr, U::None},
    {F::ChannelPairs, K::Pairs, MemberOf<&Project::UserChnCount>(), msg::CapEditUser, "", 0, NoBox, false, "channel_pairs", nullptr, U::DepthWidth},
    {F::Barrels, K::Count, MemberOf<&Project::Barrels>(), msg::CapBarrels, "", 0, CulvertBox<&CulvertFormText::BarrelsText>(), false, "barrels", nullptr, U::None},
    {F::RoadSurface, K::Road, MemberOf<&Project::Road>(), msg::CapSurfaceFrame, "", 0, NoBox, false, "road_surface", nullptr, U::None},
    {F::RoadWidth, K::Road, MemberOf<&Project::Road>(), msg::CapRoadWidth, "", 0, NoBox, false, "road_width", nullptr, U::Length},
    {F::RoadCd, K::Road, MemberOf<&Project::Road>(), msg::CapRoadCd, "", 0, NoBox, false, "road_cd", nullptr, U::RoadCoefficient},
    // Stations along the crest and their elevations.
    {F::RoadProfile, K::Road, MemberOf<&Project::Road>(), msg::CapCrestHeading, "", 0, NoBox, false, "road_profile", nullptr, U::Elevation},
}};
// clang-format on

// FieldRowOf finds a row by its place.
constexpr bool RowsInFieldOrder() {
    // A row left out shifts the later ones, and the array fills its free places at the end with
    // zeroed rows whose field is Description (0). Either way some place i differs from its field,
    // so a missing row is caught as well as a swapped one.
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        if (static_cast<std::size_t>(Rows[i].field) != i) {
            return false;
        }
    }
    return true;
}
// Makes a misplaced or missing row a build error instead of a wrong look-up at run time.
static_assert(RowsInFieldOrder());

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run.
std::span<const FieldRow> FieldRows() {
    return Rows;
}

// Direct indexing with no range check: Q1 has the value 14 and gives Rows[14]. A value cast from
// outside InputField would read past the array.
const FieldRow& FieldRowOf(InputField field) {
    return Rows[static_cast<std::size_t>(field)];
}

// Compares the text exactly, including case, and scans from the first row. An empty name finds
// nothing, as each row has a column name.
const FieldRow* FieldRowOfColumn(std::string_view column) {
    const auto row = std::find_if(Rows.begin(), Rows.end(),
                                  [&](const FieldRow& r) { return column == r.column; });
    // The pointer leads into the static table, so the caller may keep it and must not delete it.
    return row == Rows.end() ? nullptr : &*row;
}

// The box accessors write nothing; they take the form as they are handed it.
const std::string& BoxText(const FieldRow& row, const CulvertFormText& form) {
    // The pointer is null for a row without a box on this form, and calling it is then undefined;
    // callers pick rows that have one. The result refers into form and lasts no longer than form
    // does.
    return row.box.culvert(const_cast<CulvertFormText&>(form));
}

const std::string& BoxText(const FieldRow& row, const BoundaryFormText& form) {
    // Holds to the same conditions as the culvert overload, for the boundary form's rows.
    return row.box.boundary(const_cast<BoundaryFormText&>(form));
}

}  // namespace brookpass
