// The session's runtime folder for a run that has none, as under cron or a timer.
#pragma once

// Without XDG_RUNTIME_DIR Qt picks <temp>/runtime-<user> itself and warns about it on standard error, which a
// scheduled run mails to its owner every time. This makes that folder (private to the user) and names it, so
// Qt finds one and stays quiet. A folder that exists but is not the user's own and private is left alone,
// and so is the variable: then Qt's warning is deserved. Call before any Qt object exists.
void ProvideRuntimeDirectory();
