#include "model/Fields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace brookpass {
namespace {

TEST(FieldsTest, EveryInputHasOneRowOneColumnAndOneMember) {
    ASSERT_EQ(FieldRows().size(), static_cast<std::size_t>(InputFieldCount));
    std::set<std::string> columns;
    for (const FieldRow& row : FieldRows()) {
        SCOPED_TRACE(row.column);
        EXPECT_EQ(&FieldRowOf(row.field), &row);
        EXPECT_TRUE(columns.insert(row.column).second) << "a column named twice";
        EXPECT_EQ(FieldRowOfColumn(row.column), &row);
        const int members = (row.member.number != nullptr) + (row.member.code != nullptr) +
                            (row.member.text != nullptr) + (row.member.count != nullptr) +
                            (row.member.road != nullptr);
        EXPECT_EQ(members, 1);
        switch (row.kind) {
            case FieldKind::Number:
                EXPECT_NE(row.member.number, nullptr);
                EXPECT_NE(std::string(row.entryName), "");
                break;
            case FieldKind::Text:
                EXPECT_NE(row.member.text, nullptr);
                break;
            case FieldKind::Choice:
            case FieldKind::Pairs:
                EXPECT_NE(row.member.code, nullptr);
                EXPECT_EQ(row.unit == UnitKind::None, row.kind == FieldKind::Choice);
                break;
            case FieldKind::Count:
                EXPECT_NE(row.member.count, nullptr);
                break;
            case FieldKind::Road:
                EXPECT_NE(row.member.road, nullptr);
                break;
        }
    }
    EXPECT_EQ(FieldRowOfColumn("asset_id"), nullptr);
    EXPECT_EQ(FieldRowOfColumn(""), nullptr);
}

// Two rows filling one member would lose an input without a message.
TEST(FieldsTest, NumberRowsFillMembersOfTheirOwn) {
    Project project;
    ResetProject(project);
    double value = 1;
    for (const FieldRow& row : FieldRows()) {
        if (row.kind == FieldKind::Number) {
            row.member.number(project) = value++;
        }
    }
    value = 1;
    for (const FieldRow& row : FieldRows()) {
        if (row.kind == FieldKind::Number) {
            EXPECT_EQ(row.member.number(project), value++) << row.column;
        }
    }
    EXPECT_EQ(project.Discharge[1], FieldRowOf(InputField::Q1).member.number(project));
    EXPECT_EQ(project.TWHeadEl[5], FieldRowOf(InputField::Tw5).member.number(project));
}

// Each box of a form belongs to one input: what is typed into one box is
// read as that input only.
TEST(FieldsTest, FormBoxesBelongToOneInputEach) {
    CulvertFormText culvert;
    BoundaryFormText boundary;
    for (const FieldRow& row : FieldRows()) {
        EXPECT_FALSE(row.box.culvert != nullptr && row.box.boundary != nullptr) << row.column;
        if (row.box.culvert != nullptr) {
            row.box.culvert(culvert) = row.column;
        }
        if (row.box.boundary != nullptr) {
            row.box.boundary(boundary) = row.column;
        }
    }
    for (const FieldRow& row : FieldRows()) {
        if (row.box.culvert != nullptr) {
            EXPECT_EQ(BoxText(row, culvert), row.column);
        }
        if (row.box.boundary != nullptr) {
            EXPECT_EQ(BoxText(row, boundary), row.column);
        }
        // Options and pairs are chosen or typed elsewhere, every number in a box.
        EXPECT_EQ(row.box.culvert != nullptr || row.box.boundary != nullptr,
                  row.kind == FieldKind::Number || row.kind == FieldKind::Text ||
                      row.kind == FieldKind::Count)
            << row.column;
    }
}

// The unit kind a unit system will convert by agrees with the unit the
// form's caption shows: metres for every length, cms for discharges, and no
// unit for coefficients and slopes (a roughness is a length only as k).
TEST(FieldsTest, UnitKindsAgreeWithTheCaptions) {
    for (const FieldRow& row : FieldRows()) {
        if (row.kind != FieldKind::Number) {
            continue;
        }
        SCOPED_TRACE(row.column);
        const std::string caption = row.caption;
        const bool metres = caption.find("(m)") != std::string::npos;
        const bool cms = caption.find("(cms)") != std::string::npos;
        EXPECT_EQ(metres, row.unit == UnitKind::Elevation || row.unit == UnitKind::Length ||
                              row.unit == UnitKind::DepthWidth);
        EXPECT_EQ(cms, row.unit == UnitKind::Discharge);
        if (!metres && !cms) {
            EXPECT_TRUE(row.unit == UnitKind::None || row.unit == UnitKind::RoughnessHeight);
        }
    }
    EXPECT_EQ(FieldRowOf(InputField::Roughness).unit, UnitKind::RoughnessHeight);
    EXPECT_EQ(FieldRowOf(InputField::ChannelRoughness).unit, UnitKind::RoughnessHeight);
}

}  // namespace
}  // namespace brookpass
