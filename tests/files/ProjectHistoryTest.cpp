/*
 * Walks an undo history through its calls: Reset sets the starting step, Note adds one and tells
 * whether it counted as a change, and Undo and Redo return the step they move to. The project's
 * culvert length serves as the label that shows which step came back.
 */
#include "files/ProjectHistory.h"

#include <gtest/gtest.h>

namespace brookpass {
namespace {

// Every other field comes from ResetProject, so two steps of the same length compare equal.
ProjectStep WithLength(double length) {
    Project p;
    ResetProject(p);
    p.CulvLength = length;
    return {p, std::nullopt};
}

TEST(ProjectHistoryTest, UndoAndRedoWalkTheStepsBothWays) {
    ProjectHistory history;
    history.Reset(WithLength(10));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.Note(WithLength(10))) << "the same project is no step";
    EXPECT_TRUE(history.Note(WithLength(20)));
    EXPECT_TRUE(history.Note(WithLength(30)));
    EXPECT_EQ(history.Undo().project.CulvLength, 20);
    EXPECT_EQ(history.Undo().project.CulvLength, 10);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.Redo().project.CulvLength, 20);
    EXPECT_TRUE(history.CanRedo());
    // A new change after an undo ends what Redo could bring back.
    EXPECT_TRUE(history.Note(WithLength(25)));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Undo().project.CulvLength, 20);
    // The undo just made left 25 to redo, so Reset has steps to drop in both directions.
    history.Reset(WithLength(5));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
}

TEST(ProjectHistoryTest, ACalculatedTailwaterIsNoStep) {
    ProjectStep step = WithLength(10);
    step.project.TWMethod = TWCalculated;
    ProjectHistory history;
    history.Reset(step);
    step.project.TWHeadEl[1] = 101.25;  // written by a run
    EXPECT_FALSE(history.Note(step));
    step.project.Discharge[1] = 2;
    EXPECT_TRUE(history.Note(step));
    // Note refused these heads as a step, yet Undo must return them, not the ones given to Reset.
    EXPECT_EQ(history.Undo().project.TWHeadEl[1], 101.25) << "the run's heads as they were";
    // Texts typed into the form that the project does not hold are a step.
    CulvertFormText typed;
    typed.LengthText = "45";
    EXPECT_TRUE(history.Note({step.project, typed}));
    EXPECT_EQ(history.Undo().form, std::nullopt);
}

TEST(ProjectHistoryTest, KeepsTheLatestHundredSteps) {
    ProjectHistory history;
    history.Reset(WithLength(0));
    for (int i = 1; i <= 150; ++i) {
        history.Note(WithLength(i));
    }
    int undone = 0;
    double last = 0;
    while (history.CanUndo()) {
        last = history.Undo().project.CulvLength;
        ++undone;
    }
    // The start and 150 notes make lengths 0 to 150; a hundred undos from 150 end at 50, so 0 to
    // 49 were dropped.
    EXPECT_EQ(undone, 100);
    EXPECT_EQ(last, 50);
}

}  // namespace
}  // namespace brookpass
