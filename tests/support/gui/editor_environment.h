// What an editor window's test runs in: the program's environment, with every
// list emptied and no row chosen, and the lists emptied again afterwards.
// One per test function.
#pragma once

#include "datamodel/codeplug.h"
#include "lists/list_selection.h"
#include "support/clear_lists.h"
#include "support/gui/program_environment.h"

namespace vq::test {

struct EditorEnvironment : ProgramEnvironment {
    EditorEnvironment() {
        ClearLists(WorkingData());
        ResetListSelection();
    }
    ~EditorEnvironment() { ClearLists(WorkingData()); }
};

}  // namespace vq::test
