/*
 * Checks how the texts typed into dialogs become project values. A test fills a form struct, hands
 * it to a reader together with the fixture's project, then compares the returned outcome and the
 * stored fields. What a failed reading leaves behind differs: the culvert form keeps the boxes
 * stored before the bad one, the roadway dialog leaves the old road untouched, and the row lists
 * keep a count of the rows accepted so far. Several tests run more than one reading on the same
 * project, so the order of their steps matters.
 */
#include "forms/FormReaders.h"

#include <gtest/gtest.h>

#include <clocale>

#include "forms/RoadwayForm.h"
#include "model/Messages.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

class FormReadersTest : public ::testing::Test {
  protected:
    // The "C" locale fixes the dot as the C library's decimal point, whatever the machine's
    // settings. The reset matters too: later tests count on Manning roughness and a round shape
    // being there before a reading.
    void SetUp() override {
        std::setlocale(LC_ALL, "C");
        ResetProject(project);
    }

    // The top radius is deliberately not a number, so a reader that looked at it for a box would
    // fail. Roughness kind 2 is stored as RoughHeight, which differs from the kind a reset project
    // holds, so a test can tell whether the reading got that far.
    static CulvertFormText BoxForm() {
        CulvertFormText form = testing::BoxForm();
        form.DescriptionText = "Main road, km 12";
        form.TopRadiusText = "not read for a box";
        form.RoughKindIndex = 2;
        return form;
    }

    Project project;
    CommandOutcome outcome;  // the last reading's
    // Selects whether ReadUserSection fills the culvert's pairs or the channel's.
    UserDataTargets target = TargetCulvert;
};

