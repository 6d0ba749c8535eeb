// Undo and Redo over the project's changes: each change the user commits
// (a form's boxes read, a dialog closed with OK, an inlet configuration
// chosen) is one step, kept as the whole project before and after it.
#pragma once

#include <optional>
#include <vector>

#include "forms/FormReaders.h"
#include "model/Project.h"

namespace brookpass {

// The project as the user sees it: the project itself, and the culvert
// geometry form's boxes where they say more than the project and cannot be
// read into it (a new project's form typed into while other boxes are still
// blank).
struct ProjectStep {
    Project project;
    std::optional<CulvertFormText> form;
};

class ProjectHistory {
  public:
    // Starts afresh on the project as it stands: nothing to undo or redo.
    void Reset(const ProjectStep& step);
    // The project after a change. One with the same inputs as the last one
    // noted is no step; any other ends what Redo could bring back. True
    // when it was a step.
    bool Note(const ProjectStep& step);
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // The project before the last step, or after the last step undone;
    // only when CanUndo or CanRedo says there is one.
    const ProjectStep& Undo();
    const ProjectStep& Redo();

  private:
    ProjectStep current_;
    std::vector<ProjectStep> undo_;
    std::vector<ProjectStep> redo_;
};

}  // namespace brookpass
