#include "forms/FormReaders.h"

#include <gtest/gtest.h>

#include <clocale>

#include "model/Messages.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

class FormReadersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::setlocale(LC_ALL, "C");
        ResetProject(project, view);
        view.InputErrMsg = "left over";
    }

    static CulvertFormText BoxForm() {
        CulvertFormText form = testing::BoxForm();
        form.TextDesc = "Main road, km 12";
        form.TextTop = "not read for a box";
        form.PipRoughComb = 2;
        return form;
    }

    Project project;
    ViewState view;
};

TEST_F(FormReadersTest, CulvertFormFillsTheProject) {
    ReadCulvertForm(BoxForm(), project, view);
    EXPECT_EQ(view.InputErrCount, 0);
    EXPECT_EQ(view.InputErrMsg, "");
    EXPECT_EQ(project.ProjectDesc, "Main road, km 12");
    EXPECT_EQ(project.UsInvertEl, 100.5);
    EXPECT_EQ(project.DsInvertEl, 100.25);
    EXPECT_EQ(project.CulvLength, 30);
    EXPECT_EQ(project.CulvRough, 0.013);
    EXPECT_EQ(project.EntLossCoeff, 0.5);
    EXPECT_EQ(project.ExitLossCoeff, 1);
    EXPECT_EQ(project.ShapeCode, ShapeBox);
    EXPECT_EQ(project.ShapeName, "Box");
    EXPECT_EQ(project.Rise, 1.5);
    EXPECT_EQ(project.Span, 2.4);
    EXPECT_EQ(project.TopRadius, 0);  // the box has no top radius box to read
    EXPECT_EQ(project.CulvRoughType, RoughHeight);
}

TEST_F(FormReadersTest, EachCulvertBoxNamesItselfAndStopsTheReading) {
    struct Case {
        std::string CulvertFormText::*box;
        int shape;
        const char* message;
    };
    const Case cases[] = {
        {&CulvertFormText::Textusel, 3, "Entry for U/S Invert El is not a number"},
        {&CulvertFormText::Textdsel, 3, "Entry for D/S Invert El is not a number"},
        {&CulvertFormText::Textlength, 3, "Entry for Culvert Length is not a number"},
        {&CulvertFormText::Textroughness, 3, "Entry for Roughness Coefficient is not a number"},
        {&CulvertFormText::Textentloss, 3, "Entry for Entrance Loss Coefficient is not a number"},
        {&CulvertFormText::Textexloss, 3, "Entry for Exit Loss Coefficient is not a number"},
        {&CulvertFormText::TextRise, 3, "Entry for Culvert Height is not a number"},
        {&CulvertFormText::TextSpan, 3, "Entry for Culvert Width is not a number"},
        {&CulvertFormText::TextTop, 1, "Entry for Top Radius is not a number"},
    };
    for (const Case& c : cases) {
        ResetProject(project, view);
        CulvertFormText form = BoxForm();
        form.Shape = c.shape;
        form.*c.box = "abc";
        ReadCulvertForm(form, project, view);
        EXPECT_EQ(view.InputErrCount, 1);
        EXPECT_EQ(view.InputErrMsg, c.message);
        EXPECT_EQ(project.CulvRoughType, RoughManning) << "read after the failing box";
    }
}

TEST_F(FormReadersTest, BoxesBeforeAFailureAreStoredAndAfterItKept) {
    project.CulvRough = 0.02;
    CulvertFormText form = BoxForm();
    form.Textlength = "abc";
    ReadCulvertForm(form, project, view);
    EXPECT_EQ(project.UsInvertEl, 100.5);
    EXPECT_EQ(project.DsInvertEl, 100.25);
    EXPECT_EQ(project.CulvLength, 0);
    EXPECT_EQ(project.CulvRough, 0.02);
    EXPECT_EQ(project.ShapeCode, ShapeRound);
}

TEST_F(FormReadersTest, OnlyTheShapesSizeBoxesAreRead) {
    CulvertFormText form = BoxForm();
    form.Shape = 0;
    form.TextSpan = "abc";
    ReadCulvertForm(form, project, view);
    EXPECT_EQ(view.InputErrCount, 0);
    EXPECT_EQ(project.ShapeName, "Round");

    form.Shape = 4;
    form.TextRise = "abc";
    project.Rise = 2;
    ReadCulvertForm(form, project, view);
    EXPECT_EQ(view.InputErrCount, 0);
    EXPECT_EQ(project.ShapeName, "User Defined");
    EXPECT_EQ(project.Rise, 2);  // the user section's pairs set it
}

// A rise typed for another shape does not stay with the User Defined section:
// the section ends at its last pair, whatever pairs lie beyond the count.
TEST_F(FormReadersTest, AUserDefinedCulvertRisesToItsLastPair) {
    project.UserCulvCount = 3;
    project.UserCulvDepth = {0, 0, 0.5, 1.2, 1.5, 2.5};
    CulvertFormText form = BoxForm();
    form.Shape = 0;
    form.TextRise = "2";
    ReadShapeFields(form, project, view);
    EXPECT_EQ(project.Rise, 2);
    form.Shape = 4;
    ReadShapeFields(form, project, view);
    EXPECT_EQ(view.InputErrCount, 0);
    EXPECT_EQ(project.Rise, 1.2);
    form.Shape = 0;
    ReadCulvertForm(form, project, view);
    form.Shape = 4;
    ReadCulvertForm(form, project, view);
    EXPECT_EQ(project.Rise, 1.2);
}