TEST_F(FormReadersTest, CulvertFormFillsTheProject) {
    outcome = ReadCulvertForm(BoxForm(), project);
    EXPECT_TRUE(outcome.ok()) << outcome.message;
    EXPECT_EQ(outcome.message, "");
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

TEST_F(FormReadersTest, TheBarrelsBoxTakesAWholeNumberFromOneTo99) {
    // An expected 0 marks a text that must be refused; it can't clash with a real result because
    // the range starts at 1. Blank counts as one barrel, and the value decides rather than the
    // spelling: "2.0" and "1e1" pass as 2 and 10, "2.5" does not.
    const std::pair<const char*, int> cases[] = {
        {"", 1},  {" ", 1},   {"1", 1},   {" 4 ", 4}, {"99", 99}, {"2.0", 2},
        {"0", 0}, {"100", 0}, {"2.5", 0}, {"-3", 0},  {"two", 0}, {"1e1", 10},
    };
    for (const auto& [text, barrels] : cases) {
        CulvertFormText form = BoxForm();
        form.BarrelsText = text;
        // No case expects 7, so it shows both that a good text overwrites the count and that a
        // refused one leaves it alone.
        project.Barrels = 7;
        outcome = ReadCulvertForm(form, project);
        if (barrels == 0) {
            EXPECT_FALSE(outcome.ok()) << text;
            EXPECT_EQ(outcome.message, msg::RuleBarrels) << text;
            EXPECT_EQ(project.Barrels, 7) << text;
        } else {
            EXPECT_TRUE(outcome.ok()) << text << ": " << outcome.message;
            EXPECT_EQ(project.Barrels, barrels) << text;
        }
    }
    project.Barrels = 12;
    EXPECT_EQ(CulvertFormTextOf(project, true).BarrelsText, "12");
}

TEST_F(FormReadersTest, TheRoadwayDialogReadsTheCrestUpToItsFirstBlankStation) {
    RoadwayFormText form;
    form.Overtopping = true;
    form.Surface = 2;
    form.TopWidthText = "8.5";
    form.CdText = "1.6";
    // The blank fourth station ends the crest, so the pair 120/105 after it is dropped and three
    // points remain.
    form.StationTexts = {"0", "40", " 80", "", "120"};
    form.ElevationTexts = {"104", "103", "104", "", "105"};
    outcome = ReadRoadwayForm(form, project);
    ASSERT_TRUE(outcome.ok()) << outcome.message;
    const Roadway expected{true, RoadSurface::User, 8.5, 1.6, {{0, 104}, {40, 103}, {80, 104}}};
    EXPECT_EQ(project.Road, expected);
    EXPECT_EQ(RoadwayFormTextOf(project).StationTexts[2], " 80");
    // Typed as "1.6" but shown with a leading space, so the box text is formatted from the stored
    // number and not kept from the typing.
    EXPECT_EQ(RoadwayFormTextOf(project).CdText, " 1.6");

    // A box that is not a number names itself and leaves the road as it was.
    RoadwayFormText bad = form;
    // A decimal comma is refused. Index 1 is reported as number 2, since messages count rows from
    // one.
    bad.ElevationTexts[1] = "103,0";
    outcome = ReadRoadwayForm(bad, project);
    EXPECT_EQ(outcome.message, msg::NotANumber(std::string(msg::FieldCrestElevationNo) + " 2"));
    // Unlike the culvert form, nothing from a failed roadway reading is stored, not even the boxes
    // before the bad one.
    EXPECT_EQ(project.Road, expected);
    bad = form;
    // With surface 0 the Cd box is skipped, so its text can't fail the reading, and the
    // coefficient stored earlier drops from 1.6 to 0.
    bad.Surface = 0;
    bad.CdText = "not read for a paved road";
    ASSERT_TRUE(ReadRoadwayForm(bad, project).ok());
    EXPECT_EQ(project.Road.UserCd, 0);
    // Off, the road's data stay for when it is turned on again.
    form.Overtopping = false;
    ASSERT_TRUE(ReadRoadwayForm(form, project).ok());
    EXPECT_FALSE(project.Road.Overtopping);
    EXPECT_EQ(project.Road.Crest.size(), 3U);
}

TEST_F(FormReadersTest, EachCulvertBoxNamesItselfAndStopsTheReading) {
    struct Case {
        // A pointer to member lets one loop spoil a different box in each case.
        std::string CulvertFormText::*box;
        // Shape 3 is the box; the top radius case needs shape 1, the ellipse, because a box would
        // skip that text.
        int shape;
        const char* message;
    };
    const Case cases[] = {
        {&CulvertFormText::UsInvertText, 3, "Entry for U/S Invert El is not a number"},
        {&CulvertFormText::DsInvertText, 3, "Entry for D/S Invert El is not a number"},
        {&CulvertFormText::LengthText, 3, "Entry for Culvert Length is not a number"},
        {&CulvertFormText::RoughnessText, 3, "Entry for Roughness Coefficient is not a number"},
        {&CulvertFormText::EntranceLossText, 3,
         "Entry for Entrance Loss Coefficient is not a number"},
        {&CulvertFormText::ExitLossText, 3, "Entry for Exit Loss Coefficient is not a number"},
        {&CulvertFormText::RiseText, 3, "Entry for Culvert Height is not a number"},
        {&CulvertFormText::SpanText, 3, "Entry for Culvert Width is not a number"},
        {&CulvertFormText::TopRadiusText, 1, "Entry for Top Radius is not a number"},
    };
    for (const Case& c : cases) {
        ResetProject(project);
        CulvertFormText form = BoxForm();
        form.Shape = c.shape;
        form.*c.box = "abc";
        outcome = ReadCulvertForm(form, project);
        EXPECT_EQ(outcome.brokenRules, 1);
        EXPECT_EQ(outcome.message, c.message);
        // The form asks for RoughHeight, so finding Manning still in place proves the reading
        // stopped before the roughness kind.
        EXPECT_EQ(project.CulvRoughType, RoughManning) << "read after the failing box";
    }
}

TEST_F(FormReadersTest, BoxesBeforeAFailureAreStoredAndAfterItKept) {
    // Differs from the form's 0.013, so a roughness read after the bad length would show up.
    project.CulvRough = 0.02;
    CulvertFormText form = BoxForm();
    form.LengthText = "abc";
    outcome = ReadCulvertForm(form, project);
    EXPECT_EQ(project.UsInvertEl, 100.5);
    EXPECT_EQ(project.DsInvertEl, 100.25);
    EXPECT_EQ(project.CulvLength, 0);
    EXPECT_EQ(project.CulvRough, 0.02);
    EXPECT_EQ(project.ShapeCode, ShapeRound);
}

TEST_F(FormReadersTest, OnlyTheShapesSizeBoxesAreRead) {
    CulvertFormText form = BoxForm();
    form.Shape = 0;
    // A round culvert takes its size from the rise box alone, so a bad span does no harm.
    form.SpanText = "abc";
    outcome = ReadCulvertForm(form, project);
    EXPECT_TRUE(outcome.ok()) << outcome.message;
    EXPECT_EQ(project.ShapeName, "Round");

    form.Shape = 4;
    form.RiseText = "abc";
    // This test enters no pairs, so the rise set here must outlast a User Defined reading that
    // skips the bad rise text.
    project.Rise = 2;
    outcome = ReadCulvertForm(form, project);
    EXPECT_TRUE(outcome.ok()) << outcome.message;
    EXPECT_EQ(project.ShapeName, "User Defined");
    EXPECT_EQ(project.Rise, 2);  // the user section's pairs set it
}

// A rise typed for another shape does not stay with the User Defined section:
// the section ends at its last pair, whatever pairs lie beyond the count.
TEST_F(FormReadersTest, AUserDefinedCulvertRisesToItsLastPair) {
    project.UserCulvCount = 3;
    // Pairs count from index 1. With a count of 3 the last depth is 1.2 at index 3; 1.5 and 2.5
    // lie beyond it and must not become the rise.
    project.UserCulvDepth = {0, 0, 0.5, 1.2, 1.5, 2.5};
    CulvertFormText form = BoxForm();
    form.Shape = 0;
    form.RiseText = "2";
    outcome = ReadShapeFields(form, project);
    EXPECT_EQ(project.Rise, 2);
    form.Shape = 4;
    outcome = ReadShapeFields(form, project);
    EXPECT_TRUE(outcome.ok()) << outcome.message;
    EXPECT_EQ(project.Rise, 1.2);
    // Going through the round shape first puts the rise back to 2, so the 1.2 below has to come
    // from this second switch, now through the full culvert reading.
    form.Shape = 0;
    outcome = ReadCulvertForm(form, project);
    form.Shape = 4;
    outcome = ReadCulvertForm(form, project);
    EXPECT_EQ(project.Rise, 1.2);
}

TEST_F(FormReadersTest, ShapeFieldsAloneAndAMissingChoice) {
    CulvertFormText form = BoxForm();
    // ReadShapeFields does not look at the inverts, so this bad text must not matter to it.
    form.UsInvertText = "abc";
    form.Shape = 1;
    form.TopRadiusText = "1.5";
    outcome = ReadShapeFields(form, project);
    EXPECT_TRUE(outcome.ok()) << outcome.message;
    EXPECT_EQ(project.ShapeCode, ShapeEllipse);
    EXPECT_EQ(project.TopRadius, 1.5);

    form.Shape = -1;
    outcome = ReadShapeFields(form, project);
    EXPECT_EQ(outcome.message, "Error selecting shape");
    form.Shape = 3;
    form.RoughKindIndex = -1;
    // The full reading takes the invert before the roughness kind; left as "abc", it would hide
    // the error expected here.
    form.UsInvertText = "1";
    outcome = ReadCulvertForm(form, project);
    EXPECT_EQ(outcome.message, msg::RoughTypeSelectError);
}

TEST_F(FormReadersTest, SpecifiedHeadsStopAtTheFirstBlankDischarge) {
    BoundaryFormText form;
    // Form rows start at 0 and project rows at 1, so the first text lands in Discharge[1]. Two
    // spaces count as blank and end the list before the "3".
    form.DischargeTexts = {"1", "  ", "3", "", ""};
    form.TailwaterTexts = {"100.2", "", "100.4", "", ""};
    // A leftover beyond the new count, which the reading must clear to 0.
    project.Discharge[3] = 9;
    outcome = ReadSpecifiedHeads(form, project);
    EXPECT_TRUE(outcome.ok()) << outcome.message;
    EXPECT_EQ(project.NumQ, 1);
    EXPECT_EQ(project.Discharge[1], 1);
    EXPECT_EQ(project.TWHeadEl[1], 100.2);
    EXPECT_EQ(project.Discharge[3], 0);

    form.DischargeTexts = {"1", "2", "", "", ""};
    form.TailwaterTexts = {"100.2", "abc", "", "", ""};
    outcome = ReadSpecifiedHeads(form, project);
    // Row 2 is counted because its discharge was good, although its tailwater failed. A bad
    // discharge, as in the next reading, leaves its row out.
    EXPECT_EQ(project.NumQ, 2);
    EXPECT_EQ(outcome.message, "Entry for Tailwater Head El. no.  2 is not a number");

    form.DischargeTexts = {"1", "x", "", "", ""};
    outcome = ReadSpecifiedHeads(form, project);
    EXPECT_EQ(project.NumQ, 1);
    EXPECT_EQ(outcome.message, "Entry for Discharge no.  2 is not a number");
}

TEST_F(FormReadersTest, UserSectionPairsUpToTheFirstBlankDepth) {
    UserSectionFormText form;
    // These form rows start at 1, in step with the row numbers in the messages.
    form.Depth[1] = " 0";
    form.TopWidthTexts[1] = " 0";
    form.Depth[2] = "1";
    form.TopWidthTexts[2] = "2";
    form.Depth[3] = "2";
    form.TopWidthTexts[3] = "2";
    form.Depth[5] = "3";  // after the blank depth of row 4: ignored
    form.TopWidthTexts[5] = "3";
    target = TargetCulvert;
    outcome = ReadUserSection(form, target, project);
    EXPECT_TRUE(outcome.ok()) << outcome.message;
    EXPECT_EQ(project.UserCulvCount, 3);
    // The rise follows the depth of the last accepted pair, row 3.
    EXPECT_EQ(project.Rise, 2);

    // A blank width beside a filled depth is an error, not an end of the list. Here the row is not
    // counted, so two pairs remain.
    form.TopWidthTexts[3] = "";
    outcome = ReadUserSection(form, target, project);
    EXPECT_EQ(outcome.message, "Entry for Width #  3 is not a number");
    EXPECT_EQ(project.UserCulvCount, 2);

    form.Depth[2] = "abc";
    target = TargetChannel;
    // The rise belongs to the culvert, so a reading aimed at the channel must leave this 7 alone.
    project.Rise = 7;
    outcome = ReadUserSection(form, target, project);
    EXPECT_EQ(outcome.message, "Entry for Depth #  2 is not a number");
    EXPECT_EQ(project.UserChnCount, 1);
    EXPECT_EQ(project.Rise, 7);
}

// The same empty form is refused for a culvert, with the old rise kept, but accepted for a
// channel, which then simply has no pairs.
TEST_F(FormReadersTest, ACulvertSectionWithoutPairsIsRefused) {
    UserSectionFormText form;
    target = TargetCulvert;
    project.Rise = 1.5;
    outcome = ReadUserSection(form, target, project);
    EXPECT_EQ(outcome.brokenRules, 1);
    EXPECT_EQ(outcome.message, msg::RuleCulvPairs);
    EXPECT_EQ(project.Rise, 1.5);

    target = TargetChannel;
    outcome = ReadUserSection(form, target, project);
    EXPECT_TRUE(outcome.ok()) << outcome.message;
    EXPECT_EQ(project.UserChnCount, 0);
}

}  // namespace
}  // namespace brookpass
