// The removals a restore makes, counted from its F1, for the tests that make
// its set unfinishable: the own company's journal first, then the set's old
// files, one for each data file (the first of them failing), then the first
// again in the recovery after the set. Taken from the data files' table, so
// a data file added later moves the second with it.
#pragma once

#include "store/DataFiles.h"

constexpr int RestoreRemoveInSet = 2;

inline int RestoreRemoveInRecovery() { return RestoreRemoveInSet + static_cast<int>(DataFiles().size()); }