TEST_F(FormReadersTest, ShapeFieldsAloneAndAMissingChoice) {
    CulvertFormText form = BoxForm();
    form.Textusel = "abc";
    form.Shape = 1;
    form.TextTop = "1.5";
    ReadShapeFields(form, project, view);
    EXPECT_EQ(view.InputErrCount, 0);
    EXPECT_EQ(project.ShapeCode, ShapeEllipse);
    EXPECT_EQ(project.TopRadius, 1.5);

    form.Shape = -1;
    ReadShapeFields(form, project, view);
    EXPECT_EQ(view.InputErrMsg, "Error selecting shape");
    form.Shape = 3;
    form.PipRoughComb = -1;
    form.Textusel = "1";
    ReadCulvertForm(form, project, view);
    EXPECT_EQ(view.InputErrMsg, msg::RoughTypeSelectError);
}

TEST_F(FormReadersTest, SpecifiedHeadsStopAtTheFirstBlankDischarge) {
    BoundaryFormText form;
    form.Textq = {"1", "  ", "3", "", ""};
    form.Texttw = {"100.2", "", "100.4", "", ""};
    project.Discharge[3] = 9;
    ReadSpecifiedHeads(form, project, view);
    EXPECT_EQ(view.InputErrCount, 0);
    EXPECT_EQ(project.NumQ, 1);
    EXPECT_EQ(project.Discharge[1], 1);
    EXPECT_EQ(project.TWHeadEl[1], 100.2);
    EXPECT_EQ(project.Discharge[3], 0);

    form.Textq = {"1", "2", "", "", ""};
    form.Texttw = {"100.2", "abc", "", "", ""};
    ReadSpecifiedHeads(form, project, view);
    EXPECT_EQ(project.NumQ, 2);
    EXPECT_EQ(view.InputErrMsg, "Entry for Tailwater Head El. no.  2 is not a number");

    form.Textq = {"1", "x", "", "", ""};
    ReadSpecifiedHeads(form, project, view);
    EXPECT_EQ(project.NumQ, 1);
    EXPECT_EQ(view.InputErrMsg, "Entry for Discharge no.  2 is not a number");
}

TEST_F(FormReadersTest, UserSectionPairsUpToTheFirstBlankDepth) {
    UserSectionFormText form;
    form.Depth[1] = " 0";
    form.topwid[1] = " 0";
    form.Depth[2] = "1";
    form.topwid[2] = "2";
    form.Depth[3] = "2";
    form.topwid[3] = "2";
    form.Depth[5] = "3";  // after the blank depth of row 4: ignored
    form.topwid[5] = "3";
    view.UserDataTarget = TargetCulvert;
    ReadUserSection(form, project, view);
    EXPECT_EQ(view.InputErrCount, 0);
    EXPECT_EQ(project.UserCulvCount, 3);
    EXPECT_EQ(project.Rise, 2);

    form.topwid[3] = "";
    ReadUserSection(form, project, view);
    EXPECT_EQ(view.InputErrMsg, "Entry for Width #  3 is not a number");
    EXPECT_EQ(project.UserCulvCount, 2);

    form.Depth[2] = "abc";
    view.UserDataTarget = TargetChannel;
    project.Rise = 7;
    ReadUserSection(form, project, view);
    EXPECT_EQ(view.InputErrMsg, "Entry for Depth #  2 is not a number");
    EXPECT_EQ(project.UserChnCount, 1);
    EXPECT_EQ(project.Rise, 7);
}

TEST_F(FormReadersTest, ACulvertSectionWithoutPairsIsRefused) {
    UserSectionFormText form;
    view.UserDataTarget = TargetCulvert;
    project.Rise = 1.5;
    ReadUserSection(form, project, view);
    EXPECT_EQ(view.InputErrCount, 1);
    EXPECT_EQ(view.InputErrMsg, msg::RuleCulvPairs);
    EXPECT_EQ(project.Rise, 1.5);

    view.UserDataTarget = TargetChannel;
    ReadUserSection(form, project, view);
    EXPECT_EQ(view.InputErrCount, 0);
    EXPECT_EQ(project.UserChnCount, 0);
}

// A form read whole makes the project's zeros values to show; a read that
// stops, or a new project, leaves them blank.
TEST_F(FormReadersTest, AWholeReadMarksTheStoredZerosAsValues) {
    CulvertFormText culvert = BoxForm();
    culvert.Textexloss = "x";
    ReadCulvertForm(culvert, project, view);
    EXPECT_FALSE(view.StoredZerosShown);
    ReadCulvertForm(BoxForm(), project, view);
    EXPECT_TRUE(view.StoredZerosShown);
    ResetProject(project, view);
    EXPECT_FALSE(view.StoredZerosShown);

    BoundaryFormText heads;
    heads.Textq = {"1", "", "", "", ""};
    heads.Texttw = {"0", "", "", "", ""};
    ReadSpecifiedHeads(heads, project, view);
    EXPECT_TRUE(view.StoredZerosShown);
    ResetProject(project, view);
    BoundaryFormText channel;
    channel.Textq = {"2", "", "", "", ""};
    channel.Textbed = "3";
    channel.Textslop = ".002";
    channel.Textrough = ".035";
    ReadChannelFields(channel, project, view);
    EXPECT_FALSE(view.StoredZerosShown) << "no bed elevation";
    channel.Textbedel = "100";
    ReadChannelFields(channel, project, view);
    EXPECT_TRUE(view.StoredZerosShown);
}

}  // namespace
}  // namespace brookpass
