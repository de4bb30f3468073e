/*
 * Turns the errno of a failed write into text, with EPIPE giving none.
 */
#include "console/console.hpp"

#include <cerrno>
#include <cstring>

namespace velmorand {

std::string write_error_message(int error) {
  if (error == EPIPE) return "";
  return std::string("velmorand: write error: ") + std::strerror(error);
}

}  // namespace velmorand
