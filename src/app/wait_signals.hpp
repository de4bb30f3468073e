#pragma once
// The signals that end a wait.

namespace velmorand {

// Puts SIGINT, SIGTERM, SIGHUP and SIGQUIT back to their default action,
// which ends the program with the signal's status (so that `velmorand
// --wait=set && lights-on` runs nothing), whatever handler was installed for
// them before (the terminal console's, the chart file's), and unblocks them.
// A signal that is ignored stays ignored: a shell starts a job of `cmd &` with
// SIGINT and SIGQUIT ignored, and nohup starts one with SIGHUP ignored; the
// handlers of this program never replace an ignored signal, so an ignored
// one is one the program was started with.
void end_waits_by_default_signals();

}  // namespace velmorand
