#pragma once

#include "app/desktop/Options.h"

namespace desktop {

/// --export-history FILE: reads the store (the --prefs file or the default one) and writes
/// its answer history to FILE as CSV, without a window. The store is only read: one that does
/// not exist yet is not created (the file then holds the header row only), a damaged one is
/// left where it is. FILE must be a new name or a regular file. Says what it did in one line and
/// returns the exit status: 0 when the file was written, 1 when it was not.
int export_history(const Options& options);

}  // namespace desktop
