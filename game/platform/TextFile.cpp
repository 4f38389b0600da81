/*
 * Checks a path's kind and size before opening it, then takes the content in one binary read and
 * returns a refusal as words.
 */
#include "game/platform/TextFile.h"

#include <fstream>
#include <system_error>

namespace vg {

std::string readTextFile(const std::filesystem::path& file, std::string& out, std::size_t longest) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // status follows symbolic links, so a link to a regular file passes; a failed query is reported
  // as a missing file.
  const fs::file_status status = fs::status(file, ec);
  if (ec || !fs::exists(status)) return "does not exist";
  if (fs::is_directory(status)) return "is a folder, not a file";
  if (!fs::is_regular_file(status)) return "is not a regular file";
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec) return "cannot be read: " + ec.message();
  if (size > longest) return "is " + std::to_string(size) + " bytes, more than the " + std::to_string(longest) + " a file may hold";
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot be read";
  // The size seen is all that is read: a file that grows meanwhile is refused, not read on.
  out.assign(static_cast<std::size_t>(size), '\0');
  in.read(out.data(), static_cast<std::streamsize>(size));
  // Cut to the bytes really read, so a file that shrank leaves no zero bytes at the end.
  out.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) return "cannot be read";
  char extra;
  if (in.get(extra)) return "grew while it was read";
  return "";
}

}  // namespace vg
