#include "run/CalcTW.h"

#include <gtest/gtest.h>

#include <clocale>

#include "support/TestProjects.h"

namespace brookpass {
namespace {

class CalcTWTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::setlocale(LC_ALL, "C");
        ResetProject(project);
    }

    static BoundaryFormText ChannelForm() {
        BoundaryFormText form;
        form.DischargeTexts = {"2", "4.5", "7", "", ""};
        form.Trapezoidal = true;
        form.BedWidthText = "3";
        form.SideSlopeText = "2";
        form.ChannelSlopeText = ".002";
        form.ChannelRoughnessText = ".035";
        form.BedElText = "100";
        return form;
    }

    Project project;
    ProjectDocument document;
};

TEST_F(CalcTWTest, ReadsDischargesUpToAnExactlyEmptyBox) {
    BoundaryFormText form = ChannelForm();
    form.DischargeTexts = {"2", "4.5", "", "7", ""};
    std::array<std::string, MaxDischarges> texts = {"old", "old", "old", "old", "old"};
    EXPECT_TRUE(CalcTWCommand(form, project, document, texts).ok());
    EXPECT_TRUE(document.StoredZerosShown) << "the fields were read whole";
    EXPECT_EQ(project.NumQ, 2);
    EXPECT_EQ(project.ChnShape, ChnTrapezoidal);
    EXPECT_EQ(project.ChnRoughType, RoughManning);
    EXPECT_EQ(texts[2], "");
    EXPECT_EQ(texts[3], "");
    EXPECT_EQ(texts[0].size(), std::string("100.651").size());  // three decimals
    EXPECT_EQ(texts[0].substr(texts[0].find('.')).size(), 4u);
}

TEST_F(CalcTWTest, FailuresAreInputErrorsThatKeepTheBoxesAndName) {
    struct Case {
        std::string BoundaryFormText::*box;
        const char* message;
    };
    const Case cases[] = {
        {&BoundaryFormText::BedWidthText, "Entry for Bed Width is not a number"},
        {&BoundaryFormText::SideSlopeText, "Entry for Side Slope is not a number"},
        {&BoundaryFormText::ChannelSlopeText, "Entry for Channel Slope is not a number"},
        {&BoundaryFormText::ChannelRoughnessText, "Entry for Channel Roughness is not a number"},
        {&BoundaryFormText::BedElText, "Entry for Bed Elevation is not a number"},
    };
    for (const Case& c : cases) {
        BoundaryFormText form = ChannelForm();
        form.*c.box = "abc";
        std::array<std::string, MaxDischarges> texts = {"a", "b", "c", "d", "e"};
        const CommandOutcome outcome = CalcTWCommand(form, project, document, texts);
        EXPECT_EQ(outcome.kind, OutcomeKind::Input);
        EXPECT_EQ(outcome.title, "Input Error");
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(outcome.brokenRules, 1);
        EXPECT_FALSE(document.StoredZerosShown) << "a reading that stops";
        const std::array<std::string, MaxDischarges> untouched = {"a", "b", "c", "d", "e"};
        EXPECT_EQ(texts, untouched);
    }
    std::array<std::string, MaxDischarges> texts;
    BoundaryFormText form = ChannelForm();
    form.DischargeTexts[1] = " ";  // blanks are not an empty box here
    EXPECT_EQ(CalcTWCommand(form, project, document, texts).message,
              "Entry for Discharge no.  2 is not a number");

    form = ChannelForm();
    form.UserDefined = true;
    form.BedWidthText = form.SideSlopeText = "abc";  // not read for a user-defined channel
    project.UserChnCount = 0;                        // no pairs: nothing to compute with
    EXPECT_EQ(CalcTWCommand(form, project, document, texts).message,
              "Error during the calculation");
    EXPECT_EQ(project.ChnShape, ChnUser);

    form = ChannelForm();
    form.ChannelRoughnessText = "0";
    EXPECT_EQ(CalcTWCommand(form, project, document, texts).message,
              "Error during the calculation");
}

}  // namespace
}  // namespace brookpass
