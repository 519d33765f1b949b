#pragma once
// Where a design means one thing to touch another: the named exceptions of
// the layout sweep, each with its reason.
#include <vector>

#include "LayoutCheck.h"

std::vector<LayoutException> SweepExceptions();
