#include "NotYetMended.h"

// Rows the sweep finds that are known and not yet mended, each as
// {design, sizes, kind, fault}: a listed row that no longer fails and a
// finding that is not listed both fail the sweep. Every row is mended now.
// clang-format off
const std::vector<NotYetMendedRow> kNotYetMended = {
};
// clang-format on
