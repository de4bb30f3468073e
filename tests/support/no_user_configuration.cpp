// The suite's programs read no configuration file of the user who runs it: a
// run from options reads $XDG_CONFIG_HOME/velmorand/config, and this points
// XDG_CONFIG_HOME at a folder that does not exist before any test starts, for
// the tests and every program they start. A test that wants a file sets it
// again for its own run.
#include <cstdlib>

namespace {

const bool no_user_configuration = [] {
  return setenv("XDG_CONFIG_HOME", "/nonexistent/velmorand-tests", 1) == 0;
}();

}  // namespace
